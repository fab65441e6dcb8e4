// From a seat at the sandbox's table to that player's profile: a tap on the seat opens the player
// card, its profile button opens the full profile the server keeps for the seated player, and the
// visit is recorded.
#include "app/room/RoomScreenTestSupport.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/screen/SelectedUserHUD.h"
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
  std::vector<uint64_t> bots;
  for (const auto& seat : table->seats())
    if (seat && seat->isBot) bots.push_back(seat->userId);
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

}  // namespace
}  // namespace startup_test
