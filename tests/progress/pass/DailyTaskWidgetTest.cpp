// The daily-task card: what its info button says and does for each kind of task options, what a
// collected, finished and running task show, and a reward taken once.
#include <gtest/gtest.h>

#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/DailyTaskContext.h"
#include "progress/pass/DailyTaskWidget.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::DailyTaskStatus;

// Builds one task card from its prefab, shows it hand-made tasks and checks what it displays and
// which callback its buttons reach. Task fills the record, wraps it in a DailyTask and supplies a
// collect request that is counted but left unanswered. Show binds a task to the card with two
// callbacks that write their names into actions. A test may call Show repeatedly on the same card,
// so each showing also has to undo what the last one left visible.
class DailyTaskWidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/DailyTaskWidget", engine::Ui::canvas());
    Step();
    // A prefab that fails to load ends up as a null card. The fatal assertion below then makes
    // gtest skip the test body, so the tests can use card unchecked.
    card = root ? root->FindComponent<Vorl::DailyTaskWidget>() : nullptr;
    ASSERT_NE(card, nullptr);
  }
  // The stage counts and the collected flag decide which parts the card shows: 1 of 3 is running,
  // 2 of 2 is finished, and 2 of 2 with collected set is taken.
  std::shared_ptr<Vorl::DailyTask> Task(int total, int done, bool collected, std::shared_ptr<Vorl::Config::DailyTaskOptions> options,
                                        std::string target = "", std::string title = "", uint64_t coins = 0) {
    auto d = std::make_shared<Vorl::Config::DailyTaskData>();
    d->taskId = 41;
    d->enabled = true;
    d->totalStages = total;
    d->completedStages = done;
    d->rewardCollected = collected;
    d->options = std::move(options);
    d->targetUi = std::move(target);
    // The title is copied here and moved on the next line. The other way round, the title would be
    // read after its text had been moved out.
    d->title = title;
    d->description = std::move(title);
    d->prize = std::make_shared<Vorl::PrizesBasic>();
    // Zero coins still adds a product, of type Unknown, so the prize list has one entry in either
    // case.
    d->prize->products.push_back({coins, coins ? Vorl::ProductType::Coins : Vorl::ProductType::Unknown});
    auto task = Vorl::DailyTask::Create(std::make_shared<Vorl::Config::DailyTaskView<Vorl::Config::DailyTaskData>>(d),
                                        // The request stays on its way: its answer is kept, not given.
                                        [this](const Vorl::TaskDataPtr&, std::function<void()> done, std::function<void(const std::string&)> failed) {
                                          // The count rises when the request is made, not when it
                                          // is answered, so two clicks on one open request can be
                                          // told apart from two requests.
                                          ++collects;
                                          pending.emplace_back(std::move(done), std::move(failed));
                                        },
                                        nullptr);
    task->UpdateTaskStatus(false);
    return task;
  }
  static std::shared_ptr<Vorl::Config::DailyTaskOptions> Options(std::vector<int32_t> gifts, std::string text) {
    auto o = std::make_shared<Vorl::Config::DailyTaskOptions>();
    o->giftsId = std::move(gifts);
    o->buttonText = std::move(text);
    return o;
  }
  // The name pushed last tells which of the two callbacks the info button chose.
  void Show(const std::shared_ptr<Vorl::DailyTask>& task) {
    card->Init(task, [this](const std::shared_ptr<Vorl::IDailyTask>&) { actions.push_back("info"); },
               [this](const std::shared_ptr<Vorl::IDailyTask>&) { actions.push_back("target"); }, nullptr, {1, 1, 1, 1});
  }
  Vorl::DailyTaskWidget* card = nullptr;
  int collects = 0;
  std::vector<std::pair<std::function<void()>, std::function<void(const std::string&)>>> pending;
  std::vector<std::string> actions;
};

