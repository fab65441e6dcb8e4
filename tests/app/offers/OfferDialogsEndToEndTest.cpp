// The offer dialogs as the app runs them against the sandbox, each bought through the store
// stand-in whose receipt the sandbox verifies: the value offer that opens in the lobby by itself,
// the nice offer the server pushes after the player ran short of coins, the double-action sale
// shown at start-up, and the forcing offers the server's push starts. The coins shown are the
// server's; the other products are mirrored once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/ServerTime.h"
#include "net/records/Profile.h"
#include "net/records/SalesConfigRecords.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BoostPromoDialogs.h"
#include "dialogs/shop/ForcingOffersDialog.h"
#include "dialogs/shop/MagicalVorlDialog.h"
#include "dialogs/shop/NiceOffersDialog.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/OffersBlockDialog.h"
#include "dialogs/shop/SaleDialog.h"
#include "dialogs/shop/SpecialOfferDialog.h"
#include "dialogs/shop/TripleOfferDialog.h"
#include "dialogs/shop/OffersBlockDialog.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "engine/loop/PassRealTime.h"
#include "engine/loop/Time.h"
#include "core/utils/text/DateUtils.h"
#include "ui/widgets/TimerBase.h"
#include "shop/payments/bank/ValueOfferSetView.h"
#include "shop/payments/bank/ValueOfferSpecialProductsViewTMP.h"
#include "dialogs/shop/ValueOffersDialog.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/widgets/popups/TextPopups.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/AdvertSdk.h"
#include "platform/BackKey.h"
#include "platform/PlatformStore.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/PopupRoutes.h"
#include "shop/offers/AdsRewardButtons.h"
#include "shop/offers/ForcingOfferItem.h"
#include "shop/offers/ForcingOffersController.h"
#include "shop/offers/MagicalVorlPack.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/TimerBase.h"

namespace startup_test {
namespace {

using Vorl::ProductType;

class OfferDialogsEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    // A known player's start-up loads the full options before the lobby, which checks its offers.
    world.returningPlayer = true;
    Vorl::Offers::ForcingOffersController::dialogLastShown = false;
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    // No seasonal event runs beside the sales: its started dialog would come first.
    world.options.disabledModules.push_back("event_contest");
    snapshot = sandbox::MakeOptionsSnapshot(world.options);
    packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
  }
  void TearDown() override {
    unsetenv("VORL_ADS_SDK_KEY");
    engine::Markup::SetImageHosts({});
    Vorl::Offers::ForcingOffersController::dialogLastShown = false;
    StoreEndToEndTest::TearDown();
  }
  // A pack of this run's store that the sandbox credits with `coins`.
  void Sell(const std::string& sku, double price, long long coins) {
    catalog.push_back({sku, price, sku, ""});
    payments->coinsBySku[sku] = coins;
  }
  // Starts the app on the test's options and store, and waits for the lobby with a store that sells.
  void StartInLobby() {
    sandbox::SetOptionsSnapshot(server, snapshot);
    paytest::UseStore(catalog);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  }
  // What is on display and waiting, for a failure's message.
  std::string Dialogs() const {
    std::string names = "visible:";
    for (auto* dialog : uiManager->visibleDialogs()) names += " " + dialog->typeName();
    names += "; queued:";
    for (const auto& queued : uiManager->queuedDialogs()) names += " " + (queued.dialog ? queued.dialog->typeName() : std::string("?"));
    return names;
  }
  template <class T>
  T* Shown() const {
    auto* dialog = dynamic_cast<T*>(uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<T>()));
    return dialog && dialog->isVisible() ? dialog : nullptr;
  }
  template <class View, class T>
  View* ViewOf(T* dialog) const {
    return dialog ? dynamic_cast<View*>(dialog->view()) : nullptr;
  }
  static std::string Digits(const engine::Text* text) {
    std::string shown = text ? text->text() : std::string();
    std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
    return shown;
  }
  long long LobbyCoins() const { return std::stoll("0" + Digits(Lobby()->coinsText())); }
  uint64_t Owned(ProductType type) const { return initializer->game().playerStats->profile().GetProductsAmount(type); }
  std::string CoinSku(size_t i) const { return packs.at(i).value("sku", ""); }
  long long CoinsOf(const std::string& sku) const { return payments->coinsBySku.at(sku); }

  // The triple offer the lobby opens by itself after the value offer, which the player closes
  // each time it shows; none when it does not open.
  Vorl::FeatureDialogs::TripleOfferDialogView* OpenTripleOffer() {
    using Vorl::FeatureDialogs::TripleOfferDialog;
    const bool shown = StepUntil(
        [&] {
          if (auto* value = Shown<Vorl::FeatureDialogs::ValueOffersDialog>())
            if (auto* close = engine::TemplateParts(value->view()->sceneObject()).Find<engine::Button>("_closeButton")) close->Click();
          return Shown<TripleOfferDialog>() != nullptr;
        },
        1500);
    return shown ? ViewOf<Vorl::FeatureDialogs::TripleOfferDialogView>(Shown<TripleOfferDialog>()) : nullptr;
  }
  // The server keeps the triple offer's last step locked until it credited the paid one.
  void LinkTripleOfferToPayments() {
    offers->tripleBought = [payments = payments](const std::string& sku) { return payments->creditedSkus.count(sku) > 0; };
  }

  // The server runs no triple offer: nothing opens after the value offer.
  void WithoutTripleOffer() {
    auto& modules = snapshot["modules"];
    for (auto it = modules.begin(); it != modules.end();)
      it = it->value("type", "") == "dating_sim_triple_offer" ? modules.erase(it) : it + 1;
  }
  // The offer's dialog once its design is on display; none when it does not open.
  Vorl::FeatureDialogs::ValueOffersDialogView* OpenValueOffer() {
    using Vorl::FeatureDialogs::ValueOffersDialogView;
    auto view = [&] { return ViewOf<ValueOffersDialogView>(Shown<Vorl::FeatureDialogs::ValueOffersDialog>()); };
    if (!StepUntil([&] { return view() && view()->GetContent(); }, 900)) return nullptr;
    return view();
  }
  void CloseValueOffer(Vorl::FeatureDialogs::ValueOffersDialogView* view) {
    engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_closeButton")->Click();
  }
  // The app in the lobby with the world's offers and no triple offer, at the value offer it opens
  // by itself; none when it does not open.
  Vorl::FeatureDialogs::ValueOffersDialogView* StartAtTheValueOffer() {
    sandbox::AddOffersToOptions(snapshot, *offers);
    WithoutTripleOffer();
    Sell(sandbox::kValueOfferSku, 1.99, sandbox::kValueOfferCoins);
    StartInLobby();
    return HasFatalFailure() ? nullptr : OpenValueOffer();
  }
  // The same with the value offer closed and nothing on display.
  bool StartWithNothingOnDisplay() {
    auto* value = StartAtTheValueOffer();
    if (!value) return false;
    CloseValueOffer(value);
    return StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300);
  }
  static void Answer(Vorl::UI::Dialogs::MessageConfirmationDialog* dialog, bool yes) {
    dialog->view()->sceneObject()->FindChild(yes ? "_yesButton" : "_noButton")->FindComponent<engine::Button>()->Click();
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
  nlohmann::ordered_json snapshot;
  nlohmann::json packs;
  std::vector<platform::PlatformStore::CatalogProduct> catalog;
};

