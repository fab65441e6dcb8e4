// The carrom task list as the player meets it, against the sandbox on the stepped clock: opened
// from the bets lobby's task button or, short of tokens, from its play button (its own header and
// statistics reference then); the placeholder and countdown once nothing is left; the reward
// tutorial a moment after opening, gone with the collected reward and never over a closed list;
// the super prize after the last reward with its striker taken into use; a task started.

#include "app/minigames/CarromMatchEndToEndFixture.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analytics/Statistic.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/games/CarromTasksDialog.h"
#include "progress/pass/DailyTaskPanels.h"

namespace Vorl::CarromEndToEnd {

namespace {

// What the dialogs send, with the statistics reference.
struct CarromTasksStatistics : IStatisticsChannel {
  struct Entry {
    std::string key, value, plc, reff;
  };
  std::vector<Entry> sent;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    sent.push_back({key, val, plc, reff});
  }
  std::vector<Entry> Of(const std::string& key, const std::string& value) const {
    std::vector<Entry> found;
    for (const auto& entry : sent)
      if (entry.key == key && entry.value == value) found.push_back(entry);
    return found;
  }
};

}  // namespace

class CarromTasksDialogEndToEndTest : public CarromMatchEndToEndTest {
 protected:
  void SetUp() override {
    CarromMatchEndToEndTest::SetUp();
    Statistic::AddChannel(log);
    // A player past the tutorial and the task button's step; the reward tutorial left open.
    games.finishedSteps = {100, 200, 300, 301, 302, 303, 401, 501};
  }
  void TearDown() override {
    Statistic::RemoveChannel(log);
    CarromMatchEndToEndTest::TearDown();
  }
  FeatureDialogs::CarromTasksDialogView* Tasks() const {
    auto* dialog = Dialog<FeatureDialogs::CarromTasksDialog>();
    return dialog ? dynamic_cast<FeatureDialogs::CarromTasksDialogView*>(dialog->view()) : nullptr;
  }
  FeatureDialogs::CarromTasksDialogView* OpenTasks() {
    Press("_dailyTaskButton");
    if (!StepUntil([&] { return DialogShown("CarromTasksDialog") && Tasks(); }, 300)) return nullptr;
    return Tasks();
  }
  // The rows of the list whose reward waits.
  std::vector<DailyTaskItem*> DoneRows(FeatureDialogs::CarromTasksDialogView* view) const {
    std::vector<DailyTaskItem*> rows;
    for (auto* row : view->tasksPanel()->items())
      if (row->status() == DailyTaskStatus::tasksCompleted) rows.push_back(row);
    return rows;
  }
  // Whether a finger at the middle of `control` lands on it.
  static bool TapReaches(engine::Component* control) {
    auto* rect = control ? engine::RectTransform::Of(control->sceneObject()) : nullptr;
    if (!rect) return false;
    const auto corners = rect->worldCorners();
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    for (auto* o = engine::PointerEvents::RaycastObject(at); o; o = o->parent())
      if (o == control->sceneObject()) return true;
    return false;
  }
  int32_t CurrentStriker() const {
    auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
    auto data = record ? record->GetGameDataByType("carrom") : nullptr;
    return data ? data->GetCurrentStrikerId() : -1;
  }

  std::shared_ptr<CarromTasksStatistics> log = std::make_shared<CarromTasksStatistics>();
};

// The task button opens the list with its default header; short of tokens for the stake, the play
// button opens it in place of an offer, with the short-of-tokens header and reference.
TEST_F(CarromTasksDialogEndToEndTest, EachOpenerShowsItsOwnHeaderAndTellsWhereTheListWasOpened) {
  games.finishedSteps.insert(510);
  games.tokens = 100;
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->isNotEnoughTokensShown());
  EXPECT_FALSE(view->isPlaceholderShown());
  EXPECT_EQ(view->tasksPanel()->items().size(), 2u);
  EXPECT_EQ(view->shownTokens(), "100");
  auto shows = log->Of("popup_show", "CarromTasksDialog");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].plc, "fromCarromBetsLobby");
  EXPECT_EQ(shows[0].reff, "");
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromTasksDialog"); }, 300));

  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromTasksDialog") && Tasks(); }, 300));
  view = Tasks();
  EXPECT_TRUE(view->isNotEnoughTokensShown());
  shows = log->Of("popup_show", "CarromTasksDialog");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].reff, "not_enough_tokens");
  EXPECT_FALSE(DialogShown("CarromNotEnoughTokensDialog")) << "the tasks stand in for the offer";
  EXPECT_EQ(server.RequestCount("api/games_home/start"), 0);
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromTasksDialog"); }, 300));
  shows = log->Of("popup_hide_click", "CarromTasksDialog");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].reff, "not_enough_tokens");
}

