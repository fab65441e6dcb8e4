// The route partner's tasks: one row a task in order, a done task drawn done and deaf to taps, an
// open one started once as the dialog closes, and the ways to another partner or back to her.
#include <gtest/gtest.h>

#include "dialogs/social/DatingRoutesOnboardingPartnerTasksDialog.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::FeatureDialogs::DatingRoutesOnboardingPartnerTasksDialog;
using Vorl::FeatureDialogs::DatingRoutesOnboardingPartnerTasksDialogView;
using PartnerTask = Vorl::Config::OnboardingPartnerTaskType;

// Each case shows a dialog with parameters whose actions write into this fixture or into locals,
// presses rows or buttons, lets frames pass and compares the counters. The rows are reached
// through the view and pressed by their own buttons, the other controls by part name. The counters
// run on over repeated showings within a test, so later checks depend on the presses before them.
// The dialog shown when a partner has left is covered here too, with its own parameters.
class DatingRoutesOnboardingPartnerTasksDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // One done task stands before two open ones, so the place of a row tells its expected state. The
  // partner's name carries markup to show that it is displayed as typed. The actions capture the
  // fixture, which outlives the dialogs shown in a test.
  DatingRoutesOnboardingPartnerTasksDialog::ShowParameters Parameters() {
    DatingRoutesOnboardingPartnerTasksDialog::ShowParameters p;
    p.partner = std::make_shared<Vorl::ShortProfile>();
    p.partner->userId = 8802;
    p.partner->firstName = "<b>Kate</b>";
    p.tasks = {{PartnerTask::ChanceIncrease, true, "Raise your chance while she spins"}, {PartnerTask::Vorl, false, "Share a mutual vorl"},
               {PartnerTask::Gift, false, "Send her a gift"}};
    p.onTaskPressed = [this](uint64_t id, PartnerTask task) { started.emplace_back(id, task); };
    p.onChooseAnotherPressed = [this] { ++another; };
    return p;
  }
  static DatingRoutesOnboardingPartnerTasksDialogView* ViewOf(DatingRoutesOnboardingPartnerTasksDialog* dialog) {
    return static_cast<DatingRoutesOnboardingPartnerTasksDialogView*>(dialog->view());
  }
  // Clicks the button on the row's own object, the way a tap would reach it; the row must carry
  // one.
  static void Press(Vorl::FeatureDialogs::OnboardingPartnerTaskView* row) { row->sceneObject()->FindComponent<engine::Button>()->Click(); }

  std::vector<std::pair<uint64_t, PartnerTask>> started;
  int another = 0;
};

TEST_F(DatingRoutesOnboardingPartnerTasksDialogTest, ADoneTaskIgnoresTapsAndAnOpenOneStartsOnceAsTheDialogCloses) {
  auto* dialog = Show<DatingRoutesOnboardingPartnerTasksDialog>(Parameters());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->partnerId(), 8802u);
  EXPECT_EQ(TextOf(dialog, "_nameText"), "<b>Kate</b>") << "her name as typed";
  const auto rows = ViewOf(dialog)->rows();
  ASSERT_EQ(rows.size(), 3u);
  const char* titles[] = {"Raise your chance while she spins", "Share a mutual vorl", "Send her a gift"};
  // Each row has two looks and exactly one may be active: the completed one for index 0, the
  // default one for the rest.
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    engine::TemplateParts parts(rows[i]->sceneObject());
    EXPECT_EQ(parts.Find<engine::Text>("_description")->text(), titles[i]);
    EXPECT_EQ(parts.FindObject("_completedVisualState")->isActiveInTree(), i == 0);
    EXPECT_EQ(parts.FindObject("_defaultVisualState")->isActiveInTree(), i != 0);
  }
  EXPECT_TRUE(HasStatistic("popup_show|DatingRoutesOnboardingPartnerTasksDialog||8802"));

  Press(rows[0]);
  Step(5);
  // A done task neither starts nor closes anything: the dialog must still be there for the next
  // press.
  EXPECT_TRUE(started.empty()) << "a done task starts nothing";
  EXPECT_NE(Visible<DatingRoutesOnboardingPartnerTasksDialog>(), nullptr);

  Press(rows[2]);
  // The second press comes before any frame has passed, so the dialog itself has to drop it while
  // it closes.
  Press(rows[2]);
  Step(60);
  EXPECT_EQ(started, (std::vector<std::pair<uint64_t, PartnerTask>>{{8802u, PartnerTask::Gift}})) << "once, for her";
  EXPECT_TRUE(HasStatistic("dating_routes_onboarding_button_click|partner_task_pressed|DatingRoutesOnboardingPartnerTasksDialog|Gift"));
  EXPECT_EQ(Visible<DatingRoutesOnboardingPartnerTasksDialog>(), nullptr);

  // Shown again: the rows are made afresh, not added to the last ones.
  dialog = Show<DatingRoutesOnboardingPartnerTasksDialog>(Parameters());
  // Three rows and not six: the rows of the first showing must be gone.
  ASSERT_EQ(ViewOf(dialog)->rows().size(), 3u);
  Click(dialog, "_chooseAnotherButton");
  Step(60);
  EXPECT_EQ(another, 1);
  EXPECT_TRUE(HasStatistic("dating_routes_onboarding_button_click|choose_another_pressed|DatingRoutesOnboardingPartnerTasksDialog|8802"));
  EXPECT_EQ(Visible<DatingRoutesOnboardingPartnerTasksDialog>(), nullptr);

  dialog = Show<DatingRoutesOnboardingPartnerTasksDialog>(Parameters());
  Click(dialog, "_backToPartnerButton");
  Step(60);
  EXPECT_EQ(Visible<DatingRoutesOnboardingPartnerTasksDialog>(), nullptr);
  // Going back to her runs neither action, so both counters keep the 1 they had from the earlier
  // showings.
  EXPECT_EQ(another, 1);
  EXPECT_EQ(started.size(), 1u);
}

