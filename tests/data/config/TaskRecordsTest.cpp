/*
 * Covers the daily quest and multi quest records: JSON samples go through ExpectRoundTrip, and a
 * second test looks at which member a task list lands in, how changes reach the stored tasks, and
 * which kind each task reports.
 */
#include <gtest/gtest.h>

#include "data/config/MiniGameRecords.h"
#include "net/records/TaskRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(TaskRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<DailyTaskConfig>(R"({"finish_time":4102444800,"reward_collected":true,"reward_event_collected":true,
      "available_daily_tasks":2,"tasks_data":[{"id":1,"enabled":true,"reward_collected":false,"total_stages":3,
        "completed_stages":1,"type":1,"title":"t","description":"d","target_ui":"shop","prize":null,
        "options":{"button_text":"Go","gifts_id":[4],"collection":{"id":2,"type":"c"}}}],
      "super_prize":null,"event_super_prize":null,"is_event_contest_quest_enabled":true,"is_regular_quest_enabled":true,
      "tasksForceShowDialogConfig":{"type":11}})", "daily quests");
  ExpectRoundTrip<MultiQuestsConfig>(R"({"quests":[{"id":1,"enabled":true,"reward_collected":false,"total_stages":2,
      "completed_stages":0,"description":"d","target_ui":"u","prize":null,"title":"t","hints":["gift"],
      "fulfillConditions":{"gifts":[1],"targetGiftId":1,"giftCategory":"love","isNoCheckingMoney":true},"options":null,
      "type":12}],"questGroups":[{"type":12,"superPrize":null,"title":"t","description":"d","color":"#fff"}],
      "isDailyQuests":true})", "multi quests");
}

TEST(TaskRecords, FullAndShortTaskListsAndKinds) {
  const auto config = Read<DailyTaskConfig>(R"({"tasks_data":[{"id":1,"title":"t"}]})");
  EXPECT_TRUE(config.tasksShorts.empty()) << "the module's tasks_data fills the full tasks";
  ASSERT_TRUE(config.tasks.has_value());
  EXPECT_EQ((*config.tasks)[0]->title, "t");
  // The same key goes to different members depending on the record. DailyTaskConfig puts
  // tasks_data into the optional full tasks, while DailyTaskConfigShort puts it into tasksShorts.
  const auto shortStatus = Read<DailyTaskConfigShort>(R"({"tasks_data":[{"id":1}]})");
  EXPECT_EQ(shortStatus.tasksShorts.size(), 1u);

  const auto data = config.tasksData();
  ASSERT_TRUE(data.has_value());
  // The list hands out pointers to the stored tasks, so the change shows in the config even though
  // config itself is const. If tasksData copied the tasks, the description would be lost.
  data->at(0)->SetDescription("changed");
  EXPECT_EQ((*config.tasks)[0]->description, "changed") << "views write through";
  EXPECT_FALSE(Read<DailyTaskConfig>("{}").tasksData().has_value());

  // This text has no type key, and the task still reports MultiBottleRoom.
  EXPECT_EQ(Read<MultiDailyTaskData>(R"({"id":1})").type(), DailyTaskType::MultiBottleRoom);
  EXPECT_EQ(Read<MiniGamesDailyTaskData>(R"({"id":1,"type":2})").type(), DailyTaskType::MiniGames);

  MultiQuestsConfig quests;
  quests.AddTasks({std::make_shared<MultiDailyTaskData>()});
  // The first call starts without a list, and this one must append to what it made: 1 + 2 = 3
  // tasks. Replacing the list would give 2.
  quests.AddTasks({std::make_shared<MultiDailyTaskData>(), std::make_shared<MultiDailyTaskData>()});
  EXPECT_EQ(quests.tasksData()->size(), 3u);
}

}  // namespace