// The lobby opens the running value offer by itself once the store can sell; its pack is bought.
TEST_F(OfferDialogsEndToEndTest, TheValueOfferOpensInTheLobbyAndItsPackIsBought) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  Sell(sandbox::kValueOfferSku, 1.99, sandbox::kValueOfferCoins);
  StartInLobby();
  using Vorl::FeatureDialogs::ValueOffersDialog;
  using Vorl::FeatureDialogs::ValueOffersDialogView;
  auto* view = OpenValueOffer();
  ASSERT_TRUE(view) << "the offer opened by itself; " << Dialogs();
  EXPECT_EQ(view->GetContent()->titleText()->text(), "Value pack");
  EXPECT_EQ(view->GetDialogContentNote(), nullptr) << "the first main box has no design of its own";
  EXPECT_NE(dynamic_cast<Vorl::FeatureDialogs::ValueOffersDialogContentTMP*>(view->GetContent()), nullptr)
      << "the common design counts down on a short clock";
  EXPECT_NE(view->GetContent()->offerTimer()->text()->text().find(':'), std::string::npos) << view->GetContent()->offerTimer()->text()->text();
  ASSERT_EQ(view->GetContent()->shownItems(), 1u) << "one tile for the offer's one content";
  auto* item = view->GetContent()->itemViews().front();
  EXPECT_EQ(item->priceText()->text(), "1.99 €");
  auto* label = engine::TemplateParts(item->sceneObject()).Find<engine::Text>("_labelText");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Best value");
  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();

  item->buyButton()->Click();
  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits >= 1; }, 900)) << "the sandbox verified the pack";
  ASSERT_TRUE(StepUntil([&] { return Shown<ValueOffersDialog>() == nullptr; }, 900)) << "the bought offer ends and its dialog goes";
  EXPECT_EQ(payments->credits, 1) << "pressed twice, bought once";
  EXPECT_FALSE(initializer->game().valueOffersController->isInitializedConfigAndHasOffer());
  EXPECT_EQ(Owned(ProductType::Chance), chances + 3) << "the chances are mirrored once";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + sandbox::kValueOfferCoins; }, 300)) << "the server's coins: " << LobbyCoins();
  EXPECT_EQ(initializer->game().offersController->GetValueOfferTimer(), 0) << "the registry no longer counts the offer";
}

// An offer that sells the season pass: once bought, the season turns premium and the pass's
// screen opens.
TEST_F(OfferDialogsEndToEndTest, AValueOfferOfThePassOpensThePassScreenOnceBought) {
  offers->valueOfferPurchaseAction = "vorl_pass_screen";
  auto* view = StartAtTheValueOffer();
  ASSERT_TRUE(view) << Dialogs();
  auto* item = view->GetContent()->itemViews().front();
  ASSERT_TRUE(StepUntil([&] { return item->buyButton()->interactable(); }, 300));
  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VorlPassScreen"; }, 900)) << CurrentScreen() << "; " << Dialogs();
  EXPECT_FALSE(initializer->game().valueOffersController->isInitializedConfigAndHasOffer());
}

// The additional box opens in its own design, which counts down in the timer's own words; the
// background follows the player's sex, and the statistics name the design.
TEST_F(OfferDialogsEndToEndTest, TheAdditionalBoxShowsItsOwnDesignOverABackgroundForThePlayersSex) {
  offers->valueOfferId = 6;
  auto* view = StartAtTheValueOffer();
  ASSERT_TRUE(view) << Dialogs();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::ValueOffersDialog;
  struct Case {
    Vorl::Gender gender;
    const char* back;
  };
  const Case cases[] = {{Vorl::Gender::Male, "Sprites/value_offer_back_male.png"},
                        {Vorl::Gender::Female, "Sprites/value_offer_back_female.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back);
    CloseValueOffer(view);
    ASSERT_TRUE(StepUntil([&] { return Shown<ValueOffersDialog>() == nullptr; }, 300));
    game.playerStats->profile().gender = c.gender;
    statistics->sent.clear();
    game.valueOffersController->CheckAndShowActiveOfferDialog("fromRoom");
    view = OpenValueOffer();
    ASSERT_TRUE(view) << Dialogs();
    auto* content = view->GetContent();
    ASSERT_TRUE(view->GetDialogContentNote());
    EXPECT_EQ(view->GetDialogContentNote()->key, "BoxAdditional1");
    EXPECT_EQ(dynamic_cast<Vorl::FeatureDialogs::ValueOffersDialogContentTMP*>(content), nullptr);
    ASSERT_TRUE(content->backImage());
    EXPECT_EQ(content->backImage()->sprite(), c.back);
    EXPECT_EQ(content->titleText()->text(), "Value pack");
    EXPECT_EQ(content->shownItems(), 1u);
    Step();
    const std::string left = content->offerTimer()->text()->text();
    EXPECT_FALSE(left.empty());
    EXPECT_EQ(left.find(':'), std::string::npos) << left;
    bool named = false;
    for (const auto& e : statistics->sent) named |= e.key == "popup_show" && e.value == "ValueOffersDialog" && e.plc == "BoxAdditional1" && e.reff == "fromRoom";
    EXPECT_TRUE(named) << "the show names the design and the opener's place";
  }
}

// An offer that asks before it is lost: refusing keeps it for later, and the confirmation's buy
// takes its last pack. Its tile tells the packs left and the player wears the set it gives.
TEST_F(OfferDialogsEndToEndTest, TheValueOfferAsksBeforeItIsLostAndShowsItsSetAndPacksLeft) {
  offers->valueOfferCloseAction = "confirmation_popup";
  offers->valueOfferLabelN = "3";
  offers->valueOfferGivesSet = true;
  offers->valueOfferSpecialProducts = {"increased_contests_reward"};
  auto* view = StartAtTheValueOffer();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::ValueOffersDialog;
  using Vorl::UI::Dialogs::MessageConfirmationDialog;
  ASSERT_TRUE(view) << Dialogs();
  EXPECT_TRUE(StepUntil([&] { return offers->valueOfferShown == 1; }, 300)) << "the server hears of the showing";
  auto* item = view->GetContent()->itemViews().front();
  ASSERT_TRUE(item->labelNText());
  EXPECT_EQ(item->labelNText()->text(), "Left 3");
  EXPECT_TRUE(item->labelNText()->sceneObject()->parent()->isActive());
  auto* sets = item->sceneObject()->FindComponentInChildren<Vorl::ValueOfferSetView>(true);
  ASSERT_TRUE(sets);
  ASSERT_EQ(sets->shownWidgets().size(), 1u) << "the frame and the hat are one set";
  EXPECT_TRUE(sets->shelf()->isActive());
  sets->shownWidgets().front()->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(view->productHint());
  EXPECT_TRUE(view->productHint()->sceneObject()->isActive()) << "a tap on the set names its frame";
  EXPECT_NE(view->productHint()->_description->text().find("Golden frame"), std::string::npos);
  // The server's bonus shows as its badge, with the figures the module sends.
  std::vector<std::string> badges;
  for (auto* badge : item->specialProductsView()->productsViews())
    if (badge->sceneObject()->isActive()) badges.push_back(badge->text()->text());
  EXPECT_EQ(badges, std::vector<std::string>{"+ 20% of the competition rewards on the 3 tour"});

  // Neither the offer nor its question goes on the back key: only an answer ends them.
  platform::BackKey::NotifyPressed();
  Step(60);
  EXPECT_NE(Shown<ValueOffersDialog>(), nullptr) << "the back key closed the offer; " << Dialogs();
  EXPECT_EQ(Shown<MessageConfirmationDialog>(), nullptr) << "the back key is no refusal";
  CloseValueOffer(view);
  ASSERT_TRUE(StepUntil([&] { return Shown<MessageConfirmationDialog>() != nullptr; }, 300)) << Dialogs();
  platform::BackKey::NotifyPressed();
  Step(60);
  EXPECT_NE(Shown<MessageConfirmationDialog>(), nullptr) << "the back key closed the question";
  EXPECT_NE(Shown<ValueOffersDialog>(), nullptr) << "the offer waits for the answer";
  Answer(Shown<MessageConfirmationDialog>(), false);
  ASSERT_TRUE(StepUntil([&] { return Shown<ValueOffersDialog>() == nullptr; }, 300)) << "refused: the dialog goes";
  EXPECT_TRUE(game.valueOffersController->isInitializedConfigAndHasOffer()) << "and the offer stays for later";
  EXPECT_EQ(payments->credits, 0);

  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();
  game.valueOffersController->CheckAndShowActiveOfferDialog("fromOffersBlock");
  view = OpenValueOffer();
  ASSERT_TRUE(view) << Dialogs();
  ASSERT_TRUE(StepUntil([&] { return view->GetContent()->itemViews().front()->buyButton()->interactable(); }, 300));
  CloseValueOffer(view);
  ASSERT_TRUE(StepUntil([&] { return Shown<MessageConfirmationDialog>() != nullptr; }, 300)) << Dialogs();
  Answer(Shown<MessageConfirmationDialog>(), true);
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the confirmation's buy takes the pack";
  ASSERT_TRUE(StepUntil([&] { return Shown<ValueOffersDialog>() == nullptr; }, 900));
  EXPECT_FALSE(game.valueOffersController->isInitializedConfigAndHasOffer()) << "the bought offer ends";
  EXPECT_EQ(Owned(ProductType::Chance), chances + 3);
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + sandbox::kValueOfferCoins; }, 300)) << "the server's coins: " << LobbyCoins();
}

