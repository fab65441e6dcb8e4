// The task cards and buttons outside the lists: the room's quest-chain button, the novice task
// card (skipped through the confirmation, taken after its prize, each heard only after the
// fly-away), the user task card with its steps, the step rows' colours, and the super-prize
// preview.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/TaskButtons.h"
#include "progress/pass/UserTaskWidgets.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"

namespace vorltest::progress {
namespace {

using Vorl::DailyTaskType;

// Shared setup for the card tests. Tests that need the game and the UI facade call UseFacade
// first; the quest button and the prize preview are tested without them.
class TaskCardsTest : public dialogs::DialogTest {
 protected:
  // Instantiates the prefab on the canvas, runs a step and then looks for the component. The
  // result is null when the prefab or the component is not found, so callers assert on it before
  // use.
  template <class T>
  T* Made(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponentInChildren<T>(true) : nullptr;
  }
  // Builds task 7 with a single step and 40 coins as its prize. The step stands at 3 of 3 when
  // finished and at 1 of 3 otherwise. A non-empty gifts list is what makes the card offer its info
  // button.
  static Vorl::Task NoviceTask(bool finished, bool canCancel, std::vector<uint32_t> gifts = {}) {
    Vorl::Task task;
    task.taskId = 7;
    task.title = "Say hello";
    task.isFinished = finished;
    task.isCanCancel = canCancel;
    task.subtasks.push_back({"chat", finished ? 3u : 1u, "Write 3 lines in a room", 3, std::move(gifts)});
    task.prizes.push_back({Vorl::ProductType::Coins, 40});
    return task;
  }
  // The facade is handed a raw pointer to the game, so the game is created first and kept in the
  // fixture for the whole test.
  void UseFacade() {
    game = std::make_unique<Vorl::Game>();
    facade = engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>();
    facade->SetupDependencies(game.get());
    Step();
  }
  std::unique_ptr<Vorl::Game> game;
  Vorl::UI::VorlUI* facade = nullptr;
};

// A quest-chain service whose bottle group holds the given quests (stages done of total).
struct QuestChains : Vorl::MultiQuestService {
  // Fills the service's own containers directly, so no server data is needed. Ids and titles
  // follow the order of the pairs: {1, 4} and {2, 2} become Quest 1 at 1 of 4 and Quest 2 at 2 of
  // 2.
  explicit QuestChains(const std::vector<std::pair<int, int>>& quests) {
    config = std::make_shared<Vorl::Config::MultiQuestsConfig>();
    // The quest list is optional and must be created before the loop pushes into it.
    config->quests.emplace();
    uint32_t id = 1;
    for (auto [done, total] : quests) {
      auto d = std::make_shared<Vorl::Config::MultiDailyTaskData>();
      d->taskId = id++;
      d->enabled = true;
      d->title = "Quest " + std::to_string(d->taskId);
      d->completedStages = done;
      d->totalStages = total;
      config->quests->push_back(d);
    }
    Vorl::Config::MultiQuestsGroupInfo group;
    group.type = DailyTaskType::MultiBottleRoom;
    // The lambda captures this copy of the shared pointer and not the service itself, so the
    // configuration stays alive for as long as the context service holds the lambda.
    auto cfg = config;
    // The group is entered both in the order list and in the map, under the same type.
    _order.push_back(group.type);
    _dailyTaskContextServices[group.type] = std::make_unique<Vorl::MultiQuestContextService>(config->tasksData(), group, nullptr, nullptr, [cfg] { return cfg; });
  }
  std::shared_ptr<Vorl::Config::MultiQuestsConfig> config;
};

TEST_F(TaskCardsTest, TheRoomQuestButtonShowsTheActiveQuestOrTheWayBack) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> quests;
    // Zero means that no quest is made active; quest ids start at 1.
    uint32_t active;
    Vorl::RoomPlayTypeEnum room;
    std::string main, list, counter;
    bool listShown;
  };
  // The counter is the number of finished quests, and it stays empty at zero. In the first case
  // quest 2 is at 2 of 2, so the counter reads 1 while the list text shows the active quest's 1/4.
  // In the last case quest 1 is active in the bottle group, but the truth-or-dare room must not
  // pick it up.
  const std::vector<Case> cases = {
      {"the active quest and its progress", {{1, 4}, {2, 2}}, 1, Vorl::RoomPlayTypeEnum::bottleRoom, "Quest 1", "1/4", "1", true},
      {"no active quest, nothing finished", {{0, 4}}, 0, Vorl::RoomPlayTypeEnum::bottleRoom, "Back to adventure", "Task", "", false},
      {"no active quest, one finished", {{0, 4}, {3, 3}}, 0, Vorl::RoomPlayTypeEnum::bottleRoom, "Back to adventure", "Task", "1", true},
      {"a truth-or-dare room has no bottle group", {{1, 4}}, 1, Vorl::RoomPlayTypeEnum::todRoom, "Back to adventure", "Task", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The button receives a pointer to this local service, so both are made anew for each case and
    // the service outlives the presses below.
    QuestChains chains(c.quests);
    if (c.active) chains.GetDailyTaskContextService(DailyTaskType::MultiBottleRoom)->SetActiveTask(c.active);
    auto* button = Made<Vorl::MultiQuestRoomButton>("Widgets/hdpi/MultiQuestRoomButton");
    ASSERT_NE(button, nullptr);
    std::vector<std::string> pressed;
    button->Initialize(&chains, c.room, [&] { pressed.push_back("main"); }, [&] { pressed.push_back("list"); });
    EXPECT_EQ(button->mainText(), c.main);
    EXPECT_EQ(button->questListText(), c.list);
    EXPECT_EQ(button->counterText(), c.counter);
    EXPECT_EQ(button->questListShown(), c.listShown);
    // Each press has its own callback, and the recorded order shows that the two are not swapped.
    button->OnPressed();
    button->OnTasksPressed();
    EXPECT_EQ(pressed, (std::vector<std::string>{"main", "list"}));
  }
}

TEST_F(TaskCardsTest, ANoviceTaskIsHeardOfOnlyAfterItsFlyAway) {
  UseFacade();
  auto* card = Made<Vorl::NoviceTaskWidget>("Widgets/hdpi/NoviceTaskWidget");
  ASSERT_NE(card, nullptr);
  std::vector<std::string> heard;
  card->onSkipPressed = [&](const Vorl::TaskReadOnly& t) { heard.push_back("skip " + std::to_string(t.taskId())); };
  // The handler confirms at once through done and leaves the failure callback unused. The delay
  // checked below therefore lies before the handler is called, not in waiting for an answer.
  card->onTakeRewardPressed = [&](const Vorl::TaskReadOnly& t, std::function<void()> done, auto) {
    heard.push_back("take " + std::to_string(t.taskId()));
    done();
  };
  card->onInfoPressed = [&](const Vorl::TaskReadOnly& t) { heard.push_back("info " + std::to_string(t.taskId())); };

  // An unfinished task that may be given up and that gifts help with.
  const Vorl::Task open = NoviceTask(false, true, {5});
  card->SetTask(Vorl::TaskReadOnly(open));
  // The task is unfinished and may be cancelled, which gives the skip button. Its step has a gift,
  // which gives the info button. The reward button waits until the task is finished.
  EXPECT_TRUE(card->skipShown());
  EXPECT_TRUE(card->infoShown());
  EXPECT_FALSE(card->rewardButtonShown());
  EXPECT_EQ(card->progressText(), "1/3");
  // The info press is reported directly, while the skip press only opens the confirmation dialog.
  card->OnInfoPressed();
  card->OnSkipButtonPressed();
  Step(2);
  auto* confirm = Visible<Vorl::UI::Dialogs::MessageConfirmationDialog>();
  ASSERT_NE(confirm, nullptr);
  Click(confirm, "_yesButton");
  // 0.4 times 60 is 24 steps, during which the card is still flying away. The skip must then be
  // reported within the next 10 steps.
  Step(static_cast<int>(0.4f * 60));
  EXPECT_EQ(heard, (std::vector<std::string>{"info 7"})) << "the skip is heard only after the fly-away";
  Step(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"info 7", "skip 7"}));

  // A finished task: taken once, heard after its prize has left, a second past it, and the fly-away.
  heard.clear();
  // The task is finished but still marked as cancellable, to show that on this card being finished
  // wins and the skip button stays hidden.
  const Vorl::Task done = NoviceTask(true, true);
  card->SetTask(Vorl::TaskReadOnly(done));
  EXPECT_FALSE(card->skipShown()) << "a finished task is not given up";
  EXPECT_TRUE(card->rewardButtonShown());
  EXPECT_TRUE(card->checkMarkShown());
  // The step stands at 3 of 3, yet a finished task shows no progress text because the check mark
  // takes its place.
  EXPECT_EQ(card->progressText(), "");
  card->OnTakeRewardButtonPressed();
  // The second press falls while the prize animation is playing and must be ignored; otherwise the
  // take would be heard twice.
  card->OnTakeRewardButtonPressed();
  EXPECT_TRUE(card->isPrizeAnimationPlaying());
  // After 60 steps the take must still be unheard. It then has at most 70 more to arrive, so both
  // a handler called too early and one never called are caught.
  Step(60);
  EXPECT_TRUE(heard.empty());
  // The 40 coins leave in four pieces a tenth of a second apart before the second starts.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !heard.empty(); }, 70));
  EXPECT_EQ(heard, (std::vector<std::string>{"take 7"}));
  EXPECT_FALSE(card->isPrizeAnimationPlaying());
}

