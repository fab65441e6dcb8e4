// The league tour's season-pass points: the share of the maximum picks the dialog's state (a
// league without a maximum shows the first, never a division by nothing), the points text marks a
// shortfall, and the dialog leaves only through its button, telling its opener once.
#include <gtest/gtest.h>

#include "dialogs/progress/VorlPassPointsRewardDialog.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::VorlPassPointsRewardDialog;
using Vorl::FeatureDialogs::VorlPassPointsRewardDialogView;

// Nothing is added to the base fixture: all that these dialogs show comes in through their
// parameters, with no config module installed.
class VorlPassPointsRewardDialogTest : public DialogTest {};

TEST_F(VorlPassPointsRewardDialogTest, TheShareOfTheMaximumPicksTheStateAndTheDialogEndsOnlyThroughItsButtonOnce) {
  struct Row {
    int32_t current, max;
    int state;
    bool marked;
  };
  // With a maximum of 200, 40 points are exactly a fifth and reach state 2, while 39 stay in state
  // 1. The full 200 give state 3, and 250 do not go beyond it. A maximum of 0 gives state 1 with
  // or without points. The mark follows current < max, so 30 of 0 is not a shortfall.
  for (const Row row : {Row{40, 200, 2, true}, Row{39, 200, 1, true}, Row{200, 200, 3, false}, Row{250, 200, 3, false}, Row{30, 0, 1, false},
                        Row{0, 0, 1, false}}) {
    SCOPED_TRACE(std::to_string(row.current) + " of " + std::to_string(row.max));
    auto reward = std::make_shared<Vorl::VorlPassPointsReward>();
    reward->vorlPassPointsRewardInfo = std::make_shared<Vorl::VorlPassPointsRewardInfo>(Vorl::VorlPassPointsRewardInfo{20, 50, 30, 100, row.max});
    reward->vorlPassPoints = std::make_shared<Vorl::VorlPassPointsInfo>(Vorl::VorlPassPointsInfo{row.current, 30, false, true});
    int completed = 0;
    // The callback counts into a local of this round by reference, so the dialog has to be
    // finished with it before the round ends; the steps and the visibility check below see to
    // that.
    auto* dialog = Show<VorlPassPointsRewardDialog>(std::any(VorlPassPointsRewardDialog::ShowParameters{std::any(reward), [&] { ++completed; }}));
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<VorlPassPointsRewardDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->state(), row.state);
    // The static function must agree with the state the view has taken, so the rule can be checked
    // with the numbers alone.
    EXPECT_EQ(VorlPassPointsRewardDialogView::StateOf(row.current, row.max), row.state);
    const std::string points = Part<engine::Text>(dialog, "_currentPointsText")->renderedText();
    EXPECT_NE(points.find(std::to_string(row.current)), std::string::npos) << points;
    // The mark is looked for in upper and in lower case, so the case in which the text is rendered
    // does not matter.
    EXPECT_EQ(points.find("EF2058") != std::string::npos || points.find("ef2058") != std::string::npos, row.marked) << points;
    EXPECT_FALSE(dialog->canClose()) << "the back key leaves it";
    EXPECT_TRUE(TextOf(dialog, "_descriptionText").find("Meet the conditions") != std::string::npos);
    // Pressed twice with no step between, while the dialog is still leaving: the second press must
    // neither call the opener again nor add a second statistic.
    Click(dialog, "_getRewardButton");
    Click(dialog, "_getRewardButton");
    Step(60);
    EXPECT_EQ(completed, 1) << "the opener hears once";
    EXPECT_EQ(Visible<VorlPassPointsRewardDialog>(), nullptr);
    EXPECT_EQ(CountStatistic("popup_button_click|VorlPassPointsRewardDialog|get_reward|"), 1);
    // The count above is exact, so the lines of this round must go; otherwise the next one would
    // find two.
    statistics->lines.clear();
  }
}

TEST_F(VorlPassPointsRewardDialogTest, EachConditionMetShowsItsTickAndOnlyThose) {
  struct Row {
    int32_t activity;
    bool isWin, isPassingScore;
  };
  const std::string tick = "emoji:\u2705";
  // Activity 30 just meets its condition and 10 misses it. The rows also cover no condition met,
  // all three met, and the score and the win met without each other, so a tick tied to the wrong
  // condition shows up.
  for (const Row row : {Row{30, false, true}, Row{50, true, false}, Row{10, false, false}, Row{50, true, true}}) {
    SCOPED_TRACE(std::to_string(row.activity) + (row.isWin ? " first" : "") + (row.isPassingScore ? " passing" : ""));
    auto reward = std::make_shared<Vorl::VorlPassPointsReward>();
    reward->vorlPassPointsRewardInfo = std::make_shared<Vorl::VorlPassPointsRewardInfo>(Vorl::VorlPassPointsRewardInfo{20, 50, 30, 100, 200});
    reward->vorlPassPoints = std::make_shared<Vorl::VorlPassPointsInfo>(Vorl::VorlPassPointsInfo{60, row.activity, row.isWin, row.isPassingScore});
    auto* dialog = Show<VorlPassPointsRewardDialog>(std::any(VorlPassPointsRewardDialog::ShowParameters{std::any(reward), [] {}}));
    ASSERT_NE(dialog, nullptr);
    // Walks from the condition's object to its icon and the image on it. A missing link yields "no
    // icon", which equals neither the tick nor the empty name of an unmet condition, so a lost
    // object fails the test instead of passing as unticked.
    auto icon = [&](const char* condition) {
      engine::SceneObject* row = dialog->view()->sceneObject()->FindChild(condition);
      engine::SceneObject* image = row ? row->FindChild("_icon") : nullptr;
      auto* picture = image ? image->FindComponent<engine::Image>() : nullptr;
      return picture ? picture->sprite() : std::string("no icon");
    };
    EXPECT_EQ(icon("_participationConditionView"), row.isPassingScore ? tick : "");
    EXPECT_EQ(icon("_activityConditionView"), row.activity >= 30 ? tick : "");
    EXPECT_EQ(icon("_winConditionView"), row.isWin ? tick : "");
    Click(dialog, "_getRewardButton");
    Step(60);
    // An assertion that stops the test, since a dialog left open would be in the way of the next
    // row's.
    ASSERT_EQ(Visible<VorlPassPointsRewardDialog>(), nullptr);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
