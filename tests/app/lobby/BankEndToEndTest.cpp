// The bank as a new player finds it: a tap on the lobby's coins opens the bank with the store's
// prices, a pack is bought through the store stand-in (or, in the payment-page editions, on the
// sandbox's payment page), the sandbox verifies the receipt and credits the coins, and the balance
// in the bank and the lobby shows the server's new amount.
#include <algorithm>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "dialogs/shop/BankDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/RectTransform.h"
#include "shop/payments/bank/AlbumBankPack.h"
#include "progress/inventory/AlbumScreen.h"
#include "sandbox/InventoryRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentPrivacy.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/PaymentUdp.h"
#include "platform/PlatformStore.h"
#include "platform/UrlOpener.h"
#include "engine/net/WebRequest.h"
#include "ui/framework/WebPage.h"
#include "shop/payments/StoreTestSupport.h"
#include "net/records/Profile.h"
#include "sandbox/OffersRoutes.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "ui/framework/UiTypes.h"
#include "ui/lobby/LobbyScreenView.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::BankDialog;
using Vorl::FeatureDialogs::BankDialogView;

// Runs the whole app against an in-process sandbox server and a scripted store, and compares what
// the player sees with what the server counted. A test first prepares options and catalog, then
// starts the app, waits for the lobby and the initialized payments, and opens the bank by its
// coins button. Presses only begin work that later frames finish, so results are awaited with
// StepUntil, whose second argument bounds the wait. The sandbox routes and the tests share
// `payments`: its `credits` counts the server's credits, while the labels and `playerStats` give
// the app's side.
class BankEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    catalog = SellTheOptionsCoinPacks();
    // Taken before a test appends other products to `catalog`, such as the value offer or the
    // season pass, so it stays the number of coin packs and not the size of the store's catalog.
    packCount = catalog.size();
  }
  // Finds the dialog in the manager's cache and hides it from the caller unless it is visible, so
  // a null result means closed even if the dialog object is still cached. Tests wait on this to
  // see the bank open or go, and must not dereference it before that wait has succeeded.
  BankDialog* Bank() const {
    auto* bank = dynamic_cast<BankDialog*>(uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
    return bank && bank->isVisible() ? bank : nullptr;
  }
  // Drops everything but digits, so a grouped amount such as "1 000" compares equal to "1000". A
  // null label gives an empty string, which must not reach std::stoll. It suits whole coin amounts
  // only: a price like "0.99" would become "099".
  static std::string Digits(const engine::Text* text) {
    std::string shown = text ? text->text() : std::string();
    std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
    return shown;
  }

  // An index past the catalog gives an empty string instead of reading out of range. The index
  // matches a coin pack's place because other products are only appended after the coin packs.
  std::string CoinSkuOf(size_t i) const { return i < catalog.size() ? catalog[i].id : std::string(); }
  // Reaches the state the bank needs: the lobby shown with no loading cover, then the payments
  // initialized. It returns void because the ASSERT macros require that, and a failed one returns
  // from this helper alone.
  void StartInLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  }
  // Needs the lobby on screen, since it takes the button from the lobby's scene object. It returns
  // null when the bank is not visible within 300 steps or its view has another type, so callers
  // assert the pointer before using it.
  BankDialogView* OpenFromLobby() {
    engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
    if (!StepUntil([&] { return Bank() != nullptr; }, 300)) return nullptr;
    return dynamic_cast<BankDialogView*>(Bank()->view());
  }

  size_t packCount = 0;
  std::vector<platform::PlatformStore::CatalogProduct> catalog;
};

