/*
 * Pairs each server call with the record of its answer, as plain data without logic. A request
 * class derives from ServerRequestBase, names its endpoint and HTTP method with VORL_REQUEST and
 * holds the values to send; the struct of the matching name holds what comes back. The macro after
 * each type lists its fields for mapping, so a new member needs an entry there too. Most answers
 * derive from ServerResponseBase; the admirers and start-admire answers do not, so code handling
 * those two cannot read base fields from them.
 */
#pragma once
// Requests and answers of the relations (stages, settings, invitations) and of relationships and
// weddings. The relation progress records that player cards carry are declared with the cards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ProfileCarriedRecords.h"
#include "net/records/RelationsRecords.h"
#include "net/records/RelationSettingRecords.h"

namespace Vorl::Network {

// ---- Relations

// One page of the player's relations with their stages.
class GetAdvancedRelationsRequest : public ServerRequestBase {
 public:
  // Path, HTTP method and a third argument: in this header the Get requests pass None and the Post
  // requests pass Both.
  VORL_REQUEST("api/datingGoals/getWithStage", Get, None)
  // Paging offset.
  int offset = 0;
  // An offset counts within one order, so the pages of one list need the same order.
  SortType order = SortType::Date;
};
VORL_RECORD_DERIVED(GetAdvancedRelationsRequest, ServerRequestBase, VORL_FIELD(offset), VORL_FIELD(order))

// One relation of the list.
struct AdvancedRelationProgress {
  // Null until filled, as is actionTagsData; test both before use.
  std::shared_ptr<ShortProfile> profile;
  std::shared_ptr<ActionTagsData> actionTagsData;
  std::vector<StageInfo> rewardInfo;
  bool isNew = false;
  bool isJoinAvailable = false;
  bool isMarried = false;
  // Stays 0 when no ring is given; isMarried is a separate flag and is not derived from it.
  int ringId = 0;
};
VORL_RECORD(AdvancedRelationProgress, VORL_FIELD(profile), VORL_FIELD(actionTagsData), VORL_FIELD(rewardInfo),
            VORL_FIELD(isNew), VORL_FIELD(isJoinAvailable), VORL_FIELD(isMarried), VORL_FIELD(ringId))

struct ReceivedReward {
  std::shared_ptr<ProductBasic> reward;
  int rewardSubId = 0;
};
VORL_RECORD(ReceivedReward, VORL_FIELD(reward), VORL_FIELD(rewardSubId))

struct GetAdvancedRelationsResponse : ServerResponseBase {
  // A value of its own, not computed from courtshipsProgress, whose size counts just the entries
  // of this answer.
  int totalAmount = 0;
  std::vector<AdvancedRelationProgress> courtshipsProgress;
  std::vector<ReceivedReward> rewardsReceived;
};
VORL_RECORD_DERIVED(GetAdvancedRelationsResponse, ServerResponseBase, VORL_FIELD(totalAmount),
                    VORL_FIELD(courtshipsProgress), VORL_FIELD(rewardsReceived))

// Collects a relation reward.
class GetRelationRewardRequest : public ServerRequestBase {
 public:
  // Names the relation by userId alone; GetRelationRewardResponse adds no field, so it does not
  // itself say what was collected.
  VORL_REQUEST("api/datingGoals/getReward", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(GetRelationRewardRequest, ServerRequestBase, VORL_FIELD(userId))

struct GetRelationRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(GetRelationRewardResponse, ServerResponseBase)

// The settings of one relation.
class RelationsSettingsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingGoals/getSettings", Get, None)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RelationsSettingsRequest, ServerRequestBase, VORL_FIELD(userId))

struct RelationsSettingsResponse : ServerResponseBase {
  std::vector<RelationSetting> settings;
};
VORL_RECORD_DERIVED(RelationsSettingsResponse, ServerResponseBase, VORL_FIELD(settings))

// Nothing sends it at present.
class RelationsTutorialCompleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingGoals/shortTutorialComplete", Post, Both)
};
VORL_RECORD_DERIVED(RelationsTutorialCompleteRequest, ServerRequestBase)

struct RelationsTutorialCompleteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationsTutorialCompleteResponse, ServerResponseBase)

// Marks relations as seen.
class RelationsViewedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingGoals/viewed", Post, Both)
  std::vector<uint64_t> userIds;
};
VORL_RECORD_DERIVED(RelationsViewedRequest, ServerRequestBase, VORL_FIELD(userIds))

