#pragma once
// Truth-or-dare records that travel in answers and events: choices and activities, the matching
// list and its counters, competition leaders, and the enumerations of votes and round results.
// `ActivityTypeEnum` is declared with the profile records.

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/ProfileConfigRecords.h"
#include "data/config/TaskRecords.h"
#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Travels as its number.
enum class ToDVoteTypeEnum {
  NONE = 0,
  REPORT = 1,
  DISLIKE = 2,
  SMILE = 3,
  LIKE = 4,
  OK = 5,
  COMPETITION_FIRE = 101,
  COMPETITION_LOL = 102,
  COMPETITION_OK = 103,
  COMPETITION_VOMIT = 104,
};
VORL_ENUM_NAMES(ToDVoteTypeEnum, NONE, REPORT, DISLIKE, SMILE, LIKE, OK, COMPETITION_FIRE, COMPETITION_LOL,
                COMPETITION_OK, COMPETITION_VOMIT)

enum class ToDInfoTypeEnum { None = 0, Good = 1, Normal = 2, Bad = 3, MissingVote = 4 };
VORL_ENUM_NAMES(ToDInfoTypeEnum, None, Good, Normal, Bad, MissingVote)

enum class ChoiceGroupEnum { QuestionGroupKind = 1, QuestionGroupLove = 2, QuestionGroupFun = 3, QuestionGroupSexy = 4 };
VORL_ENUM_NAMES(ChoiceGroupEnum, QuestionGroupKind, QuestionGroupLove, QuestionGroupFun, QuestionGroupSexy)

// A question or task offered to the chosen player.
struct ChoiceInfoBase {
  int32_t id = 0;
  std::string text;
  std::string shortText;
  ChoiceGroupEnum group{};
};
VORL_RECORD(ChoiceInfoBase, VORL_FIELD(id), VORL_FIELD(text), VORL_FIELD(shortText), VORL_FIELD(group))

// An activity choice; `activityData` is read by the parsers according to `type`.
struct ToDActivity : ChoiceInfoBase {
  ActivityTypeEnum type = ActivityTypeEnum::Empty;
  Records::RawJson activityData;
  bool isAutomatic = false;
};
VORL_RECORD_DERIVED(ToDActivity, ChoiceInfoBase, VORL_FIELD(type), VORL_FIELD(activityData), VORL_FIELD(isAutomatic))

struct ToDMatchingCounters {
  int32_t countOfMatching = 0;
  int32_t countOfUnwatchedMatching = 0;
};
VORL_RECORD(ToDMatchingCounters, VORL_FIELD(countOfMatching), VORL_FIELD(countOfUnwatchedMatching))

// An entry of the competition leaderboard.
struct ToDCompetitionLeader {
  std::shared_ptr<ShortProfile> user;
  int32_t points = 0;
  int32_t place = 0;
  int32_t rankId = 0;
};
VORL_RECORD(ToDCompetitionLeader, VORL_FIELD(user), VORL_FIELD(points), VORL_FIELD(place), VORL_FIELD(rankId))

// An entry of the matching list.
struct ToDMatchingProfile {
  std::shared_ptr<ShortProfile> shortProfile;
  uint64_t date = 0;
};
VORL_RECORD(ToDMatchingProfile, VORL_FIELD(shortProfile), VORL_FIELD(date))

// A truth-or-dare task.
struct ToDDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::ToD; }
};
VORL_RECORD_DERIVED(ToDDailyTaskData, ADailyTaskWithHintData)

}  // namespace Vorl::Config
