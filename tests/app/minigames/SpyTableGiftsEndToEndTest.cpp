// Gifts at the spy table: the seat's card opens the gift shop for that player; a gift sends once
// and the balance ends at the server's, a refused one gives its price back; the room's gifts fly
// between the table's seats.
#include "app/minigames/SpyTableTestSupport.h"


#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/extras/GiftsGroupsWidget.h"
#include "room/screen/FieldGiftAnimator.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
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
  // The flights started on the table's flight layer, as (from seat, to seat).
  std::vector<std::pair<int, int>> Flights() const {
    std::vector<std::pair<int, int>> out;
    auto* layer = const_cast<SpyTableGiftsEndToEndTest*>(this)->View()->giftFlightsLayer();
    auto* flights = layer ? layer->FindComponent<Vorl::Room::FieldGiftAnimator>() : nullptr;
    for (const auto& flight : flights ? flights->startedFlights() : std::vector<Vorl::Room::FieldGiftAnimator::Flight>{})
      out.emplace_back(flight.from, flight.to);
    return out;
  }
  int SeatOf(uint64_t userId) { return View()->SlotOf(userId) ? View()->SlotOf(userId)->slotPosition() : -2; }
  sandbox::GiftWorld gifts;
};

TEST_F(SpyTableGiftsEndToEndTest, AGiftSentOrPushedAtTheTableFliesOnceFromTheSendersSeatToTheReceivers) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  ASSERT_NE(View()->giftFlightsLayer(), nullptr);
  EXPECT_TRUE(Flights().empty());
  const uint64_t me = table->options().ownUserId;
  const uint64_t bot = OpenCardsShop();
  Vorl::GiftItemView* gift = AffordableGift();
  ASSERT_NE(gift, nullptr);
  Buy(gift);
  ASSERT_TRUE(StepUntil([&] { return !Flights().empty(); }, 8000, 0.002f)) << "the own gift flies";
  // The flight is in the air over this table.
  Vorl::Widgets::FlyingItemsAnimator* flying = Vorl::Widgets::FlyingItemsAnimator::instance();
  ASSERT_NE(flying, nullptr);
  bool overTable = false;
  for (const auto& group : flying->particleGroups()) {
    if (!group.batch || group.items == 0 || !group.key.starts_with("RegularGift")) continue;
    for (engine::SceneObject* o = group.batch->sceneObject(); o; o = o->parent()) overTable |= o == View()->sceneObject();
  }
  EXPECT_TRUE(overTable);
  Step(120);
  using Seats = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Flights(), (Seats{{SeatOf(me), SeatOf(bot)}}));
  EXPECT_NE(SeatOf(me), SeatOf(bot));
  Shop()->Hide();
  Step(40);

  // Another player's gift pushed by the room: one flight between those two seats; a sender who
  // sits elsewhere flies nothing.
  const uint64_t from = table->seats()[2]->userId, to = table->seats()[3]->userId;
  auto push = [&](uint64_t sender, uint64_t receiver) {
    table->Push("room.newMultipleGifts", {{"senderId", sender},
                                          {"receivers", {{{"receiverId", receiver}, {"gifts", {{{"giftId", 11}, {"count", 1}}}}}}},
                                          {"roomId", table->roomId()}});
  };
  push(from, to);
  push(987654321, to);
  ASSERT_TRUE(StepUntil([&] { return Flights().size() == 2; }, 900));
  Step(180);
  EXPECT_EQ(Flights(), (Seats{{SeatOf(me), SeatOf(bot)}, {SeatOf(from), SeatOf(to)}}));
}

