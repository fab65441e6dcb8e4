// The typed show: a dialog reads its own parameter type, the model's show runs around the base's
// statistic in its own order, and a show given a type the dialog does not read does not compile.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/FrameworkTestTypes.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;

// Tells its place in the show's statistic, and what it saw once shown.
class PlacedDialog : public ADialogWith<std::string, FrameworkTestDialogView> {
 public:
  VORL_UI_MODEL(PlacedDialog)
  engine::Routine OnShowWith(ProgressStatePtr state, const std::string* given) override {
    // Set before the base runs, because the base sends popup_show with this place in it. The
    // pointer is null when the show got no parameter or a std::any holding another type.
    _customStatPlc = given ? *given : std::string("nowhere");
    DialogJournal().push_back("before " + _customStatPlc);
    // The state is moved on and must not be used after this line. The next journal entry is
    // written once the base's show has ended, which is when visibility is checked.
    co_await ADialogWith::OnShowWith(std::move(state), given);
    DialogJournal().push_back(isVisible() ? "after, visible" : "after, hidden");
  }
};

// Reads no parameter and overrides nothing, so its show is the base's alone.
class BareDialog : public ADialogWith<NoParameter, FrameworkTestDialogView> {
 public:
  VORL_UI_MODEL(BareDialog)
};

VORL_DIALOG_RESOURCE(PlacedDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(BareDialog, "FrameworkTestDlg", FrameworkTestDialogView)

// A show is given what the dialog reads, one of its variant's kinds, or a std::any passed on.
static_assert(ShownWith<PlacedDialog, std::string>);
// What a std::any holds is not known while compiling, so a wrong type inside it is only noticed
// when the dialog is shown.
static_assert(ShownWith<PlacedDialog, std::any>);
static_assert(!ShownWith<PlacedDialog, const char*>, "a literal is not the std::string the dialog reads");
static_assert(!ShownWith<PlacedDialog, int>);
static_assert(ShownWith<DefaultDialog, int>);
static_assert(ShownWith<DefaultDialog, TestDialogParameter>);
// A double could convert to the int that is accepted, yet it is refused: the type has to be one of
// the variant's own kinds.
static_assert(!ShownWith<DefaultDialog, double>);
static_assert(!ShownWith<BareDialog, std::string>, "a dialog without a parameter is given none");
static_assert(ShownWith<BareDialog, std::any>);

// The dialogs and the statistics listener write into one journal, which makes the order between
// them visible.
class TypedDialogShowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DialogJournal().clear();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    FrameworkStatistics::SetListenerForTests([](const std::string& line) {
      if (line.find("popup_show") != std::string::npos) DialogJournal().push_back(line);
    });
    Step();
  }
  void TearDown() override {
    // The listener would otherwise go on adding lines to the journal in later tests.
    FrameworkStatistics::SetListenerForTests(nullptr);
    EngineTest::TearDown();
  }
  UIManager* manager = nullptr;
};

// Three entries per show in a fixed order: the model's part before the base, the statistic the
// base sends, and the model's part after it with the dialog visible. A std::any holding 42 gives
// the same entries as no parameter.
TEST_F(TypedDialogShowTest, TheModelsShowRunsAroundTheBaseStatisticWithItsOwnParameter) {
  struct Case {
    const char* name;
    std::function<AsyncTaskPtr(UIManager*)> show;
    std::vector<std::string> journal;
  };
  const std::vector<Case> cases = {
      {"given its parameter", [](UIManager* m) { return m->ShowDialog<PlacedDialog>(std::string("lobby")); },
       {"before lobby", "send|popup_show|PlacedDialog|lobby|", "after, visible"}},
      {"given none", [](UIManager* m) { return m->ShowDialog<PlacedDialog>(); },
       {"before nowhere", "send|popup_show|PlacedDialog|nowhere|", "after, visible"}},
      {"given another type, passed on as a std::any", [](UIManager* m) { return m->ShowDialog<PlacedDialog>(std::any(42)); },
       {"before nowhere", "send|popup_show|PlacedDialog|nowhere|", "after, visible"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, because the whole journal is compared.
    DialogJournal().clear();
    auto task = c.show(manager);
    Step(3);
    ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
    EXPECT_EQ(DialogJournal(), c.journal);
    // The dialog is closed and given frames to go away, so the next case starts a show of its own.
    manager->HideDialog<PlacedDialog>();
    Step(130);
  }
}

TEST_F(TypedDialogShowTest, ADialogWithoutAParameterShowsWithItsStatistic) {
  auto task = manager->ShowDialog<BareDialog>();
  Step(3);
  ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  // The place between the last two bars is empty, since this dialog never sets one.
  EXPECT_EQ(DialogJournal(), std::vector<std::string>{"send|popup_show|BareDialog||"});
}

}  // namespace
}  // namespace vorltest::framework
