// The player's own task list against the sandbox: the take button of a finished task takes it off
// the list at once and its card slides out while the cards below move up; the server's answer
// adds a new task, whose card slides in at the bottom; a refusal puts the taken task back as a
// card and says why; the last task taken fades the placeholder in; a hidden list hears no more of
// the task list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/TasksListDialog.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/UserTaskWidgets.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::TasksListDialog;
using Vorl::FeatureDialogs::TasksListDialogView;

Vorl::Task MakeTask(uint32_t id, bool finished) {
  Vorl::Task task;
  task.taskId = id;
  task.title = "Task " + std::to_string(id);
  task.isFinished = finished;
  task.isCanCancel = !finished;
  Vorl::Products coins;
  coins.type = Vorl::ProductType::Coins;
  coins.count = 25;
  task.prizes.push_back(coins);
  return task;
}

class TasksListDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    playerStats->SetupDependencies(backend, nullptr);
    playerStats->tasks().SetupDependencies(backend);
    playerStats->tasks().tasks = {MakeTask(1, true), MakeTask(2, false)};
  }
  TasksListDialogView* View() const {
    auto* dialog = Visible<TasksListDialog>();
    return dialog ? dynamic_cast<TasksListDialogView*>(dialog->view()) : nullptr;
  }
  float CardX(uint32_t id) const {
    auto* card = View() ? View()->GetTaskWidget(id) : nullptr;
    return card && card->rectTransform() ? card->rectTransform()->anchoredPosition().x : -1;
  }
  bool CardShown(uint32_t id) const {
    auto* card = View() ? View()->GetTaskWidget(id) : nullptr;
    return card && card->sceneObject()->isActiveInTree();
  }
  void TakeFirst() {
    auto* card = View()->GetTaskWidget(1);
    ASSERT_NE(card, nullptr);
    engine::SceneObject* take = card->sceneObject()->FindChild("_takeButton", true);
    ASSERT_TRUE(take && take->FindComponent<engine::Button>());
    take->FindComponent<engine::Button>()->Click();
  }
};

TEST_F(TasksListDialogTest, ATakenTaskSlidesOutAndTheServersAnswerSlidesTheNewOneIn) {
  struct Row {
    const char* name;
    bool refused;
  };
  for (const Row& row : {Row{"taken", false}, Row{"refused", true}}) {
    SCOPED_TRACE(row.name);
    playerStats->tasks().tasks = {MakeTask(1, true), MakeTask(2, false)};
    if (row.refused) server->SetAnswer("api/tasks/finish", sandbox::Answer::Error(500, 500, "Task is not finished yet"));
    else
      server->SetAnswer("api/tasks/finish",
                        sandbox::Answer::Envelope({{"newTasks", nlohmann::json::array({{{"taskId", 2}, {"title", "Task 2"}, {"isCanCancel", true}},
                                                                                       {{"taskId", 3}, {"title", "Task 3"}}})},
                                                   {"has_tasks", 1},
                                                   {"available_daily_tasks", 0}}));
    ASSERT_NE(Show<TasksListDialog>(), nullptr);
    Step(10);
    ASSERT_TRUE(CardShown(1) && CardShown(2));
    EXPECT_FLOAT_EQ(CardX(1), 0);
    const float secondY = View()->cards().Find(2)->y;
    LogCapture log;
    TakeFirst();
    EXPECT_EQ(playerStats->tasks().tasks.size(), 1u) << "the task leaves the list at once";
    Step(12);
    EXPECT_GT(CardX(1), 0) << "its card slides out to the right";
    ASSERT_TRUE(WaitForRequests("api/tasks/finish", row.refused ? 2 : 1));
    Settle(60);
    EXPECT_FLOAT_EQ(View()->cards().Find(2)->y, View()->cards().GetWidgetPositionY(0)) << "the card below moved up";
    EXPECT_LT(View()->cards().Find(2)->y, 0);
    EXPECT_NE(View()->cards().Find(2)->y, secondY);
    Step(120);
    const uint32_t added = row.refused ? 1 : 3;
    ASSERT_NE(View()->cards().Find(added), nullptr) << "a card for the task the answer brought";
    EXPECT_TRUE(CardShown(added));
    EXPECT_FLOAT_EQ(CardX(added), 0) << "it has slid in";
    EXPECT_EQ(View()->cards().cards().size(), 2u);
    EXPECT_EQ(log.Contains("the task was not taken:"), row.refused) << "a refusal is told";
    if (row.refused) { EXPECT_EQ(playerStats->tasks().tasks.size(), 2u) << "the refused task is back in the list"; }
    // Hidden, the list hears no more: a later change of the tasks moves nothing.
    Visible<TasksListDialog>()->view()->Hide();
    Step(200);
    playerStats->tasks().tasks.push_back(MakeTask(9, false));
    playerStats->tasks().FireUpdateEvent();
    Step(10);
    EXPECT_EQ(Visible<TasksListDialog>(), nullptr);
  }
}

