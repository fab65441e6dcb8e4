/*
 * Describes rating tops as nested data: a top type holds its intervals, and an interval holds
 * ranked users plus the player's own entry. Reward-track levels stand apart from that tree with
 * their own points, prizes and status. The mapping list after a struct names the fields that are
 * read and written, so a new field has to be added there as well.
 */
#pragma once
// Ratings tops, reward-track levels and the win-streak status.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "data/player/RewardRecords.h"
#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// The numbers are written out, so a new value should take a free number rather than shift the
// existing ones.
enum class RatingTopType { SendGift = 0, ReceiveGift = 1, PurchaseCoins = 2 };
VORL_ENUM_NAMES(RatingTopType, SendGift, ReceiveGift, PurchaseCoins)

enum class RatingTopInterval { Day = 0, Week = 1, Month = 2 };
VORL_ENUM_NAMES(RatingTopInterval, Day, Week, Month)

enum class RewardTrackRewardStatus { locked = 0, available = 1, received = 2 };
VORL_ENUM_NAMES(RewardTrackRewardStatus, locked, available, received)

enum class WinStreakStatus { none = 0, waitingStart = 1, active = 2, drop = 3, reward = 4 };
VORL_ENUM_NAMES(WinStreakStatus, none, waitingStart, active, drop, reward)

struct RatingTopUser {
  // A shared_ptr starts out null, so check the profile, and the medal below, before reading them.
  std::shared_ptr<ShortProfile> profile;
  int32_t place = 0;
  int32_t points = 0;
  std::shared_ptr<AchievementMedalShort> medal;
};
VORL_RECORD(RatingTopUser, VORL_FIELD(profile), VORL_FIELD(place), VORL_FIELD(points), VORL_FIELD(medal))

struct RatingTopsByInterval {
  RatingTopInterval interval = RatingTopInterval::Day;
  std::vector<RatingTopUser> users;
  // The player's own entry.
  std::shared_ptr<RatingTopUser> meUser;
};
VORL_RECORD(RatingTopsByInterval, VORL_FIELD(interval), VORL_FIELD(users), VORL_FIELD(meUser))

struct RatingTopsByType {
  RatingTopType type = RatingTopType::SendGift;
  std::vector<RatingTopsByInterval> topsByInterval;
};
VORL_RECORD(RatingTopsByType, VORL_FIELD(type), VORL_FIELD(topsByInterval))

// A level of a reward track.
struct RewardTrackLevelData {
  int32_t level = 0;
  int32_t points = 0;
  std::shared_ptr<PrizesBasic> prizes;
  // A level whose status was not filled in counts as locked, not as ready to collect.
  RewardTrackRewardStatus status = RewardTrackRewardStatus::locked;
};
VORL_RECORD(RewardTrackLevelData, VORL_FIELD(level), VORL_FIELD(points), VORL_FIELD(prizes), VORL_FIELD(status))

}  // namespace Vorl::Config
