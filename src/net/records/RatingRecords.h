/*
 * Holds plain data for three config modules that share the enums and prize types: rating tops with
 * their rewards, reward-track events with their levels, and win-streak tours. The records nest: a
 * module record owns vectors of child records by value, while optional or heavier parts hang on
 * shared pointers that start out null. Copying a record therefore duplicates its vectors but
 * shares whatever its pointers refer to. Each struct is followed by its mapping line, which has to
 * follow the struct's fields when they change.
 */
#pragma once
// Ratings tops, reward-track levels and the win-streak status.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MastersRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/RewardTrackContextBase.h"
#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class RatingTopType { SendGift = 0, ReceiveGift = 1, PurchaseCoins = 2 };
// The enumerators are repeated by hand, so a new one has to be added both in the enum and here.
VORL_ENUM_NAMES(RatingTopType, SendGift, ReceiveGift, PurchaseCoins)

enum class RatingTopInterval { Day = 0, Week = 1, Month = 2 };
VORL_ENUM_NAMES(RatingTopInterval, Day, Week, Month)

enum class RewardTrackRewardStatus { locked = 0, available = 1, received = 2 };
// The lower-case spelling is part of the mapping, as these identifiers are what the names list is
// given; renaming one for style changes its name there as well.
VORL_ENUM_NAMES(RewardTrackRewardStatus, locked, available, received)

enum class WinStreakStatus { none = 0, waitingStart = 1, active = 2, drop = 3, reward = 4 };
VORL_ENUM_NAMES(WinStreakStatus, none, waitingStart, active, drop, reward)

struct RatingTopUser {
  // Null until filled, as is the medal, so test both before use.
  std::shared_ptr<ShortProfile> profile;
  int32_t place = 0;
  int32_t points = 0;
  std::shared_ptr<AchievementMedalShort> medal;
};
VORL_RECORD(RatingTopUser, VORL_FIELD(profile), VORL_FIELD(place), VORL_FIELD(points), VORL_FIELD(medal))

struct RatingTopsByInterval {
  RatingTopInterval interval = RatingTopInterval::Day;
  // A vector of full entries, so copying the top copies each row, though the rows' profiles stay
  // shared.
  std::vector<RatingTopUser> users;
  // The player's own entry.
  std::shared_ptr<RatingTopUser> meUser;
};
VORL_RECORD(RatingTopsByInterval, VORL_FIELD(interval), VORL_FIELD(users), VORL_FIELD(meUser))

struct RatingTopsByType {
  RatingTopType type = RatingTopType::SendGift;
  // Finding one top takes two steps: pick the entry by type, then by interval. Nothing in the
  // structure enforces order or uniqueness, so search by the field instead of indexing by the
  // enum's number.
  std::vector<RatingTopsByInterval> topsByInterval;
};
VORL_RECORD(RatingTopsByType, VORL_FIELD(type), VORL_FIELD(topsByInterval))

// A level of a reward track.
struct RewardTrackLevelData {
  int32_t level = 0;
  int32_t points = 0;
  std::shared_ptr<PrizesBasic> prizes;
  // A freshly built level counts as locked, so it offers no reward until a status is set.
  RewardTrackRewardStatus status = RewardTrackRewardStatus::locked;
};
VORL_RECORD(RewardTrackLevelData, VORL_FIELD(level), VORL_FIELD(points), VORL_FIELD(prizes), VORL_FIELD(status))

// Module "ratings".
struct RatingsConfig {
  std::vector<RatingTopsByType> topsByType;
};
VORL_RECORD(RatingsConfig, VORL_FIELD(topsByType))

struct EventContestReward {
  std::string title;
  int32_t id = 0;
  int32_t place = 0;
  std::shared_ptr<PrizesBasic> prizes;
};
VORL_RECORD(EventContestReward, VORL_FIELD(title), VORL_FIELD(id), VORL_FIELD(place), VORL_FIELD(prizes))

struct RatingsRewardByInterval {
  RatingTopInterval interval = RatingTopInterval::Day;
  int32_t place = 0;
  std::shared_ptr<AchievementMedal> medal;
};
VORL_RECORD(RatingsRewardByInterval, VORL_FIELD(interval), VORL_FIELD(place), VORL_FIELD(medal))