// The gallery's picture names the partner as a player's screen would, every placeholder filled.
TEST_F(DatingRoutesOnboardingPartnerTasksDialogTest, TheGalleryPictureOfThePartnerWhoLeftNamesHer) {
  using Vorl::FeatureDialogs::DatingRoutesOnboardingJoinPartnerFailedDialog;
  // The sample is shown by its name with the parameters the gallery uses, so this checks its
  // prepared text and not values from the test.
  auto* dialog = ShowGallerySample<DatingRoutesOnboardingJoinPartnerFailedDialog>("default");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_description"), "Kate has left the room, but other girls are available for dating");
}

// The partner who left is named as she wrote her name; the opener hears of every way it closes.
TEST_F(DatingRoutesOnboardingPartnerTasksDialogTest, ThePartnerWhoLeftIsNamedAndEveryCloseTellsTheOpener) {
  using Vorl::FeatureDialogs::DatingRoutesOnboardingJoinPartnerFailedDialog;
  int hidden = 0;
  auto* dialog = Show<DatingRoutesOnboardingJoinPartnerFailedDialog>(
      DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{"<b>Kate</b> {userName}", [&] { ++hidden; }});
  ASSERT_NE(dialog, nullptr);
  // The braces are part of the name itself. Filling placeholders again after the name is put in
  // would replace them, so they have to come through unchanged.
  EXPECT_EQ(TextOf(dialog, "_description"), "<b>Kate</b> {userName} has left the room, but other girls are available for dating");
  Click(dialog, "_okButton");
  // Two clicks in the same frame must give one call to the opener and one statistic line.
  Click(dialog, "_okButton");
  Step(30);
  EXPECT_EQ(Visible<DatingRoutesOnboardingJoinPartnerFailedDialog>(), nullptr);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(CountStatistic("dating_routes_onboarding_button_click|ok_button_pressed|DatingRoutesOnboardingJoinPartnerFailedDialog|"), 1);

  // The back key, and a show without an action afterwards, tell nobody twice.
  dialog = Show<DatingRoutesOnboardingJoinPartnerFailedDialog>(
      DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{"Ann", [&] { ++hidden; }});
  // The back key's way out runs the action as well, which takes the count from 1 to 2.
  dialog->view()->HideClick();
  Step(30);
  EXPECT_EQ(hidden, 2);
  // The showing before this one had an action. Were it kept, this hide would raise the count to 3;
  // with a null action nothing is called.
  dialog = Show<DatingRoutesOnboardingJoinPartnerFailedDialog>(DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{"Ann", nullptr});
  dialog->view()->Hide();
  Step(30);
  EXPECT_EQ(hidden, 2);
}

}  // namespace
