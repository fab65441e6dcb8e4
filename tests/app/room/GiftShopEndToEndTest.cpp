// The gift shop as the app runs it at the sandbox's table: opened for a seated player it sends a
// gift that flies to the seat and takes the coins once; opened from the chat's gift button it
// sends to every player at the table; a send the server refuses gives the coins back and says so.
#include "app/room/TableTestSupport.h"

#include <algorithm>

#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "notifications/InGameNotificationController.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/FreeGiftPanel.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/extras/GiftsGroupsWidget.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/facade/VorlUI.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"
#include "room/extras/GiftAnimator.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace startup_test {
namespace {

// Each test seats the player at the sandbox's table, opens the shop through the UI facade or the
// chat, and buys through the same calls a press makes. The outcome is then compared in separate
// records: the client's own balance, the balance the sandbox server reports, and the lists of
// sends the gift world accepted or refused. The client books a purchase before the server answers,
// so the tests check the coins right after the press and again once the answer has been handled.
// The helpers that pick and buy gifts go through the shop's view, so they need an entered table
// and an open shop.
class GiftShopEndToEndTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override { options.botAnswerDelay = 1000; }
  void SetUp() override {
    TableStartupTest::SetUp();
    gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
    // The routes need the base fixture's server and table, so they go in after its SetUp. The
    // tests later read the accepted and refused sends from this same gifts object, and the
    // free-gift test writes its allowed ids into it.
    sandbox::InstallGiftRoutes(server, gifts, *table);
  }
  Vorl::Game* game() const { return &initializer->game(); }
  Vorl::UI::VorlUI* Ui() const { return Vorl::UI::VorlUI::instance(); }
  Vorl::GiftsAndCollectionsShop* Shop() const { return Ui()->giftsAndCollectionsShop.get(); }
  // Null while the facade has no shop. AffordableGift, Buy and FlightsQueued use the result
  // unchecked.
  Vorl::GiftsAndCollectionsShopView* ShopView() const { return Shop() ? Shop()->view() : nullptr; }
  // The balance as the client believes it, which can differ from sandbox::Answer::StatusMoney(),
  // the server's figure, while a send is unanswered.
  uint64_t Coins() const { return game()->playerStats->money().value(); }
  // The first shown gift the player can afford for `receivers` players.
  Vorl::GiftItemView* AffordableGift(size_t receivers) const {
    // The price counts once per receiver: with 100 coins and 3 receivers a gift of 40 needs 120
    // and is passed over, while one of 30 needs 90 and is taken. Gifts costing 0 are left out
    // because a missing or doubled charge would not show on them.
    for (Vorl::GiftItemView* item : ShopView()->giftItems())
      if (item->sceneObject()->isActive() && item->gift().cost * receivers <= Coins() && item->gift().cost > 0) return item;
    // Callers must check for null before they press the gift.
    return nullptr;
  }
  std::shared_ptr<Vorl::Profile> SeatedBot() const {
    // Entries of the players list can be null, and the player's own seat is in it too, so both are
    // skipped.
    for (const auto& p : game()->roomState->players)
      if (p && p->profile && p->profile->userId != world.player.userId) return p->profile;
    return nullptr;
  }
  // Opens the shop from the table for one seated bot; each gift sent is recorded in `sentTo`.
  std::shared_ptr<Vorl::Profile> OpenShopForASeatedBot(std::vector<uint64_t>& sentTo) {
    auto bot = SeatedBot();
    // With no bot seated nothing is opened, and the caller's assertion on the returned profile
    // fails.
    if (!bot) return nullptr;
    // The callback holds sentTo by reference, so the caller's vector has to outlive every send
    // made from this opening.
    Ui()->ShowGiftAndCollectionsShop(bot, IconOf(bot->userId), "fromRoom", true,
                                     [&sentTo](uint64_t id, const std::vector<Vorl::GiftPack>&) { sentTo.push_back(id); }, nullptr);
    Step(5);
    return bot;
  }
  // Gives the icon on the user's seat, which the shop receives as the place a gift flies to. Null
  // when there is no room screen or the user has no slot on it.
  Vorl::Widgets::PlayerIcon* IconOf(uint64_t userId) const {
    auto* view = engine::Scene::FindFirstOfType<Vorl::Room::RoomScreenView>(true);
    Vorl::Room::PlayerSlot* slot = view ? view->FindPlayerSlot(userId) : nullptr;
    return slot ? slot->playerIcon() : nullptr;
  }
  // A press buys at once, or through the buy-N menu when the configuration opens it on a tap.
  void Buy(Vorl::GiftItemView* item) {
    item->Press();
    if (auto* menu = ShopView()->buyNGiftsMenu(); menu && menu->isShown()) {
      // An assertion that fails here leaves only this helper, and the calling test goes on to its
      // own checks. The first amount has to be 1, or the callers' sums, which count one gift per
      // receiver, would not hold.
      ASSERT_EQ(menu->shownAmounts().front(), 1u);
      menu->OnNGiftsPressed(1);
      EXPECT_FALSE(menu->isShown());
    }
  }
  // Counts only flights still waiting in the queue. One that has already started is no longer
  // guaranteed to be here, so the caller also looks for a live GiftAnimator.
  size_t FlightsQueued() const {
    auto* animator = ShopView()->sceneObject()->FindComponent<Vorl::Widgets::SimpleGiftAnimator>();
    return animator ? animator->giftsQueue().size() : 0;
  }

