// The story's gift category for the room's shop: the active task's category of the task list in
// force, the energy tasks' over the hidden quest's, and nothing without an active task, its
// conditions, or the story module.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ModulesConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "games/story/SaveTheGirlController.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// Fixture around the ModulesConfig singleton, which SetUp and TearDown both reset, so a story
// configured by one test does not reach the next. UseStory writes the module's JSON and Choose
// hands a task to one of the two task services; the tests then ask the controller what follows
// from both.
class SaveTheGirlShopCategoryTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Reset();
    EngineTest::TearDown();
  }
  // The story module with one energy task (id 1, category "roses") and two hidden quests (id 2,
  // category "hearts"; id 3 without conditions).
  static void UseStory(bool enabled) {
    const char* story = R"({"tasks_data": [{"id": 1, "fulfillConditions": {"giftCategory": "roses"}}],
                            "tasks_data_hidden": [{"id": 2, "fulfillConditions": {"giftCategory": "hearts"}}, {"id": 3}]})";
    Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", enabled, {story}}});
  }
  // The provider's dynamic type picks the list: the pointer cast gives null for anything but the
  // energy service, and the reference cast after it throws std::bad_cast if the provider is not
  // the hidden one either. The view passed to SetTask is a local, so its address holds for that
  // call only.
  static void Choose(TaskListHintInfoProvider& service, uint32_t id) {
    Config::SaveTheGirlDailyTaskData task;
    task.taskId = id;
    Config::DailyTaskView<Config::SaveTheGirlDailyTaskData> shortData(std::make_shared<Config::SaveTheGirlDailyTaskData>(task));
    if (auto* energy = dynamic_cast<DailyTaskStgService*>(&service)) energy->SetTask(&shortData);
    else dynamic_cast<DailyTaskHiddenStgService&>(service).SetTask(&shortData);
  }
};

TEST_F(SaveTheGirlShopCategoryTest, TheActiveTaskOfTheListInForcePicksTheCategory) {
  UseStory(true);
  struct Case {
    const char* name;
    bool energyActive, hiddenActive;
    uint32_t energyTask, hiddenTask;  // 0: none chosen
    std::string category;
  };
  // Being active decides which list counts, not having a task. The first row has both tasks chosen
  // but no active list and gives nothing; the last has task 2 with "hearts" chosen, yet the active
  // energy list without a task still wins and gives nothing.
  const Case cases[] = {
      {"no list in force", false, false, 1, 2, ""},
      {"the hidden quest", false, true, 0, 2, "hearts"},
      {"a hidden quest without conditions", false, true, 0, 3, ""},
      {"a task the story does not have", false, true, 0, 9, ""},
      {"the energy task", true, false, 1, 2, "roses"},
      {"the energy list over the hidden quest", true, true, 1, 2, "roses"},
      {"an energy list without a task over the hidden quest", true, true, 0, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller for each row, so flags and chosen tasks do not carry over.
    SaveTheGirlController story;
    story.dailyTaskStgService().active = c.energyActive;
    story.dailyTaskHiddenStgService().active = c.hiddenActive;
    int announced = 0;
    // Added before Choose, because the announcement is counted without stepping the engine.
    story.dailyTaskHiddenStgService().onChangeActiveTask.Add([&] { ++announced; });
    if (c.energyTask) Choose(story.dailyTaskStgService(), c.energyTask);
    if (c.hiddenTask) Choose(story.dailyTaskHiddenStgService(), c.hiddenTask);
    EXPECT_TRUE(story.isEnabled());
    EXPECT_EQ(story.GetCategoryForOpenShop(), c.category);
    EXPECT_EQ(announced, c.hiddenTask ? 1 : 0) << "a chosen task is announced, found or not";
  }
}

TEST_F(SaveTheGirlShopCategoryTest, TheStoryIsOnlyEnabledWithItsModuleOnAndConfigured) {
  // One controller answers all three checks, so isEnabled has to follow the configuration as it is
  // at the call, not as it was at construction.
  SaveTheGirlController story;
  EXPECT_FALSE(story.isEnabled()) << "no module";
  UseStory(false);
  EXPECT_FALSE(story.isEnabled()) << "module off";
  UseStory(true);
  EXPECT_TRUE(story.isEnabled());
}

}  // namespace