TEST_F(BankEndToEndTest, TheLobbysCoinsOpenTheBankWhereAPackIsBoughtAndTheServersCoinsShow) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600))
      << "start-up set the store up with the options' products";
  EXPECT_EQ(Digits(Lobby()->coinsText()), "1000");

  auto* coins = engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton");
  ASSERT_TRUE(coins);
  coins->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300)) << "the bank opened";
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view);
  ASSERT_FALSE(view->cells().empty());
  EXPECT_EQ(view->cells().size(), packCount) << "every coin pack of the options is registered with the store and shown";
  Vorl::Payments::BankPack* first = view->cells().front().get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->data().pack.sku, "coins_0");
  auto* price = engine::TemplateParts(first->sceneObject()).Find<engine::Text>("_priceText");
  ASSERT_TRUE(price);
  EXPECT_EQ(price->text(), "0.99 €") << "the store's price in its currency";

  first->buyButton()->Click();
  // No frame is stepped between the click and this check, so the button has to be disabled inside
  // the click handler itself. Disabling it a frame later would leave room for a second purchase.
  EXPECT_FALSE(first->buyButton()->interactable()) << "no second press while the purchase runs";
  auto* status = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_statusText");
  ASSERT_TRUE(status);
  // Any outcome fills the status line, a failure too, so this wait only says that the purchase
  // ended. Comparing with the text of a default ProgressState, one with no error set, is what
  // proves that it succeeded.
  ASSERT_TRUE(StepUntil([&] { return !status->text().empty(); }, 900));
  EXPECT_EQ(status->text(), BankDialog::OutcomeText(Merovint::Utils::ProgressState()));
  EXPECT_EQ(payments->credits, 1);
  auto* bankCoins = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_valueText");
  ASSERT_TRUE(bankCoins);
  // The bought pack is worth 100 coins: 1000 at the start plus 100 gives 1100. Both counters are
  // awaited because they may take further frames to reach the amount after the status text
  // appears.
  EXPECT_TRUE(StepUntil([&] { return Digits(bankCoins) == "1100"; }, 300)) << Digits(bankCoins);
  EXPECT_TRUE(StepUntil([&] { return Digits(Lobby()->coinsText()) == "1100"; }, 300)) << Digits(Lobby()->coinsText());
  EXPECT_TRUE(first->buyButton()->interactable());
}

// A deferred payment the store confirms while the player buys another pack is the store's word on
// that payment only: it is credited by itself, and the pack being bought ends on its own outcome.
TEST_F(BankEndToEndTest, AStoreDeliveryEndsOnlyThePurchaseItBelongsTo) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300));
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && view->cells().size() >= 2);
  auto* status = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_statusText");
  ASSERT_TRUE(status);
  // Outcomes are used up in order, one for each purchase: the first press is deferred, the second
  // is cancelled. The two differ so that a mix-up between the purchases shows in the status text.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Deferred, platform::PlatformStore::Outcome::Cancel};
  view->cells()[0]->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return status->text() == Vorl::Payments::PaymentStore::kDeferredText; }, 600)) << status->text();
  ASSERT_TRUE(StepUntil([&] { return view->cells()[1]->buyButton()->interactable(); }, 300));
  // The store confirms the deferred payment while the second purchase waits for the player.
  platform::PlatformStore::CompleteDeferredPurchases();
  // No frame passes between the store's confirmation and this press, so whatever the delivery sets
  // off in later frames runs alongside the second purchase.
  view->cells()[1]->buyButton()->Click();
  // If the delivery ended the running purchase, the status would tell the deferred payment's
  // outcome here instead of the cancellation.
  EXPECT_TRUE(StepUntil([&] { return status->text() == "The purchase was cancelled."; }, 900)) << status->text();
  // The second purchase was cancelled, so the single credit can only come from the deferred one.
  EXPECT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the confirmed payment is credited";
}

// A payment still on its way is never told as one that did not go through.
TEST(BankOutcome, APaymentStillOnItsWayIsNotToldAsFailed) {
  for (const char* onItsWay : {Vorl::Payments::PaymentStore::kDeferredText, Vorl::Payments::PaymentPrivacy::kConfirmingText,
                               Vorl::Payments::PaymentUdp::kRepeatedText, Vorl::Payments::PaymentStore::kLoggedOutText}) {
    Merovint::Utils::ProgressState state;
    // These notices travel as errors of a ProgressState although nothing has failed, so
    // OutcomeText has to pass them through word for word. A new state for each text keeps one case
    // from affecting the next.
    state.SetError(onItsWay);
    EXPECT_EQ(BankDialog::OutcomeText(state), onItsWay);
  }
}