  sandbox::GiftWorld gifts;
};

TEST_F(GiftShopEndToEndTest, AGiftToOnePlayerAndToTheTableFliesAndCostsOnce) {
  EnterTable();
  ASSERT_NE(ShopView(), nullptr) << "the app made its shop panel";
  const uint64_t start = Coins();
  // Both balances must start equal, otherwise the later comparisons with the server's figure would
  // prove nothing.
  ASSERT_EQ(static_cast<long long>(start), sandbox::Answer::StatusMoney());

  // One player: the shop opens for the seat, a press sends once and the gift flies to the seat.
  std::vector<uint64_t> sentTo;
  const std::shared_ptr<Vorl::Profile> bot = OpenShopForASeatedBot(sentTo);
  ASSERT_TRUE(bot && Shop()->IsVisible());
  Vorl::GiftItemView* gift = AffordableGift(1);
  ASSERT_NE(gift, nullptr);
  const uint32_t cost = gift->gift().cost;
  Buy(gift);
  // No step has run since the press, so this sees the client's own booking and not the server's
  // answer.
  EXPECT_EQ(Coins(), start - cost) << "the price is taken at once";
  EXPECT_EQ(sentTo, std::vector<uint64_t>{bot->userId});
  EXPECT_GE(FlightsQueued() + (Vorl::Widgets::GiftAnimator::hasInstance() ? 1 : 0), 1u) << "a flight to the seat";
  // An accepted send alone is too early, as its answer may still be on the way to the client.
  // Waiting for no pending requests as well means the answer has gone out before the balance is
  // read again.
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300));
  // The extra steps let the client take in the answer, so a second charge made on its arrival
  // would show in the next check.
  Step(30);
  EXPECT_EQ(Coins(), start - cost) << "the server's balance agrees: charged once";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(start - cost));
  EXPECT_EQ(gifts.accepted[0]["receivers"][0]["receiverId"], bot->userId);
  Shop()->Hide();
  Step(30);
  EXPECT_FALSE(Shop()->IsVisible());

  // The table: the chat's gift button opens the shop for everybody seated.
  Chat()->sceneObject()->FindChild("_giftButton")->FindComponent<engine::Button>()->Click();
  Step(5);
  ASSERT_TRUE(Shop()->IsVisible());
  const size_t players = Shop()->profilesTargets().size();
  ASSERT_GE(players, 2u);
  // Read afresh, because the first purchase has already lowered the balance.
  const uint64_t before = Coins();
  Vorl::GiftItemView* many = AffordableGift(players);
  ASSERT_NE(many, nullptr);
  Buy(many);
  // One gift for each receiver: at a price of 20 and 3 players the balance drops by 60.
  EXPECT_EQ(Coins(), before - many->gift().cost * players);
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 2 && server.PendingCount() == 0; }, 300));
  EXPECT_EQ(gifts.accepted[1]["receivers"].size(), players);
  Step(30);
  EXPECT_EQ(Coins(), before - many->gift().cost * players);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(Coins()));
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(gifts.refusals.empty()) << gifts.refusals.front();
}

