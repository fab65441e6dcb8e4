#pragma once
// Push events of relations between players, weddings and rewards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "net/records/ModuleRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ProductType.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl::Network::Events {

// ---- Relations between players

// A relation with this player began.
struct NewRelationAdded : IEvent {
  static constexpr const char* kMethodName = "datingGoals.new";
  uint64_t userId = 0;
  std::string lastActionTitle;
};
VORL_RECORD_DERIVED(NewRelationAdded, IEvent, VORL_FIELD(userId), VORL_FIELD(lastActionTitle))

// A relation reward to announce.
struct NewRewardNotification : IEvent {
  static constexpr const char* kMethodName = "datingGoals.newReward";
  std::shared_ptr<ShortProfile> profile;
  ProductType productType{};
  std::string text;
  int32_t amount = 0;
};
VORL_RECORD_DERIVED(NewRewardNotification, IEvent, VORL_FIELD(profile), VORL_FIELD(productType), VORL_FIELD(text),
                    VORL_FIELD(amount))

// The relation with that player reached a level (announced as a notice).
struct RelationNewLevel : IEvent {
  static constexpr const char* kMethodName = "datingGoals.newLevel";
  std::shared_ptr<ShortProfile> profile;
  int32_t level = 0;
  std::string text;
};
VORL_RECORD_DERIVED(RelationNewLevel, IEvent, VORL_FIELD(profile), VORL_FIELD(level), VORL_FIELD(text))

enum class RelationNewLevelPopupType { Default = 0, DatingSimVorl = 10, DatingSimGift = 20, StgTask = 30 };
VORL_ENUM_NAMES(RelationNewLevelPopupType, Default, DatingSimVorl, DatingSimGift, StgTask)

// A new relation level shown as a popup with its reward.
struct RelationNewLevelPopup : IEvent {
  static constexpr const char* kMethodName = "datingGoals.newLevelPopup";
  std::shared_ptr<ShortProfile> profile;
  int32_t level = 0;
  std::string title;
  std::string text;
  std::string buttonTitle;
  RelationNewLevelPopupType type{};
  ProductType productType{};
  int32_t rewardSubId = 0;
};
VORL_RECORD_DERIVED(RelationNewLevelPopup, IEvent, VORL_FIELD(profile), VORL_FIELD(level), VORL_FIELD(title),
                    VORL_FIELD(text), VORL_FIELD(buttonTitle), VORL_FIELD(type), VORL_FIELD(productType),
                    VORL_FIELD(rewardSubId))

// The relation with this player moved from one state to another.
struct RelationProgressChanged : IEvent {
  static constexpr const char* kMethodName = "datingGoals.progress";
  uint64_t userId = 0;
  std::shared_ptr<RelationProgressState> fromState;
  std::shared_ptr<RelationProgressState> toState;
  std::string lastActionTitle;
  bool isMessagingStarted = false;

  // The level went up; a change without both states is none.
  bool IsLevelUp() const;
};
VORL_RECORD_DERIVED(RelationProgressChanged, IEvent, VORL_FIELD(userId), VORL_FIELD(fromState), VORL_FIELD(toState),
                    VORL_FIELD(lastActionTitle), VORL_FIELD(isMessagingStarted))

// The number of new relations.
struct RelationsCounterChanged : IEvent {
  static constexpr const char* kMethodName = "datingGoals.counterChanged";
  int32_t amount = 0;
};
VORL_RECORD_DERIVED(RelationsCounterChanged, IEvent, VORL_FIELD(amount))

enum class ProgressType { New = 10, Increased = 20, Decreased = 30 };
VORL_ENUM_NAMES(ProgressType, New, Increased, Decreased)

struct RelationProgress {
  std::shared_ptr<ShortProfile> profile;
  int32_t level = 0;
  ProgressType progressType{};
};
VORL_RECORD(RelationProgress, VORL_FIELD(profile), VORL_FIELD(level), VORL_FIELD(progressType))

// A summary of how the player's relations changed.
struct RelationsSummaryProgress : IEvent {
  static constexpr const char* kMethodName = "datingGoals.summaryProgress";
  std::vector<RelationProgress> courtships;

  // The courtships of that kind, in their order.
  std::vector<RelationProgress> GetByType(ProgressType type) const;
};
VORL_RECORD_DERIVED(RelationsSummaryProgress, IEvent, VORL_FIELD(courtships))

// The relations feature is unlocked for the player.
struct RelationsUnlockedByServer : IEvent {
  static constexpr const char* kMethodName = "datingGoals.unlock";
};
VORL_RECORD_DERIVED(RelationsUnlockedByServer, IEvent)

