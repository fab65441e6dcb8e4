// The friends' grid takes the rows its players need up to the template's tallest list, and scrolls
// beyond it; the list is as wide as the cells it was given, each a copy of the template's cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/social/JoinFriendDialog.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"

namespace {

using Vorl::FeatureDialogs::JoinFriendDialog;
using Vorl::FeatureDialogs::JoinFriendDialogView;

class JoinFriendDialogTest : public vorltest::dialogs::DialogTest {};

TEST_F(JoinFriendDialogTest, TheGridGrowsByRowsUpToTheTemplatesLimitAndThenScrolls) {
  // The template: three columns of 116 × 132 cells 12 apart, at most 432 high (three rows).
  struct Case {
    int players;
    float height;
    bool scrolls;
    float width;  // the cells of the widest row, side by side
  };
  // A row takes 132 + 12 = 144, so 4 players need two rows and 288. Seven fill three rows, exactly
  // the limit of 432, and don't scroll yet; 10 would need four rows and 576, so the height stays
  // at 432 and the list scrolls. Three cells side by side are 3 × 116 + 2 × 12 = 372 wide, and a
  // single one is 116.
  const Case cases[] = {
      {1, 144, false, 116},
      {3, 144, false, 372},
      {4, 288, false, 372},
      {7, 432, false, 372},
      {10, 432, true, 372},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " players");
    Vorl::FriendListDialogData data;
    for (int i = 0; i < c.players; ++i) {
      Vorl::ShortProfile friendProfile;
      friendProfile.userId = static_cast<uint64_t>(600 + i);
      friendProfile.firstName = "Friend " + std::to_string(i);
      data.players.push_back(friendProfile);
    }
    auto* dialog = Show<JoinFriendDialog>(data);
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<JoinFriendDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    // Every player gets a cell, including those in rows beyond the visible height.
    ASSERT_EQ(view->elementCount(), static_cast<size_t>(c.players));
    ASSERT_NE(view->element(0), nullptr);
    EXPECT_TRUE(view->element(0)->sceneObject()->isActiveInTree());
    EXPECT_TRUE(view->isListShown());
    EXPECT_FLOAT_EQ(view->listHeight(), c.height);
    EXPECT_EQ(view->isScrollable(), c.scrolls);
    // A list sized before its grid placed the new cells would keep no width, and clip them all.
    EXPECT_GE(view->listWidth(), c.width);
    // Each case puts its dialog away and steps on, so the next one is measured in a dialog of its
    // own.
    manager->HideDialog(dialog, false);
    Step(30);
  }
  // Rounds up: seven players in three columns fill two rows and start a third.
  EXPECT_EQ(JoinFriendDialogView::Rows(7, 3), 3);
}

TEST_F(JoinFriendDialogTest, NobodyOnlineSaysSoForItsListAndLeavesTheTitleAlone) {
  struct Case {
    Vorl::FriendListType type;
    const char* message;
  };
  const Case cases[] = {
      {Vorl::FriendListType::JoinToFriend,
       "Unfortunately, now the game does not have a single friend with whom you can get hooked"},
      {Vorl::FriendListType::InviteToSpeakerRoom, "Unfortunately, there are currently no friends in the game to invite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Vorl::FriendListDialogData data;
    // The players stay empty in both cases, so the type alone picks the message.
    data.friendListType = c.type;
    auto* dialog = Show<JoinFriendDialog>(data);
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<JoinFriendDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isListShown());
    EXPECT_EQ(view->elementCount(), 0u);
    EXPECT_EQ(view->errorText(), c.message);
    // With no friend to press, this button is the way out the test uses.
    EXPECT_TRUE(Shown(dialog, "_button"));
    EXPECT_EQ(view->titleText(), "Select a friend") << "the template's title stays";
    Click(dialog, "_button");
    Step(60);
    EXPECT_EQ(Visible<JoinFriendDialog>(), nullptr);
  }
}

TEST_F(JoinFriendDialogTest, AFriendPressedTwiceIsHandedOnOnceAndTheDialogGoes) {
  Vorl::FriendListDialogData data;
  for (uint64_t id : {601u, 602u, 603u}) {
    Vorl::ShortProfile friendProfile;
    friendProfile.userId = id;
    friendProfile.firstName = "Friend " + std::to_string(id);
    data.players.push_back(friendProfile);
  }
  std::vector<uint64_t> handed;
  // Records only the id, in the order of the calls, so a repeated or a wrong friend would both
  // show in the list.
  data.onUserPressed = [&](const Vorl::ShortProfile& p) { handed.push_back(p.userId); };
  auto* dialog = Show<JoinFriendDialog>(data);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<JoinFriendDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->elementCount(), 3u);
  ASSERT_NE(view->element(1)->button(), nullptr);
  // The three presses come without a step between them, so the dialog has had no time to go. The
  // first one wins: neither the repeat on 602 nor the press on the other friend, 603, is handed
  // on.
  view->element(1)->button()->Click();
  view->element(1)->button()->Click();
  view->element(2)->button()->Click();
  Step(60);
  EXPECT_EQ(handed, (std::vector<uint64_t>{602}));
  // The statistic follows the same rule and is sent for the first press only.
  EXPECT_EQ(CountStatistic("popup_button_click|JoinFriendDialog||"), 1);
  EXPECT_EQ(Visible<JoinFriendDialog>(), nullptr);
}

}  // namespace