// The shop's first opening makes rows only for the gift pages in sight; a page turned to makes its
// rows as it comes into sight, and a press there sends that page's gift.
TEST_F(GiftShopEndToEndTest, AFirstOpeningMakesRowsOnlyForThePagesInSight) {
  EnterTable();
  std::vector<uint64_t> sentTo;
  const std::shared_ptr<Vorl::Profile> bot = OpenShopForASeatedBot(sentTo);
  ASSERT_TRUE(bot && Shop()->IsVisible());
  Vorl::GiftsGroupsWidget* groups = ShopView()->giftGroupScroll();
  ASSERT_TRUE(groups);
  const std::vector<Vorl::GiftsScrollList*>& pages = groups->shownLists();
  // With three pages or more the last one is neither the first page nor its neighbour, which is
  // what lets the test expect it to be out of sight.
  ASSERT_GE(pages.size(), 3u) << "the sandbox's gifts fill several pages";
  // The rows a page's list lays out, and the ones it keeps for its showing.
  auto rowsOf = [](Vorl::GiftsScrollList* page) {
    // A page whose scroller or list does not exist yet counts as 0 rows, so the check of the
    // hidden page holds in either state.
    Vorl::Widgets::VerticalScrollerOsaAdapter* scroller = page->verticalScroller();
    return scroller && scroller->list() ? scroller->list()->itemCount() : 0;
  };
  // Rows handed to the scroller but not yet laid out. Together with rowsOf this tells a page that
  // is waiting from a page that has no gifts at all.
  auto keptOf = [](Vorl::GiftsScrollList* page) { return page->verticalScroller() ? page->verticalScroller()->buffered() : 0u; };
  EXPECT_GT(rowsOf(pages[0]), 0) << "the page in sight shows its rows";
  EXPECT_GT(pages[0]->verticalScroller()->list()->createdItemViews(), 0);
  const size_t last = pages.size() - 1;
  EXPECT_FALSE(pages[last]->sceneObject()->isActive());
  EXPECT_EQ(rowsOf(pages[last]), 0) << "a page out of sight laid out rows nobody sees";
  EXPECT_GT(keptOf(pages[last]), 0u) << "a page out of sight keeps its rows for its showing";

  groups->SetCurrentPage(static_cast<int>(last));
  Step(5);
  EXPECT_TRUE(pages[last]->sceneObject()->isActiveInTree());
  EXPECT_GT(rowsOf(pages[last]), 0) << "the page turned to shows its rows";
  EXPECT_GT(pages[last]->verticalScroller()->list()->createdItemViews(), 0);
  // Taken from the page itself and not through AffordableGift, so the press is certain to land on
  // a gift of the page turned to.
  std::vector<Vorl::GiftItemView*> items = pages[last]->visibleItems();
  auto affordable = std::find_if(items.begin(), items.end(), [&](Vorl::GiftItemView* item) {
    return item->gift().cost > 0 && item->gift().cost <= Coins();
  });
  // Guards the dereferences below, which would be undefined on the end iterator.
  ASSERT_NE(affordable, items.end());
  const uint64_t before = Coins();
  const uint32_t cost = (*affordable)->gift().cost;
  Buy(*affordable);
  EXPECT_EQ(Coins(), before - cost);
  EXPECT_EQ(sentTo, std::vector<uint64_t>{bot->userId});
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300));
  EXPECT_TRUE(gifts.refusals.empty()) << gifts.refusals.front();
}

