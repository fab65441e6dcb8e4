// The verdict notice by the verdict's entry, and one without an entry: the general entry and a
// log line that names it.
#include <gtest/gtest.h>

#include "dialogs/games/ToDNoticeDialogs.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::Config::ToDInfoTypeEnum;
using Vorl::UI::Dialogs::ToDVoteInfoDialog;
using Vorl::UI::Dialogs::ToDVoteInfoDialogView;

// Shows the verdict notice once for each row of a table and compares its title and the log with
// what the row expects. Two rows have entries of their own, while 77 has none and must fall back
// to the general title.
class ToDVoteInfoDialogTest : public vorltest::dialogs::DialogTest {};

TEST_F(ToDVoteInfoDialogTest, EachVerdictShowsItsEntryAndOneWithoutAnEntryTheGeneralOne) {
  const struct {
    const char* name;
    ToDInfoTypeEnum type;
    const char* title;
    bool logged;
  } rows[] = {
      {"good", ToDInfoTypeEnum::Good, "Great job!", false},
      {"missing vote", ToDInfoTypeEnum::MissingVote, "You missed the vote", false},
      {"no entry", static_cast<ToDInfoTypeEnum>(77), "The vote is over", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new capture for each row keeps one row's log line out of the next row's check.
    vorltest::LogCapture log;
    auto* dialog = Show<ToDVoteInfoDialog>(std::any(ToDVoteInfoDialog::ShowParameters{row.type}));
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<ToDVoteInfoDialogView*>(dialog->view());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->shownTitle(), row.title);
    // Comparing with the flag works both ways: verdicts with an entry must not log the line.
    EXPECT_EQ(log.Contains("[ToDVoteInfoDialog] No entry for the verdict 77"), row.logged);
    manager->HideDialog(dialog, false);
    Step(200);
  }
}

}  // namespace