TEST_F(TaskCardsTest, AUserTaskCardShowsItsStepsAndItsButtonsByState) {
  UseFacade();
  auto* card = Made<Vorl::UserTaskWidget>("Widgets/hdpi/UserTaskWidget");
  ASSERT_NE(card, nullptr);
  Vorl::Task league;
  // The league id is what brings up the league buttons on this card.
  league.taskId = Vorl::Task::kLeagueTaskId;
  league.title = "Climb the league";
  // The steps stand at 0 of 1, 2 of 5 and 4 of 4: not begun, under way and done. The first has no
  // gift and the last is done, so only the middle one may offer help.
  league.subtasks = {{"a", 0, "Get into a league", 1, {}}, {"b", 2, "Win 5 rounds", 5, {3}}, {"c", 4, "Send 4 gifts", 4, {3}}};
  league.prizes.push_back({Vorl::ProductType::Coins, 250});
  std::vector<std::string> heard;
  card->onHelpPressed = [&](const Vorl::Subtask& s) { heard.push_back("help " + s.paramId); };
  card->onTakeRewardPressed = [&](const Vorl::TaskReadOnly&, std::function<void()> done, auto) {
    heard.push_back("take");
    done();
  };
  card->onMyLeaguePressed = [&] { heard.push_back("my league"); };
  card->SetTask(Vorl::TaskReadOnly(league));
  // The medal is gray while the task is unfinished and becomes the coloured one once it is
  // finished, further down.
  EXPECT_EQ(card->medal(), card->_grayMedalTexture);
  EXPECT_FALSE(card->skipShown());
  EXPECT_FALSE(card->takeRewardShown());
  EXPECT_TRUE(card->leagueButtonsShown());
  EXPECT_EQ(card->rewardCountText(), "250");
  // The rows are indexed below, so a wrong count has to stop the test here.
  ASSERT_EQ(card->subtaskWidgetsList.size(), 3u);

  // Each step's count, colours and check box; help only for an unfinished step that gifts help.
  struct Row {
    std::string count;
    engine::Color countColor;
    bool doneText;
    std::string box;
  };
  // The expected colours and check box sprites are read from the first row's widget and used for
  // all three, which relies on the rows sharing the same settings.
  auto* step = card->subtaskWidgetsList[0];
  const std::vector<Row> rows = {{"0/1", step->_undoneColor, false, step->_checkboxEmptySprite},
                                 {"2/5", step->_inProgressColor, false, step->_checkboxQuestionSprite},
                                 {"4/4", step->_doneColor, true, step->_checkboxFullSprite}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    auto* w = card->subtaskWidgetsList[i];
    EXPECT_EQ(w->countText(), rows[i].count);
    EXPECT_EQ(w->countColor().g, rows[i].countColor.g);
    // The description has just two colours, so a step under way still uses the undone one,
    // although its count has a colour of its own.
    EXPECT_EQ(w->descriptionColor().g, rows[i].doneText ? w->_descriptionDoneColor.g : w->_descriptionUndoneColor.g);
    EXPECT_EQ(w->checkbox(), rows[i].box);
    // Help is pressed on every row, and the list checked after the loop shows that only step b
    // reported it.
    w->OnHelpButtonPressed();
  }
  card->OnMyLeagueButtonPressed();
  EXPECT_EQ(heard, (std::vector<std::string>{"help b", "my league"}));

  // Set again: the step rows are made afresh; the finished task is taken once.
  heard.clear();
  league.isFinished = true;
  league.isCanCancel = true;
  // Two steps remain. Rows kept from the first call would give a count other than two.
  league.subtasks.pop_back();
  card->SetTask(Vorl::TaskReadOnly(league));
  Step();
  EXPECT_EQ(card->subtaskWidgetsList.size(), 2u);
  EXPECT_EQ(card->medal(), card->_coloredMedalTexture);
  // Unlike the novice card, this card keeps the skip button for a finished task that may be
  // cancelled.
  EXPECT_TRUE(card->skipShown());
  EXPECT_TRUE(card->takeRewardShown());
  // The task still has the league id, but once it is finished the league buttons give way to the
  // reward button.
  EXPECT_FALSE(card->leagueButtonsShown());
  // Here the handler runs during the press itself and the prize flies afterwards, the reverse of
  // the novice card. The second press meets a running animation and sends nothing.
  card->OnTakeRewardButtonPressed();
  card->OnTakeRewardButtonPressed();
  EXPECT_EQ(heard, (std::vector<std::string>{"take"}));
  EXPECT_TRUE(card->isPrizeAnimationPlaying());
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return !card->isPrizeAnimationPlaying(); }, 170)) << "the prize flies to its counter and the card goes";
}

