#pragma once
// Requests and answers of account deletion, following players, the value offers (with four
// developer commands), the voice-room task reward and polls.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/PollRecords.h"
#include "net/records/Profile.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Account deletion

class UserProfileAccountDeleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/user/dropAccount", Post, HttpMethod)
  // The advertising identifier.
  std::string adId;
  // The install-attribution identifier.
  std::string appsFlyerUserId;
};
VORL_RECORD_DERIVED(UserProfileAccountDeleteRequest, ServerRequestBase, VORL_FIELD(adId), VORL_FIELD(appsFlyerUserId))

struct UserProfileAccountDeleteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(UserProfileAccountDeleteResponse, ServerResponseBase)

// ---- Followers

// One page of the players the player follows.
class AdditionalSubscribesListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/followers/get_following", Post, Both)
  // Paging offset.
  int offset = 0;
};
VORL_RECORD_DERIVED(AdditionalSubscribesListRequest, ServerRequestBase, VORL_FIELD(offset))

struct AdditionalSubscribesListResponse : ServerResponseBase {
  // Empty, never null, when the answer has none.
  std::vector<Profile> following;
};
VORL_RECORD_DERIVED(AdditionalSubscribesListResponse, ServerResponseBase, VORL_FIELD(following))

// One page of a player's followers.
class AdditionalFollowersListByIdRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/followers/get_followers", Post, Both)
  uint64_t userId = 0;
  int offset = 0;
};
VORL_RECORD_DERIVED(AdditionalFollowersListByIdRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(offset))

// Derives from no response base: a false `success` is read like any other member.
struct AdditionalFollowersListByIdResponse {
  std::vector<Profile> followers;
  bool success = false;
};
VORL_RECORD(AdditionalFollowersListByIdResponse, VORL_FIELD(followers), VORL_FIELD(success))

// The player and offset the followers screen hands to its net service; not on the wire.
struct AdditionalFollowerListByIdParameters {
  uint64_t userId = 0;
  int offset = 0;
};

// Follows a player.
class SubscribeOnUserRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/followers/add_follow", Post, Both)
  uint64_t userId = 0;
  std::string place;
};
VORL_RECORD_DERIVED(SubscribeOnUserRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(place))

struct SubscribeOnUserResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SubscribeOnUserResponse, ServerResponseBase)

// Stops following a player.
class SubscriptionDeleteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/followers/remove_follow", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(SubscriptionDeleteRequest, ServerRequestBase, VORL_FIELD(userId))

struct SubscriptionDeleteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SubscriptionDeleteResponse, ServerResponseBase)

// ---- Value offers

// Developer commands: their answers are read into the request's own record and only logged.
class ActivateValueOffersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/developer_activate_payer_offer", Post, HttpMethod)
};
VORL_RECORD_DERIVED(ActivateValueOffersRequest, ServerRequestBase)

class DeletePlayerOffersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/developer_delete_payer_offer", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DeletePlayerOffersRequest, ServerRequestBase)

class DeleteValueOffersRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/developer_delete_value_offer", Post, HttpMethod)
};
VORL_RECORD_DERIVED(DeleteValueOffersRequest, ServerRequestBase)

class ValueOffersPurchased : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/developer_set_value_offer_purchased", Post, HttpMethod)
};
VORL_RECORD_DERIVED(ValueOffersPurchased, ServerRequestBase)

// Reports that the value offer dialog was shown; the answer is read as raw JSON.
class ValueOffersShownRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/offers/value_offer_shown", Post, HttpMethod)
};
VORL_RECORD_DERIVED(ValueOffersShownRequest, ServerRequestBase)

// ---- Voice-room task reward

class VoiceGameGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetQuestReward", Post, HttpMethod)
  uint32_t id = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct VoiceGameGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(VoiceGameGetTaskRewardResponse, ServerResponseBase)

// ---- Polls

// Answers a server poll.
class VoteAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/vote/answer", Post, Both)
  Config::VoteTypeEnum voteId = Config::VoteTypeEnum::None;
  std::string answerId;
  std::string text;
};
VORL_RECORD_DERIVED(VoteAnswerRequest, ServerRequestBase, VORL_FIELD(voteId), VORL_FIELD(answerId), VORL_FIELD(text))

struct VoteAnswerResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(VoteAnswerResponse, ServerResponseBase)

}  // namespace Vorl::Network
