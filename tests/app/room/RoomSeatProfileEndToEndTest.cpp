// From a seat at the sandbox's table to that player's profile: a tap on the seat opens the player
// card, its profile button opens the full profile the server keeps for the seated player, and the
// visit is recorded.
#include "app/room/RoomScreenTestSupport.h"
#include "room/screen/SelectedUserHUD.h"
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

}  // namespace
}  // namespace startup_test