TEST_F(TaskCardsTest, ARefusedTakeMayBePressedAgainAndAWaitingOneNot) {
  UseFacade();
  auto* card = Made<Vorl::UserTaskWidget>("Widgets/hdpi/UserTaskWidget");
  ASSERT_NE(card, nullptr);
  Vorl::Task task;
  task.taskId = 12;
  task.isFinished = true;
  task.prizes.push_back({Vorl::ProductType::Coins, 30});
  int sent = 0;
  // The failure callback is kept here to be run later. The handler calls neither callback, so the
  // first take stays unanswered until the test refuses it.
  std::function<void(const std::string&)> refuse;
  card->onTakeRewardPressed = [&](const Vorl::TaskReadOnly&, std::function<void()>, std::function<void(const std::string&)> failed) {
    ++sent;
    refuse = std::move(failed);
  };
  card->SetTask(Vorl::TaskReadOnly(task));
  Step();
  ASSERT_TRUE(card->takeRewardShown());
  card->OnTakeRewardButtonPressed();
  card->OnTakeRewardButtonPressed();
  EXPECT_EQ(sent, 1) << "a take waiting for its answer";
  // The refusal arrives after the handler has returned, as a late answer would, and must release
  // the card for another press.
  refuse("refused");
  card->OnTakeRewardButtonPressed();
  EXPECT_EQ(sent, 2) << "a refused take may be tried again";
}

