/*
 * Declares the requests for claiming task rewards and for a few neighbouring calls, with the
 * records their answers are read into. A request ties its path and HTTP verb to the class through
 * VORL_REQUEST and maps its public fields on top of ServerRequestBase, so the caller fills the
 * fields before sending. Reward answers derive from ServerResponseBase, and only the daily one
 * adds fields. The answers for finishing, skipping, tops and translation are plain records without
 * that base, so code written for ServerResponseBase cannot take them.
 */
#pragma once
// Requests and answers of task rewards (mini-game, daily, multi-quest, save-the-girl and
// truth-or-dare tasks, screen triggers), of the player's own tasks, of the tops and of text
// translation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/TaskRecords.h"
#include "net/records/PlayerListRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Task rewards

// Collects the super prize of the mini-game tasks.
class CarromGetSuperPrizeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_carrom/GetSuperQuestReward", Post, HttpMethod)
  // The mini game's type name.
  std::string gametype;
};
// No task id is sent: the game's type name alone selects the prize, so it must be set before
// sending.
VORL_RECORD_DERIVED(CarromGetSuperPrizeRequest, ServerRequestBase, VORL_FIELD(gametype))

struct CarromGetSuperPrizeResponse : ServerResponseBase {};
// The answer adds no fields, yet it keeps its own mapping so that it is a record like the other
// answers.
VORL_RECORD_DERIVED(CarromGetSuperPrizeResponse, ServerResponseBase)

class CarromGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/games_carrom/GetQuestReward", Post, HttpMethod)
  uint32_t id = 0;
};
// Unlike the super prize request this sends no game type, so the id alone has to identify the
// task.
VORL_RECORD_DERIVED(CarromGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct CarromGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(CarromGetTaskRewardResponse, ServerResponseBase)

class DailyTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/dailytasks/accept_reward", Post, HttpMethod)
  uint32_t id = 0;
  // The task list the task belongs to.
  Config::DailyTaskType type = Config::DailyTaskType::Regular;
};
// One path serves several lists, so the type goes along with the id. A caller that leaves it alone
// asks for a Regular task; for an event contest task it must set EventContest.
VORL_RECORD_DERIVED(DailyTaskRewardRequest, ServerRequestBase, VORL_FIELD(id), VORL_FIELD(type))

struct DailyTaskRewardResponse : ServerResponseBase {
  // Stays 0 until an answer fills it.
  uint32_t nextQuestId = 0;
  std::string title;
  std::string description;
};
VORL_RECORD_DERIVED(DailyTaskRewardResponse, ServerResponseBase, VORL_FIELD(nextQuestId), VORL_FIELD(title),
                    VORL_FIELD(description))

class DailyTaskSuperPrizeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/dailytasks/accept_super_reward", Post, HttpMethod)
  Config::DailyTaskType type = Config::DailyTaskType::Regular;
};
// The prize is for a whole list, so the type takes the place of a task id. The default selects the
// Regular list.
VORL_RECORD_DERIVED(DailyTaskSuperPrizeRequest, ServerRequestBase, VORL_FIELD(type))

struct DailyTaskSuperPrizeResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(DailyTaskSuperPrizeResponse, ServerResponseBase)

// Reports that a screen was opened, for task progress; the answer is not read.
class DailyTaskTriggerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/dailytasks/trigger", Post, HttpMethod)
  // "leagues.main", "clan.main" or "events.main".
  std::string trigger;
};
// The string starts empty, so the caller has to set the screen's name first.
VORL_RECORD_DERIVED(DailyTaskTriggerRequest, ServerRequestBase, VORL_FIELD(trigger))

class MultiQuestGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/MultiQuests/GetQuestReward", Post, HttpMethod)
  uint32_t id = 0;
};
// Multi-quests come in several types, but only the id is sent here, in contrast to
// DailyTaskRewardRequest.
VORL_RECORD_DERIVED(MultiQuestGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct MultiQuestGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(MultiQuestGetTaskRewardResponse, ServerResponseBase)

class SaveTheGirlGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/GetQuestReward", Post, HttpMethod)
  uint32_t id = 0;
};
VORL_RECORD_DERIVED(SaveTheGirlGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct SaveTheGirlGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SaveTheGirlGetTaskRewardResponse, ServerResponseBase)

