// The voice game's task screen's other pages in the running app: the daily and the event lists
// with their super prizes and countdowns, a switch of the server's daily tasks turning one card at
// a time, and the player's own tasks with their reward and gifts buttons. Opened on a page, the
// screen counts that page; turning the pager counts the new one with no place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "core/utils/common/Extensions.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "dialogs/progress/SubtaskGiftsDialog.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/VoiceGameTaskCards.h"
#include "games/voice_rooms/VoiceGameTasksScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

namespace TaskPagesApp = Vorl;

class VoiceGameTaskPanelsEndToEndTest : public VoiceGameStartupTest {
 protected:
  void EditOptions(nlohmann::ordered_json& options) override {
    for (auto& module : options["modules"]) {
      if (module.value("type", std::string()) != "daily_quests") continue;
      auto& quests = module["parameters"];
      quests["reward_collected"] = dailyRewardCollected;
      // A done list: every regular task's reward taken, and the super prize.
      if (dailyRewardCollected)
        for (auto& task : quests["tasks_data"])
          if (task.value("type", 0) == 1) task["reward_collected"] = true;
      // A regular task the server has not switched on yet.
      nlohmann::ordered_json waiting = quests["tasks_data"][0];
      waiting["id"] = 5;
      waiting["enabled"] = false;
      waiting["title"] = "Enter a voice room";
      quests["tasks_data"].push_back(waiting);
    }
    options["userTasks"] = userTasks;
  }
  void OpenTasks(int page) {
    ApplyOptions();
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    TaskPagesApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameTasksScreen",
                                                           std::any(TaskPagesApp::VoiceGameTasksShowParameters{page, "test_place", nullptr}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameTasksScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    view = dynamic_cast<TaskPagesApp::VoiceGameTasksScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->dailyTasksPanel() && view->eventTasksPanel() && view->noviceTasksPanel() && view->pager());
    Step(5);
  }
  int Opens(const std::string& value, const std::string& plc) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == "voice_game_task_screen_open" && e.value == value && e.plc == plc;
    }));
  }
  static std::string TextOf(engine::Component* card, const char* part) {
    auto* text = engine::TemplateParts(card->sceneObject()).Find<engine::Text>(part);
    return text ? text->text() : "";
  }
  static bool Shown(engine::Component* card, const char* part) {
    auto* object = engine::TemplateParts(card->sceneObject()).FindObject(part);
    return object && object->isActive();
  }
  static std::vector<uint32_t> ShownIds(const std::vector<TaskPagesApp::VoiceGameTaskItem*>& cards) {
    std::vector<uint32_t> ids;
    for (auto* card : cards)
      if (card->sceneObject()->isActive()) ids.push_back(card->taskId());
    return ids;
  }
  // The server switches its daily tasks to the regular tasks `enabled`.
  void SwitchDailyTasks(const std::vector<int>& enabledIds) {
    nlohmann::ordered_json shorts = nlohmann::ordered_json::array();
    for (int id : {1, 2, 3, 4, 5}) {
      const bool enabled = std::find(enabledIds.begin(), enabledIds.end(), id) != enabledIds.end();
      shorts.push_back({{"id", id}, {"enabled", enabled}, {"reward_collected", false}, {"total_stages", 3}, {"completed_stages", 0}, {"type", 1}});
    }
    const nlohmann::ordered_json data = {{"config_short", {{"tasks_data", shorts}, {"finish_time", 1'700'086'400}, {"available_daily_tasks", 2}}}};
    socket.Push("dailytasks.switch", data.dump());
    Step(5);
  }
  bool dailyRewardCollected = false;
  nlohmann::ordered_json userTasks = nlohmann::ordered_json::parse(R"([
      {"taskId": 1, "title": "Generous", "isFinished": true,
       "subtasks": [{"paramId": "gifts", "count": 3, "total": 3, "description": "Send 3 gifts", "giftIds": [5]}],
       "prizes": [{"type": 1, "count": 25}]},
      {"taskId": 2, "title": "Talkative", "inProgress": true,
       "subtasks": [{"paramId": "minutes", "count": 1500, "total": 3000, "description": "Talk for a while", "giftIds": [7, 8]}],
       "prizes": [{"type": 1, "count": 10}]}])");
  TaskPagesApp::VoiceGameTasksScreenView* view = nullptr;
};

TEST_F(VoiceGameTaskPanelsEndToEndTest, TheDailyListsShowTheirTasksAndSuperPrizeAndASwitchTurnsOneCard) {
  OpenTasks(1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Opens("tasks", "test_place"), 1);
  EXPECT_EQ(view->pager()->currentPage(), 1);

  auto* daily = view->dailyTasksPanel();
  ASSERT_TRUE(daily->sceneObject()->isActive());
  EXPECT_EQ(ShownIds(daily->items()), (std::vector<uint32_t>{1, 2, 3, 4})) << "the enabled regular tasks, in order";
  EXPECT_EQ(TextOf(daily->items()[3], "_title"), "<b>Win</b> 10 vorls {amount} :coin:") << "a title as the server wrote it";
  ASSERT_TRUE(daily->superPrizeItem());
  EXPECT_TRUE(daily->superPrizeItem()->sceneObject()->isActive());
  EXPECT_EQ(TextOf(daily->superPrizeItem(), "_progress"), "0/5") << "no medal yet of the list's five tasks";
  EXPECT_EQ(TextOf(daily->superPrizeItem(), "_rewardsPanel"), "x200  x3  x2  x1") << "the day's four prizes";
  EXPECT_FALSE(daily->superPrizeItem()->isRewardButtonShown()) << "only a finished list takes its super prize";
  EXPECT_EQ(daily->superPrizeItem()->sceneObject()->GetSiblingIndex(), static_cast<int>(daily->items().size())) << "the super prize ends the list";
  ASSERT_TRUE(daily->timer());
  EXPECT_TRUE(daily->timer()->sceneObject()->isActive());
  EXPECT_EQ(ShownIds(view->eventTasksPanel()->items()), (std::vector<uint32_t>{11})) << "the disabled event task waits";
  EXPECT_EQ(TextOf(view->eventTasksPanel()->superPrizeItem(), "_rewardsPanel"), "x150");

  // The first page is the voice game's, counted with no place.
  view->pager()->ScrollTo(0);
  Step(30);
  EXPECT_EQ(Opens("voice_tasks", ""), 1);

  // A new task for a gone one: that card turns into it, the others stay.
  auto* second = daily->items()[1];
  SwitchDailyTasks({1, 3, 4, 5});
  EXPECT_EQ(second->taskId(), 5u);
  EXPECT_EQ(TextOf(second, "_title"), "Enter a voice room");
  // Its reward flies off, it goes out and comes back in.
  ASSERT_TRUE(StepUntil([&] { return second->scale() < 0.95f; }, 600, 1.0f / 60)) << "the card goes out";
  ASSERT_TRUE(StepUntil([&] { return second->scale() > 0.999f && second->alpha() > 0.999f; }, 120, 1.0f / 60)) << "and comes back";
  EXPECT_TRUE(second->sceneObject()->isActive());
  EXPECT_EQ(ShownIds(daily->items()), (std::vector<uint32_t>{1, 5, 3, 4}));

  // A task gone without a new one: its card plays away and hides.
  auto* third = daily->items()[2];
  SwitchDailyTasks({1, 4, 5});
  ASSERT_TRUE(StepUntil([&] { return !third->sceneObject()->isActive(); }, 900, 1.0f / 60));
  EXPECT_EQ(ShownIds(daily->items()), (std::vector<uint32_t>{1, 5, 4}));
}

TEST_F(VoiceGameTaskPanelsEndToEndTest, TheOwnTasksShowTheirStepTheirRewardOrTheirGiftsAndATakenRewardGoes) {
  OpenTasks(3);
  if (HasFatalFailure()) return;
  ASSERT_EQ(playerStats->tasks().tasks.size(), 2u) << "the server's own tasks";
  auto* novice = view->noviceTasksPanel();
  ASSERT_TRUE(novice->sceneObject()->isActive());
  const auto cards = novice->items();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(TextOf(cards[0], "_title"), "Generous");
  EXPECT_EQ(TextOf(cards[0], "_description"), "Send 3 gifts");
  EXPECT_EQ(TextOf(cards[0], "_progress"), "3/3");
  EXPECT_EQ(TextOf(cards[0], "_rewardItem"), "x25");
  EXPECT_TRUE(Shown(cards[0], "_rewardButton")) << "finished: its reward";
  EXPECT_FALSE(Shown(cards[0], "_infoButton"));
  EXPECT_FALSE(Shown(cards[1], "_rewardButton"));
  EXPECT_TRUE(Shown(cards[1], "_infoButton")) << "running with gifts that help";
  const std::string shortProgress =
      Vorl::Utils::Extensions::ToStringShort(uint32_t{1500}) + "/" + Vorl::Utils::Extensions::ToStringShort(uint32_t{3000});
  EXPECT_EQ(TextOf(cards[1], "_progress"), shortProgress);

  // Taken twice: the card plays away once and the task leaves the own list.
  cards[0]->OnTakeRewardButtonPressed();
  cards[0]->OnTakeRewardButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return !cards[0]->sceneObject()->isActive(); }, 900, 1.0f / 60));
  EXPECT_TRUE(cards[1]->sceneObject()->isActive());
  Step(30);
  EXPECT_EQ(server.RequestsTo("api/tasks/finish").size(), 1u) << "the task is finished once";
  // The info button opens the gifts that count for the running card's subtask, over the screen.
  auto* info = engine::TemplateParts(cards[1]->sceneObject()).Find<engine::Button>("_infoButton");
  ASSERT_TRUE(info);
  info->Click();
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::SubtaskGiftsDialog>() != nullptr; }, 300)) << "the gifts dialog opens";
  EXPECT_EQ(CurrentScreen(), "VoiceGameTasksScreen");
  auto* gifts = dynamic_cast<Vorl::FeatureDialogs::SubtaskGiftsDialogView*>(Dialog<Vorl::FeatureDialogs::SubtaskGiftsDialog>()->view());
  ASSERT_TRUE(gifts);
  ASSERT_EQ(gifts->rowsData().size(), 1u);
  EXPECT_EQ(gifts->rowsData()[0]->giftIds, (std::vector<uint32_t>{7, 8})) << "the subtask's gifts, in order";
  EXPECT_FLOAT_EQ(gifts->listHeight(), 125.0f);
  EXPECT_FALSE(gifts->isGradientShown());
}

// A list whose super prize is taken hides whatever it holds; an empty own list hides its panel.
TEST_F(VoiceGameTaskPanelsEndToEndTest, ADoneListAndAnEmptyOwnListHide) {
  dailyRewardCollected = true;
  userTasks = nlohmann::ordered_json::array();
  OpenTasks(0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Opens("voice_tasks", "test_place"), 1);
  EXPECT_FALSE(view->dailyTasksPanel()->sceneObject()->isActive());
  EXPECT_FALSE(view->noviceTasksPanel()->sceneObject()->isActive());
  EXPECT_TRUE(view->eventTasksPanel()->sceneObject()->isActive()) << "the event list is its own";
}

}  // namespace
}  // namespace startup_test
