// The voice game's task screen in the running app: the lobby's Tasks button opens it with the
// lobby as its place, one card a server task in order with its progress and reward, the take
// button only on a done task and the go button only on a running one; a double press on take
// asks the server once, and the collected task's card goes. A second showing reuses the cards;
// a later page is counted as "tasks".
#include <gtest/gtest.h>

#include <algorithm>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "games/voice_rooms/VoiceGameTasksScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace VoiceTasksApp = Vorl;

class VoiceGameTasksEndToEndTest : public VoiceGameStartupTest {
 protected:
  void OpenTasks() {
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    if (CurrentScreen() != "VoiceGameLobbyScreen") VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    auto* lobby = uiManager->currentScreen()->view()->sceneObject();
    auto* tasks = engine::TemplateParts(lobby).Find<engine::Button>("_tasksButton");
    ASSERT_TRUE(tasks);
    tasks->Click();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameTasksScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    view = dynamic_cast<VoiceTasksApp::VoiceGameTasksScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->voiceGameTasksPanel());
  }
  static bool Shown(VoiceTasksApp::VoiceGameTaskItem* card, const char* part) {
    auto* object = engine::TemplateParts(card->sceneObject()).FindObject(part);
    return object && object->isActiveInTree();
  }
  static std::string TextOf(VoiceTasksApp::VoiceGameTaskItem* card, const char* part) {
    auto* text = engine::TemplateParts(card->sceneObject()).Find<engine::Text>(part);
    return text ? text->text() : "";
  }
  int Opens(const std::string& value, const std::string& plc) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == "voice_game_task_screen_open" && e.value == value && e.plc == plc;
    }));
  }
  VoiceTasksApp::VoiceGameTasksScreenView* view = nullptr;
};

TEST_F(VoiceGameTasksEndToEndTest, TheCardsFollowTheServersTasksAndADoublePressOnTakeAsksOnce) {
  StartApp();
  OpenTasks();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Opens("voice_tasks", "voice_game_lobby_screen"), 1);
  const auto items = view->voiceGameTasksPanel()->items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->taskId(), 1u);
  EXPECT_EQ(items[1]->taskId(), 2u);
  EXPECT_EQ(items[2]->taskId(), 3u);
  EXPECT_EQ(TextOf(items[1], "_title"), "Task 2");
  EXPECT_EQ(TextOf(items[1], "_progress"), "2/4");
  EXPECT_EQ(TextOf(items[1], "_rewardItem"), "x7");
  // A running task goes; a done one takes its reward.
  EXPECT_TRUE(Shown(items[1], "_goButton"));
  EXPECT_FALSE(Shown(items[1], "_rewardButton"));
  EXPECT_TRUE(Shown(items[0], "_rewardButton"));
  EXPECT_FALSE(Shown(items[0], "_goButton"));

  items[0]->OnGetRewardPressed();
  items[0]->OnGetRewardPressed();
  ASSERT_TRUE(StepUntil([&] { return !items[0]->sceneObject()->isActiveInTree(); }, 600)) << "the collected card stays";
  Step(30);
  EXPECT_TRUE(voice.tasks[0].rewardCollected);
  EXPECT_TRUE(voice.refusals.empty()) << voice.refusals.front();
  EXPECT_TRUE(items[2]->sceneObject()->isActiveInTree());

  // Back to the lobby and in again: the remaining tasks on the cards made before.
  auto* back = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_backButton");
  ASSERT_TRUE(back);
  back->Click();
  OpenTasks();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Opens("voice_tasks", "voice_game_lobby_screen"), 2);
  const auto again = view->voiceGameTasksPanel()->items();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0]->taskId(), 2u);
  EXPECT_EQ(again[1]->taskId(), 3u);
  for (auto* card : again) EXPECT_NE(std::find(items.begin(), items.end(), card), items.end());

  // Any page but the first is counted as "tasks", with the place it was opened from.
  VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900));
  VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameTasksScreen",
                                                           std::any(VoiceTasksApp::VoiceGameTasksShowParameters{1, "test_place", nullptr}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameTasksScreen" && !LoadingVisible(); }, 900));
  EXPECT_EQ(Opens("tasks", "test_place"), 1);
}

// Under the procedural bottom bar, which leads to the tasks itself, the lobby has no Tasks button;
// its own footer brings the button back.
TEST_F(VoiceGameTasksEndToEndTest, TheTasksButtonGivesWayToTheProceduralBottomBar) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  auto tasksShown = [&] {
    auto* button = engine::TemplateParts(uiManager->currentScreen()->view()->sceneObject()).Find<engine::Button>("_tasksButton");
    return button && button->sceneObject()->isActive();
  };
  VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(VoiceTasksApp::VoiceGameLobbyParameter{
                                                                                      VoiceTasksApp::VoiceGameLobbyProceduralFooter{"test"}}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(5);
  EXPECT_FALSE(tasksShown());
  VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("WheelOfFortuneScreen", std::any());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WheelOfFortuneScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  VoiceTasksApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(5);
  EXPECT_TRUE(tasksShown());
}

}  // namespace
}  // namespace startup_test