// A double tap on the buy-N menu's slot: the first tap buys and starts the menu's fade, and the
// fading menu takes no input, so the second tap sends nothing.
TEST_F(GiftShopEndToEndTest, ADoubleTapOnTheBuyNMenuSendsOneGift) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  Ui()->ShowGiftAndCollectionsShop(bot, IconOf(bot->userId), "fromRoom", true, nullptr, nullptr);
  Step(30);
  ASSERT_TRUE(Shop()->IsVisible());
  // Asks for enough coins for two gifts, so that a second purchase could not fail merely for want
  // of money and hide a double send.
  Vorl::GiftItemView* gift = AffordableGift(2);
  ASSERT_NE(gift, nullptr);
  // Calls the long press directly, which brings up the menu whether or not the configuration also
  // opens it on a tap.
  gift->OnLongPressed();
  Vorl::BuyNGiftsMenu* menu = ShopView()->buyNGiftsMenu();
  ASSERT_TRUE(menu && menu->isShown());
  // The tap below goes by screen position, so the menu gets time to settle before its button is
  // measured.
  Step(30);
  engine::SceneObject* slot = nullptr;
  for (engine::SceneObject* child : engine::TemplateParts(menu->sceneObject()).FindObject("_slots")->children())
    if (auto* s = child->FindComponent<Vorl::NGiftsSlot>(); s && child->isActive() && s->giftsAmount() == 1) slot = child;
  ASSERT_TRUE(slot) << "the menu offers a single gift";
  auto* button = engine::TemplateParts(slot).Find<engine::Button>("_buyButton");
  ASSERT_TRUE(button);
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre: (100, 40)
  // and (180, 80) give (140, 60).
  const auto corners = engine::RectTransform::Of(button->sceneObject())->worldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const int sent = server.RequestCount("api/gift/send");
  engine::Ui::TapAt(at);
  // A short gap, so that the second tap falls while the menu is still fading and not after it has
  // gone.
  Step(6);
  engine::Ui::TapAt(at);
  // Waits for more than the earlier count and not for exactly one more, so a double send still
  // ends the wait and is then caught by the exact comparison below.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/gift/send") > sent && server.PendingCount() == 0; }, 300));
  // Gives a late second request time to go out before the count is taken.
  Step(60);
  EXPECT_EQ(server.RequestCount("api/gift/send"), sent + 1) << "tapped twice, sent once";
  EXPECT_EQ(gifts.accepted.size(), 1u);
}

// The buy-N menu's slots read "1 gift" and "5 gifts": the count picks the plural form.
TEST_F(GiftShopEndToEndTest, TheBuyNMenuNamesOneGiftInTheSingular) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  Ui()->ShowGiftAndCollectionsShop(bot, IconOf(bot->userId), "fromRoom", true, nullptr, nullptr);
  Step(30);
  ASSERT_TRUE(Shop()->IsVisible());
  Vorl::GiftItemView* gift = AffordableGift(2);
  ASSERT_NE(gift, nullptr);
  gift->OnLongPressed();
  Vorl::BuyNGiftsMenu* menu = ShopView()->buyNGiftsMenu();
  ASSERT_TRUE(menu && menu->isShown());
  Step(30);
  // Counts the captions really compared. Without it a menu with no active slots would pass, since
  // the loop would check nothing.
  int checked = 0;
  for (engine::SceneObject* child : engine::TemplateParts(menu->sceneObject()).FindObject("_slots")->children()) {
    auto* slot = child->FindComponent<Vorl::NGiftsSlot>();
    // Children without a slot component and inactive slots are not on offer, so their captions are
    // not read.
    if (!slot || !child->isActive()) continue;
    auto* caption = engine::TemplateParts(child).Find<engine::Text>("_buyButtonTxt");
    ASSERT_TRUE(caption);
    const uint32_t n = slot->giftsAmount();
    // The expected caption is built from the slot's own amount: 1 gives "1 gift" and 5 gives "5
    // gifts".
    EXPECT_EQ(caption->text(), std::to_string(n) + (n == 1 ? " gift" : " gifts"));
    ++checked;
  }
  EXPECT_GE(checked, 2) << "the menu offers one gift and more";
}