// A refused purchase gives the buttons back and keeps the offer; a purchase whose verification
// is held while the player closes the dialog is bought once, and its verification still ends the
// offer and mirrors its products once.
TEST_F(OfferDialogsEndToEndTest, AValueOfferBoughtWhileItsDialogClosesEndsOnceAndARefusalKeepsIt) {
  auto* view = StartAtTheValueOffer();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::ValueOffersDialog;
  ASSERT_TRUE(view) << Dialogs();
  auto* item = view->GetContent()->itemViews().front();
  ASSERT_TRUE(StepUntil([&] { return item->buyButton()->interactable(); }, 300));
  EXPECT_FALSE(item->labelNText()->sceneObject()->parent()->isActive()) << "no count, no line";
  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();

  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return item->buyButton()->interactable(); }, 600)) << "the store refused: the button is back";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(Owned(ProductType::Chance), chances) << "nothing mirrored";
  EXPECT_NE(Shown<ValueOffersDialog>(), nullptr);
  EXPECT_TRUE(game.valueOffersController->isInitializedConfigAndHasOffer());

  server.HoldAnswers("api/payment/googlePlay");
  item->buyButton()->Click();
  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900)) << "the purchase waits on the server";
  CloseValueOffer(view);
  ASSERT_TRUE(StepUntil([&] { return Shown<ValueOffersDialog>() == nullptr; }, 300)) << "the dialog closes meanwhile";
  EXPECT_TRUE(game.valueOffersController->isInitializedConfigAndHasOffer()) << "nothing ends before the server verified";
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  ASSERT_TRUE(StepUntil([&] { return !game.valueOffersController->isInitializedConfigAndHasOffer(); }, 300))
      << "the verified purchase ends the offer without its dialog";
  Step(60);
  EXPECT_EQ(payments->credits, 1) << "pressed twice, bought once";
  EXPECT_EQ(Owned(ProductType::Chance), chances + 3) << "the chances are mirrored once";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + sandbox::kValueOfferCoins; }, 300)) << "the server's coins: " << LobbyCoins();
  EXPECT_EQ(Shown<ValueOffersDialog>(), nullptr);
}

// The server's special offer: short of coins, not enough money opens and nothing is asked; with
// the coins, two presses buy it once, the server spends the coins and the balance shown is its
// own; an offer the server no longer has is answered false and closes without a change.
TEST_F(OfferDialogsEndToEndTest, TheSpecialOfferIsBoughtOnceWithTheServersCoinsAndAShortBalanceOpensNotEnoughMoney) {
  ASSERT_TRUE(StartWithNothingOnDisplay()) << Dialogs();
  using Vorl::FeatureDialogs::NotEnoughMoneyDialog;
  using Vorl::FeatureDialogs::SpecialOfferDialog;
  using Vorl::FeatureDialogs::SpecialOfferDialogView;
  const long long coins = LobbyCoins();
  auto push = [&](long long price) {
    offers->specialOfferCoins = price;
    const auto offer = sandbox::PopupPushes::SpecialOffer(static_cast<unsigned long long>(price), 20, 1.5);
    socket.Push(offer.first, offer.second);
    return StepUntil([&] { return Shown<SpecialOfferDialog>() != nullptr; }, 300)
               ? ViewOf<SpecialOfferDialogView>(Shown<SpecialOfferDialog>())
               : nullptr;
  };

  auto* view = push(coins + 1000);
  ASSERT_TRUE(view) << Dialogs();
  EXPECT_EQ(view->buyText()->text(), "Buy for " + std::to_string(coins + 1000));
  EXPECT_EQ(view->pointsText()->text(), "20");
  EXPECT_EQ(view->coeffText()->text(), "1.5");
  view->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<NotEnoughMoneyDialog>() != nullptr; }, 300)) << "short of coins; " << Dialogs();
  EXPECT_EQ(offers->specialOfferRequests, 0) << "nothing is asked of the server";
  EXPECT_EQ(LobbyCoins(), coins) << "nothing taken";
  Shown<NotEnoughMoneyDialog>()->view()->Hide();
  if (auto* shown = Shown<SpecialOfferDialog>()) shown->view()->Hide();
  ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300)) << Dialogs();

  view = push(100);
  ASSERT_TRUE(view) << Dialogs();
  view->buyButton()->Click();
  view->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<SpecialOfferDialog>() == nullptr; }, 900)) << "bought: the points fly and it goes";
  Step(30);
  EXPECT_EQ(offers->specialOfferRequests, 1) << "pressed twice, asked once";
  EXPECT_EQ(offers->specialOfferBuys, 1);
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins - 100; }, 300)) << "the server's coins: " << LobbyCoins();
  // What the lobby opens meanwhile (the offer it shows again, the nice offer the shortage
  // brought) is closed.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* dialog : uiManager->visibleDialogs())
          if (auto* shown = dialog->view()) shown->Hide();
        return uiManager->visibleDialogs().empty() && uiManager->queuedDialogs().empty();
      },
      600))
      << Dialogs();

  view = push(100);
  ASSERT_TRUE(view) << Dialogs();
  offers->specialOfferCoins = 0;
  view->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<SpecialOfferDialog>() == nullptr; }, 900)) << "refused: it closes";
  EXPECT_EQ(offers->specialOfferRequests, 2);
  EXPECT_EQ(offers->specialOfferBuys, 1);
  Step(30);
  EXPECT_EQ(LobbyCoins(), coins - 100) << "nothing else spent";
}

// The double clan points running: the league status widget's promo shows the countdown to the
// sale's end, and its button opens the coin bank in its place.
TEST_F(OfferDialogsEndToEndTest, TheDoubleClanPointsPromoCountsDownAndItsButtonOpensTheBank) {
  ASSERT_TRUE(StartWithNothingOnDisplay()) << Dialogs();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::X2ClanDialog;
  using Vorl::FeatureDialogs::X2ClanDialogView;
  ASSERT_TRUE(Vorl::GameConfig::instance()->sales);
  // The sale runs on the device's clock, which this world's server clock lags by years.
  Vorl::GameConfig::instance()->sales->UpdateClanLeagueX2FinishTime(
      Vorl::Offers::OfferClocks::Now(Vorl::Offers::OfferClock::Device) + 7200);
  game.vorlUI->ShowDialogImmediately<X2ClanDialog>(std::string("fromLeagueStatusWidget"));
  ASSERT_TRUE(StepUntil([&] { return Shown<X2ClanDialog>() != nullptr; }, 300)) << Dialogs();
  auto* view = ViewOf<X2ClanDialogView>(Shown<X2ClanDialog>());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->title()->text(), "Twice as many clan points");
  EXPECT_EQ(view->ribbon()->text(), "Action x2 for clan points");
  ASSERT_TRUE(view->timer());
  EXPECT_TRUE(view->timer()->sceneObject()->isActive()) << "the countdown runs";
  ASSERT_TRUE(view->timer()->text());
  const std::string countdown = view->timer()->text()->text();
  EXPECT_FALSE(countdown.empty());
  EXPECT_EQ(countdown.find('d'), std::string::npos) << "two hours left, not the clocks' difference: " << countdown;
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_receiveButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::BankDialog>() != nullptr && Shown<X2ClanDialog>() == nullptr; }, 600))
      << "the bank instead of the promo; " << Dialogs();
}