// The album offers the coin pack its progress names: the pack's album stickers show; a cancelled
// purchase credits nothing and gives the button back; a bought one credits the server's coins and
// mirrors the sale bonus's products once, after the server verified the receipt.
TEST_F(BankEndToEndTest, TheAlbumsPackIsBoughtThroughTheStoreAndOnlyItsVerifiedPurchaseCredits) {
  sandbox::InventoryWorld inventory = sandbox::InventoryWorld::Default();
  inventory.ownUserId = world.player.userId;
  // The progress names the pack by sku, and the sale bonus below is put on the options' pack at
  // index 2. Both must mean the same pack, or the album would show a pack without the bonus.
  inventory.progress["offer_pack"] = "coins_2";
  sandbox::InstallInventoryRoutes(server, socket, inventory);
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["albums"] = inventory.albums;
  // Two products with different roles in the checks: the 5 of product 1004 is the sticker count
  // shown on the pack, and product 3 makes the pack announce a further reward.
  options["products"]["coins"]["packs"][2]["sale_bonus"] = {{"products", {{{"productId", 1004}, {"count", 5}}, {{"productId", 3}, {"count", 1}}}},
                                                            {"percent", 0}};
  sandbox::SetOptionsSnapshot(server, options);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  auto* albums = engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_albumsButton");
  ASSERT_TRUE(albums);
  ASSERT_TRUE(StepUntil([&] { return albums->sceneObject()->isActiveInTree() && albums->interactable(); }, 600));
  albums->Click();
  // Asks for the current screen at each call instead of keeping a pointer, because the screen
  // changes while the test waits. It gives null while there is no screen or another kind of screen
  // is up.
  auto album = [&]() -> Vorl::AlbumScreenView* {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::AlbumScreenView*>(screen->view()) : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && album(); }, 600));
  auto* pack = dynamic_cast<Vorl::AlbumBankPack*>(album()->bankPack());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(StepUntil([&] { return pack->sceneObject()->isActiveInTree(); }, 300)) << "the album shows its pack";
  EXPECT_EQ(pack->data().pack.sku, "coins_2");
  EXPECT_EQ(pack->priceText(), "2.99 €");
  // Only the bonus's stickers are counted: 5 of product 1004. Adding the one piece of product 3
  // would show 6.
  EXPECT_EQ(pack->stickerCount()->text(), "5");
  EXPECT_TRUE(pack->moreRewardShown()) << "the bonus gives more than stickers";
  std::vector<Vorl::ProductType> mirrored;
  // Added after start-up, so products set while the app loads are not recorded. The types are kept
  // in order of arrival, which the comparison with 1004 and then 3 relies on.
  playerStats->onProductChanged.Add([&](Vorl::ProductType type, uint64_t) { mirrored.push_back(type); });

  // Only one outcome is scripted, so the cancellation applies to the first purchase and the
  // presses further down get the store's ordinary, successful outcome.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  pack->buyButton()->Click();
  EXPECT_FALSE(pack->buyButton()->interactable()) << "no second press while the purchase runs";
  ASSERT_TRUE(StepUntil([&] { return pack->buyButton()->interactable(); }, 900)) << "a cancelled purchase gives the button back";
  // The button coming back does not rule out a late credit, so 30 more steps give one time to
  // arrive before the zero is checked.
  engine::Engine::Step(30);
  EXPECT_EQ(payments->credits, 0);
  EXPECT_TRUE(mirrored.empty()) << "nothing is mirrored before a verified purchase";
  EXPECT_EQ(playerStats->money().value(), 1000u);

  // Two presses with no frame between them: the first disables the button, so the second must
  // start nothing. A second purchase would raise the credits to 2 in the check after the extra 60
  // steps.
  pack->buyButton()->Click();
  pack->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the sandbox verified the receipt";
  // 1000 coins plus the 300 of coins_2 make 1300. Adding the pack locally on top of the server's
  // balance would give 1600, which the same check after the extra steps would catch.
  EXPECT_TRUE(StepUntil([&] { return playerStats->money().value() == 1300u; }, 300)) << "the server's balance: " << playerStats->money().value();
  ASSERT_TRUE(StepUntil([&] { return mirrored.size() == 2; }, 300));
  EXPECT_EQ(mirrored, (std::vector<Vorl::ProductType>{static_cast<Vorl::ProductType>(1004), static_cast<Vorl::ProductType>(3)}));
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1) << "one purchase a press";
  EXPECT_EQ(mirrored.size(), 2u) << "the bonus is mirrored once";
  EXPECT_EQ(playerStats->money().value(), 1300u) << "the pack's coins are never added on top of the server's balance";
}