// Tries one VIP gift under two configurations and then an ordinary gift. With the subscription
// module on, a press must end in the feature wall; with it disabled, in the VIP-sale dialog; in
// both cases the balance stays put. The closing purchase from another group shows that the refusal
// holds for the VIP gifts only.
TEST_F(GiftShopEndToEndTest, AVipGiftWithoutVipOpensTheVipOfferAndBuysNothing) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  Ui()->ShowGiftAndCollectionsShop(bot, IconOf(bot->userId), "fromRoom", true, nullptr, nullptr);
  Step(5);
  const auto& keys = ShopView()->groupKeys();
  // This iterator points into the view's own key list and is used again near the end to choose
  // another group, so the list has to stay unchanged until then.
  const auto vip = std::find(keys.begin(), keys.end(), "special_premium");
  ASSERT_NE(vip, keys.end());
  // The group's index is the key's distance from the start, so the third key selects group 2.
  ShopView()->SelectGroup(static_cast<int>(vip - keys.begin()));
  Step(2);  // the page's rows are laid out once it shows
  const uint64_t start = Coins();
  // The gift is one the player could pay for, so a lack of coins cannot be the reason that nothing
  // is bought.
  Vorl::GiftItemView* gift = AffordableGift(1);
  ASSERT_NE(gift, nullptr);
  const size_t dialogs = uiManager->visibleDialogs().size();
  gift->Press();
  // The long press is the other way to buy, so it is tried as well. The handler is optional and is
  // called only when set.
  if (gift->onLongPressed) gift->onLongPressed(gift);
  Step(60);
  EXPECT_EQ(Coins(), start) << "nothing is bought without VIP";
  // No gift has been sent in this test before, so the total itself must be 0.
  EXPECT_EQ(server.RequestCount("api/gift/send"), 0);
  EXPECT_FALSE(ShopView()->buyNGiftsMenu() && ShopView()->buyNGiftsMenu()->isShown()) << "no buy-N menu either";
  (void)dialogs;
  // With the VIP subscription the feature wall tells the VIP gifts are for VIP players; closed.
  const auto* wall = Vorl::UI::UiTypes::FindByName("VipSubscriptionFeatureWallDialog");
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(wall); }, 300)) << "no feature wall";
  for (auto* shown : uiManager->visibleDialogs())
    if (shown->view() && wall->IsExactTypeOf(shown)) shown->view()->HideClick();
  // The wall has to be gone before the next press, so that the dialog awaited afterwards comes
  // from that press.
  ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible(wall); }, 300));

  // Without the VIP subscription the VIP-sale dialog offers VIP instead.
  Vorl::Config::ModulesConfig::instance().DisableModules({"vip_subscription"});
  gift->Press();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(Vorl::UI::UiTypes::FindByName("VipSalePointGiftDialog")); }, 300)) << "no VIP-sale dialog";
  EXPECT_EQ(Coins(), start);
  // The other groups' gifts are still bought as before.
  ShopView()->SelectGroup(vip == keys.begin() ? 1 : 0);
  // The group just selected is index 0, or 1 when the VIP group itself comes first. Its rows need
  // these steps before a gift can be picked from them.
  Step(2);
  Vorl::GiftItemView* plain = AffordableGift(1);
  ASSERT_NE(plain, nullptr);
  Step(60);
  Buy(plain);
  EXPECT_EQ(Coins(), start - plain->gift().cost);
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300));
}

TEST_F(GiftShopEndToEndTest, ASendTheServerRefusesGivesTheCoinsBackAndSaysSo) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  const uint64_t start = Coins();
  // Filled by the last callback given to the shop, which is called for a failed send. It is
  // captured by reference and has to outlive the send.
  std::vector<uint64_t> failed;
  Ui()->ShowGiftAndCollectionsShop(bot, IconOf(bot->userId), "fromRoom", true, nullptr,
                                   [&](uint64_t id, const std::vector<Vorl::GiftPack>&) { failed.push_back(id); });
  Step(5);
  Vorl::GiftItemView* gift = AffordableGift(1);
  ASSERT_NE(gift, nullptr);
  // The server holds fewer coins than the client believes.
  sandbox::Answer::SetStatusMoney(0);
  // Counted before the purchase, so that toasts from entering the table do not disturb the
  // comparison.
  const size_t toasts = game()->inGameNotificationController->moderationToasts.size();
  Buy(gift);
  // Shows that the price really was taken first. Without this check the later "came back"
  // comparison would also pass if nothing had ever been charged.
  EXPECT_LT(Coins(), start);
  // The failure callback is the signal to wait for, since a refused send never enters the accepted
  // list.
  ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }, 300)) << "the opener hears of the failure";
  EXPECT_EQ(Coins(), start) << "the price came back";
  EXPECT_EQ(failed, std::vector<uint64_t>{bot->userId});
  ASSERT_EQ(game()->inGameNotificationController->moderationToasts.size(), toasts + 1);
  EXPECT_EQ(game()->inGameNotificationController->moderationToasts.back(), "Can not send gift");
  EXPECT_EQ(gifts.refusals.size(), 1u);
  EXPECT_TRUE(gifts.accepted.empty());
}