// The card opened again shows its shop's page in sight; the shop's other pages make no rows until
// they come into sight (making every page's rows at each opening held the main thread for a fifth
// of a second).
TEST_F(SpyTableGiftsEndToEndTest, TheCardOpenedAgainMakesShopRowsOnlyForThePageInSight) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  // The gift cells a page has made, in sight or not.
  auto rowsOf = [](Vorl::GiftsScrollList* list) {
    std::vector<Vorl::GiftItemView*> cells;
    list->sceneObject()->FindComponentsInChildren(cells, true);
    return cells.size();
  };
  for (int open = 0; open < 3; ++open) {
    OpenCardsShop();
    Vorl::GiftsGroupsWidget* groups = Shop()->view()->giftGroupScroll();
    ASSERT_NE(groups, nullptr);
    const auto& pages = groups->shownLists();
    ASSERT_GE(pages.size(), 2u);
    const size_t current = static_cast<size_t>(groups->currentPage());
    EXPECT_GT(rowsOf(pages[current]), 0u) << "opening " << open;
    for (size_t page = 0; page < pages.size(); ++page)
      if (page != current) { EXPECT_EQ(rowsOf(pages[page]), 0u) << "opening " << open << ": page " << page << " made its rows out of sight"; }
    View()->CloseSeatCard();
    Step(40);
  }
}

// A finger on a shop cell beside the card reaches the cell, not the card's tap-catcher: the gift
// goes once to the player of the card.
TEST_F(SpyTableGiftsEndToEndTest, AFingerOnTheCardsShopCellBuysThatGiftForTheCardsPlayer) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  const uint64_t bot = table->seats()[1]->userId;
  ASSERT_TRUE(WaitTappable("_seat1Button"));
  ASSERT_TRUE(TapOn("_seat1Button"));
  ASSERT_TRUE(StepUntil([&] { return Shop() && Shop()->IsVisible(); }, 120));
  ASSERT_TRUE(WaitTappable("_icon0")) << "the shop's first cell can be pressed beside the card";
  ASSERT_TRUE(TapOn("_icon0"));
  Step(5);
  // A tap opens the buy-N menu where the configuration asks for it.
  if (auto* menu = Shop()->view()->buyNGiftsMenu(); menu && menu->isShown()) {
    const auto one = engine::UiProbe::TapPointOfText("1 gift");
    ASSERT_TRUE(one.has_value());
    engine::Ui::TapAt(*one);
  }
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 8000, 0.002f));
  Step(30);
  EXPECT_EQ(gifts.accepted.size(), 1u) << "sent once";
  EXPECT_EQ(gifts.accepted[0]["receivers"][0]["receiverId"], bot);
}

// The chat bar's gift button, tapped as a finger does: the shop for everybody seated at the table,
// its statistic once, and the back key closes it (also after the card's shop, which leaves the
// key to the card).
TEST_F(SpyTableGiftsEndToEndTest, TheChatsGiftButtonOpensTheShopForEverybodySeatedAndTheBackKeyClosesIt) {
  struct GiftPresses : Vorl::IStatisticsChannel {
    int seen = 0;
    void Send(const std::string& key, int, const std::string&, const std::string&, const std::string&) override {
      seen += key == "room_multigift_click";
    }
  };
  auto presses = std::make_shared<GiftPresses>();
  Vorl::Statistic::AddChannel(presses);
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(WaitTappable("_giftButton")) << "the chat bar shows its gift button";
  OpenCardsShop();
  Shop()->Hide();
  Step(40);
  ASSERT_FALSE(Shop()->IsVisible());
  EXPECT_EQ(View()->seatCardShown(), "") << "the card closes with its shop";
  ASSERT_TRUE(WaitTappable("_giftButton")) << "the chat bar shows its gift button again";
  ASSERT_TRUE(TapOn("_giftButton"));
  ASSERT_TRUE(StepUntil([&] { return Shop()->IsVisible(); }, 120));
  EXPECT_TRUE(Shop()->isMultipleGifts);
  const uint64_t me = table->options().ownUserId;
  std::set<uint64_t> seated, targets;
  for (const auto& seat : table->seats())
    if (seat && seat->userId != me) seated.insert(seat->userId);
  for (const auto& target : Shop()->profilesTargets())
    if (target.profile) targets.insert(target.profile->userId);
  EXPECT_EQ(targets, seated) << "every other seated player";
  EXPECT_EQ(presses->seen, 1);
  engine::UiProbe::PressBackKey();
  ASSERT_TRUE(StepUntil([&] { return !Shop()->IsVisible(); }, 120)) << "the back key closes the table's shop";
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen");
  Vorl::Statistic::RemoveChannel(presses);
}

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