// The double league points sale: the server's popup shows it with its place and its countdown, its
// button opens the bank instead, and shown again near the sale's end it closes by itself.
TEST_F(OfferDialogsEndToEndTest, TheDoubleLeaguePointsSaleCountsDownToItsEndAndItsButtonOpensTheBank) {
  // A world without offers: nothing else comes up in between.
  StartInLobby();
  ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300)) << Dialogs();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::SalesX2Dialog;
  using Vorl::FeatureDialogs::SalesX2DialogView;
  using Vorl::Offers::OfferClock;
  using Vorl::Offers::OfferClocks;
  // The countdowns run on a clock the engine's steps move.
  const Vorl::Utils::DateTime start = Vorl::Widgets::TimerBase::Now();
  const double startedAt = engine::Time::time();
  Vorl::Widgets::TimerBase::SetClockForTests(
      [start, startedAt] { return start.AddTicks(static_cast<int64_t>((engine::Time::time() - startedAt) * 1e7)); });
  struct ClockBack {
    ~ClockBack() { Vorl::Widgets::TimerBase::SetClockForTests(nullptr); }
  } clockBack;
  auto& sale = game.salesController->x2League;
  sale.StoreFinishTime(OfferClocks::Now(OfferClock::Device) + 7200);
  sale.Initialize();
  ASSERT_TRUE(sale.isActive);
  statistics->sent.clear();

  // As the server's popup asks for it.
  game.vorlUI->TryCheckSalesX2Dialogs();
  ASSERT_TRUE(StepUntil([&] { return Shown<SalesX2Dialog>() != nullptr; }, 300)) << Dialogs();
  auto* view = ViewOf<SalesX2DialogView>(Shown<SalesX2Dialog>());
  ASSERT_TRUE(view && view->timer());
  Step(70);
  EXPECT_NE(view->timer()->text()->text().find("59"), std::string::npos) << "two hours less a second: " << view->timer()->text()->text();
  bool told = false;
  for (const auto& e : statistics->sent) told |= e.key == "popup_show" && e.value == "SalesX2Dialog" && e.plc == "startup";
  EXPECT_TRUE(told) << "the showing names its place";
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_buyCoinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::BankDialog>() != nullptr && Shown<SalesX2Dialog>() == nullptr; }, 600))
      << "the bank instead of the sale; " << Dialogs();
  Shown<Vorl::FeatureDialogs::BankDialog>()->view()->Hide();
  ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 600)) << Dialogs();

  sale.StoreFinishTime(OfferClocks::Now(OfferClock::Device) + 5);
  sale.Initialize();
  game.vorlUI->ShowDialogImmediately<SalesX2Dialog>(std::string("fromLeagueStatusWidget"));
  ASSERT_TRUE(StepUntil([&] { return Shown<SalesX2Dialog>() != nullptr; }, 300)) << Dialogs();
  Step(60);
  EXPECT_NE(Shown<SalesX2Dialog>(), nullptr) << "closed before the sale's end";
  EXPECT_TRUE(StepUntil([&] { return Shown<SalesX2Dialog>() == nullptr; }, 600)) << "the sale's end closes it; " << Dialogs();
}

// The stickers sale's promo: its coefficient in its picture's address, a picture from a foreign
// host refused; its button opens the albums, and shown there it only closes.
TEST_F(OfferDialogsEndToEndTest, TheStickersPromoLeadsToTheAlbumsAndThereOnlyCloses) {
  ASSERT_TRUE(StartWithNothingOnDisplay()) << Dialogs();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::X2StickersDialog;
  using Vorl::FeatureDialogs::X2StickersDialogView;
  auto sale = std::make_shared<Vorl::Config::StickersSale>();
  sale->_finishTime = Vorl::Network::ServerTime::time() + 3600;
  sale->coefficient = 3;
  sale->imageUrlTemplate = server.baseUrl() + "content/image/stickers_{resolution}_x{coef}.png";
  Vorl::GameConfig::instance()->sales->stickers = sale;
  // The sandbox is the deployment's content host here.
  std::string host = server.baseUrl().substr(server.baseUrl().find("//") + 2);
  host = host.substr(0, host.find('/'));
  engine::Markup::SetImageHosts({host});
  game.vorlUI->ShowDialogImmediately<X2StickersDialog>();
  ASSERT_TRUE(StepUntil([&] { return Shown<X2StickersDialog>() != nullptr; }, 300)) << Dialogs();
  auto* view = ViewOf<X2StickersDialogView>(Shown<X2StickersDialog>());
  ASSERT_TRUE(view);
  EXPECT_NE(view->imageUrl().find("_x3.png"), std::string::npos) << view->imageUrl();
  EXPECT_EQ(view->imageUrl().find("{resolution}"), std::string::npos);
  EXPECT_EQ(view->buttonText()->text(), "Go to albums");
  view->Hide();
  ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300)) << Dialogs();

  sale->imageUrlTemplate = "http://pictures.example.invalid/stickers_{coef}.png";
  game.vorlUI->ShowDialogImmediately<X2StickersDialog>();
  ASSERT_TRUE(StepUntil([&] { return Shown<X2StickersDialog>() != nullptr; }, 300)) << Dialogs();
  view = ViewOf<X2StickersDialogView>(Shown<X2StickersDialog>());
  EXPECT_TRUE(view->imageUrl().empty()) << "a foreign host's picture is not loaded";
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_albumsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && Shown<X2StickersDialog>() == nullptr; }, 900))
      << CurrentScreen() << "; " << Dialogs();

  game.vorlUI->ShowDialogImmediately<X2StickersDialog>();
  ASSERT_TRUE(StepUntil([&] { return Shown<X2StickersDialog>() != nullptr; }, 300)) << Dialogs();
  view = ViewOf<X2StickersDialogView>(Shown<X2StickersDialog>());
  EXPECT_EQ(view->buttonText()->text(), "Close") << "on the albums";
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_albumsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<X2StickersDialog>() == nullptr; }, 300));
  Step(30);
  EXPECT_EQ(CurrentScreen(), "AlbumScreen");
}

