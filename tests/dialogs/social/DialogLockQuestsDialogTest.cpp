// The locked conversation's quests: the title and note by whether the other player is in reach,
// a done quest (a total of 0 included) that takes no press, and a press that takes the player to
// the other player once, with the layout and the quest's kind as the statistic's place.
#include <gtest/gtest.h>

#include "dialogs/social/DialogLockQuestsDialog.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using Network::DialogLockTransitionType;

// Every dialog shown from Params reports into the one joins list, so a test that shows several
// dialogs has to empty it between them.
class DialogLockQuestsDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // Fills the quests and the quest groups whatever the type is. The tests can then tell that the
  // type alone decides which of the two the dialog lists.
  DialogLockQuestsDialogShowParameters Params(int32_t type, bool inSameRoom, bool canJoin) {
    DialogLockQuestsDialogShowParameters p;
    p.profile = std::make_shared<ShortProfile>();
    p.profile->userId = 4242;
    // The tags in the name are there on purpose: they show whether the title escapes what a player
    // typed as a name.
    p.profile->firstName = "<b>Mira</b>";
    p.type = type;
    p.inSameRoom = inSameRoom;
    p.canJoinToUser = canJoin;
    // The tests pick these by index, so the order matters: 1 of 1 is done, 2 of 5 is still open,
    // and 0 of 0 counts as done.
    p.quests = {{{1, 1}, DialogLockTransitionType::Gift, "Send a gift"},
                {{2, 5}, DialogLockTransitionType::Chat, "Chat"},
                {{0, 0}, DialogLockTransitionType::Vorl, "Nothing to do"}};
    Network::DialogLockMultiQuest group;
    // The group itself is complete at 3 of 3, and its goal is still expected to take a press.
    group.currentProgress = 3;
    group.totalProgress = 3;
    group.goals = {{DialogLockTransitionType::TodLike, "Like an answer", ""}};
    p.multiQuests = {group};
    // The callback holds this fixture and not a copy of the list, so a join made inside the dialog
    // is seen by the test directly.
    p.joinToUser = [this](uint64_t id, const std::string& from, DialogLockTransitionType t) { joins.push_back({id, from, t}); };
    return p;
  }
  struct Join {
    uint64_t id;
    std::string from;
    DialogLockTransitionType type;
  };
  std::vector<Join> joins;
};

TEST_F(DialogLockQuestsDialogTest, TheQuestsAreActiveOnlyWithThePlayerInReach) {
  struct Case {
    const char* name;
    bool inSameRoom, canJoin;
  };
  // Either flag alone is enough to make the quests active; only the last case, with neither,
  // leaves them inactive.
  for (const Case& c : {Case{"same room", true, false}, Case{"joinable", false, true}, Case{"out of reach", false, false}}) {
    SCOPED_TRACE(c.name);
    auto* dialog = Show<DialogLockQuestsDialog>(Params(DialogLockQuestsDialog::kQuestList, c.inSameRoom, c.canJoin));
    ASSERT_NE(dialog, nullptr);
    const bool active = c.inSameRoom || c.canJoin;
    // Only the opening bracket is replaced, by "<lt>", and the closing one stays: "<b>" becomes
    // "<lt>b>" and "</b>" becomes "<lt>/b>".
    EXPECT_EQ(TextOf(dialog, "_title"), "To access personal dialog with <lt>b>Mira<lt>/b>, complete all tasks")
        << "the name goes in escaped";
    EXPECT_EQ(Shown(dialog, "_notActiveBubble"), !active);
    auto* view = static_cast<DialogLockQuestsDialogView*>(dialog->view());
    ASSERT_EQ(view->questViews().size(), 3u);
    EXPECT_TRUE(view->questViews()[0]->isCompleted());
    EXPECT_FALSE(view->questViews()[0]->takesPresses()) << "a done quest takes no press";
    EXPECT_TRUE(view->questViews()[2]->isCompleted()) << "a total of 0 counts as done";
    EXPECT_EQ(view->questViews()[1]->takesPresses(), active);
    // The done quest is pressed first. Had it been taken, the single join below would carry the
    // type Gift and not Chat.
    view->questViews()[0]->Press();
    view->questViews()[1]->Press();
    view->questViews()[1]->Press();
    Step(60);
    if (active) {
      ASSERT_EQ(joins.size(), 1u) << "once however often pressed";
      EXPECT_EQ(joins[0].id, 4242u);
      EXPECT_EQ(joins[0].type, DialogLockTransitionType::Chat);
      EXPECT_TRUE(HasStatistic("popup_button_click|DialogLockQuestsDialog|QuestList_Chat|4242"));
      EXPECT_EQ(Visible<DialogLockQuestsDialog>(), nullptr);
    } else {
      // Out of reach the open quest does nothing either, so the dialog is still up and the test
      // has to close it itself.
      EXPECT_TRUE(joins.empty());
      EXPECT_NE(Visible<DialogLockQuestsDialog>(), nullptr);
      Click(dialog, "_closeButton");
      Step(60);
    }
    // Without this the joinable case would count the join of the same room case as well and find
    // two.
    joins.clear();
  }
}

TEST_F(DialogLockQuestsDialogTest, AGroupsGoalsStayPressableAndNameTheirLayout) {
  auto* dialog = Show<DialogLockQuestsDialog>(Params(DialogLockQuestsDialog::kMultiQuest, true, false));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_title"), "To access personal dialog with <lt>b>Mira<lt>/b>, complete all tasks");
  auto* view = static_cast<DialogLockQuestsDialogView*>(dialog->view());
  // The three quests were passed in too, but this layout lists only the groups.
  EXPECT_TRUE(view->questViews().empty());
  ASSERT_EQ(view->multiQuestViews().size(), 1u);
  ASSERT_EQ(view->multiQuestViews()[0]->goals().size(), 1u);
  DialogLockQuestGoalView* goal = view->multiQuestViews()[0]->goals()[0];
  EXPECT_TRUE(goal->takesPresses()) << "a goal has no completion of its own";
  goal->Press();
  Step(60);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].type, DialogLockTransitionType::TodLike);
  // The place is the layout and the goal's kind joined by an underscore, followed by the other
  // player's id.
  EXPECT_TRUE(HasStatistic("popup_button_click|DialogLockQuestsDialog|MultiQuest_TodLike|4242"));

  // A layout the client does not know lists nothing and still opens; a megabyte name goes in whole.
  auto unknown = Params(77, true, true);
  // 1 << 20 is 1,048,576 letters, none of which needs escaping, so the name adds exactly that many
  // bytes to the title.
  unknown.profile->firstName = std::string(1 << 20, 'M');
  dialog = Show<DialogLockQuestsDialog>(std::move(unknown));
  ASSERT_NE(dialog, nullptr);
  view = static_cast<DialogLockQuestsDialogView*>(dialog->view());
  EXPECT_TRUE(view->questViews().empty());
  EXPECT_TRUE(view->multiQuestViews().empty());
  // The expected length is the sentence with an empty name plus the name's 1,048,576 bytes, so a
  // shortened name would fail here.
  EXPECT_EQ(TextOf(dialog, "_title").size(), std::string("To access personal dialog with , complete all tasks").size() + (1u << 20));
}

}  // namespace