// The world's running offers in the options: the bank's widget kind is the single value offer.
TEST_F(BankEndToEndTest, TheValueOfferWidgetSellsItsPackAboveTheCoinPacks) {
  sandbox::OffersWorld offers;
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  sandbox::AddOffersToOptions(snapshot, offers);
  sandbox::SetOptionsSnapshot(server, snapshot);
  // The offer's sku is not among the coin packs, so it has to be made known on both sides: here to
  // the sandbox, which credits by sku, and below to the store, which sells it.
  payments->coinsBySku[sandbox::kValueOfferSku] = sandbox::kValueOfferCoins;
  catalog.push_back({sandbox::kValueOfferSku, 1.99, "Value pack", ""});
  // Hands the extended list to the store; changing `catalog` alone touches only the fixture's own
  // member. It comes before StartApp because start-up registers the products with the store.
  paytest::UseStore(catalog);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized() && game.valueOffersController->isInitializedConfigAndHasOffer(); }, 900));
  // Baselines are read before the purchase so that the later checks measure only what the offer
  // adds, whatever the player's profile holds at the start.
  const uint64_t chances = game.playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance);
  const std::string coinsBefore = Digits(Lobby()->coinsText());

  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300));
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && view->bankWidget());
  auto* single = dynamic_cast<Vorl::Payments::BankWidgetViewSingleOffer*>(view->bankWidget()->GetWidget(Vorl::Config::BankWidgetType::SingleOffer));
  ASSERT_TRUE(single);
  EXPECT_TRUE(view->bankWidget()->sceneObject()->isActive());
  ASSERT_TRUE(single->isShown()) << "the offer shows above the packs";
  ASSERT_EQ(single->items().size(), 1u);
  auto* item = single->items().front();
  EXPECT_EQ(item->priceText()->text(), "1.99 €");

  auto* bankCoins = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_valueText");
  ASSERT_TRUE(bankCoins);
  const int64_t after = std::stoll(coinsBefore) + sandbox::kValueOfferCoins;
  // Every frame from the press until the coins have landed: neither counter shows more than the
  // server's balance (its answer may come before the coins fly).
  int64_t mostShown = 0;
  // Keeps the highest amount either counter has shown. A brief overshoot, such as coins added both
  // by the server's answer and by the flight, would be gone by the end, so a check of the final
  // text alone would miss it. Empty labels are skipped because std::stoll throws on them.
  auto watch = [&] {
    for (const engine::Text* counter : {static_cast<const engine::Text*>(bankCoins), Lobby()->coinsText()})
      if (const std::string digits = Digits(counter); !digits.empty()) mostShown = std::max<int64_t>(mostShown, std::stoll(digits));
  };
  item->buyButton()->Click();
  EXPECT_FALSE(item->buyButton()->interactable()) << "one purchase per press";
  // The condition samples the counters itself, so they are watched during the wait and not only
  // after it.
  ASSERT_TRUE(StepUntil([&] { watch(); return payments->credits == 1; }, 900)) << "the sandbox verified the offer's pack";
  ASSERT_TRUE(StepUntil([&] { watch(); return !single->isShown(); }, 900)) << "the bought offer ends and its widget goes";
  // The coins may still be landing after the widget has gone, so both counters are sampled for 300
  // more frames.
  for (int frame = 0; frame < 300; ++frame) {
    Step(1);
    watch();
  }
  EXPECT_LE(mostShown, after) << "a counter showed more coins than the server's balance";
  // The offer gives three chances; mirroring it twice would add six.
  EXPECT_EQ(game.playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance), chances + 3) << "the chances are mirrored once";
  EXPECT_TRUE(StepUntil([&] { return Digits(Lobby()->coinsText()) == std::to_string(std::stoll(coinsBefore) + sandbox::kValueOfferCoins); }, 300))
      << "the coins are the server's: " << Digits(Lobby()->coinsText());
  EXPECT_FALSE(game.valueOffersController->isInitializedConfigAndHasOffer());
}