// A player short of coins tells the server, which pushes a room-master offer: its dialog opens.
// Bought, it flies into the offers button on its way out.
TEST_F(OfferDialogsEndToEndTest, ThePushedNiceOfferOpensItsDialogAndAPackIsBought) {
  Sell("nice_room_1", 2.99, 300);
  sandbox::SetRoomMasterNiceOffer(snapshot);
  StartInLobby();
  auto& game = initializer->game();
  auto* offersButton = engine::SceneObject::Create("offersButton", engine::Ui::canvas())->MakeComponent<engine::RectTransform>();
  offersButton->SetSize({60, 60});
  offersButton->SetAnchoredPosition({150, 300});
  game.offersController->SetAnimationRT(offersButton);
  using Vorl::FeatureDialogs::NiceOffersDialog;
  using Vorl::FeatureDialogs::NiceOffersDialogView;
  game.niceOffersController->TriggerOffer();
  ASSERT_TRUE(StepUntil([&] { return Shown<NiceOffersDialog>() != nullptr; }, 900)) << "the pushed offer's dialog opened";
  EXPECT_EQ(game.niceOffersController->currentNiceOfferType, Vorl::Config::NiceOfferType::roomMaster);
  auto* view = ViewOf<NiceOffersDialogView>(Shown<NiceOffersDialog>());
  ASSERT_TRUE(view);
  auto* content = view->GetContent();
  ASSERT_TRUE(content) << "the room master's own content";
  EXPECT_EQ(content->type(), Vorl::Config::NiceOfferType::roomMaster);
  ASSERT_EQ(content->shownItems(), 1u);
  auto* item = content->itemViews().front();
  EXPECT_EQ(item->priceText()->text(), "2.99 €");
  EXPECT_EQ(item->oldPriceText()->text(), "5.98 €") << "the price before the offer";
  ASSERT_EQ(item->productViews().size(), 2u);
  EXPECT_EQ(item->productViews()[1]->oldAmountText()->text(), "2");
  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();

  auto* panel = engine::TemplateParts(view->sceneObject()).Get<engine::RectTransform>("_dialogBack");
  const engine::Vector2 toButton = Vorl::UI::StandardDialogView::CentreOffset(offersButton, panel);
  engine::Weak<engine::SceneObject> panelObject = panel->sceneObject()->weak();

  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the sandbox verified the pack; " << payments->verifications;
  ASSERT_TRUE(StepUntil([&] { return Shown<NiceOffersDialog>() == nullptr; }, 900)) << "the bought offer ends and its dialog goes";
  Step(40);
  ASSERT_TRUE(panelObject);
  EXPECT_NEAR(panel->anchoredPosition().x, toButton.x, 1.0f) << "the panel reached the offers button";
  EXPECT_NEAR(panel->anchoredPosition().y, toButton.y, 1.0f);
  // Where it is drawn, not only where it is placed: the template's centring let it go.
  const engine::Vector2 left = Vorl::UI::StandardDialogView::CentreOffset(offersButton, panel);
  EXPECT_NEAR(left.x, 0.0f, 1.0f) << "the panel is drawn on the offers button";
  EXPECT_NEAR(left.y, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.0f) << "and has shrunk away there, not lingering over it";
  game.offersController->SetAnimationRT(nullptr);
  engine::SceneObject::Destroy(offersButton->sceneObject());
  EXPECT_FALSE(game.niceOffersController->CheckActive(Vorl::Config::NiceOfferType::roomMaster));
  EXPECT_EQ(Owned(ProductType::Chance), chances + 6) << "the chances are mirrored once";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + 300; }, 300)) << "the server's coins: " << LobbyCoins();
}

// Each nice-offer type opens in its own design with its own packs; a type that runs without a
// configured offer opens its design with no pack to sell.
TEST_F(OfferDialogsEndToEndTest, EachNiceOfferTypeShowsItsOwnContentWithItsPacks) {
  using Vorl::Config::NiceOfferType;
  using Vorl::FeatureDialogs::NiceOffersDialog;
  using Vorl::FeatureDialogs::NiceOffersDialogView;
  const long long now = static_cast<long long>(std::time(nullptr));
  auto pack = [](const std::string& sku) {
    return nlohmann::ordered_json{{"sku", sku}, {"price_coef", 0.5}, {"price", 2.99},
                                  {"products", {{{"icon", ""}, {"prev_count", 100}, {"count", 300}, {"product_id", 1}}}}};
  };
  snapshot["nice_offers_config"]["nice_offers"] = {
      {{"type", "goldRush"}, {"description", "Gold rush"}, {"items", {pack("nice_gold_1")}}},
      {{"type", "roomMaster"}, {"description", "Master of the room"}, {"items", {pack("nice_room_1"), pack("nice_room_2"), pack("nice_room_3")}}}};
  snapshot["nice_offers_config"]["nice_offers_active"] = {{{"type", "goldRush"}, {"finish_time", now + 3600}},
                                                          {{"type", "roomMaster"}, {"finish_time", now + 3600}},
                                                          {{"type", "superStyle"}, {"finish_time", now + 3600}}};
  StartInLobby();
  auto& game = initializer->game();
  struct Case {
    NiceOfferType type;
    const char* key;
    const char* description;
    size_t packs;
  };
  const Case cases[] = {{NiceOfferType::goldRush, "goldRush", "Gold rush", 1},
                        {NiceOfferType::roomMaster, "roomMaster", "Master of the room", 3},
                        {NiceOfferType::superStyle, "superStyle", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    game.niceOffersController->currentNiceOfferType = c.type;
    game.vorlUI->ShowDialogImmediately<NiceOffersDialog>(std::string("fromRoom"));
    NiceOffersDialogView* view = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          view = Shown<NiceOffersDialog>() ? ViewOf<NiceOffersDialogView>(Shown<NiceOffersDialog>()) : nullptr;
          return view && view->GetContent();
        },
        300))
        << Dialogs();
    auto* content = view->GetContent();
    ASSERT_TRUE(view->GetDialogContentNote());
    EXPECT_EQ(view->GetDialogContentNote()->key, c.key) << "the type's own design";
    EXPECT_EQ(content->type(), c.type);
    EXPECT_EQ(content->shownItems(), c.packs);
    if (c.packs) {
      EXPECT_EQ(engine::TemplateParts(content->sceneObject()).Find<engine::Text>("_descriptionText")->text(), c.description);
    }
    std::vector<Vorl::FeatureDialogs::NiceOffersDialogContent*> made;
    view->sceneObject()->FindComponentsInChildren(made);
    EXPECT_EQ(made.size(), 1u) << "one content on display, the designs' templates aside";
    engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_closeButton")->Click();
    ASSERT_TRUE(StepUntil([&] { return Shown<NiceOffersDialog>() == nullptr; }, 300));
    EXPECT_TRUE(game.niceOffersController->CheckActive(c.type)) << "closing keeps the offer";
  }
}

// The double-action sale shows at start-up; a pack bought leaves the dialog open for the next.
TEST_F(OfferDialogsEndToEndTest, TheDoubleActionSaleShowsAtStartUpAndSellsItsPacks) {
  const long long now = static_cast<long long>(std::time(nullptr));
  snapshot["sales"]["magic_vorl_sale"] = {
      {"time_disable", now + 86400},
      {"title", "Double action!"},
      {"body_text", "More coins today.\\nOnly today."},
      {"image", ""},
      {"packs", {{{"sku", CoinSku(0)}, {"count", 100}, {"packId", 1}, {"freeCoins", 100}},
                 {{"sku", CoinSku(1)}, {"count", 500}, {"packId", 2}, {"freeCoins", 500}}}}};
  StartInLobby();
  using Vorl::FeatureDialogs::MagicalVorlDialog;
  using Vorl::FeatureDialogs::MagicalVorlDialogView;
  ASSERT_TRUE(StepUntil([&] { return Shown<MagicalVorlDialog>() != nullptr; }, 900)) << "the sale's dialog at start-up; " << Dialogs();
  auto* view = ViewOf<MagicalVorlDialogView>(Shown<MagicalVorlDialog>());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->titleText()->text(), "Double action!");
  EXPECT_EQ(view->descriptionText()->text(), "More coins today.\nOnly today.");
  ASSERT_TRUE(StepUntil([&] { return view->packsAmount() == 2; }, 300)) << "the packs fill once the store sells";
  auto* first = view->packs().front();
  EXPECT_EQ(first->coinsText()->text(), "200");
  EXPECT_EQ(first->oldCoinsText()->text(), "100");
  EXPECT_EQ(first->costText()->text(), "0.99 €");
  const long long coins = LobbyCoins();

  first->buyButton()->Click();
  EXPECT_FALSE(first->buyButton()->interactable()) << "one purchase per press";
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the sandbox verified the pack";
  EXPECT_TRUE(StepUntil([&] { return first->buyButton()->interactable(); }, 300));
  EXPECT_NE(Shown<MagicalVorlDialog>(), nullptr) << "the sale's dialog stays for the next pack";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(0)); }, 300)) << "the server's coins: " << LobbyCoins();
}

