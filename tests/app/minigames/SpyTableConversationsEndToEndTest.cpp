// The player's private conversations at the spy table: the chat's conversations button opens the
// conversations panel over the table, the chat folded away.
#include "app/minigames/SpyTableTestSupport.h"

#include "games/room_games/SpyRoomScreen.h"
#include "social/messages/RoomPersonalDialogsPanel.h"

namespace startup_test {
namespace {

using SpyTableConversationsEndToEndTest = SpyTableStartupTest;

TEST_F(SpyTableConversationsEndToEndTest, TheChatsConversationsButtonOpensTheConversationsOverTheTable) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  Vorl::UI::ITableConversations* panel = View()->conversations();
  ASSERT_NE(panel, nullptr) << "the table lays the conversations out";
  EXPECT_FALSE(panel->conversationsShown());
  ASSERT_TRUE(WaitTappable("_messagesButton")) << "the player's state shows the chat's conversations button";
  ASSERT_TRUE(TapOn("_messagesButton"));
  ASSERT_TRUE(StepUntil([&] { return panel->conversationsShown(); }, 120));
  auto* dialogs = dynamic_cast<Vorl::RoomPersonalDialogsPanel*>(panel);
  ASSERT_NE(dialogs, nullptr);
  EXPECT_FALSE(dialogs->messengerShown()) << "the list opens, no partner's messenger";
  dialogs->HidePanel();
  Step(60);
  EXPECT_FALSE(panel->conversationsShown());
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen");
}

}  // namespace
}  // namespace startup_test
