// Toasts in the app as main builds it, against the sandbox: pushes of several kinds arrive in a
// burst over the lobby and the room and show one at a time, most urgent kind first; a tap opens
// the place the toast names; switching toasts off holds them until it is switched on again.
#include <vector>

#include "app/room/TableTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationsShower.h"
#include "room/screen/RoomScreen.h"
#include "sandbox/NotificationWorld.h"

namespace startup_test {
namespace {

using Vorl::CurrentProcessorType;
namespace pushes = sandbox::NotificationPushes;

class ToastsEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    notices = sandbox::NotificationWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallNotificationRoutes(server, notices);
  }
  Vorl::InGameNotificationController* Toasts() const { return initializer->game().inGameNotificationController.get(); }
  CurrentProcessorType Shown() const { return Toasts()->shower()->currentProcessorType(); }
  Vorl::InGameNotificationControllerView* Layer() const { return Toasts()->settings()->inGameNotificationControllerView(); }
  bool AtLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }
  // The kinds shown, in order, while the queues empty.
  std::vector<CurrentProcessorType> ShownInTurn(int frames) {
    std::vector<CurrentProcessorType> seen;
    for (int i = 0; i < frames; ++i) {
      const CurrentProcessorType now = Shown();
      if (now != CurrentProcessorType::None && (seen.empty() || seen.back() != now)) seen.push_back(now);
      Step();
    }
    return seen;
  }

  sandbox::NotificationWorld notices;
};

TEST_F(ToastsEndToEndTest, ABurstOverTheLobbyShowsOneAtATimeAndATapOpensItsPlace) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  ASSERT_NE(Layer(), nullptr) << "the toast layer is over the screens";
  const auto& hostile = notices.senders.back();
  pushes::Send(socket, pushes::RelationNewLevel(notices, notices.senders[2], "Level 3!"));
  pushes::Send(socket, pushes::MentorOnline(notices, notices.senders[3]));
  pushes::Send(socket, pushes::Gifts(notices, notices.senders[1].userId, true, {{11, 2}}));
  pushes::Send(socket, pushes::Gifts(notices, notices.senders[0].userId, false, {{12, 1}}));  // not for the player
  pushes::Send(socket, pushes::Message(notices, hostile, "<b>hi</b> :coin:"));
  ASSERT_TRUE(StepUntil([&] { return Shown() != CurrentProcessorType::None; }, 120)) << "the first push shows at once";
  EXPECT_EQ(Shown(), CurrentProcessorType::RelationNewLevel);
  // 7.4 s a toast; the gift waits for its sender's card.
  const auto order = ShownInTurn(60 * 8 * 4);
  EXPECT_EQ(order, (std::vector<CurrentProcessorType>{CurrentProcessorType::RelationNewLevel, CurrentProcessorType::Message,
                                                      CurrentProcessorType::Gift, CurrentProcessorType::Mentor}));
  EXPECT_EQ(server.RequestCount("api/profile/get"), 1) << "only the gift for the player loads its sender";
  auto* message = Layer()->_messageNotificationView.get();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->_name->text(), hostile.firstName) << "a hostile name is shown as typed";
  EXPECT_FALSE(message->_name->showsMarkup());

  // Switched off, toasts wait; switched on, they show.
  Toasts()->SetGlobalShowNotification(false);
  pushes::Send(socket, pushes::Message(notices, notices.senders[0], "Are you there?"));
  Step(180);
  EXPECT_EQ(Shown(), CurrentProcessorType::None);
  Toasts()->SetGlobalShowNotification(true);
  EXPECT_EQ(Shown(), CurrentProcessorType::Message);
  Step(30);
  ASSERT_TRUE(message->sceneObject()->isActiveInTree());
  EXPECT_EQ(message->_text->text(), "Are you there?");

  // A tap on the reply opens the conversations.
  ASSERT_NE(message->_replyButton, nullptr);
  message->_replyButton->Click();
  EXPECT_EQ(Shown(), CurrentProcessorType::None) << "the tapped toast ends at once";
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PersonalDialogScreen" || CurrentScreen() == "DialogsScreen"; }, 600))
      << CurrentScreen();
}

TEST_F(ToastsEndToEndTest, InTheRoomMessagesShowAndChatMentionsDoNot) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  initializer->game().vorlUI->OpenRoomScreen(std::any(), "", "");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "RoomScreen" && !LoadingVisible(); }, 1500)) << CurrentScreen();
  pushes::Send(socket, pushes::Message(notices, notices.senders[0], "See you in the room"));
  ASSERT_TRUE(StepUntil([&] { return Shown() == CurrentProcessorType::Message; }, 120));
  Step(30);
  EXPECT_TRUE(Layer()->_messageNotificationView->sceneObject()->isActiveInTree()) << "the toast is over the room";
  // A chat mention taken while the room screen is current is dropped.
  auto sender = std::make_shared<Vorl::Profile>();
  sender->userId = 7002;
  Toasts()->notificationCreator()->CreateNotification(Vorl::NotificationBuilder::CreateNotificationSetting().AddSenderProfile(sender).Build());
  const auto order = ShownInTurn(60 * 16);
  EXPECT_EQ(order, (std::vector<CurrentProcessorType>{CurrentProcessorType::Message}));
}

TEST_F(ToastsEndToEndTest, AToastTheRoomDropsHoldsUpNoOther) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  initializer->game().vorlUI->OpenRoomScreen(std::any(), "", "");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "RoomScreen" && !LoadingVisible(); }, 1500)) << CurrentScreen();
  auto sender = std::make_shared<Vorl::Profile>();
  sender->userId = 7002;
  Toasts()->notificationCreator()->CreateNotification(Vorl::NotificationBuilder::CreateNotificationSetting().AddSenderProfile(sender).Build());
  Step(1);
  pushes::Send(socket, pushes::Message(notices, notices.senders[0], "Right after the mention"));
  // A toast's turn is 7 s: the message must not wait out the dropped mention's.
  ASSERT_TRUE(StepUntil([&] { return Shown() == CurrentProcessorType::Message; }, 150)) << "the dropped toast took a turn";
}

}  // namespace
}  // namespace startup_test