struct RatingsRewardByType {
  RatingTopType type = RatingTopType::SendGift;
  std::vector<RatingsRewardByInterval> ratingsRewardByInterval;
};
VORL_RECORD(RatingsRewardByType, VORL_FIELD(type), VORL_FIELD(ratingsRewardByInterval))

struct RatingsReward {
  std::vector<RatingsRewardByType> rewardsByType;
};
VORL_RECORD(RatingsReward, VORL_FIELD(rewardsByType))

// Module "rewards": pending rewards of the ratings and the event contest.
struct RewardsConfig {
  // The two pointers are independent: either, both or neither may be set.
  std::shared_ptr<EventContestReward> eventContest;
  std::shared_ptr<RatingsReward> ratings;
};
VORL_RECORD(RewardsConfig, VORL_FIELD(eventContest), VORL_FIELD(ratings))

struct RewardTrackEventPopupConfig {
  int32_t closeDelay = 0;
  bool isShowRequired = false;

  // Once the event's dialog was opened it is not required again until new configuration arrives.
  void Clear() {
    // Both fields return to the values of a newly built record: a delay of 5 with the flag true
    // becomes 0 and false.
    closeDelay = 0;
    isShowRequired = false;
  }
};
VORL_RECORD(RewardTrackEventPopupConfig, VORL_FIELD(closeDelay), VORL_FIELD(isShowRequired))

struct RewardTrackEventConfig {
  bool isEnabled = false;
  // 1 and 2: the themed tracks; 3 and 4: sticker rushes.
  int32_t type = 0;
  // Unsigned, so compare before subtracting: 100 - 160 would wrap to a huge number instead of
  // giving -60.
  uint64_t finishTimestamp = 0;
  std::shared_ptr<PrizesBasic> prizes;
  ProductType targetProductId = ProductType::Unknown;
  bool hasReward = false;
  // Shared between copies of this event, so calling Clear through one copy is seen by the others.
  std::shared_ptr<RewardTrackEventPopupConfig> eventPopup;
};
VORL_RECORD(RewardTrackEventConfig, VORL_FIELD(isEnabled), VORL_FIELD(type), VORL_FIELD(finishTimestamp),
            VORL_FIELD(prizes), VORL_FIELD(targetProductId), VORL_FIELD(hasReward), VORL_FIELD(eventPopup))

// Module "reward_track".
struct RewardTrackConfig {
  std::shared_ptr<MultiQuestsConfig> questsConfig;
  std::vector<RewardTrackEventConfig> eventList;
};
VORL_RECORD(RewardTrackConfig, VORL_FIELD(questsConfig), VORL_FIELD(eventList))

// The context of a sticker-rush track (event types 3 and 4).
struct RewardTrackContextStickerRush : RewardTrackContextBase {
  // The sticker album of the rush.
  int32_t collectionId = 0;
  std::shared_ptr<ProductBasic> totalReward;
};
VORL_RECORD(RewardTrackContextStickerRush, VORL_FIELD(collectionId), VORL_FIELD(totalReward))

struct WinStreakReward {
  std::vector<ProductBasic> mainRewards;
  // Kept apart from mainRewards; either list may be empty without the other being so.
  std::vector<ProductBasic> currentRewards;
};
VORL_RECORD(WinStreakReward, VORL_FIELD(mainRewards), VORL_FIELD(currentRewards))

struct WinStreakTourInfo {
  WinStreakStatus status = WinStreakStatus::none;
  int32_t playersCount = 0;
  std::shared_ptr<WinStreakReward> reward;
};
VORL_RECORD(WinStreakTourInfo, VORL_FIELD(status), VORL_FIELD(playersCount), VORL_FIELD(reward))

// Module "win_streak".
struct WinStreakConfig {
  uint64_t endTime = 0;
  WinStreakStatus status = WinStreakStatus::none;
  // Carries its own status, separate from the one above: the current streak can be active while
  // the previous tour is at reward. Null when there is no previous tour.
  std::shared_ptr<WinStreakTourInfo> previousTour;
};
VORL_RECORD(WinStreakConfig, VORL_FIELD(endTime), VORL_FIELD(status), VORL_FIELD(previousTour))

}  // namespace Vorl::Config
