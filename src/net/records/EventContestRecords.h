#pragma once
// The seasonal event contest: the event module with its currency, piece collectors, boxes, tasks,
// progress rewards, top of challengers, helix game and country groups, and the two offer modules.
// `PieceItem`, `EventBoxType` and `GeoGroupShort` are declared with the profile records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/RewardRecords.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// An entry of the event, helix and country-group tops.
struct EventContestTopUser {
  int32_t place = 0;
  bool inTop = false;
  int32_t points = 0;
  std::shared_ptr<ShortProfile> profile;

  EventContestTopUser() = default;
  EventContestTopUser(std::shared_ptr<ShortProfile> user, int32_t placeInTop, int32_t userPoints)
      : place(placeInTop), points(userPoints), profile(std::move(user)) {}
};
VORL_RECORD(EventContestTopUser, VORL_FIELD(place), VORL_FIELD(inTop), VORL_FIELD(points), VORL_FIELD(profile))

// A range of places and its prize (helix and country groups).
struct EventContestPlaceReward {
  int32_t from = 0;
  int32_t to = 0;
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD(EventContestPlaceReward, VORL_FIELD(from), VORL_FIELD(to), VORL_FIELD(prizes))

// The country groups of the event.
struct GeoConfig {
  // Address template of country flags.
  std::string flagTemplate;
  std::vector<EventContestPlaceReward> rewards;
  // The leading country codes.
  std::vector<std::string> topCountryCodes;
};
VORL_RECORD(GeoConfig, VORL_FIELD(flagTemplate), VORL_FIELD(rewards), VORL_FIELD(topCountryCodes))

// A country group of the event contest with its players.
struct GeoGroup : GeoGroupShort {
  std::string countryName;
  std::vector<EventContestTopUser> users;
};
VORL_RECORD_DERIVED(GeoGroup, GeoGroupShort, VORL_FIELD(countryName), VORL_FIELD(users))

// An event task. Only the first seven members travel; the others are kept by the task model.
struct EventDailyTaskData {
  uint32_t taskId = 0;
  bool rewardCollected = false;
  int32_t totalStages = 0;
  int32_t completedStages = 0;
  std::string description;
  std::string targetUi;
  std::shared_ptr<PrizesBasic> prize;
  DailyTaskStatus dailyTaskStatus = DailyTaskStatus::rewardCollected;
  std::shared_ptr<DailyTaskOptions> options;
  std::string title;
  bool enabled = true;
  DailyTaskType type = DailyTaskType::EventContestProgress;
};
VORL_RECORD(EventDailyTaskData, VORL_FIELD_AS(taskId, "id"), VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(totalStages, "total_stages"), VORL_FIELD_AS(completedStages, "completed_stages"),
            VORL_FIELD(description), VORL_FIELD_AS(targetUi, "target_ui"), VORL_FIELD(prize))

// The helix game of the event.
struct HelixConfig {
  // Helix tries (product type 64).
  std::shared_ptr<ProductBasic> tryCounter;
  int32_t nextTryFree = 0;
  int32_t currentPlace = 0;
  std::vector<EventContestPlaceReward> rewards;
  // Entries of the helix top can be opened.
  bool isHelixTopUsersInteractable = false;
  // Set by the feature; never on the wire.
  int32_t maxPointPerTry = 0;

  void AddHelixTry(const ProductBasic& product);
  void RemoveHelixTry(uint64_t count);
  void SetCurrentPlace(int32_t place) { currentPlace = place; }
  void SetNextTryFree(int32_t value) { nextTryFree = value; }
  void SetMaxPointPerTry(int32_t value) { maxPointPerTry = value; }
};
VORL_RECORD(HelixConfig, VORL_FIELD(tryCounter), VORL_FIELD(nextTryFree), VORL_FIELD(currentPlace), VORL_FIELD(rewards),
            VORL_FIELD_AS(isHelixTopUsersInteractable, "isTopInteraction"))

// One row of a box's odds table, texts as shown.
struct EventBoxProbability {
  std::string groupName;
  std::string rewardNames;
  std::string percent;
};
VORL_RECORD(EventBoxProbability, VORL_FIELD(groupName), VORL_FIELD(rewardNames), VORL_FIELD(percent))

// A box bought with the event currency.
struct EventBox {
  EventBoxType type = static_cast<EventBoxType>(0);
  std::shared_ptr<ProductBasic> cost;
  std::vector<EventBoxProbability> probability;
};
VORL_RECORD(EventBox, VORL_FIELD(type), VORL_FIELD(cost), VORL_FIELD(probability))

struct PieceCollector : PieceItem {
  uint32_t maxAmount = 0;
  bool isCollected = false;
  // The effects won by completing it.
  std::shared_ptr<EffectsList> effects;

