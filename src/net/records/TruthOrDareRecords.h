#pragma once
// The truth-or-dare module (images, votes, matching, competition, intro and tutorial flags, tasks)
// and the records that travel in its answers and events: choices and activities, the matching list
// and its counters, competition leaders, and the enumerations of votes and round results.
// `ActivityTypeEnum` is declared with the profile records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/ui/PoolItemDataBase.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/ShortProfile.h"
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

enum class MatchDialogType { Default = 0, StickerAndText = 1, StickerAndInput = 2 };
VORL_ENUM_NAMES(MatchDialogType, Default, StickerAndText, StickerAndInput)

enum class ToDMatchHintType { LobbyContactsButton = 1, MatchItem = 2 };
VORL_ENUM_NAMES(ToDMatchHintType, LobbyContactsButton, MatchItem)

struct ToDVoteData {
  ToDVoteTypeEnum id = ToDVoteTypeEnum::NONE;
  int32_t count = 0;
};
VORL_RECORD(ToDVoteData, VORL_FIELD(id), VORL_FIELD(count))

struct VoteInfo {
  std::vector<ToDVoteData> votes;
  std::vector<ToDVoteData> competitionVotes;
  std::string templateUrl;
  int32_t chatLockTime = 0;
  bool isNeutralVoteEnabled = false;
};
VORL_RECORD(VoteInfo, VORL_FIELD(votes), VORL_FIELD(competitionVotes), VORL_FIELD(templateUrl), VORL_FIELD(chatLockTime),
            VORL_FIELD(isNeutralVoteEnabled))

struct ToDMatching {
  bool isEnabled = false;
  bool directMatchMessage = false;
  float firstMatchesDelay = 0;
  bool isFastMatch = false;
  bool isListEnabled = false;
  MatchDialogType dialogType = MatchDialogType::Default;
  // Sticker ids.
  std::vector<int32_t> stickers;
  std::vector<ToDMatchHintType> hints;
  std::shared_ptr<ToDMatchingCounters> counters;
  bool isOpenMatchTabEnabled = false;
};
VORL_RECORD(ToDMatching, VORL_FIELD(isEnabled), VORL_FIELD(directMatchMessage), VORL_FIELD(firstMatchesDelay),
            VORL_FIELD(isFastMatch), VORL_FIELD(isListEnabled), VORL_FIELD(dialogType), VORL_FIELD(stickers),
            VORL_FIELD(hints), VORL_FIELD(counters), VORL_FIELD(isOpenMatchTabEnabled))

struct ToDCompetitionRarityInfo {
  std::string color;
  int32_t type = 0;
};
VORL_RECORD(ToDCompetitionRarityInfo, VORL_FIELD(color), VORL_FIELD(type))

struct ToDCompetitionRankInfo {
  std::string id;
  std::string title;
  std::string description;
  int32_t rarityType = 0;
  int32_t sortedId = 0;
};
VORL_RECORD(ToDCompetitionRankInfo, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(rarityType),
            VORL_FIELD(sortedId))

struct ToDCompetitionConfig {
  // Help anchor.
  std::string anchor;
  // Rank image template.
  std::string rankTemplate;
  std::vector<ToDCompetitionRarityInfo> rarityList;
  std::vector<ToDCompetitionRankInfo> rankList;
};
VORL_RECORD(ToDCompetitionConfig, VORL_FIELD(anchor), VORL_FIELD(rankTemplate), VORL_FIELD(rarityList), VORL_FIELD(rankList))

// Module "truth_or_dare".
struct ToDConfig {
  std::string imagesTemplate;
  std::string activityIconsTemplate;
  std::string zoomAssociationImagesTemplate;
  std::shared_ptr<VoteInfo> voteInfo;
  int32_t onlineCheckDlgShowDuration = 0;
  std::shared_ptr<ToDMatching> matching;
  std::string faqUrl;
  std::shared_ptr<ToDCompetitionConfig> competition;
  bool isNeedShowIntro = false;
  bool overridePlayButton = false;
  bool tutorialRoundEnabled = false;
  std::optional<std::vector<std::shared_ptr<ToDDailyTaskData>>> tasks;

  void SetupCompleteIntro() { isNeedShowIntro = false; }
  void SetupCompleteTutorial() { tutorialRoundEnabled = false; }
  void AddTasks(const std::vector<std::shared_ptr<ToDDailyTaskData>>& newTasks) { AppendTasks(tasks, newTasks); }
  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
};
VORL_RECORD(ToDConfig, VORL_FIELD(imagesTemplate), VORL_FIELD(activityIconsTemplate), VORL_FIELD(zoomAssociationImagesTemplate),
            VORL_FIELD(voteInfo), VORL_FIELD_AS(onlineCheckDlgShowDuration, "onlineCheck"), VORL_FIELD(matching),
            VORL_FIELD(faqUrl), VORL_FIELD(competition), VORL_FIELD(isNeedShowIntro), VORL_FIELD(overridePlayButton),
            VORL_FIELD(tutorialRoundEnabled), VORL_FIELD_AS(tasks, "tasks_data"))

// Two leaders of the competition list shown side by side; not a wire record.
struct ToDCompetitionLeaderPair : PoolItemDataBase {
  std::shared_ptr<ToDCompetitionLeader> male;
  std::shared_ptr<ToDCompetitionLeader> female;

  // ownUserId: the signed-in player's id (0: nobody is signed in).
  ToDCompetitionLeaderPair(std::shared_ptr<ToDCompetitionLeader> maleLeader, std::shared_ptr<ToDCompetitionLeader> femaleLeader,
                           uint64_t ownUserId);
  bool isMe() const { return _isMe; }
  // Sets the flag when the leader is the signed-in player; never clears it.
  void CheckIsMe(const std::shared_ptr<ToDCompetitionLeader>& leader);
  // The male leader's place when he is present, else the female leader's, else 0.
  int32_t place() const;
  // The leader who is the signed-in player, the male one first; none when neither is.
  std::shared_ptr<ToDCompetitionLeader> GetMe() const;

 private:
  uint64_t _ownUserId = 0;
  bool _isMe = false;
};

// A leader with the rank it holds; not a wire record.
struct ToDCompetitionUserRankItem : PoolItemDataBase {
  std::shared_ptr<ToDCompetitionLeader> leader;
  std::shared_ptr<ToDCompetitionRankInfo> rankInfo;

  ToDCompetitionUserRankItem(std::shared_ptr<ToDCompetitionLeader> leaderEntry, std::shared_ptr<ToDCompetitionRankInfo> rank)
      : leader(std::move(leaderEntry)), rankInfo(std::move(rank)) {}
};

}  // namespace Vorl::Config
