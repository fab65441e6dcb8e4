// The helix game's result: won or lost with its own title and panel, the score as one card of
// event currency, and a button that leads back into the event once; it skips the dialog queue.
#include <gtest/gtest.h>

#include "dialogs/progress/EventContestHelixDialogs.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::EventContestHelixFinishDialog;

class EventContestHelixFinishDialogTest : public DialogTest {};

TEST_F(EventContestHelixFinishDialogTest, TheResultShowsItsTitleItsScoreAndLeadsBackOnce) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    auto* dialog = Show<EventContestHelixFinishDialog>(std::any(Vorl::UI::EventContestHelixFinishParameters{won, 37}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->queued());
    EXPECT_EQ(TextOf(dialog, "_titleText"), won ? "You won!" : "You lose!");
    EXPECT_EQ(Shown(dialog, "_winPanel"), won);
    auto* prizes = Part(dialog, "_prizesPlace");
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->children().size(), 1u) << "one card of the event's currency";
    Click(dialog, "_getButton");
    Click(dialog, "_getButton");
    Step(60);
    EXPECT_EQ(Visible<EventContestHelixFinishDialog>(), nullptr);
    EXPECT_EQ(CountStatistic("popup_hide_click|EventContestHelixFinishDialog||"), 1) << "closed once, as a close click";
    statistics->lines.clear();
  }
}

}  // namespace
}  // namespace vorltest::dialogs