// The server's end of the double-action sale closes its open dialog.
TEST_F(OfferDialogsEndToEndTest, TheDoubleActionSalesEndClosesItsDialog) {
  const long long now = static_cast<long long>(std::time(nullptr));
  snapshot["sales"]["magic_vorl_sale"] = {
      {"time_disable", now + 86400},
      {"title", "Double action!"},
      {"body_text", "More coins today."},
      {"image", ""},
      {"packs", {{{"sku", CoinSku(0)}, {"count", 100}, {"packId", 1}, {"freeCoins", 100}}}}};
  StartInLobby();
  using Vorl::FeatureDialogs::MagicalVorlDialog;
  ASSERT_TRUE(StepUntil([&] { return Shown<MagicalVorlDialog>() != nullptr; }, 900)) << "the sale's dialog at start-up; " << Dialogs();
  auto& game = initializer->game();
  ASSERT_TRUE(game.salesController->magicVorl.isActive);

  socket.Push("magic_vorl_sale.finish", "{}");
  ASSERT_TRUE(StepUntil([&] { return Shown<MagicalVorlDialog>() == nullptr; }, 600)) << "the sale's end closes it; " << Dialogs();
  EXPECT_FALSE(game.salesController->magicVorl.isActive);
}

// The server's push starts the forcing offers and shows them; a pack bought ends the offer and
// closes the dialog.
TEST_F(OfferDialogsEndToEndTest, TheForcingOffersShowOnTheServersPushAndABoughtPackEndsThem) {
  StartInLobby();
  const long long now = static_cast<long long>(std::time(nullptr));
  const nlohmann::json module = sandbox::ForcingOffersModule(now + 7200, packs);
  socket.Push("forcing_offers.update", nlohmann::json{{"module", module}}.dump());
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::ForcingOffersDialog;
  using Vorl::FeatureDialogs::ForcingOffersDialogView;
  ASSERT_TRUE(StepUntil([&] { return Shown<ForcingOffersDialog>() != nullptr; }, 900)) << "the offer showed by itself; " << Dialogs();
  EXPECT_TRUE(game.offersController->GetForcingOfferActive());
  auto* view = ViewOf<ForcingOffersDialogView>(Shown<ForcingOffersDialog>());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->offerItems().size(), 3u);
  auto* second = view->offerItems()[1];
  char price[32];
  std::snprintf(price, sizeof price, "%.2f €", packs.at(1).value("price", 0.0));
  EXPECT_EQ(second->priceText()->text(), price) << "the store's price of the pack";
  const long long coins = LobbyCoins();

  second->buyButton()->Click();
  for (auto* item : view->offerItems()) EXPECT_FALSE(item->buyButton()->interactable()) << "the others wait with it";
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the sandbox verified the pack";
  ASSERT_TRUE(StepUntil([&] { return Shown<ForcingOffersDialog>() == nullptr; }, 900)) << "the bought offer closes its dialog";
  EXPECT_FALSE(game.offersController->GetForcingOfferActive()) << "the purchase ended the offer";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(1)); }, 300)) << "the server's coins: " << LobbyCoins();
  EXPECT_TRUE(StepUntil([&] { return offers->forcingFinishes >= 1; }, 300)) << "the server hears the offer is over";
}

// The offers block lists what runs, in the registry's order; its nice-offer card opens that offer,
// which is bought there.
TEST_F(OfferDialogsEndToEndTest, TheOffersBlockListsTheRunningOffersAndItsCardOpensTheOfferToBuy) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  Sell(sandbox::kValueOfferSku, 1.99, sandbox::kValueOfferCoins);
  Sell("nice_gold_1", 1.99, 300);
  snapshot["nice_offers_config"]["nice_offers"] = {
      {{"type", "goldRush"},
       {"description", "Gold rush"},
       {"items", {{{"sku", "nice_gold_1"}, {"price_coef", 0.5}, {"price", 1.99},
                   {"products", {{{"icon", ""}, {"prev_count", 100}, {"count", 300}, {"product_id", 1}}}}}}}}};
  StartInLobby();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::OffersBlockDialog;
  using Vorl::FeatureDialogs::OffersBlockDialogView;
  using Vorl::Offers::OffersSales;
  // The value offer opens by itself first; the player closes it.
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::ValueOffersDialog>() != nullptr; }, 900)) << Dialogs();
  engine::TemplateParts(Shown<Vorl::FeatureDialogs::ValueOffersDialog>()->view()->sceneObject()).Find<engine::Button>("_closeButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::ValueOffersDialog>() == nullptr; }, 300));

  game.vorlUI->ShowDialogImmediately<OffersBlockDialog>(std::string("fromRoom"));
  ASSERT_TRUE(StepUntil([&] { return Shown<OffersBlockDialog>() != nullptr; }, 300)) << Dialogs();
  auto* block = ViewOf<OffersBlockDialogView>(Shown<OffersBlockDialog>());
  ASSERT_TRUE(block);
  ASSERT_EQ(block->items().size(), 11u) << "a card for each kind";
  EXPECT_EQ(block->activeSales(), (std::vector<OffersSales>{OffersSales::sale30, OffersSales::niceGoldenRush, OffersSales::valueOffer,
                                                            OffersSales::tripleOffer, OffersSales::petOffer}))
      << "the registry's order";
  for (OffersSales kind : block->activeSales()) EXPECT_TRUE(block->ShownItem(kind)) << static_cast<int>(kind);
  EXPECT_FALSE(block->ShownItem(OffersSales::forceOffers)) << "a kind that does not run has no card";
  ASSERT_TRUE(block->ShownItem(OffersSales::valueOffer)->titleText());
  EXPECT_EQ(block->ShownItem(OffersSales::valueOffer)->titleText()->text(), "Value pack");

  auto* card = block->ShownItem(OffersSales::niceGoldenRush);
  ASSERT_TRUE(card->button());
  card->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::NiceOffersDialog>() != nullptr && Shown<OffersBlockDialog>() == nullptr; }, 300))
      << "the card closes the block and opens its offer; " << Dialogs();
  auto* nice = ViewOf<Vorl::FeatureDialogs::NiceOffersDialogView>(Shown<Vorl::FeatureDialogs::NiceOffersDialog>());
  ASSERT_TRUE(nice && nice->GetContent());
  EXPECT_EQ(Shown<Vorl::FeatureDialogs::NiceOffersDialog>()->fromParam(), "fromOffersBlock");
  EXPECT_EQ(nice->GetContent()->type(), Vorl::Config::NiceOfferType::goldRush);
  ASSERT_EQ(nice->GetContent()->shownItems(), 1u);
  nice->GetContent()->itemViews().front()->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the sandbox verified the pack";
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::NiceOffersDialog>() == nullptr; }, 900));
  const auto left = game.offersController->GetActiveSales();
  EXPECT_EQ(std::count(left.begin(), left.end(), OffersSales::niceGoldenRush), 0) << "the bought offer is no longer listed";
}