// The editions that sell on a payment page: the bank's packs carry the page products' prices, a
// pack opens its page, the player pays there (the test is the browser), and the server's
// "payment.complete" ends the purchase; the coins shown are the server's, and the page paid once
// stays paid once.
TEST_F(BankEndToEndTest, OnThePaymentPageEditionAPackIsPaidOnItsPageAndTheServersCoinsShow) {
  // The page routes get the same `payments` object as the store routes, so a payment made on the
  // page is counted in the same `credits`.
  sandbox::InstallPaymentPageRoutes(server, socket, payments);
  auto snapshot = sandbox::MakeOptionsSnapshot();
  sandbox::SellOnPaymentPage(snapshot, server.baseUrl());
  sandbox::SetOptionsSnapshot(server, snapshot);
  setenv("VORL_PAYMENT_HOSTS", ("127.0.0.1:" + std::to_string(server.port())).c_str(), 1);
  // Environment variables belong to the whole process and a failed ASSERT returns early, so a
  // destructor clears the variable on every way out and later tests do not inherit it.
  struct HostsBack {
    ~HostsBack() { unsetenv("VORL_PAYMENT_HOSTS"); }
  } hostsBack;
  // With the embedded view refused, the page goes to the UrlOpener, whose list of opened addresses
  // the test can read. That list is reset next, so a size of 1 later means exactly this purchase's
  // page.
  Vorl::UI::WebPage::SetEmbeddedViewAllowedForTests(false);
  platform::UrlOpener::ResetForTests();
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600));
  // Proves that the options switched the app to the payment page; otherwise the purchase below
  // could pass through the ordinary store without testing the page.
  ASSERT_TRUE(dynamic_cast<Vorl::Payments::PaymentPrivacy*>(game.mobilePayments->currentPayments())) << "the page sells";
  const std::string coinsBefore = Digits(Lobby()->coinsText());

  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300)) << "the bank opened";
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && !view->cells().empty());
  Vorl::Payments::BankPack* first = view->cells().front().get();
  EXPECT_EQ(first->priceText(), "0.99 €") << "the page product's price";
  first->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return platform::UrlOpener::openedForTests().size() == 1; }, 300)) << "the page opened";
  EXPECT_EQ(platform::UrlOpener::openedForTests().back(), server.baseUrl() + "pay/page?sku=" + first->data().pack.sku);

  // The browser: the page, then its Pay link, twice (a reload of the paid link).
  auto fetch = [&](const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    request->SendWebRequest();
    StepUntil([&] { return request->isDone(); }, 600);
    return request;
  };
  auto page = fetch(platform::UrlOpener::openedForTests().back());
  const std::string html = page->text();
  const auto at = html.find("id=\"pay\" href=\"");
  ASSERT_NE(at, std::string::npos) << html;
  // Moves past the marker to the first character of the link, which runs up to the next quote. The
  // link is relative to the pay folder: for example, href="go?id=7" becomes the server's base
  // address followed by "pay/go?id=7".
  const auto start = at + std::string("id=\"pay\" href=\"").size();
  const std::string payUrl = server.baseUrl() + "pay/" + html.substr(start, html.find('"', start) - start);
  EXPECT_EQ(fetch(payUrl)->responseCode(), 200);
  // The repeated payment is sent before the credits are checked, so a server that accepted it
  // twice would also show as 2 credits below.
  EXPECT_EQ(fetch(payUrl)->responseCode(), 410) << "a settled payment is not paid again";

  auto* status = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_statusText");
  ASSERT_TRUE(status);
  ASSERT_TRUE(StepUntil([&] { return !status->text().empty(); }, 900));
  EXPECT_EQ(status->text(), BankDialog::OutcomeText(Merovint::Utils::ProgressState())) << "bought";
  EXPECT_EQ(payments->credits, 1);
  const std::string expected = std::to_string(std::stoll(coinsBefore) + payments->coinsBySku[first->data().pack.sku]);
  EXPECT_TRUE(StepUntil([&] { return Digits(Lobby()->coinsText()) == expected; }, 600)) << Digits(Lobby()->coinsText());
}