TEST_F(TaskCardsTest, TheSuperPrizePreviewShowsWhatThePrizeHolds) {
  auto* panel = Made<Vorl::DailyTaskSuperPrizePanel>("Widgets/hdpi/DailyTaskSuperPrizePanel");
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* what;
    bool product, good;
    bool productShown, plusShown, frameShown;
  };
  // The plus joins a product and a frame, so it shows only when the prize holds both.
  const std::vector<Case> cases = {{"a product only", true, false, true, false, false},
                                   {"a product and a frame", true, true, true, true, true},
                                   {"a frame only", false, true, false, false, true},
                                   {"nothing", false, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prize = std::make_shared<Vorl::PrizesBasic>();
    if (c.product) prize->products.push_back({3, Vorl::ProductType::Coins});
    // A default good is enough, because the preview's frame depends on there being a good at all.
    if (c.good) prize->goods.emplace_back();
    // The plus shows again for each preview; only the prize decides.
    engine::SceneObject* plus = panel->sceneObject()->FindChild("_plusIcon");
    ASSERT_NE(plus, nullptr);
    // The same panel serves all cases. Switching the plus on by hand first means that a hidden
    // plus can only be the work of Initialize.
    plus->SetActive(true);
    panel->Initialize(prize);
    EXPECT_EQ(panel->productShown(), c.productShown);
    EXPECT_EQ(panel->plusShown(), c.plusShown);
    EXPECT_EQ(panel->frameShown(), c.frameShown);
  }
  // A null prize is accepted and shows no product.
  panel->Initialize(nullptr);
  EXPECT_FALSE(panel->productShown());
}

}  // namespace
}  // namespace vorltest::progress