// The value offer's card in the block takes its second picture for the offer numbered 6 and keeps
// its main one otherwise; the pets' card shows the pets' variant.
TEST_F(OfferDialogsEndToEndTest, TheOffersBlocksValueCardShowsTheOffersOwnPicture) {
  using Vorl::FeatureDialogs::OffersBlockDialog;
  using Vorl::FeatureDialogs::OffersBlockDialogView;
  using Vorl::FeatureDialogs::SaleOfferMultiImageItem;
  using Vorl::Offers::OffersSales;
  sandbox::AddOffersToOptions(snapshot, *offers);
  for (auto& module : snapshot["modules"])
    if (module.value("type", "") == "value_offer") module["parameters"]["active_offer"]["id"] = 6;
  StartInLobby();
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::ValueOffersDialog>() != nullptr; }, 900)) << Dialogs();
  engine::TemplateParts(Shown<Vorl::FeatureDialogs::ValueOffersDialog>()->view()->sceneObject()).Find<engine::Button>("_closeButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<Vorl::FeatureDialogs::ValueOffersDialog>() == nullptr; }, 300));
  game.vorlUI->ShowDialogImmediately<OffersBlockDialog>(std::string("fromRoom"));
  ASSERT_TRUE(StepUntil([&] { return Shown<OffersBlockDialog>() != nullptr; }, 300)) << Dialogs();
  auto* block = ViewOf<OffersBlockDialogView>(Shown<OffersBlockDialog>());
  ASSERT_TRUE(block);
  auto* card = dynamic_cast<SaleOfferMultiImageItem*>(block->ShownItem(OffersSales::valueOffer));
  ASSERT_TRUE(card && card->image()) << "the value offer's card has two pictures";
  EXPECT_FALSE(OffersBlockDialogView::IsMainSpriteValueOffer());
  EXPECT_EQ(card->image()->sprite(), "emoji:🎁") << "the second picture";
  card->SetMainSprite();
  EXPECT_EQ(card->image()->sprite(), "emoji:🏷️");
  auto* pets = block->ShownItem(OffersSales::petOffer);
  ASSERT_TRUE(pets);
  auto* changer = engine::TemplateParts(pets->sceneObject()).FindObject("_image")->FindComponent<Vorl::PetsSpriteChanger>();
  ASSERT_TRUE(changer);
  EXPECT_TRUE(changer->initialized()) << "the pets' picture follows their variant";
}

// The bank's entry for coins by video: the video plays on the advert stand-in, the server hears of
// the view (as the ad network would tell it), and the reward is the one its check answers, shown
// as the server's coins.
TEST_F(OfferDialogsEndToEndTest, TheBanksVideoEntryPlaysAnAdvertAndTheServersCheckGivesItsReward) {
  snapshot["ad_points"].push_back({{"point", "coins_store"}, {"product", 1}, {"count", 10}});
  snapshot["ad_points_available"].push_back("coins_store");
  // The edition's advert key, as its build settings give it.
  setenv("VORL_ADS_SDK_KEY", "k3y-0f-the-edition-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-abcd", 1);
  StartInLobby();
  const long long coins = LobbyCoins();
  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  using Vorl::FeatureDialogs::BankDialog;
  using Vorl::FeatureDialogs::BankDialogView;
  ASSERT_TRUE(StepUntil([&] { return Shown<BankDialog>() != nullptr; }, 300)) << Dialogs();
  auto* bank = ViewOf<BankDialogView>(Shown<BankDialog>());
  ASSERT_TRUE(bank && bank->adsPanel() && bank->adsRewardButton());
  EXPECT_TRUE(bank->adsPanel()->isActive()) << "the bank's ad point is on";
  auto* video = bank->adsRewardButton()->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(video);
  EXPECT_TRUE(bank->adsRewardButton()->sceneObject()->isActive()) << "the options reward this point";
  ASSERT_TRUE(StepUntil([&] { return video->interactable(); }, 60 * 20)) << "a video loads on the stand-in";

  offers->adRewards["coins_store"] = {{"product", 1}, {"count", 10}};
  video->Click();
  ASSERT_TRUE(StepUntil([] { return platform::AdvertSdk::isShowing(); }, 120)) << "the stand-in shows the video";
  platform::AdvertSdk::FinishShowing();
  ASSERT_TRUE(StepUntil([&] { return offers->adPointViews >= 1 && offers->rewardChecks >= 1 && offers->pendingAdReward.is_null(); }, 60 * 20))
      << "the client asks the server for the reward";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + 10; }, 600)) << "the server's coins: " << LobbyCoins();

  // A video the player closes before its end is not reported as a view, so nothing is paid for it.
  const int views = offers->adPointViews;
  bank->Hide();
  ASSERT_TRUE(StepUntil([&] { return Shown<BankDialog>() == nullptr; }, 300));
  // The stand-in loads the next video meanwhile.
  ASSERT_TRUE(StepUntil([] { return platform::AdvertSdk::IsRewardedReady(); }, 60 * 20));
  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<BankDialog>() != nullptr; }, 300)) << Dialogs();
  bank = ViewOf<BankDialogView>(Shown<BankDialog>());
  ASSERT_TRUE(bank && bank->adsRewardButton());
  video = bank->adsRewardButton()->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(video);
  ASSERT_TRUE(StepUntil([&] { return video->interactable(); }, 60 * 20)) << "the next video loads";
  video->Click();
  ASSERT_TRUE(StepUntil([] { return platform::AdvertSdk::isShowing(); }, 120));
  platform::AdvertSdk::CloseByPlayer();
  Step(60 * 15);
  EXPECT_EQ(offers->adPointViews, views) << "a video left early is no view";
  EXPECT_EQ(LobbyCoins(), coins + 10);
}

// A step that gives a cosmetic set shows the player wearing it; a tap names the good and tells
// the statistics which one. A step without a set shows none.
TEST_F(OfferDialogsEndToEndTest, TheTripleOffersStepShowsItsSetAndATapNamesItsGood) {
  offers->tripleGivesSet = true;
  sandbox::AddOffersToOptions(snapshot, *offers);
  StartInLobby();
  auto* view = OpenTripleOffer();
  ASSERT_TRUE(view) << Dialogs();
  const auto items = view->offerItems();
  ASSERT_EQ(items.size(), 3u);
  ASSERT_TRUE(items[0]->setView() && items[1]->setView());
  EXPECT_TRUE(items[0]->setView()->shownWidgets().empty());
  EXPECT_FALSE(items[0]->setView()->shelf()->isActive()) << "no set, no shelf";
  ASSERT_EQ(items[1]->setView()->shownWidgets().size(), 1u) << "the frame and the hat are one set";
  EXPECT_TRUE(items[1]->setView()->shelf()->isActive());
  statistics->sent.clear();
  items[1]->setView()->shownWidgets().front()->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(view->hint());
  EXPECT_TRUE(view->hint()->sceneObject()->isActive());
  EXPECT_NE(view->hint()->_description->text().find("Rose frame"), std::string::npos) << view->hint()->_description->text();
  bool told = false;
  for (const auto& e : statistics->sent) told |= e.key == "hint_show" && e.value == "TripleOffersDialog" && e.reff == "frame_triple_1";
  EXPECT_TRUE(told);
}

// The triple offer the lobby opens by itself: the free step is claimed from the server, the paid
// step bought through the store unlocks the last one, and once every step was received the offer
// ends and the dialog closes. The coins shown are the server's; the chances are mirrored once.
TEST_F(OfferDialogsEndToEndTest, TheTripleOffersStepsAreClaimedAndBoughtUntilTheOfferEnds) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  LinkTripleOfferToPayments();
  StartInLobby();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::TripleOfferDialog;
  // The value offer opens by itself first; the player closes it (each time it shows) and the
  // triple offer follows.
  auto* view = OpenTripleOffer();
  ASSERT_TRUE(view) << "the offer opened by itself; " << Dialogs();
  const auto items = view->offerItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->buttonText()->text(), "Free!");
  EXPECT_TRUE(items[0]->button()->interactable());
  ASSERT_TRUE(StepUntil([&] { return items[1]->buttonText()->sceneObject()->isActive() && !items[1]->buttonText()->text().empty(); }, 300))
      << "the paid step's price once the store sells";
  EXPECT_EQ(items[1]->buttonText()->text().rfind("buy for ", 0), 0u) << items[1]->buttonText()->text();
  EXPECT_TRUE(items[1]->button()->interactable());
  EXPECT_FALSE(items[2]->button()->interactable()) << "locked until a paid step is bought";
  ASSERT_EQ(items[0]->shownSlots().size(), 1u) << items[0]->item().products.size();
  EXPECT_EQ(items[0]->shownSlots().front()->countText()->text(), "2");
  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();
  const char* claim = "api/datingRoutes/getTripleOfferContent";

  items[0]->button()->Click();
  items[0]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return offers->tripleReceived.count("piece_1") == 1 && !view->busy(); }, 600)) << "claimed and animated";
  EXPECT_EQ(server.RequestCount(claim), 1) << "pressed twice, claimed once";
  EXPECT_FALSE(items[0]->contentPanel()->isActive()) << "the step turned into its piece";
  EXPECT_FALSE(items[0]->button()->interactable());
  EXPECT_EQ(Owned(ProductType::Chance), chances + 2);

  items[1]->button()->Click();
  items[1]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits >= 1 && !view->busy(); }, 900)) << "the sandbox verified the pack";
  EXPECT_EQ(payments->credits, 1) << "pressed twice, bought once";
  EXPECT_TRUE(items[2]->button()->interactable()) << "the purchase unlocked the last step";
  EXPECT_FALSE(items[1]->contentPanel()->isActive());
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(0)); }, 300)) << "the server's coins: " << LobbyCoins();
  EXPECT_NE(Shown<TripleOfferDialog>(), nullptr) << "a step is left";

  items[2]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown<TripleOfferDialog>() == nullptr; }, 900)) << "the last step ends the offer";
  EXPECT_EQ(server.RequestCount(claim), 2);
  EXPECT_EQ(Owned(ProductType::Chance), chances + 7);
  EXPECT_FALSE(game.tripleOfferController->isOfferEnabled());
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(0)); }, 60)) << "nothing credited locally";
}