// Opens the shop in its three short forms one after another, in one session, with the same three
// gifts. Each opening must send exactly one gift, so the accepted list grows by one per case and
// ends as long as the table of cases.
TEST_F(GiftShopEndToEndTest, AFreeShopSendsOneFreeGiftPerOpeningAndANoviceOneAsAnAnswer) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  std::vector<uint32_t> free;
  // Picks gifts that normally have a price, so a charge made by mistake would change the balance.
  for (const auto& [id, cost] : gifts.costById)
    if (free.size() < 3 && cost > 0) free.push_back(id);
  ASSERT_EQ(free.size(), 3u);
  // Tells the server side which ids may be sent free of charge.
  gifts.newbieFree = {free.begin(), free.end()};
  const uint64_t start = Coins();

  const struct {
    Vorl::CustomShortShop type;
    const char* title;
    // Whether the server should see the send marked as an answer to a free gift, which is expected
    // for the novice form only.
    bool answer;
  } cases[] = {{Vorl::CustomShortShop::Free, "Choose a free gift", false},
               {Vorl::CustomShortShop::Novice, "Choose a free gift", true},
               {Vorl::CustomShortShop::CongratsLeague, "Congratulate the player on winning the league!", false}};
  size_t sent = 0;
  for (const auto& c : cases) {
    Shop()->ShowCustomShortShop(bot, IconOf(bot->userId), free, "fromRoom", c.type, true, nullptr, nullptr);
    Step(5);
    ASSERT_TRUE(Shop()->IsVisible());
    Vorl::FreeGiftPanel* panel = ShopView()->freeGiftPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title()->text(), c.title);
    EXPECT_EQ(panel->additionalInfoPanel()->isActive(), c.type == Vorl::CustomShortShop::CongratsLeague);
    const auto items = panel->shownItems();
    // The indexing below relies on exactly three items.
    ASSERT_EQ(items.size(), 3u) << "every named gift, each item once";
    for (auto* item : items) EXPECT_EQ(item->costCaption()->text(), "Free");
    // Two quick taps on two items: the first goes, the rest are disabled behind it.
    items[1]->button()->Click();
    // No step runs between the two clicks, so the first one must disable the other items at once
    // and not on a later frame.
    items[2]->button()->Click();
    for (auto* item : items) EXPECT_FALSE(item->button()->interactable());
    ++sent;
    ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == sent && server.PendingCount() == 0; }, 300))
        << gifts.refusals.size();
    Step(30);
    // This refers into the latest accepted send, so it must not be used once another send is
    // recorded.
    const auto& pack = gifts.accepted.back()["receivers"][0]["gifts"][0];
    // The second item carries the second id, so the panel keeps the order in which the ids were
    // given.
    EXPECT_EQ(pack["giftId"], free[1]);
    EXPECT_EQ(pack["count"], 1);
    EXPECT_EQ(pack.value("isNoviceFreeGift", false), true);
    // A missing field reads as false here, so the cases that expect no answer pass whether the
    // flag is absent or sent as false.
    EXPECT_EQ(gifts.accepted.back().value("isFreeGiftAnswer", false), c.answer);
    EXPECT_EQ(Coins(), start) << "a free gift costs nothing";
    Shop()->Hide();
    Step(30);
  }
  EXPECT_EQ(gifts.accepted.size(), std::size(cases));
}