// A refused skip is told as a skip, not as a take.
TEST_F(TasksListDialogTest, ARefusedSkipIsToldInItsOwnWords) {
  server->SetAnswer("api/tasks/skip_task", sandbox::Answer::Error(500, 500, "Task cannot be skipped"));
  ASSERT_NE(Show<TasksListDialog>(), nullptr);
  Step(10);
  LogCapture log;
  Visible<TasksListDialog>()->SkipTask(2);
  ASSERT_TRUE(WaitForRequests("api/tasks/skip_task", 1));
  for (int i = 0; i < 600 && !log.Contains("[TasksListDialog] the task was not"); ++i) Step(1);
  EXPECT_TRUE(log.Contains("[TasksListDialog] the task was not skipped: ")) << "the skip's own words";
  EXPECT_FALSE(log.Contains("the task was not taken"));
}

TEST_F(TasksListDialogTest, TakingTheLastTaskFadesThePlaceholderIn) {
  playerStats->tasks().tasks = {MakeTask(1, true)};
  server->SetAnswer("api/tasks/finish", sandbox::Answer::Envelope({{"newTasks", nlohmann::json::array()}, {"has_tasks", 0},
                                                                   {"available_daily_tasks", 0}}));
  auto* dialog = Show<TasksListDialog>();
  ASSERT_NE(dialog, nullptr);
  Step(10);
  auto* placeholder = Part(dialog, "_placeholder");
  ASSERT_TRUE(placeholder);
  auto* fade = placeholder->FindComponent<engine::OpacityGroup>();
  ASSERT_TRUE(fade);
  EXPECT_FALSE(placeholder->isActiveInTree());
  TakeFirst();
  ASSERT_TRUE(WaitForRequests("api/tasks/finish", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return placeholder->isActiveInTree(); }, 300));
  EXPECT_LT(fade->alpha(), 0.5f) << "it fades in rather than appearing at once";
  Step(30);
  EXPECT_FLOAT_EQ(fade->alpha(), 1);
  Step(240);
  EXPECT_TRUE(View()->cards().cards().empty());
  EXPECT_FLOAT_EQ(View()->cards().height(), Vorl::FeatureDialogs::TaskListCards::Layout{}.placeholderHeight);
}

TEST_F(TasksListDialogTest, ALongListShowsTheCardsInSightFirstAndTheRestOverTheNextFrames) {
  std::vector<Vorl::Task> tasks;
  for (uint32_t id = 1; id <= 10; ++id) tasks.push_back(MakeTask(id, false));
  playerStats->tasks().tasks = tasks;
  manager->ShowDialog<TasksListDialog>();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return View() != nullptr; }, 60));
  EXPECT_EQ(View()->cards().cards().size(), 10u) << "the list knows every task and its height at once";
  EXPECT_TRUE(CardShown(1) && CardShown(4));
  EXPECT_EQ(View()->GetTaskWidget(10), nullptr) << "the last cards are not made in the first frame";
  Step(3);
  for (uint32_t id = 1; id <= 10; ++id) EXPECT_TRUE(CardShown(id)) << id;
  EXPECT_FLOAT_EQ(View()->GetTaskWidget(10)->rectTransform()->anchoredPosition().y, View()->cards().GetWidgetPositionY(9));
}