  bool IsFull() const { return amount >= maxAmount; }
  // A value at or above the maximum completes the collector and stores the maximum.
  void SetAmount(uint32_t value);
  void SetIsCollected() { isCollected = true; }
};
VORL_RECORD_DERIVED(PieceCollector, PieceItem, VORL_FIELD(maxAmount), VORL_FIELD(isCollected), VORL_FIELD(effects))

struct ProgressRewardPoint {
  int32_t id = 0;
  int32_t needPoints = 0;
  bool isReceived = false;
  std::shared_ptr<PrizesBasic> prizes;
  EventBoxType type = static_cast<EventBoxType>(0);

  void SetReceived(bool value) { isReceived = value; }
};
VORL_RECORD(ProgressRewardPoint, VORL_FIELD(id), VORL_FIELD(needPoints), VORL_FIELD(isReceived), VORL_FIELD(prizes),
            VORL_FIELD(type))

struct ProgressTopReward {
  bool isReceived = false;
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD(ProgressTopReward, VORL_FIELD(isReceived), VORL_FIELD(prizes))

struct ProgressReward {
  std::vector<ProgressRewardPoint> rewards;
  std::vector<ProgressTopReward> topRewards;
};
VORL_RECORD(ProgressReward, VORL_FIELD(rewards), VORL_FIELD(topRewards))

struct EventContestTopReward {
  int32_t place = 0;
  std::vector<ProductBasic> products;
  std::shared_ptr<EffectsList> effects;
};
VORL_RECORD(EventContestTopReward, VORL_FIELD(place), VORL_FIELD(products), VORL_FIELD(effects))

// The top of challengers.
struct EventContestTopChallengers {
  int32_t threshold = 0;
  std::vector<EventContestTopReward> rewards;
  std::vector<EventContestTopUser> users;

  void UpdateUsers(std::vector<EventContestTopUser> newUsers) { users = std::move(newUsers); }
};
VORL_RECORD(EventContestTopChallengers, VORL_FIELD(threshold), VORL_FIELD(rewards), VORL_FIELD(users))

// Module "event_contest".
struct EventContestConfig {
  std::string name;
  std::string hintText;
  std::string descriptionText;
  // The event's variant; it also suffixes the event currency's picture and the loading-screen
  // preference.
  int32_t type = 0;
  // Unix seconds.
  uint64_t endTime = 0;
  // The player's event currency (product type 63).
  std::shared_ptr<ProductBasic> currency;
  std::vector<PieceCollector> pieceCollectors;
  std::vector<EventBox> eventBoxes;
  bool isDailyQuestActive = false;
  bool isTopChallengeActive = false;
  std::shared_ptr<EventContestTopChallengers> eventTop;
  // End of the double-points period and time of its notice, Unix seconds.
  uint64_t x2EndTime = 0;
  uint64_t x2PushTime = 0;
  std::string colorText;
  std::string colorOutline;
  bool isProgressiveQuest = false;
  std::shared_ptr<ProgressReward> progressReward;
  std::optional<std::vector<std::shared_ptr<EventDailyTaskData>>> tasks;
  std::shared_ptr<HelixConfig> helix;
  std::shared_ptr<GeoConfig> geo;

  // The event tasks as generic task data, in order; none without "tasks_data".
  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
  void AddCurrency(const ProductBasic& product);
  void RemoveCurrency(uint64_t count);
};
VORL_RECORD(EventContestConfig, VORL_FIELD(name), VORL_FIELD(hintText), VORL_FIELD(descriptionText), VORL_FIELD(type),
            VORL_FIELD(endTime), VORL_FIELD(currency), VORL_FIELD(pieceCollectors), VORL_FIELD(eventBoxes),
            VORL_FIELD(isDailyQuestActive), VORL_FIELD(isTopChallengeActive), VORL_FIELD(eventTop),
            VORL_FIELD(x2EndTime), VORL_FIELD(x2PushTime), VORL_FIELD(colorText), VORL_FIELD(colorOutline),
            VORL_FIELD(isProgressiveQuest), VORL_FIELD(progressReward), VORL_FIELD_AS(tasks, "tasks_data"),
            VORL_FIELD(helix), VORL_FIELD(geo))

struct EventContestOfferPack {
  // The store product id.
  std::string sku;
  float discountMultiplier = 0;
  std::vector<ProductBasic> products;
};
VORL_RECORD(EventContestOfferPack, VORL_FIELD(sku), VORL_FIELD(discountMultiplier), VORL_FIELD(products))

// Module "event_contest_single_offer".
struct EventContestSingleOfferConfig {
  std::string title;
  std::string widgetTitle;
  std::string widgetDescription;
  std::vector<EventContestOfferPack> packs;
};
VORL_RECORD(EventContestSingleOfferConfig, VORL_FIELD(title), VORL_FIELD(widgetTitle), VORL_FIELD(widgetDescription),
            VORL_FIELD(packs))

struct HelixOffer : EventContestOfferPack {
  std::string title;
};
VORL_RECORD_DERIVED(HelixOffer, EventContestOfferPack, VORL_FIELD(title))

// Module "event_contest_multiple_offer".
struct EventContestMultipleOfferConfig {
  std::string title;
  std::string description;
  std::vector<HelixOffer> offersList;
};
VORL_RECORD(EventContestMultipleOfferConfig, VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(offersList))

}  // namespace Vorl::Config