struct RelationsViewedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationsViewedResponse, ServerResponseBase)

// Reports that an invitation message was sent to a relation partner.
class SendInviteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingGoals/inviteMessageSent", Post, Both)
  uint64_t relUserId = 0;
};
VORL_RECORD_DERIVED(SendInviteRequest, ServerRequestBase, VORL_FIELD(relUserId))

struct SendInviteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SendInviteResponse, ServerResponseBase)

class SetRelationSettingRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/datingGoals/setSetting", Post, Both)
  uint64_t userId = 0;
  // Set it together with settingId: a caller that fills in only settingId = 4 leaves the type at
  // Default.
  RelationSettingType type = RelationSettingType::Default;
  int settingId = 0;
};
VORL_RECORD_DERIVED(SetRelationSettingRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(type),
                    VORL_FIELD(settingId))

struct SetRelationSettingResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SetRelationSettingResponse, ServerResponseBase)

// ---- Relationships and weddings

class RelationshipBuyRingRequest : public ServerRequestBase {
 public:
  // The ring goes along with a userId, and both start at 0. The answer adds no field, so a caller
  // that needs the ring afterwards must remember which ringId it asked for.
  VORL_REQUEST("api/relationship/buyRing", Post, Both)
  int ringId = 0;
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RelationshipBuyRingRequest, ServerRequestBase, VORL_FIELD(ringId), VORL_FIELD(userId))

struct RelationshipBuyRingResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationshipBuyRingResponse, ServerResponseBase)

class RelationshipDivorceRequest : public ServerRequestBase {
 public:
  // This record adds no partner id; the answer names a ring in ringId.
  VORL_REQUEST("api/relationship/divorce", Post, Both)
};
VORL_RECORD_DERIVED(RelationshipDivorceRequest, ServerRequestBase)

struct RelationshipDivorceResponse : ServerResponseBase {
  int ringId = 0;
};
VORL_RECORD_DERIVED(RelationshipDivorceResponse, ServerResponseBase, VORL_FIELD(ringId))

class RelationshipGetAdmirersRequest : public ServerRequestBase {
 public:
  // Adds no field, so this record does not state whose admirers are meant.
  VORL_REQUEST("api/relationship/getAdmirers", Get, None)
};
VORL_RECORD_DERIVED(RelationshipGetAdmirersRequest, ServerRequestBase)

struct RelationshipGetAdmirersResponse {
  std::vector<ZivEriDuvu> admirers;
};
// VORL_RECORD rather than VORL_RECORD_DERIVED, because the struct has no base to name.
VORL_RECORD(RelationshipGetAdmirersResponse, VORL_FIELD(admirers))

class RelationshipGetLoveHouseRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/getLoveHouse", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RelationshipGetLoveHouseRequest, ServerRequestBase, VORL_FIELD(userId))

struct RelationshipGetLoveHouseResponse : ServerResponseBase {
  // Config resolves to Vorl::Config through the enclosing Vorl namespace; a namespace of that name
  // inside Network would hide it. The pointer stays null when no love house is filled in.
  std::shared_ptr<Config::LoveHouseConfig> loveHouse;
};
VORL_RECORD_DERIVED(RelationshipGetLoveHouseResponse, ServerResponseBase, VORL_FIELD(loveHouse))

