/*
 * Declares the push events that report task progress, a switch of the daily list and newly added
 * quests. Each event pairs a method name, the key that tells one push from another, with a field
 * mapping that fills the struct from the message. The per-list progress events take their members
 * from IDailyTaskProgress, so one handler can treat them alike once the method name has told the
 * list. TaskProgress stands apart, with a finished flag and subtasks instead of a stage count.
 */
#pragma once
// Push events of the task lists: the progress of one task of one list, list switches and new
// quests.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/TaskRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/backend/ServerRecords.h"
#include "net/records/PassTasksRecords.h"

namespace Vorl::Network::Events {

// Seven events share one form; only the daily list reads "id" and "completed_stages".
struct DailyTaskProgress : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "dailytasks.progress";
  // Starts as 0, which no DailyTaskType has, so an unfilled type cannot pass for Regular, which is
  // 1.
  Config::DailyTaskType type{};
};
// IEvent is the only base the mapping names, so the members inherited from IDailyTaskProgress must
// be listed here by hand. An "id" of 7 with "completed_stages" of 3 gives taskId 7 and
// completedStages 3.
VORL_RECORD_DERIVED(DailyTaskProgress, IEvent, VORL_FIELD_AS(taskId, "id"),
                    VORL_FIELD_AS(completedStages, "completed_stages"), VORL_FIELD(type))

struct EventDailyTaskProgress : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "eventContest.questProgress";
};
// No type travels here; the method name alone tells which list the task belongs to.
VORL_RECORD_DERIVED(EventDailyTaskProgress, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

struct MiniGameCarromDailyTaskProgress : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "minigames.carrom.questProgress";
};
VORL_RECORD_DERIVED(MiniGameCarromDailyTaskProgress, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

struct MultiQuestProgress : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "multiQuests.questProgress";
  // Starts as 0, unlike MultiDailyTaskData::taskType, which starts as MultiBottleRoom.
  Config::DailyTaskType type{};
};
VORL_RECORD_DERIVED(MultiQuestProgress, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages), VORL_FIELD(type))

struct SaveTheGirlDailyTaskProgressEvent : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "saveTheGirl.questProgress";
};
VORL_RECORD_DERIVED(SaveTheGirlDailyTaskProgressEvent, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

struct ToDTaskProgress : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "tod.questProgress";
};
VORL_RECORD_DERIVED(ToDTaskProgress, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

struct VoiceGameDailyTaskProgressEvent : IEvent, IDailyTaskProgress {
  static constexpr const char* kMethodName = "voiceGame.questProgress";
};
VORL_RECORD_DERIVED(VoiceGameDailyTaskProgressEvent, IEvent, VORL_FIELD(taskId), VORL_FIELD(completedStages))

// The daily task list switched to a new configuration.
struct DailyTaskSwitch : IEvent {
  static constexpr const char* kMethodName = "dailytasks.switch";
  // Null until the mapping fills it, so check it before use.
  std::shared_ptr<Config::DailyTaskConfigShort> configShort;
};
VORL_RECORD_DERIVED(DailyTaskSwitch, IEvent, VORL_FIELD_AS(configShort, "config_short"))

struct MultiQuestAddQuests : IEvent {
  static constexpr const char* kMethodName = "multiQuests.addQuests";
  // Held by value, while MultiQuestsConfig::AddTasks takes shared pointers; each task must be
  // wrapped in one before it can be appended there.
  std::vector<Config::MultiDailyTaskData> tasks;
};
VORL_RECORD_DERIVED(MultiQuestAddQuests, IEvent, VORL_FIELD(tasks))

// Progress of one of the player's own tasks, with its subtasks.
struct TaskProgress : IEvent {
  static constexpr const char* kMethodName = "tasks.progress";
  uint32_t taskId = 0;
  bool isFinished = false;
  std::vector<Subtask> subtasks;
};
// The id travels as "taskId" here, not as "id" as in the daily records.
VORL_RECORD_DERIVED(TaskProgress, IEvent, VORL_FIELD(taskId), VORL_FIELD(isFinished), VORL_FIELD(subtasks))

}  // namespace Vorl::Network::Events