// Nothing left to do today: the placeholder and the time until the next tasks; short of tokens,
// the placeholder's explanation gives way to the short-of-tokens header.
TEST_F(CarromTasksDialogEndToEndTest, WithEveryTaskCollectedThePlaceholderCountsDownToTheNextTasks) {
  games.finishedSteps.insert(510);
  games.tokens = 100;
  games.rewardedTasks = {71, 72};
  games.tasksEndTime = static_cast<uint64_t>(world.options.serverTime) + 2 * 3600;
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->isPlaceholderShown());
  EXPECT_TRUE(view->isHeaderDescriptionShown()) << "not short of tokens: the placeholder explains";
  EXPECT_FALSE(view->isStrikerShown());
  EXPECT_FALSE(view->shownTimer().empty());
  EXPECT_NE(view->shownTimer().find('1'), std::string::npos) << "about two hours: " << view->shownTimer();
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromTasksDialog"); }, 300));

  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromTasksDialog") && Tasks(); }, 300));
  view = Tasks();
  EXPECT_TRUE(view->isPlaceholderShown());
  EXPECT_TRUE(view->isNotEnoughTokensShown());
  EXPECT_FALSE(view->isHeaderDescriptionShown());
}

// The reward tutorial comes 0.3 s after opening while a reward waits and its step is open; the
// collected reward takes it away and completes the step once.
TEST_F(CarromTasksDialogEndToEndTest, TheRewardTutorialComesAMomentAfterOpeningAndGoesWithTheCollectedReward) {
  games.completedTasks = 1;
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->isTutorialShown()) << "not at once";
  engine::Engine::Step(6);
  EXPECT_FALSE(view->isTutorialShown());
  engine::Engine::Step(30);
  ASSERT_TRUE(view->isTutorialShown());

  auto rows = DoneRows(view);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0]->rewardButton());
  // The shade lets the finger through to the collect button only.
  engine::Engine::Step(60);
  EXPECT_TRUE(TapReaches(rows[0]->rewardButton()));
  DailyTaskItem* other = nullptr;
  for (auto* row : view->tasksPanel()->items())
    if (row != rows[0]) other = row;
  ASSERT_TRUE(other && other->goButton());
  EXPECT_FALSE(TapReaches(other->goButton())) << "the task under way waits";
  rows[0]->rewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !view->isTutorialShown(); }, 300));
  ASSERT_TRUE(StepUntil([&] { return StepsSent(510) == 1; }, 300));
  engine::Engine::Step(60);
  EXPECT_EQ(games.taskRewards.size(), 1u);
  EXPECT_EQ(StepsSent(510), 1);
}

// A list closed before its tutorial's moment leaves nothing behind: no tutorial over the lobby,
// no step sent, and a reopened list starts afresh.
TEST_F(CarromTasksDialogEndToEndTest, AListClosedAtOnceLeavesNoTutorialBehind) {
  games.completedTasks = 1;
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  view->HideClick();
  engine::Engine::Step(60);
  EXPECT_FALSE(DialogShown("CarromTasksDialog"));
  EXPECT_FALSE(view->isTutorialShown());
  EXPECT_EQ(StepsSent(510), 0);
  EXPECT_TRUE(CurrentScreen() == "CarromBetsLobbyScreen");

  view = OpenTasks();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->tasksPanel()->items().size(), 2u) << "the rows once, not twice";
  engine::Engine::Step(30);
  EXPECT_TRUE(view->isTutorialShown());
}

