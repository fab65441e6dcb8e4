// From a seat at the sandbox's table to that player's profile: a tap on the seat opens the player
// card, its profile button opens the full profile the server keeps for the seated player, and the
// visit is recorded.
#include "app/room/RoomScreenTestSupport.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/chat/RoomChatView.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationProcessors.h"
#include "ui/facade/VorlUI.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"

namespace startup_test {
namespace {

class RoomSeatProfileEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    profiles.findCard = [this](uint64_t id) { return table->SeatCard(id); };
    sandbox::InstallProfileRoutes(server, profiles, world.player);
  }
  sandbox::ProfileWorld profiles;
  // The plain text notices the player was shown.
  std::vector<std::string> notices;
};

TEST_F(RoomSeatProfileEndToEndTest, TheCardsProfileButtonOpensTheSeatedPlayersProfile) {
  EnterTable();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  Vorl::Room::PlayerSlot* slot = View()->playerSlots()[table->SeatOf(bot)];
  slot->onClicked.Invoke();
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(card && card->visible());
  auto* profileButton = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_profileButton");
  ASSERT_TRUE(profileButton);
  profileButton->Click();
  auto drawn = [&]() -> uint64_t {
    auto* screen = dynamic_cast<Vorl::ProfileScreen*>(uiManager->currentScreen());
    auto* view = screen ? dynamic_cast<Vorl::ProfileScreenView*>(screen->view()) : nullptr;
    return view && view->drawnProfile() && !LoadingVisible() ? view->drawnProfile()->userId() : 0;
  };
  ASSERT_TRUE(StepUntil([&] { return drawn() == bot; }, 900)) << "current " << CurrentScreen();
  auto* screen = dynamic_cast<Vorl::ProfileScreen*>(uiManager->currentScreen());
  EXPECT_EQ(screen->profile()->firstName, table->FindSeat(bot)->firstName);
  EXPECT_EQ(profiles.visits, (std::vector<uint64_t>{bot}));
}

// The card's forms: the gift shop opens beside it for that player and closes with it; a player on
// the black list gets the card without a shop and without a profile button.
TEST_F(RoomSeatProfileEndToEndTest, ASeatsCardOpensTheShopForThatPlayerUnlessBlackListed) {
  EnterTable();
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  const std::vector<uint64_t> bots = Bots();
  ASSERT_GE(bots.size(), 2u);
  auto* card = View()->selectedUserHud();

  View()->playerSlots()[table->SeatOf(bots[0])]->onClicked.Invoke();
  ASSERT_TRUE(StepUntil([&] { return card->visible() && shop->IsVisible(); }, 120)) << "no shop beside the card";
  ASSERT_EQ(shop->profilesTargets().size(), 1u);
  EXPECT_EQ(shop->profilesTargets()[0].profile->userId, bots[0]);
  engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_closeButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !shop->IsVisible(); }, 120)) << "the shop stayed after the card";

  initializer->game().playerStats->blackList().AddToBlackListLocal(bots[1]);
  Step(40);
  View()->playerSlots()[table->SeatOf(bots[1])]->onClicked.Invoke();
  ASSERT_TRUE(StepUntil([&] { return card->visible(); }, 120));
  Step(10);
  EXPECT_FALSE(shop->IsVisible()) << "a black-listed player's card opened the shop";
  EXPECT_FALSE(card->shownButtons().profile);
}

// Reporting a player: a chat line reported from its menu goes to the server once however often
// it is pressed, with the line and the chat's reason, and the player is told; the card's complain
// button opens the complaint form for the seated player.
TEST_F(RoomSeatProfileEndToEndTest, AReportedLineGoesOnceAndTheCardOpensTheComplaintForm) {
  EnterTable();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  auto* chat = View()->chatView();
  ASSERT_TRUE(chat);
  auto* settings = initializer->game().inGameNotificationController->settings();
  ASSERT_TRUE(settings && settings->notificationProcessorText());
  settings->notificationProcessorText()->commandsInvoker.AddOnUpdated(
      [this](const Vorl::INotificationCommand<Vorl::NotificationModelText>* const& command, Vorl::NotificationModelText* const&) {
        if (command->role() == Vorl::NotificationCommandRole::Show)
          notices.push_back(static_cast<const Vorl::NotificationCommandShow<Vorl::NotificationModelText>*>(command)->queued()->message);
      });
  chat->onComplainMsgClicked.Invoke("you are all <b>bots</b>", bot);
  chat->onComplainMsgClicked.Invoke("you are all <b>bots</b>", bot);
  ASSERT_TRUE(StepUntil([&] { return profiles.complaints.size() >= 1; }, 300)) << "no complaint reached the server";
  // The answer comes back over the socket in real time, however fast the frames are stepped.
  StepUntil([&] { return !notices.empty(); }, 900);
  Step(60);
  ASSERT_EQ(server.RequestCount("api/user/complain"), 1) << "a double press reported twice";
  EXPECT_EQ(profiles.complaints[0]["userId"], bot);
  EXPECT_EQ(profiles.complaints[0]["reason"], "4");
  EXPECT_EQ(profiles.complaints[0]["comment"], "you are all <b>bots</b>");
  EXPECT_EQ(notices, (std::vector<std::string>{"We will process your complaint as soon as possible."}))
      << "the player was not told the report arrived";

  View()->playerSlots()[table->SeatOf(bot)]->onClicked.Invoke();
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(StepUntil([&] { return card->visible(); }, 120));
  auto* complain = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_complainButton");
  ASSERT_TRUE(complain);
  complain->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ComplainScreen" && !LoadingVisible(); }, 900)) << "current " << CurrentScreen();
}

// The card's private-chat button opens the conversation with the seated player.
TEST_F(RoomSeatProfileEndToEndTest, TheCardsPrivateChatOpensTheConversationWithThatPlayer) {
  EnterTable();
  const uint64_t bot = SomeBot();
  View()->playerSlots()[table->SeatOf(bot)]->onClicked.Invoke();
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(StepUntil([&] { return card->visible(); }, 120));
  ASSERT_TRUE(card->shownButtons().privateChat);
  engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_privateButton")->Click();
  // The conversation opens over the table, in the room's conversations panel.
  Vorl::RoomPersonalDialogsPanel* panel = View()->personalDialogsPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return panel->isShown() && panel->messengerShown(); }, 300));
  ASSERT_TRUE(panel->messenger() && panel->messenger()->partner());
  EXPECT_EQ(panel->messenger()->partner()->userId, bot);
  EXPECT_EQ(CurrentScreen(), "RoomScreen");
  EXPECT_TRUE(table->ownPlayerSeated());
}

// A player on the black list writes nothing at the table; the others' lines show.
TEST_F(RoomSeatProfileEndToEndTest, ABlackListedPlayersLinesDoNotShow) {
  EnterTable();
  const std::vector<uint64_t> bots = Bots();
  ASSERT_GE(bots.size(), 2u);
  initializer->game().playerStats->blackList().AddToBlackListLocal(bots[0]);
  auto shown = [&](const std::string& text) {
    for (const auto& line : View()->chatView()->lines())
      if (auto m = std::dynamic_pointer_cast<Vorl::Chat::ChatMessageData>(line); m && m->text == text) return true;
    return false;
  };
  table->ChatLine(bots[0], "you will not read this");
  table->ChatLine(bots[1], "hello from the next seat");
  ASSERT_TRUE(StepUntil([&] { return shown("hello from the next seat"); }, 300)) << "the other player's line never showed";
  Step(30);
  EXPECT_FALSE(shown("you will not read this")) << "a black-listed player's line showed";
}

}  // namespace
}  // namespace startup_test