// A task is the game's own text: its tags style, its icon codes draw as icons and "{amount}" is
// the reward's count, in the title and the description alike.
TEST_F(DailyTaskWidgetTest, TheTasksOwnTagsIconsAndAmountShowAsWritten) {
  Show(Task(10, 0, false, Options({}, "Go"), "room", "<b>Win</b> 10 vorls {amount} :coin:", 100));
  for (const char* part : {"_titleText", "_descriptionText"}) {
    SCOPED_TRACE(part);
    auto* text = engine::TemplateParts(card->sceneObject()).Find<engine::Text>(part);
    ASSERT_NE(text, nullptr);
    const std::string shown = text->renderedText();
    EXPECT_NE(shown.find("<b>Win</b>"), std::string::npos) << shown;
    // The written text already contains "10" but not "100", so finding "100" can only come from
    // the replaced {amount}.
    EXPECT_NE(shown.find("100"), std::string::npos) << "the reward's count in place of {amount}: " << shown;
    EXPECT_NE(shown.find("🪙"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("{amount}"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(":coin:"), std::string::npos) << shown;
  }
}

TEST_F(DailyTaskWidgetTest, TheInfoButtonFollowsTheTasksOptions) {
  struct Row {
    const char* name;
    std::shared_ptr<Vorl::Config::DailyTaskOptions> options;
    std::string target;
    bool shown;
    std::string text, action;
  };
  // Gift ids win over the button text: the first row has the text "Send" but shows "more info".
  // Without gift ids the button needs both options and a target; the last two rows each lack one
  // of them.
  const std::vector<Row> rows = {
      {"gift ids: more info", Options({3, 4}, "Send"), "", true, "more info", "info"},
      {"no gift ids: the button text and the target", Options({}, "To the shop"), "shop.gift.any", true, "To the shop", "target"},
      {"no options with a target: logged, and no blank button that does nothing", nullptr, "room", false, "", ""},
      {"nothing to lead to", Options({}, "x"), "", false, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    actions.clear();
    // A new capture for each row, opened before Show, keeps one row's message from satisfying
    // another and catches what Init logs.
    LogCapture log;
    Show(Task(3, 1, false, row.options, row.target));
    EXPECT_EQ(card->infoShown(), row.shown);
    if (!row.options) { EXPECT_TRUE(log.Contains("DailyTaskWidget: Options null taskId:41")); }
    if (!row.shown) continue;
    if (!row.text.empty()) { EXPECT_EQ(card->infoText(), row.text); }
    card->infoButton()->Click();
    // An empty list is compared as "", so a click that did nothing fails the check instead of
    // reading the back of an empty vector.
    EXPECT_EQ(actions.empty() ? "" : actions.back(), row.action);
  }
}

TEST_F(DailyTaskWidgetTest, EachStatusShowsItsPartsAndARewardIsTakenOnce) {
  Show(Task(1500, 1200, false, nullptr));
  EXPECT_TRUE(card->progressTextShown());
  // The 1200 done loses its 200 and reads 1K, while the total of 1500 keeps its half and reads
  // 1.5K.
  EXPECT_EQ(card->progressText(), "1K/1.5K") << "done cut, total rounded up";
  EXPECT_FALSE(card->checkMarkShown());
  EXPECT_FALSE(card->rewardButtonShown());

  Show(Task(2, 2, false, nullptr));
  EXPECT_FALSE(card->progressTextShown());
  EXPECT_TRUE(card->checkMarkShown());
  ASSERT_TRUE(card->rewardButtonShown());
  card->rewardButton()->Click();
  // The first request is still unanswered here, so this click must not send another.
  card->rewardButton()->Click();
  EXPECT_EQ(collects, 1);

  // The stage counts are the same as before; the collected flag alone swaps the check mark and
  // button for the reward panel.
  Show(Task(2, 2, true, nullptr));
  EXPECT_TRUE(card->rewardPanelShown());
  EXPECT_FALSE(card->progressTextShown());
  EXPECT_FALSE(card->checkMarkShown());
  EXPECT_FALSE(card->rewardButtonShown());
}

TEST_F(DailyTaskWidgetTest, ANewTaskComesInAfterTheFlyAway) {
  Show(Task(2, 2, true, nullptr));
  auto next = Task(5, 1, false, nullptr);
  card->ReplaceTaskToNew(next, nullptr, nullptr, {1, 1, 1, 1});
  Step(12);  // 0.2 s: still flying away
  EXPECT_TRUE(card->rewardPanelShown());
  // This makes 42 steps in all, 0.7 s, by which time the new task has taken the card over.
  Step(30);
  EXPECT_FALSE(card->rewardPanelShown());
  EXPECT_EQ(card->progressText(), "1/5");
}

}  // namespace
}  // namespace vorltest::progress