// The dialog's countdown keeps to the controller's clock: frames move both alike, and time in the
// background moves neither, so the offer never ends while its dialog still counts (or the other
// way round). Every frame the test runs counts, those it waits for the text's next tick too: the
// text refreshes once a second, so that wait takes up to a second of frames.
TEST_F(OfferDialogsEndToEndTest, TheTripleOffersCountdownCountsOnTheControllersClock) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  StartInLobby();
  auto* view = OpenTripleOffer();
  ASSERT_TRUE(view && view->timer()) << Dialogs();
  Vorl::TripleOfferController& controller = *initializer->game().tripleOfferController;
  auto expected = [&] {
    return Vorl::Utils::DateUtils::ConvertToShortClockFormat(Vorl::Utils::TimeSpan::FromSeconds(controller.GetLeftTimer()), 4);
  };
  const int left = controller.GetLeftTimer();
  const int64_t firstFrame = engine::Time::frameCount();
  ASSERT_GT(left, 3600);
  EXPECT_EQ(view->timer()->FormattedTimeLeft(), expected());
  struct Case {
    const char* what;
    int frameSeconds;
    double backgroundSeconds;
  };
  for (const Case& c : {Case{"65 s of frames", 65, 0}, Case{"ten minutes in the background", 0, 600}, Case{"both", 30, 120}}) {
    engine::Engine::Step(c.frameSeconds * 60);
    engine::PassRealTime(c.backgroundSeconds);
    engine::Engine::Step(1);
    const double stepped = static_cast<double>(engine::Time::frameCount() - firstFrame) * engine::Engine::kFrameTime;
    EXPECT_NEAR(controller.GetLeftTimer(), left - stepped, 1) << c.what;
    EXPECT_EQ(view->timer()->FormattedTimeLeft(), expected()) << c.what;
    EXPECT_TRUE(StepUntil([&] { return view->timer()->text()->text() == expected(); }, 90))
        << c.what << ": the text shown, " << view->timer()->text()->text() << " for " << expected();
  }
}

// A claim the server refuses leaves its step unreceived and pressable again, with nothing
// credited. A purchase whose verification is still on its way when the dialog closes is credited
// once by the server, and the step counts as received all the same.
TEST_F(OfferDialogsEndToEndTest, TheTripleOffersRefusedClaimAndAPurchaseThatOutlivesTheDialog) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  LinkTripleOfferToPayments();
  offers->tripleFreePieces["piece_1"] = false;
  StartInLobby();
  auto& game = initializer->game();
  using Vorl::FeatureDialogs::TripleOfferDialog;
  auto* view = OpenTripleOffer();
  ASSERT_TRUE(view) << Dialogs();
  const auto items = view->offerItems();
  ASSERT_EQ(items.size(), 3u);
  const char* claim = "api/datingRoutes/getTripleOfferContent";
  const uint64_t chances = Owned(ProductType::Chance);
  const long long coins = LobbyCoins();

  items[0]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount(claim) == 1 && !view->busy(); }, 600));
  Step(30);
  EXPECT_TRUE(items[0]->contentPanel()->isActive()) << "a refused step stays as it was";
  EXPECT_TRUE(items[0]->button()->interactable()) << "and may be pressed again";
  EXPECT_EQ(Owned(ProductType::Chance), chances) << "nothing credited";
  EXPECT_TRUE(offers->tripleReceived.empty());
  EXPECT_NE(Shown<TripleOfferDialog>(), nullptr);
  // The server holds the last step's lock until the paid step is bought, whatever a client claims.
  bool lockedClaimFailed = false;
  Vorl::Config::TripleOfferItem locked = items[2]->item();
  game.tripleOfferController->GetOfferReward(locked, [] {}, [&](const std::string&) { lockedClaimFailed = true; });
  ASSERT_TRUE(StepUntil([&] { return lockedClaimFailed; }, 600)) << "a locked step is refused";
  EXPECT_EQ(offers->tripleReceived.count("piece_3"), 0u);

  ASSERT_TRUE(StepUntil([&] { return !items[1]->buttonText()->text().empty() && items[1]->button()->interactable(); }, 300));
  server.HoldAnswers("api/payment/googlePlay");
  items[1]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900)) << "the purchase waits on the server";
  view->Hide();
  ASSERT_TRUE(StepUntil([&] { return Shown<TripleOfferDialog>() == nullptr; }, 300)) << "the dialog closes meanwhile";
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(0)); }, 600)) << "the server's coins: " << LobbyCoins();
  Step(60);
  EXPECT_EQ(payments->credits, 1) << "credited once";
  auto record = Vorl::GameConfig::instance()->tripleOfferConfig();
  ASSERT_TRUE(record);
  ASSERT_EQ(record->offers.size(), 3u);
  EXPECT_TRUE(record->offers[1].isReceived) << "the bought step is received without its dialog";
  EXPECT_FALSE(record->offers[2].isLocked) << "and the last step unlocked";
  EXPECT_TRUE(game.tripleOfferController->isOfferEnabled()) << "two steps are left";
}

// A purchase whose accepted answer was lost is verified again and the server calls it a
// duplicate: it was credited, so the step is received and nothing is credited twice.
TEST_F(OfferDialogsEndToEndTest, TheTripleOffersPurchaseTheServerCallsADuplicateIsReceived) {
  sandbox::AddOffersToOptions(snapshot, *offers);
  LinkTripleOfferToPayments();
  StartInLobby();
  using Vorl::FeatureDialogs::TripleOfferDialog;
  auto* view = OpenTripleOffer();
  ASSERT_TRUE(view) << Dialogs();
  const auto items = view->offerItems();
  ASSERT_EQ(items.size(), 3u);
  const long long coins = LobbyCoins();
  ASSERT_TRUE(StepUntil([&] { return !items[1]->buttonText()->text().empty() && items[1]->button()->interactable(); }, 300));
  payments->dropAfterCredit = 1;
  items[1]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->verifications >= 2 && !view->busy(); }, 60 * 120)) << "verified again";
  EXPECT_EQ(payments->credits, 1) << "credited once";
  EXPECT_FALSE(items[1]->contentPanel()->isActive()) << "the step is received";
  EXPECT_TRUE(items[2]->button()->interactable()) << "and the last one unlocked";
  EXPECT_TRUE(StepUntil([&] { return LobbyCoins() == coins + CoinsOf(CoinSku(0)); }, 600)) << "the server's coins: " << LobbyCoins();
}

}  // namespace
}  // namespace startup_test
