// The ways to a friend's table from the room screen, against the sandbox: the change-room control
// opens the menu with the recent partners online; its join button lists the friends online in
// their dialog; a press seats the player beside the friend (the screen's seats match the table's);
// a full table puts the player in the friend's queue, which the menu then offers to leave; a
// friend who went offline keeps the player where they are.
#include <functional>
#include "app/room/RoomScreenTestSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/JoinFriendDialog.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::JoinFriendDialog;
using Vorl::FeatureDialogs::JoinFriendDialogView;
using Vorl::Room::ChangeRoomDropdown;

class RoomFriendsEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override { options.botAnswerDelay = 1000; }
  JoinFriendDialogView* FriendsDialog() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* friends = dynamic_cast<JoinFriendDialog*>(dialog)) return dynamic_cast<JoinFriendDialogView*>(friends->view());
    return nullptr;
  }
  std::string MessageTitle() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* message = dynamic_cast<Vorl::UI::Dialogs::MessageDialog*>(dialog)) return message->parameter().title;
    return {};
  }
  ChangeRoomDropdown* Menu() const { return View()->roomDropdown(); }
  void PressMenuControl() {
    auto* control = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_roomMenuButton");
    ASSERT_TRUE(control);
    control->Click();
    ASSERT_TRUE(StepUntil([&] { return Menu()->isOpen(); }, 300)) << "the menu did not open";
  }
  void PressMenuButton(const std::string& name) {
    auto* button = engine::TemplateParts(Menu()->sceneObject()).Find<engine::Button>(name);
    ASSERT_TRUE(button) << name;
    button->Click();
  }
  // Opens the menu and waits for its list of recent partners; null when the list never shows.
  auto* OpenRecentPartners() {
    PressMenuControl();
    auto* partners = Menu()->interactionsList();
    return partners && StepUntil([&] { return partners->isShown(); }, 300) ? partners : nullptr;
  }
  // Opens the friends dialog from the menu.
  JoinFriendDialogView* OpenFriends() {
    PressMenuControl();
    PressMenuButton("_joinFriendButton");
    EXPECT_TRUE(StepUntil([&] { return FriendsDialog() != nullptr; }, 300)) << "no friends dialog";
    return FriendsDialog();
  }
  Vorl::PlayerStats* Stats() const { return initializer->game().playerStats; }
  // The player sits at the friend's new table, and the screen shows that table.
  void ExpectBesideFriend(uint64_t friendId, int firstRoom) {
    ASSERT_TRUE(StepUntil([&] { return table->roomId() != firstRoom && AtTable(); }, 900)) << "not moved";
    Step(30);
    ASSERT_GE(table->FriendSeat(), 0);
    EXPECT_EQ(table->seats()[static_cast<size_t>(table->FriendSeat())]->userId, friendId);
    EXPECT_EQ(View()->playerSlots()[static_cast<size_t>(table->FriendSeat())]->userId(), friendId);
    ExpectSeatsMatchTable();
    EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
  }
};

TEST_F(RoomFriendsEndToEndTest, AFriendChosenInTheDialogSeatsThePlayerBesideThem) {
  EnterTable();
  const int firstRoom = table->roomId();
  JoinFriendDialogView* dialog = OpenFriends();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(Menu()->isOpen()) << "the menu closes for the dialog";
  EXPECT_EQ(dialog->titleText(), "Select a friend");
  ASSERT_EQ(dialog->elementCount(), 1u);
  EXPECT_EQ(dialog->element(0)->shownName(), "Ada");
  // A double tap sends one join.
  dialog->element(0)->Press();
  dialog->element(0)->Press();
  ASSERT_TRUE(StepUntil([&] { return FriendsDialog() == nullptr; }, 300)) << "the dialog stayed";
  ExpectBesideFriend(501, firstRoom);
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1);
  ASSERT_TRUE(Model()->transitJoinProfile());
  EXPECT_EQ(Model()->transitJoinProfile()->userId, 501u);
  EXPECT_FALSE(View()->isRoomChanging()) << "the entry ends the change";
}

TEST_F(RoomFriendsEndToEndTest, TheMenuShowsRecentPartnersAndAPressJoinsOne) {
  EnterTable();
  const int firstRoom = table->roomId();
  auto* partners = OpenRecentPartners();
  ASSERT_TRUE(partners) << "no recent partners in the menu";
  ASSERT_EQ(partners->elementCount(), 1u);
  EXPECT_EQ(partners->element(0)->shownName(), "Cy");
  EXPECT_TRUE(partners->isInteractive());
  partners->element(0)->Press();
  EXPECT_FALSE(Menu()->isOpen()) << "a press closes the menu";
  ExpectBesideFriend(503, firstRoom);
}

TEST_F(RoomFriendsEndToEndTest, AFullTableQueuesThePlayerAndTheMenuLeavesTheQueue) {
  table->options().friendTablesFull = true;
  EnterTable();
  const int firstRoom = table->roomId();
  JoinFriendDialogView* dialog = OpenFriends();
  ASSERT_TRUE(dialog && dialog->elementCount() == 1u);
  dialog->element(0)->Press();
  ASSERT_TRUE(StepUntil([&] { return MessageTitle() == "You are in the queue"; }, 300)) << "no queue notice";
  EXPECT_EQ(table->queuedForFriend(), 501u);
  ASSERT_TRUE(Stats()->friendToJoin);
  EXPECT_EQ(Stats()->friendToJoin->firstName, "Ada");
  EXPECT_EQ(table->roomId(), firstRoom) << "a queued player stays at the table";
  ExpectSeatsMatchTable();

  // The menu now offers the queue, with the friend's name, instead of another join.
  PressMenuControl();
  EXPECT_FALSE(Menu()->IsButtonShown("_joinFriendButton"));
  EXPECT_TRUE(Menu()->IsButtonShown("_joinQueueBlock"));
  EXPECT_EQ(Menu()->shownFriendName(), "Ada");
  PressMenuButton("_leaveQueueButton");
  ASSERT_TRUE(StepUntil([&] { return !Stats()->friendToJoin; }, 300)) << "still in the queue";
  EXPECT_EQ(server.RequestCount("api/room/remove_from_queue"), 1);
  EXPECT_EQ(table->queuedForFriend(), 0u);
  EXPECT_FALSE(View()->isRoomChanging());
  PressMenuControl();
  EXPECT_TRUE(Menu()->IsButtonShown("_joinFriendButton"));
}