// ---- The player's own tasks

// Finishes one of the player's own tasks.
class TaskFinishRequest : public ServerRequestBase {
 public:
  // This one is a Get with None, while TaskSkipRequest is a Post with Both; the two classes look
  // alike otherwise, so don't copy this line between them.
  VORL_REQUEST("api/tasks/finish", Get, None)
  uint32_t taskId = 0;
};
// Sent as "taskId", whereas the reward requests above send "id".
VORL_RECORD_DERIVED(TaskFinishRequest, ServerRequestBase, VORL_FIELD(taskId))

struct TaskFinishResponse {
  std::vector<Task> tasks;
  // An int rather than a bool, so read it as a number.
  int hasTasks = 0;
  int availableDailyTasks = 0;
};
// The keys mix two styles: "newTasks" next to "has_tasks" and "available_daily_tasks". Each must
// match the answer exactly, as the member names differ from all three.
VORL_RECORD(TaskFinishResponse, VORL_FIELD_AS(tasks, "newTasks"), VORL_FIELD_AS(hasTasks, "has_tasks"),
            VORL_FIELD_AS(availableDailyTasks, "available_daily_tasks"))

// Skips one of the player's own tasks.
class TaskSkipRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tasks/skip_task", Post, Both)
  uint32_t taskId = 0;
};
VORL_RECORD_DERIVED(TaskSkipRequest, ServerRequestBase, VORL_FIELD(taskId))

struct TaskSkipResponse {
  std::vector<Task> tasks;
  int hasTasks = 0;
  int availableDailyTasks = 0;
};
// The same members and keys as TaskFinishResponse, but a separate record, so a change to the
// shared form has to be made in both.
VORL_RECORD(TaskSkipResponse, VORL_FIELD_AS(tasks, "newTasks"), VORL_FIELD_AS(hasTasks, "has_tasks"),
            VORL_FIELD_AS(availableDailyTasks, "available_daily_tasks"))

// ---- Truth-or-dare task reward

class ToDGetTaskRewardRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/TruthOrDare/GetQuestReward", Post, HttpMethod)
  uint32_t id = 0;
};
// The path spells out TruthOrDare, while the push events of the same game use the "tod." prefix.
VORL_RECORD_DERIVED(ToDGetTaskRewardRequest, ServerRequestBase, VORL_FIELD(id))

struct ToDGetTaskRewardResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ToDGetTaskRewardResponse, ServerResponseBase)

// ---- Tops

// Nothing sends it at present.
class TopListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/top/list", Get, None)
};
VORL_RECORD_DERIVED(TopListRequest, ServerRequestBase)

struct TopListResponse {
  struct TopContainer {
    std::vector<Place> users;
  };
  // Both tops are null until filled, so check the pointer before reading its users.
  std::shared_ptr<TopContainer> giftsTop;
  std::shared_ptr<TopContainer> vorlesTop;
};
// The players sit one level down: {"gift": {"all": [...]}} fills giftsTop->users. The nested type
// needs this mapping of its own for that step.
VORL_RECORD(TopListResponse::TopContainer, VORL_FIELD_AS(users, "all"))
VORL_RECORD(TopListResponse, VORL_FIELD_AS(giftsTop, "gift"), VORL_FIELD_AS(vorlesTop, "vorl"))

// ---- Translations

// Translates a text.
class GetTranslateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/translator/translate", Post, None)
  std::string text;
  std::string from;
  // The translator language of the options.
  std::string to;
  std::string place;
};
VORL_RECORD_DERIVED(GetTranslateRequest, ServerRequestBase, VORL_FIELD(text), VORL_FIELD(from), VORL_FIELD(to),
                    VORL_FIELD(place))

struct GetTranslateResponse {
  std::string translation;
  // Part of the answer's own data, since this record has no ServerResponseBase beneath it; look at
  // it as well as at the translation.
  std::string error;
};
VORL_RECORD(GetTranslateResponse, VORL_FIELD(translation), VORL_FIELD(error))

}  // namespace Vorl::Network
