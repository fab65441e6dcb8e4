/*
 * Shows the spy game's rules in two modes and the question asked on leaving a room, and presses
 * their buttons as a player would. The rules come from generated categories whose texts are loaded
 * as localisation strings before the dialog opens, so the checks compare resolved texts and not
 * keys. In the browsing mode a button per category chooses the page; in the first-time mode the
 * next button leads through the pages, and its last press stores the seen key and calls back. That
 * key lives in the preferences, outside the dialog, so the test that depends on it deletes it
 * before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utils/text/LocalizationData.h"
#include "dialogs/games/LeaveSpyRoomConfirmationDialog.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::FeatureDialogs::LeaveSpyRoomConfirmationDialog;
using Vorl::FeatureDialogs::SpyGameFaqDialog;
using Vorl::FeatureDialogs::SpyGameFaqDialogView;
using vorltest::dialogs::DialogTest;

class SpyGameFaqDialogTest : public DialogTest {
 protected:
  // The categories carry localisation keys, as the configuration does.
  static std::vector<Vorl::Config::SpyFaqCategory> Rules(int count) {
    std::vector<Vorl::Config::SpyFaqCategory> rules;
    std::map<std::string, std::string> texts;
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      // The keys are numbered from 0 like the categories, so "Text 2" belongs to the third one and
      // to _category2Button.
      rules.push_back({"spy_rule_title_" + n, "spy_rule_text_" + n, "spy_rule_tab_" + n, ""});
      // The unclosed tag would vanish or alter the title if it were read as markup; the checks
      // expect it to show literally.
      texts["spy_rule_title_" + n] = "Rule <b>" + n;
      texts["spy_rule_text_" + n] = "Text " + n;
      texts["spy_rule_tab_" + n] = "Tab " + n;
    }
    // Rules() is called while the dialog's parameters are being built, so the strings are in place
    // before Show() runs.
    Vorl::LocalizationData::instance().LoadStrings(texts);
    return rules;
  }
  // Finds the view on the dialog's own scene object; the dialog must not be null, so the tests
  // assert that first.
  static SpyGameFaqDialogView* View(SpyGameFaqDialog* dialog) {
    return dialog->view()->sceneObject()->FindComponent<SpyGameFaqDialogView>();
  }
};

// The room's rules: one button a category, each showing its own; no next, no flow's end.
TEST_F(SpyGameFaqDialogTest, TheBrowsableRulesShowEachCategoryByItsButton) {
  int completed = 0;
  // The first parameter chooses the mode: true lets the player browse by category buttons, false
  // runs the first-time flow.
  auto* dialog = Show<SpyGameFaqDialog>(SpyGameFaqDialog::ShowParameters{true, Rules(3), [&] { ++completed; }});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(View(dialog)->titleShown(), "Rule <b>0") << "a title the configuration gives shows as it stands";
  ASSERT_NE(Part<engine::Button>(dialog, "_category2Button"), nullptr);
  EXPECT_TRUE(Part<engine::Button>(dialog, "_category2Button")->sceneObject()->isActiveInTree());
  EXPECT_EQ(TextOf(dialog, "_category1Text"), "Tab 1");
  EXPECT_FALSE(Part<engine::Button>(dialog, "_category3Button")->sceneObject()->isActiveInTree()) << "three categories, three buttons";
  EXPECT_FALSE(Part<engine::Button>(dialog, "_nextButton")->sceneObject()->isActiveInTree());
  Part<engine::Button>(dialog, "_category2Button")->Click();
  EXPECT_EQ(View(dialog)->descriptionShown(), "Text 2");
  EXPECT_EQ(dialog->currentCategoryIndex(), 2);
  // Three categories allow indexes 0 to 2, so 7 leaves the third one chosen.
  dialog->ActivateCategory(7);
  EXPECT_EQ(dialog->currentCategoryIndex(), 2) << "an index past the list changes nothing";
  EXPECT_EQ(completed, 0);
}

// The gallery's picture shows the rules a player reads, not the fallbacks of missing texts.
TEST_F(SpyGameFaqDialogTest, TheGalleryPictureShowsTheRulesTexts) {
  // The sample is opened without Rules(), so its texts have to come from the sample itself.
  auto* dialog = ShowGallerySample<SpyGameFaqDialog>("rules");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_category0Text"), "Roles");
  EXPECT_EQ(TextOf(dialog, "_category1Text"), "Voting");
  EXPECT_EQ(View(dialog)->titleShown(), "Who is who");
  EXPECT_NE(View(dialog)->descriptionShown(), "Description");
}

// Before the first game: three categories take three presses of next; the third marks the rules
// seen, goes on once and closes.
TEST_F(SpyGameFaqDialogTest, TheFirstTimeFlowEndsAtTheLastNextMarkingTheRulesSeen) {
  // A key left in the preferences by an earlier run would make the check before the last press
  // fail.
  engine::Preferences::DeleteKey(SpyGameFaqDialog::seenKey);
  int completed = 0;
  auto* dialog = Show<SpyGameFaqDialog>(SpyGameFaqDialog::ShowParameters{false, Rules(3), [&] { ++completed; }});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Part<engine::Button>(dialog, "_category0Button")->sceneObject()->isActiveInTree());
  Part<engine::Button>(dialog, "_nextButton")->Click();
  Part<engine::Button>(dialog, "_nextButton")->Click();
  // The flow starts at rule 0, so two presses reach rule 2, the last, and the rules do not count
  // as seen yet.
  EXPECT_EQ(View(dialog)->titleShown(), "Rule <b>2");
  EXPECT_FALSE(engine::Preferences::HasKey(SpyGameFaqDialog::seenKey));
  Part<engine::Button>(dialog, "_nextButton")->Click();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(engine::Preferences::HasKey(SpyGameFaqDialog::seenKey));
  // The callback and the key are checked right after the press, but the dialog needs some steps to
  // disappear.
  Step(200);
  EXPECT_EQ(Visible<SpyGameFaqDialog>(), nullptr);
  engine::Preferences::DeleteKey(SpyGameFaqDialog::seenKey);
}

// Leaving a running game: leave goes once however often it is tapped; stay does not leave.
TEST_F(SpyGameFaqDialogTest, TheLeaveQuestionLeavesOnceAndStayKeepsThePlayer) {
  int left = 0;
  // Both dialogs raise the same counter, so the final 1 comes from leave alone, after stay has
  // been shown to add nothing.
  auto* stay = Show<LeaveSpyRoomConfirmationDialog>(LeaveSpyRoomConfirmationDialog::ShowParameters{[&] { ++left; }});
  ASSERT_NE(stay, nullptr);
  Part<engine::Button>(stay, "_stayButton")->Click();
  Step(200);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(Visible<LeaveSpyRoomConfirmationDialog>(), nullptr);
  auto* leave = Show<LeaveSpyRoomConfirmationDialog>(LeaveSpyRoomConfirmationDialog::ShowParameters{[&] { ++left; }});
  ASSERT_NE(leave, nullptr);
  Part<engine::Button>(leave, "_leaveButton")->Click();
  // Pressed again before a step has passed, while the first press is still being carried out; it
  // must not call back a second time.
  Part<engine::Button>(leave, "_leaveButton")->Click();
  Step(200);
  EXPECT_EQ(left, 1);
}

}  // namespace