TEST_F(GiftShopEndToEndTest, TheRoomWideShopSendsToThePageShownAndFollowsPlayersWhoLeave) {
  EnterTable();
  Chat()->sceneObject()->FindChild("_giftButton")->FindComponent<engine::Button>()->Click();
  Step(10);
  ASSERT_TRUE(Shop()->IsVisible());
  Vorl::MultipleGiftsPanel* panel = ShopView()->multipleGiftsPanel();
  ASSERT_NE(panel, nullptr);
  // The expected page sizes are counted from the room's own state, so the test does not depend on
  // how the sandbox mixes its players.
  size_t women = 0, men = 0, seated = 0;
  for (const auto& p : game()->roomState->players)
    if (p && p->profile && p->profile->userId != world.player.userId) {
      ++seated;
      // The comparison adds 1 or 0. A player of neither gender counts only in seated, which is why
      // the men's page is not taken to be seated minus women.
      women += p->profile->gender == Vorl::Gender::Female;
      men += p->profile->gender == Vorl::Gender::Male;
    }
  ASSERT_GE(seated, 2u);
  // Page 0 holds everybody but the player, page 1 the men and page 2 the women.
  EXPECT_EQ(panel->cards(0).size(), seated);
  EXPECT_EQ(panel->cards(1).size(), men);
  EXPECT_EQ(panel->cards(2).size(), women);
  ASSERT_GT(women, 0u);
  EXPECT_EQ(Shop()->profilesTargets().size(), seated);

  // The women's page: the gift goes to the women only and flies to their cards.
  panel->UpdateGenderList(2);
  Step(5);
  // Changing the page changes the receivers too: with 5 seated and 2 of them women, the targets go
  // from 5 to 2.
  ASSERT_EQ(Shop()->profilesTargets().size(), women);
  for (const auto& t : Shop()->profilesTargets()) {
    EXPECT_EQ(t.profile->gender, Vorl::Gender::Female);
    EXPECT_NE(t.giftRectTransform, nullptr) << "each receiver's card is where the gift flies";
  }
  // The price has to cover every woman on the page, since each is sent a gift.
  Vorl::GiftItemView* gift = AffordableGift(women);
  ASSERT_NE(gift, nullptr);
  Buy(gift);
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300));
  EXPECT_EQ(gifts.accepted[0]["receivers"].size(), women);

  // A player who leaves goes from every page and from the receivers.
  panel->UpdateGenderList(0);
  Step(5);
  // The id is copied out before the bot leaves, because the card it is read from is removed with
  // the player.
  const uint64_t leaving = panel->cards(0).front()->player->profile->userId;
  table->BotLeaves(leaving);
  ASSERT_TRUE(StepUntil([&] { return panel->cards(0).size() == seated - 1; }, 300));
  // The leaver was on the page of all players and perhaps on a gender page as well, so all three
  // pages are searched.
  for (int page = 0; page < 3; ++page)
    for (auto* card : panel->cards(page)) EXPECT_NE(card->player->profile->userId, leaving);
  EXPECT_EQ(Shop()->profilesTargets().size(), seated - 1);
  Shop()->Hide();
  Step(30);
  EXPECT_TRUE(panel->cards(0).empty()) << "the cards go back to the pool with the shop";
}

TEST_F(GiftShopEndToEndTest, AHatFliesIntoTheSeatsHatPlace) {
  EnterTable();
  auto bot = SeatedBot();
  ASSERT_TRUE(bot);
  Vorl::Widgets::PlayerIcon* icon = IconOf(bot->userId);
  // The hat place is what the flight's target is compared with later, so a seat without one ends
  // the test here.
  ASSERT_TRUE(icon && icon->hatRoot());
  Ui()->ShowGiftAndCollectionsShop(bot, icon, "fromRoom", true, nullptr, nullptr);
  Step(5);
  auto* animator = ShopView()->sceneObject()->FindComponent<Vorl::Widgets::SimpleGiftAnimator>();
  ASSERT_NE(animator, nullptr);
  Vorl::GiftItemView* hat = nullptr;
  // Walks the groups until one has an affordable hat, since hats need not be in the first group.
  // Within a group the last match is the one kept.
  for (size_t group = 0; !hat && group < ShopView()->groupNames().size(); ++group) {
    ShopView()->SelectGroup(static_cast<int>(group));
    // A group's rows are laid out only after it shows, so its items are read after these steps.
    Step(2);
    for (Vorl::GiftItemView* item : ShopView()->giftItems())
      if (item->sceneObject()->isActive() && item->gift().isHat() && item->gift().cost <= Coins()) hat = item;
  }
  ASSERT_NE(hat, nullptr) << "the catalogue sells hats";
  const uint64_t start = Coins();
  Buy(hat);
  // Looked at straight after the purchase with no step between, while the flight is still queued.
  // The size check also guards the indexing on the next line.
  ASSERT_EQ(animator->hatsQueue().size(), 1u) << "a hat flies as a hat";
  EXPECT_EQ(animator->hatsQueue()[0].targetPlace, icon->hatRoot()) << "into the seat's hat place";
  // The hat must not be queued a second time as an ordinary gift.
  EXPECT_TRUE(animator->giftsQueue().empty());
  EXPECT_FALSE(ShopView()->HasHatHandOver(icon)) << "the hand-over ends with the purchase call";
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300));

  EXPECT_EQ(Coins(), start - hat->gift().cost);
}

}  // namespace
}  // namespace startup_test
