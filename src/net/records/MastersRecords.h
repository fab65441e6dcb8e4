#pragma once
// Masters' quests for wards and medals with their progress.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct AchievementMedalStage {
  uint32_t stage = 0;
  // Points needed.
  uint32_t pointsGoal = 0;
  std::string stageName;
  std::string stageDescription;
};
VORL_RECORD(AchievementMedalStage, VORL_FIELD(stage), VORL_FIELD(pointsGoal), VORL_FIELD(stageName),
            VORL_FIELD(stageDescription))

// A medal with progress.
struct AchievementMedal : AchievementMedalShort {
  uint32_t currentPoints = 0;
  std::vector<AchievementMedalStage> stages;

  void UpdateMedalData(const AchievementMedal& newMedal) {
    currentPoints = newMedal.currentPoints;
    AchievementMedalShort::UpdateMedalData(newMedal);
  }
};
VORL_RECORD_DERIVED(AchievementMedal, AchievementMedalShort, VORL_FIELD(currentPoints), VORL_FIELD(stages))

// A quest a master gives a ward.
struct MastersDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::Masters; }

  std::shared_ptr<ShortProfile> padawanProfile;
  // Server timestamp.
  uint64_t endTime = 0;
  // The task id reported to statistics.
  uint32_t taskIdStat = 0;
  bool isFirstQuest = false;
  bool isWaitingToStart = false;
  bool isNeedShowDialog = false;

  void AcceptTask() { isWaitingToStart = false; }
};
VORL_RECORD_DERIVED(MastersDailyTaskData, ADailyTaskWithHintData, VORL_FIELD(padawanProfile), VORL_FIELD(endTime),
                    VORL_FIELD(taskIdStat), VORL_FIELD(isFirstQuest), VORL_FIELD(isWaitingToStart),
                    VORL_FIELD(isNeedShowDialog))

// Module "masters".
struct MastersConfig {
  int32_t roomHintAppearTime = 0;
  int32_t roomHintAppearCount = 0;
  int32_t lobbyHintAppearCount = 0;
  bool showLobbyButton = false;
  // Wards whose quests have all ended.
  std::optional<std::vector<uint64_t>> isAllQuestEndedUsers;
  std::optional<std::vector<std::shared_ptr<MastersDailyTaskData>>> tasks;

  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
  void AddTask(std::shared_ptr<MastersDailyTaskData> task) { AppendTasks(tasks, {std::move(task)}); }
  // The first quest with that id leaves the list.
  void RemoveTask(uint32_t taskId);
  // A ward is listed once.
  void AddAllQuestEndedUser(uint64_t userId);
  void RemoveAllQuestEndedUser(uint64_t userId);
  void SetShowLobbyButton(bool flag) { showLobbyButton = flag; }
};
VORL_RECORD(MastersConfig, VORL_FIELD(roomHintAppearTime), VORL_FIELD(roomHintAppearCount), VORL_FIELD(lobbyHintAppearCount),
            VORL_FIELD(showLobbyButton), VORL_FIELD(isAllQuestEndedUsers), VORL_FIELD_AS(tasks, "tasks_data"))

struct MentorStats {
  int32_t newWardsAmount = 0;
  int32_t maxConditions = 0;
};
VORL_RECORD(MentorStats, VORL_FIELD(newWardsAmount), VORL_FIELD(maxConditions))

// Module "mentors".
struct MentorsConfig {
  std::shared_ptr<MentorStats> statisticsData;
  std::vector<std::string> languageList;
  std::vector<std::string> activeLanguageList;
};
VORL_RECORD(MentorsConfig, VORL_FIELD(statisticsData), VORL_FIELD(languageList), VORL_FIELD(activeLanguageList))

using ::Vorl::AchievementMedalSlotType;

struct AchievementMedalSlot {
  AchievementMedalSlotType type = AchievementMedalSlotType::common;
  bool isLocked = false;
};
VORL_RECORD(AchievementMedalSlot, VORL_FIELD_AS(type, "imageId"), VORL_FIELD(isLocked))

// Module "achievement_medals".
struct AchievementMedalsConfig {
  std::vector<AchievementMedal> medals;
  std::vector<AchievementMedalSlot> slots;
  bool isTutorialEnabled = false;

  // The first medal of the same type takes the new data; an unlisted type changes nothing.
  void UpdateMedalData(const AchievementMedal& newMedal);
  void SetTutorialComplete() { isTutorialEnabled = false; }
};
// A medal of a kind this client does not know is left out; the others still show.
VORL_RECORD(AchievementMedalsConfig, VORL_FIELD_FLAGS(medals, "medals", Records::kSkipsUnreadable), VORL_FIELD_AS(slots, "badgeSlots"), VORL_FIELD(isTutorialEnabled))

}  // namespace Vorl::Config