struct RelationsUpdateAttentionPoints : IEvent {
  static constexpr const char* kMethodName = "datingGoals.updateAttentionPoints";
  int32_t currentPoints = 0;
  int32_t currentState = 0;
  int32_t maxPoints = 0;
};
VORL_RECORD_DERIVED(RelationsUpdateAttentionPoints, IEvent, VORL_FIELD(currentPoints), VORL_FIELD(currentState),
                    VORL_FIELD(maxPoints))

// A popup that leads to the relations screen.
struct RelationsUpdatedPopup : IEvent {
  static constexpr const char* kMethodName = "datingGoals.goToRelationsPopup";
  std::string title;
  std::string text;
  std::string buttonTitle;
};
VORL_RECORD_DERIVED(RelationsUpdatedPopup, IEvent, VORL_FIELD(title), VORL_FIELD(text), VORL_FIELD(buttonTitle))

// The relations with these players are about to break up.
struct RelationsWarning : IEvent {
  static constexpr const char* kMethodName = "datingGoals.breakupRelationWarning";
  std::vector<ShortProfile> profiles;
};
VORL_RECORD_DERIVED(RelationsWarning, IEvent, VORL_FIELD(profiles))

// ---- Weddings

// The partner divorced the player; `ringId` names the ring.
struct PartnerDivorced : IEvent {
  static constexpr const char* kMethodName = "relationship.divorce";
  int32_t ringId = 0;
};
VORL_RECORD_DERIVED(PartnerDivorced, IEvent, VORL_FIELD(ringId))

struct RelationshipAcceptMarriageProposal : IEvent {
  static constexpr const char* kMethodName = "relationship.acceptMarriageProposal";
};
VORL_RECORD_DERIVED(RelationshipAcceptMarriageProposal, IEvent)

struct RelationshipFlirtationStateChanged : IEvent {
  static constexpr const char* kMethodName = "relationship.flirtationStateChanged";
  uint64_t relationUserId = 0;
  std::shared_ptr<Config::LoveHouseConfig> loveHouse;
  std::shared_ptr<Config::FlirtationConfig> flirtation;
};
VORL_RECORD_DERIVED(RelationshipFlirtationStateChanged, IEvent, VORL_FIELD(relationUserId), VORL_FIELD(loveHouse),
                    VORL_FIELD(flirtation))

// The new wedding state, as the number of a wedding-state value.
struct RelationshipWeddingStateChanged : IEvent {
  static constexpr const char* kMethodName = "relationship.weddingStateChanged";
  int32_t state = 0;
};
VORL_RECORD_DERIVED(RelationshipWeddingStateChanged, IEvent, VORL_FIELD(state))

// ---- Rewards

// A gift and how many of it (not the gift catalogue's record).
struct Gift {
  uint32_t count = 0;
  uint32_t giftId = 0;
};
VORL_RECORD(Gift, VORL_FIELD(count), VORL_FIELD(giftId))

// The bonus coins and gifts of a bought pack.
struct PackBonusRewards : IEvent {
  static constexpr const char* kMethodName = "pack_bonus.rewards";
  uint64_t coins = 0;
  std::vector<Gift> gifts;

  void OnDeserialized(simdjson::dom::element data) override;
};
VORL_RECORD_DERIVED(PackBonusRewards, IEvent, VORL_FIELD(coins), VORL_FIELD(gifts))

struct PrizesReceived : IEvent {
  static constexpr const char* kMethodName = "prizes.received";
  std::vector<ExpiredGood> goods;
  std::vector<Products> products;
  std::vector<GiftPack> gifts;
};
VORL_RECORD_DERIVED(PrizesReceived, IEvent, VORL_FIELD(goods), VORL_FIELD(products), VORL_FIELD(gifts))

// The points of a reward track changed; `eventType` tells which track.
struct RewardTrackPointsUpdated : IEvent {
  static constexpr const char* kMethodName = "rewardTrack.updatePoints";
  int32_t eventType = 0;
  std::shared_ptr<ProductBasic> product;
  bool hasReward = false;
  bool hasAnimation = false;
};
VORL_RECORD_DERIVED(RewardTrackPointsUpdated, IEvent, VORL_FIELD(eventType), VORL_FIELD(product), VORL_FIELD(hasReward),
                    VORL_FIELD(hasAnimation))

// A new record of the module that lets a partner's missing answer count as yes.
struct FakePositiveAnswerStatus : IEvent {
  static constexpr const char* kMethodName = "fake_positive_answer.status";
  std::shared_ptr<Config::Module> module;
};
VORL_RECORD_DERIVED(FakePositiveAnswerStatus, IEvent, VORL_FIELD(module))

}  // namespace Vorl::Network::Events