// The relationship top.
class RelationshipGetTopRequest : public ServerRequestBase {
 public:
  // Not the weddings top: that one is RelationshipGetWeddingsTopRequest, which uses the
  // getLoveHouseTop endpoint.
  VORL_REQUEST("api/relationship/top", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(RelationshipGetTopRequest, ServerRequestBase, VORL_FIELD(userId))

struct RelationshipGetTopResponse : ServerResponseBase {
  std::vector<ZivEriDuvu> users;
  std::string faqAnchor;
};
VORL_RECORD_DERIVED(RelationshipGetTopResponse, ServerResponseBase, VORL_FIELD(users), VORL_FIELD(faqAnchor))

// The total, weekly and monthly weddings tops.
class RelationshipGetWeddingsTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/getLoveHouseTop", Post, Both)
};
VORL_RECORD_DERIVED(RelationshipGetWeddingsTopRequest, ServerRequestBase)

struct RelationshipGetWeddingsTopResponse : ServerResponseBase {
  // The three tops are separate pointers, each null until filled, so one period can be absent
  // while the others are present.
  std::shared_ptr<Config::WeddingsTopData> total;
  std::shared_ptr<Config::WeddingsTopData> weekly;
  std::shared_ptr<Config::WeddingsTopData> monthly;
};
VORL_RECORD_DERIVED(RelationshipGetWeddingsTopResponse, ServerResponseBase, VORL_FIELD(total), VORL_FIELD(weekly),
                    VORL_FIELD(monthly))

class RelationshipMarriageProposalRequest : public ServerRequestBase {
 public:
  // Names both the player and the ring, unlike the accept and decline requests, which add no
  // fields and so do not say which proposal they answer.
  VORL_REQUEST("api/relationship/marriageProposal", Post, Both)
  uint64_t userId = 0;
  int ringId = 0;
};
VORL_RECORD_DERIVED(RelationshipMarriageProposalRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(ringId))

struct RelationshipMarriageProposalResponse : ServerResponseBase {
  // A snapshot from the moment of the answer; nothing here counts it down.
  int proposalTimeLeft = 0;
};
VORL_RECORD_DERIVED(RelationshipMarriageProposalResponse, ServerResponseBase, VORL_FIELD(proposalTimeLeft))

class RelationshipProposalAcceptRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/proposalAccept", Post, Both)
};
VORL_RECORD_DERIVED(RelationshipProposalAcceptRequest, ServerRequestBase)

struct RelationshipProposalAcceptResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationshipProposalAcceptResponse, ServerResponseBase)

class RelationshipProposalDeclineRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/proposalDecline", Post, Both)
};
VORL_RECORD_DERIVED(RelationshipProposalDeclineRequest, ServerRequestBase)

struct RelationshipProposalDeclineResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationshipProposalDeclineResponse, ServerResponseBase)

class RelationshipSetPublicRingRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/setPublicRing", Post, Both)
  int ringId = 0;
};
VORL_RECORD_DERIVED(RelationshipSetPublicRingRequest, ServerRequestBase, VORL_FIELD(ringId))

struct RelationshipSetPublicRingResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(RelationshipSetPublicRingResponse, ServerResponseBase)

// Starts admiring a player.
class RelationshipStartAdmireRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/startAdmire", Post, Both)
  uint64_t userId = 0;
  // The caller fills in the price; it is not looked up here. FlirtationConfig has a price field of
  // its own in the courtship state.
  int price = 0;
};
VORL_RECORD_DERIVED(RelationshipStartAdmireRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(price))

// Derives from no response base: a false `success` is left to the caller.
struct RelationshipStartAdmireResponse {
  // Together with flirtation this fits RelationshipProfileData::UpdateRelationshipData, which
  // takes the same two pointer types; passing a null on from here would clear the value held
  // there.
  std::shared_ptr<Config::LoveHouseConfig> loveHouse;
  std::shared_ptr<Config::FlirtationConfig> flirtation;
  bool isWeddingAdvice = false;
  // Starts as false, so an answer that leaves it unset reads as a failure.
  bool success = false;
};
VORL_RECORD(RelationshipStartAdmireResponse, VORL_FIELD(loveHouse), VORL_FIELD(flirtation), VORL_FIELD(isWeddingAdvice),
            VORL_FIELD(success))

class RelationshipWeddingRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/relationship/wedding", Post, Both)
  uint64_t expectedPartnerId = 0;
};
VORL_RECORD_DERIVED(RelationshipWeddingRequest, ServerRequestBase, VORL_FIELD(expectedPartnerId))

struct RelationshipWeddingResponse : ServerResponseBase {
  // A plain int; WeddingState names values such as 3, ProposalReceived, but nothing here checks
  // the number against it.
  int state = 0;
  int requestTimeLeft = 0;
  int ringId = 0;
  // Null when no partner is filled in, while proposalCandidates holds its profiles by value and is
  // empty instead.
  std::shared_ptr<ShortProfile> partnerProfile;
  std::vector<ShortProfile> proposalCandidates;
  bool isAdmireExpectedPartner = false;
};
VORL_RECORD_DERIVED(RelationshipWeddingResponse, ServerResponseBase, VORL_FIELD(state), VORL_FIELD(requestTimeLeft),
                    VORL_FIELD(ringId), VORL_FIELD(partnerProfile), VORL_FIELD(proposalCandidates),
                    VORL_FIELD(isAdmireExpectedPartner))

}  // namespace Vorl::Network