// The bank opened again reuses its cells; a cell whose purchase still waits for the server when
// the bank closes keeps its pack and is not reused, and that purchase is credited once.
TEST_F(BankEndToEndTest, TheBankReusesItsCellsButNeverOneWhosePurchaseStillRuns) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  auto* coins = engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton");
  auto open = [&]() -> BankDialogView* {
    coins->Click();
    if (!StepUntil([&] { return Bank() != nullptr; }, 300)) return nullptr;
    return dynamic_cast<BankDialogView*>(Bank()->view());
  };
  // Waits until the bank is really gone. Without that, the wait in `open` could be met at once by
  // the bank that is still closing.
  auto close = [&] {
    Bank()->view()->Hide();
    return StepUntil([&] { return Bank() == nullptr; }, 300);
  };
  BankDialogView* view = open();
  ASSERT_TRUE(view && view->cells().size() == packCount);
  std::vector<Vorl::Payments::BankPack*> first;
  // Keeps the cells' addresses to tell a reused cell from a new one after reopening. The list owns
  // nothing; the cells stay owned elsewhere.
  for (const auto& cell : view->cells()) first.push_back(cell.get());
  // Holding the answer keeps the purchase unfinished for as long as the test needs, across closing
  // and reopening the bank. It has to be set before the press, or the answer might already be out.
  server.HoldAnswers("api/payment/googlePlay");
  first[1]->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900));
  ASSERT_TRUE(close());
  view = open();
  ASSERT_TRUE(view && view->cells().size() == packCount);
  EXPECT_EQ(view->cells()[0].get(), first[0]) << "an idle cell is taken from the pool";
  for (const auto& cell : view->cells()) {
    EXPECT_NE(cell.get(), first[1]) << "the cell of the running purchase is not reused";
    EXPECT_TRUE(cell->buyButton()->interactable());
  }
  // The pack of the held purchase is still offered at index 1, but by a different cell, so leaving
  // a busy cell out of reuse neither drops a pack nor shifts the order.
  EXPECT_EQ(view->cells()[1]->data().pack.sku, CoinSkuOf(1)) << "each pack in its place";
  // The held answer arrives while the reopened bank shows other cells, so the purchase has to
  // finish through the cell that the grid no longer shows.
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1) << "credited once";
  ASSERT_TRUE(close());
  view = open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->cells().size(), packCount) << "a refill shows every pack again";
}

// A season pass whose promotion gives the bank's coins takes the adverts' place: its button names
// the coins and the pass's store price, and a press opens the pass screen while the bank goes,
// with no magic boxes after it.
TEST_F(BankEndToEndTest, TheSeasonPassPromotionLeadsFromTheBankToThePass) {
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  // Only the pass module is changed. The amount of 300 and the price of 4.99 given to the store
  // below are the two values looked for in the promotion text.
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "vorl_pass") module["parameters"]["promoInfo"]["bankCoinsAmount"] = 300;
  sandbox::SetOptionsSnapshot(server, snapshot);
  catalog.push_back({"vorl_pass_premium", 4.99, "Season pass", ""});
  paytest::UseStore(catalog);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300));
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && view->vorlPassPromoAdsPanel());
  EXPECT_TRUE(view->vorlPassPromoAdsPanel()->isActive());
  EXPECT_FALSE(view->adsPanel()->isActive()) << "in the adverts' place";
  EXPECT_NE(view->vorlPassPromoText()->text().find("300"), std::string::npos) << view->vorlPassPromoText()->text();
  EXPECT_NE(view->vorlPassPromoText()->text().find("4.99 €"), std::string::npos) << view->vorlPassPromoText()->text();

  std::vector<std::string> requested;
  // Added once the bank is already open, so the list holds only dialogs requested from the
  // promotion press onwards.
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any&) { requested.push_back(type->name()); });
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_vorlPassPromoButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() == nullptr; }, 300)) << "the bank goes";
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "VorlPassScreen"; }, 900)) << CurrentScreen();
  // The condition is never true, so this simply runs 120 steps and its result is ignored. It gives
  // a late dialog request time to appear before the count is checked.
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(std::count(requested.begin(), requested.end(), "MagicBoxesDialog"), 0) << "no magic boxes over the pass";
}