TEST_F(RoomFriendsEndToEndTest, AFriendWhoWentOfflineKeepsThePlayerAtTheTable) {
  EnterTable();
  const int firstRoom = table->roomId();
  JoinFriendDialogView* dialog = OpenFriends();
  ASSERT_TRUE(dialog && dialog->elementCount() == 1u);
  table->options().onlineFriends.clear();
  dialog->element(0)->Press();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/room/sit_down_to_friend") == 1; }, 300));
  // The refusal comes back over the real socket, later on a busy machine: the join ends with it.
  EXPECT_TRUE(StepUntil([&] { return !Model()->transitJoinProfile(); }, 600)) << "no friend to wait for";
  Step(60);
  EXPECT_EQ(table->roomId(), firstRoom);
  EXPECT_TRUE(AtTable());
  EXPECT_FALSE(View()->isRoomChanging());
  EXPECT_FALSE(Model()->transitJoinProfile());
  ExpectSeatsMatchTable();
}

// The server seats the player beside the friend before it answers the join: the late answer
// starts no change, so the change control still works at the friend's table.
TEST_F(RoomFriendsEndToEndTest, AJoinAnswerAfterTheEntryStartsNoChange) {
  EnterTable();
  const int firstRoom = table->roomId();
  JoinFriendDialogView* dialog = OpenFriends();
  ASSERT_TRUE(dialog && dialog->elementCount() == 1u);
  server.HoldAnswers("api/room/sit_down_to_friend");
  dialog->element(0)->Press();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/room/sit_down_to_friend") == 1; }, 300));
  ExpectBesideFriend(501, firstRoom);
  server.StopHolding("api/room/sit_down_to_friend");
  Step(60);
  EXPECT_FALSE(View()->isRoomChanging()) << "the late answer started a change";
  auto sentChanges = [&] {
    int n = 0;
    for (const auto& m : socket.receivedMethods()) n += m == "room.change";
    return n;
  };
  auto* change = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_changeRoomButton");
  ASSERT_TRUE(change);
  change->Click();
  EXPECT_TRUE(StepUntil([&] { return sentChanges() == 1; }, 120)) << "the change control ignored the press";
}

// An accepted join whose table never comes ends like a change from the menu: after the same wait
// the player is at his table still and may change again; the friend's path and the partner's alike.
TEST_F(RoomFriendsEndToEndTest, AnAcceptedJoinThatBringsNoTableEndsAfterTheChangesWait) {
  EnterTable();
  const int firstRoom = table->roomId();
  table->options().friendGoneBeforeTheMove = true;
  struct Row {
    const char* path;
    std::function<bool()> press;
  };
  const Row rows[] = {
      {"friend", [&] {
         JoinFriendDialogView* dialog = OpenFriends();
         if (!dialog || dialog->elementCount() != 1u) return false;
         dialog->element(0)->Press();
         return true;
       }},
      {"recent partner", [&] {
         auto* partners = OpenRecentPartners();
         if (!partners || partners->elementCount() != 1u) return false;
         partners->element(0)->Press();
         return true;
       }},
  };
  int joins = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    ASSERT_TRUE(row.press());
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/room/sit_down_to_friend") == joins + 1; }, 300));
    ++joins;
    ASSERT_TRUE(StepUntil([&] { return View()->isRoomChanging(); }, 600)) << "the accepted join began a change";
    Step(static_cast<int>(Vorl::Room::RoomScreenView::kRoomChangeWaitSeconds * 60) - 120);
    EXPECT_TRUE(View()->isRoomChanging()) << "the change waits for its table";
    ASSERT_TRUE(StepUntil([&] { return !View()->isRoomChanging(); }, 600)) << "the change never ended";
    EXPECT_EQ(table->roomId(), firstRoom);
    EXPECT_TRUE(AtTable());
  }
}

// A recent partner who went offline: the join is refused, and the change it began is over.
TEST_F(RoomFriendsEndToEndTest, ARefusedJoinOfARecentPartnerEndsTheChange) {
  EnterTable();
  const int firstRoom = table->roomId();
  auto* partners = OpenRecentPartners();
  ASSERT_TRUE(partners) << "no recent partners in the menu";
  ASSERT_EQ(partners->elementCount(), 1u);
  table->options().onlineFriends.clear();
  partners->element(0)->Press();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/room/sit_down_to_friend") == 1; }, 300));
  // The refusal comes back over the socket: wait for the change it ends, not a set number of frames.
  StepUntil([&] { return !View()->isRoomChanging(); }, 3000);
  EXPECT_EQ(table->roomId(), firstRoom);
  EXPECT_TRUE(AtTable());
  EXPECT_FALSE(View()->isRoomChanging()) << "the refused join left the change on";
}

}  // namespace
}  // namespace startup_test