// Opened without a button, the back panel is centred on the view; a list taller than the highest
// visible height scrolls inside a back panel of that height, with its scrollbar.
TEST_F(TasksListDialogTest, TheBackPanelIsCentredOnItsReferenceAndALongListScrolls) {
  struct Row {
    const char* name;
    uint32_t tasks;
    bool scrolls;
  };
  for (const Row& row : {Row{"two tasks", 2, false}, Row{"ten tasks", 10, true}, Row{"eighty tasks", 80, true}}) {
    SCOPED_TRACE(row.name);
    std::vector<Vorl::Task> tasks;
    for (uint32_t id = 1; id <= row.tasks; ++id) tasks.push_back(MakeTask(id, false));
    playerStats->tasks().tasks = tasks;
    ASSERT_NE(Show<TasksListDialog>(), nullptr);
    // Past the dialog's pop-in: the placement is measured at its full size.
    Step(60);
    TasksListDialogView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scrolling(), row.scrolls);
    EXPECT_EQ(Shown(Visible<TasksListDialog>(), "_scrollbar"), row.scrolls);
    auto* self = engine::RectTransform::Of(view->sceneObject());
    auto* back = engine::RectTransform::Of(Part(Visible<TasksListDialog>(), "_dialogBackTransform"));
    ASSERT_TRUE(self && back);
    const engine::Rect r = Vorl::Utils::Extensions::GetRelativeRect(back, self);
    const float visible = row.scrolls ? view->_maxScrollHeight : view->cards().height();
    EXPECT_NEAR(r.height, visible, 1.0f);
    EXPECT_NEAR(r.y + r.height / 2, self->rect().height / 2, 1.0f) << "centred on the view's middle";
    // The list hangs from the panel's top: its first card shows inside the panel, not above it.
    {
      ASSERT_NE(view->GetTaskWidget(1), nullptr);
      const engine::Rect first =
          Vorl::Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(view->GetTaskWidget(1)->sceneObject()), back);
      EXPECT_GE(first.y, -1.0f);
      EXPECT_LE(first.y + first.height, back->rect().height + 1.0f) << "the first card lies inside the panel";
    }
    Visible<TasksListDialog>()->view()->Hide();
    Step(150);
  }
}

// A card is as tall as the list counts it with its steps, in a first show and in a second one with
// other steps: its steps' rows and its reward lie inside it, the reward below the rows.
TEST_F(TasksListDialogTest, ACardHoldsItsStepsRowsAndItsReward) {
  const auto withSteps = [](uint32_t id, bool finished, uint32_t steps) {
    Vorl::Task task = MakeTask(id, finished);
    for (uint32_t i = 0; i < steps; ++i) task.subtasks.push_back({"p" + std::to_string(i), i, "Step " + std::to_string(i), 3, {}});
    return task;
  };
  struct Row {
    const char* name;
    std::vector<Vorl::Task> tasks;
  };
  for (const Row& row : {Row{"made", {withSteps(1, true, 1), withSteps(2, false, 2)}},
                         Row{"a second show, other steps", {withSteps(2, false, 3), withSteps(1, true, 0)}}}) {
    SCOPED_TRACE(row.name);
    playerStats->tasks().tasks = row.tasks;
    ASSERT_NE(Show<TasksListDialog>(), nullptr);
    Step(60);
    for (const Vorl::Task& task : row.tasks) {
      SCOPED_TRACE(task.taskId);
      Vorl::UserTaskWidget* card = View()->GetTaskWidget(task.taskId);
      ASSERT_NE(card, nullptr);
      engine::RectTransform* rect = card->rectTransform();
      ASSERT_NE(View()->cards().Find(task.taskId), nullptr);
      EXPECT_NEAR(rect->rect().height, View()->cards().Find(task.taskId)->height, 1.0f);
      ASSERT_EQ(card->subtaskWidgetsList.size(), task.subtasks.size());
      // Rectangles in the card's space, y up: the lowest row's bottom edge.
      float stepsBottom = rect->rect().height;
      for (Vorl::SubtaskWidget* step : card->subtaskWidgetsList) {
        const engine::Rect r = Vorl::Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(step->sceneObject()), rect);
        EXPECT_GE(r.y, -1.0f);
        EXPECT_LE(r.y + r.height, rect->rect().height + 1.0f) << "the row lies inside its card";
        stepsBottom = std::min(stepsBottom, r.y);
      }
      engine::SceneObject* reward = card->sceneObject()->FindChild("_rewardCountText", true);
      ASSERT_TRUE(reward);
      const engine::Rect r = Vorl::Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(reward), rect);
      EXPECT_LE(r.y + r.height, stepsBottom + 1.0f) << "the reward stands below the steps, not over them";
      EXPECT_GE(r.y, -1.0f);
    }
    Visible<TasksListDialog>()->view()->Hide();
    Step(150);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