// The packs' area is as tall as its rows of three (with the rows above them) and scrolls only
// once that passes the template's largest height, which it then keeps.
TEST_F(BankEndToEndTest, ThePacksAreaGrowsWithItsRowsAndScrollsOnlyBeyondItsLargestHeight) {
  StartInLobby();
  BankDialogView* view = OpenFromLobby();
  ASSERT_TRUE(view);
  const auto storePacks = initializer->game().mobilePayments->GetPacksData();
  ASSERT_FALSE(storePacks.empty());
  // Refills the open bank with `count` packs and returns the height of the packs' area. Packs
  // repeat when the store has fewer: with five of them, a count of 7 takes 0 to 4 and then 0 and
  // 1. Two steps let the layout follow before measuring.
  auto showWith = [&](size_t count) {
    std::vector<Vorl::Payments::BankPackData> packs;
    for (size_t i = 0; i < count; ++i) packs.push_back(storePacks[i % storePacks.size()]);
    uiManager->ShowDialog<BankDialog>(BankDialog::ShowParameters{"test", packs, true});
    engine::Engine::Step(2);
    EXPECT_EQ(view->cells().size(), count);
    return view->scrollAreaHeight();
  };
  const float oneRow = showWith(1);
  // With three cells to a row, one pack takes one row and four take two, so the difference is the
  // height one more row adds, measured without relying on the template's numbers.
  const float twoRows = showWith(4);
  const float row = twoRows - oneRow;
  EXPECT_GT(row, 200.f) << "a row is a cell and its gap";
  struct Case {
    size_t packs;
    int rows;
  };
  // Full rows are the edge cases: 3 packs must be as tall as 1, and 6 as tall as 4. A row opened
  // one pack too early would show here.
  for (const Case& c : {Case{3, 1}, Case{6, 2}}) {
    EXPECT_FLOAT_EQ(showWith(c.packs), oneRow + row * static_cast<float>(c.rows - 1)) << c.packs << " packs";
    EXPECT_FALSE(view->scrolls()) << c.packs << " packs fit";
  }
  // A guard for the cases below: if three rows fitted the largest height, 7 packs would not reach
  // the limit and the scrolling checks would prove nothing.
  ASSERT_GT(oneRow + row * 2, view->maxVieportHeight()) << "three rows are beyond the template's area";
  // Seven packs need three rows and twelve need four, yet both must give the same height, since
  // beyond the limit only the scrolled content grows.
  for (size_t packs : {7u, 12u}) {
    EXPECT_FLOAT_EQ(showWith(packs), view->maxVieportHeight()) << packs << " packs keep the largest height";
    EXPECT_TRUE(view->scrolls());
  }
  auto* area = engine::TemplateParts(view->sceneObject()).FindObject("_viewport");
  ASSERT_TRUE(area);
  // Measures the scene object itself, so a view that reports the right height without applying it
  // fails. The bank still shows the 12 packs of the last case here.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(area)->rect().height, view->maxVieportHeight()) << "the template's area itself";
  // Going from four rows back to one shows that the height is worked out anew at each refill and
  // not kept at the largest reached.
  EXPECT_FLOAT_EQ(showWith(2), oneRow) << "and shrinks again";
  EXPECT_FALSE(view->scrolls());
}

// A packs refresh while a bought pack's coins fly waits for the flight's end: the flight is never
// cut, and the grid then shows the packs of now.
TEST_F(BankEndToEndTest, APacksRefreshDuringTheCoinFlightRebuildsTheGridOnlyAfterIt) {
  StartInLobby();
  BankDialogView* view = OpenFromLobby();
  // More than one pack is needed because one is removed below and the rebuilt grid must still have
  // a first cell to compare.
  ASSERT_TRUE(view && view->cells().size() == packCount && packCount > 1);
  Vorl::Payments::BankPack* first = view->cells().front().get();
  first->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return first->isCoinsAnimationPlaying(); }, 900)) << "bought, its coins fly";
  // A reference into the app's live configuration, not a copy, so removing the last pack changes
  // what the app will read. This must precede the signal, so that the refresh finds the shorter
  // list.
  auto& packs = *Vorl::GameConfig::instance()->products->productsIaps->coinsPacks->packs;
  packs.pop_back();
  initializer->game().mobilePayments->packsUpdated.Invoke();
  // Five steps are enough for a wrongly immediate rebuild to show, and short enough that the coins
  // are still flying.
  engine::Engine::Step(5);
  EXPECT_TRUE(first->isCoinsAnimationPlaying()) << "the flight goes on";
  EXPECT_TRUE(Bank()->isCoinsAnimating());
  EXPECT_EQ(view->cells().size(), packCount) << "no rebuild under the flight";
  ASSERT_TRUE(StepUntil([&] { return !Bank()->isCoinsAnimating(); }, 900));
  // Only five steps are allowed, so the postponed rebuild has to follow the flight's end closely.
  // One pack was removed, hence one cell fewer than before.
  EXPECT_TRUE(StepUntil([&] { return view->cells().size() == packCount - 1; }, 5)) << "rebuilt after it";
  EXPECT_EQ(view->cells().front().get(), first) << "the same cell, from the pool";
}

}  // namespace
}  // namespace startup_test
