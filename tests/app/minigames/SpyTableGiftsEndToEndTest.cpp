// Gifts at the spy table: the seat's card opens the gift shop for that player; a gift sends once
// and the balance ends at the server's, a refused one gives its price back.
#include "app/minigames/SpyTableTestSupport.h"


#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

class SpyTableGiftsEndToEndTest : public SpyTableStartupTest {
 protected:
  void SetUp() override {
    SpyTableStartupTest::SetUp();
    gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
    sandbox::InstallGiftRoutes(server, gifts, *table);
  }
  Vorl::GiftsAndCollectionsShop* Shop() const { return Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get(); }
  uint64_t Coins() const { return initializer->game().playerStats->money().value(); }
  Vorl::GiftItemView* AffordableGift() const {
    for (Vorl::GiftItemView* item : Shop()->view()->giftItems())
      if (item->sceneObject()->isActive() && item->gift().cost <= Coins() && item->gift().cost > 0) return item;
    return nullptr;
  }
  // A press buys one at once, or through the buy-N menu when the configuration opens it on a tap.
  void Buy(Vorl::GiftItemView* item) {
    item->Press();
    if (auto* menu = Shop()->view()->buyNGiftsMenu(); menu && menu->isShown()) menu->OnNGiftsPressed(1);
  }
  // The card of seat 1 with the shop beside it, for that seat's player.
  uint64_t OpenCardsShop() {
    const uint64_t bot = table->seats()[1]->userId;
    View()->playerSlots()[1].seatButton()->Click();
    Step(5);
    EXPECT_TRUE(Shop() && Shop()->IsVisible());
    EXPECT_EQ(Shop()->profilesTargets().size(), 1u);
    return bot;
  }
  sandbox::GiftWorld gifts;
};

TEST_F(SpyTableGiftsEndToEndTest, TheCardsShopSendsAGiftOnceAndEndsAtTheServersBalance) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  const uint64_t start = Coins();
  const uint64_t bot = OpenCardsShop();
  Vorl::GiftItemView* gift = AffordableGift();
  ASSERT_NE(gift, nullptr);
  const uint32_t cost = gift->gift().cost;
  Buy(gift);
  EXPECT_EQ(Coins(), start - cost) << "the price is taken at once";
  // Stepped slowly: the shop's pictures come from the same sandbox.
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 8000, 0.002f));
  Step(30);
  EXPECT_EQ(gifts.accepted.size(), 1u) << "sent once";
  EXPECT_EQ(gifts.accepted[0]["receivers"][0]["receiverId"], bot);
  EXPECT_EQ(Coins(), start - cost);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(Coins())) << "the balance shown is the server's";

  // The server holds fewer coins than the client believes: the price comes back.
  Shop()->Hide();
  Step(40);
  OpenCardsShop();
  const uint64_t before = Coins();
  sandbox::Answer::SetStatusMoney(0);
  Vorl::GiftItemView* refused = AffordableGift();
  ASSERT_NE(refused, nullptr);
  Buy(refused);
  EXPECT_LT(Coins(), before);
  ASSERT_TRUE(StepUntil([&] { return gifts.refusals.size() == 1 && Coins() == before; }, 8000, 0.002f)) << Coins();
  EXPECT_EQ(gifts.accepted.size(), 1u);
}

}  // namespace
}  // namespace startup_test