// A task the server tells done while the list shows offers its reward at once, and the reward
// is collected from that row.
TEST_F(CarromTasksDialogEndToEndTest, ATaskToldDoneWhileTheListShowsOffersItsRewardAtOnce) {
  games.finishedSteps.insert(510);
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  DailyTaskItem* row = nullptr;
  for (auto* shown : view->tasksPanel()->items())
    if (shown->taskId() == 72) row = shown;
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->goShown());
  EXPECT_FALSE(row->rewardShown());
  socket.Push("minigames.carrom.questProgress", R"({"taskId":72,"completedStages":3})");
  ASSERT_TRUE(StepUntil([&] { return row->rewardShown(); }, 300)) << "the row follows the server";
  EXPECT_FALSE(row->goShown());
  EXPECT_EQ(row->shownProgress(), "3/3");
  row->rewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return games.taskRewards.size() == 1; }, 300));
  EXPECT_EQ(games.taskRewards[0].value("id", 0u), 72u);
}

// Starting a task makes it the one pursued, reports its target with underscores for dots, and
// goes where the task is done.
TEST_F(CarromTasksDialogEndToEndTest, StartingATaskMakesItThePursuedOneAndReportsItsTarget) {
  games.finishedSteps.insert(510);
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  ASSERT_FALSE(view->tasksPanel()->items().empty());
  auto* row = view->tasksPanel()->items().front();
  ASSERT_TRUE(row->goButton());
  row->goButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromTasksDialog"); }, 300));
  const auto clicks = log->Of("tasks_popup_click", "start_button");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].reff, "carrom_bets_daily");
  const auto& active = game().miniGamesController->carromTaskService.GetActiveTask();
  ASSERT_TRUE(active);
  EXPECT_EQ(active->taskId, 71u);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
}

// The super prize after the last reward: asked for once, and a striker among it becomes the one
// in use; without one the striker stays. The list then shows the placeholder.
struct CarromSuperPrizeRow {
  const char* name;
  std::optional<int32_t> strikeId;
  int32_t strikerAfter;
};

void PrintTo(const CarromSuperPrizeRow& row, std::ostream* os) { *os << row.name; }

class CarromTasksSuperPrizeTest : public CarromTasksDialogEndToEndTest, public testing::WithParamInterface<CarromSuperPrizeRow> {};

TEST_P(CarromTasksSuperPrizeTest, TheLastRewardBringsTheSuperPrizeAndItsStrikerIntoUse) {
  const CarromSuperPrizeRow& row = GetParam();
  games.finishedSteps.insert(510);
  games.completedTasks = 2;
  games.currentStrikeId = 2;
  games.superPrizeStrikeId = row.strikeId;
  ToBetsLobby();
  auto* view = OpenTasks();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->isStrikerShown(), row.strikeId.has_value());
  ASSERT_EQ(DoneRows(view).size(), 2u);
  for (int i = 0; i < 2; ++i) {
    auto rows = DoneRows(view);
    ASSERT_FALSE(rows.empty());
    rows.front()->rewardButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return games.taskRewards.size() == static_cast<size_t>(i + 1) && DoneRows(view).size() == static_cast<size_t>(1 - i); }, 600));
  }
  ASSERT_TRUE(StepUntil([&] { return view->isPlaceholderShown(); }, 900)) << "the super prize's row flies, then nothing is left";
  engine::Engine::Step(60);
  EXPECT_EQ(games.superPrizes.size(), 1u);
  EXPECT_EQ(CurrentStriker(), row.strikerAfter);
  EXPECT_FALSE(view->isStrikerShown());
}

INSTANTIATE_TEST_SUITE_P(CarromTasks, CarromTasksSuperPrizeTest,
                         testing::Values(CarromSuperPrizeRow{"WithAStriker", 7, 7}, CarromSuperPrizeRow{"WithoutAStriker", std::nullopt, 2}),
                         [](const testing::TestParamInfo<CarromSuperPrizeRow>& info) { return std::string(info.param.name); });

}  // namespace Vorl::CarromEndToEnd
