// Not enough money as a player meets it: a paid action short of coins opens the dialog through the
// facade, which offers the one coin pack covering the shortfall at the store's price; the pack is
// bought through the store stand-in and the sandbox's verification, the server's balance shows,
// and the dialog closes after the coins' flight. Every way the purchase can end is played.
#include <algorithm>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MagicalVorlDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "shop/offers/OffersController.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "progress/inventory/MagicBoxesController.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/PlatformStore.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "sandbox/GiftRoutes.h"
#include "social/profile/services/FeedbackScreen.h"
#include "sandbox/OptionsWorld.h"
#include "shop/payments/CoinsPanel.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace startup_test {
namespace {

using platform::PlatformStore;
using Vorl::FeatureDialogs::NotEnoughMoneyDialog;
using Vorl::FeatureDialogs::NotEnoughMoneyDialogContent;
using Vorl::FeatureDialogs::NotEnoughMoneyDialogView;

class NotEnoughMoneyEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    std::vector<PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    paytest::UseStore(catalog);
  }
  void StartToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  }
  NotEnoughMoneyDialog* Shown() const { return Dialog<NotEnoughMoneyDialog>(); }
  NotEnoughMoneyDialogContent* Content() const {
    auto* dialog = Shown();
    auto* view = dialog ? dynamic_cast<NotEnoughMoneyDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
  // Opens the dialog as a paid action does and waits until its pack is offered.
  NotEnoughMoneyDialogContent* OpenShortOf(int64_t missing, Vorl::UI::NotEnoughMoneyReason reason) {
    initializer->game().vorlUI->ShowNotEnoughMoneyDialog(static_cast<int32_t>(reason), missing);
    if (!StepUntil([&] { return Content() && Content()->filled(); }, 300)) return nullptr;
    return Content();
  }
  int64_t CountOf(size_t i) const { return packs.at(i).value("count", 0); }
  std::string SkuOf(size_t i) const { return packs.at(i).value("sku", ""); }

  nlohmann::json packs;
};

// The pack offered: the first whose coins reach the shortfall, that very pack when it is exactly
// its count, the last when none reaches it; the reason changes nothing the player sees.
TEST_F(NotEnoughMoneyEndToEndTest, TheFirstPackCoveringTheShortfallIsOfferedAtTheStoresPrice) {
  StartToLobby();
  ASSERT_GE(packs.size(), 3u);
  struct Row {
    const char* name;
    int64_t missing;
    size_t pack;
  };
  const Row rows[] = {
      {"one coin short", 1, 0},
      {"exactly the second pack", CountOf(1), 1},
      {"one more than the second pack", CountOf(1) + 1, 2},
      {"more than every pack", CountOf(packs.size() - 1) * 10, packs.size() - 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (auto reason : {Vorl::UI::NotEnoughMoneyReason::TryKick, Vorl::UI::NotEnoughMoneyReason::BuyGift}) {
      NotEnoughMoneyDialogContent* content = OpenShortOf(row.missing, reason);
      ASSERT_TRUE(content) << "the dialog opened and offered a pack";
      EXPECT_EQ(content->sku(), SkuOf(row.pack));
      EXPECT_EQ(content->packCoins()->text(), std::to_string(CountOf(row.pack)));
      EXPECT_EQ(content->description()->text(), "You are short of " + std::to_string(row.missing) + " Coins");
      EXPECT_FALSE(content->packCost()->text().empty()) << "the store's price";
      // The price before a coins sale shows only while the world's sale runs.
      const auto* sales = config->sales.get();
      const bool onSale = sales && sales->coinsSale && sales->coinsSale->isActive();
      EXPECT_EQ(content->oldCost()->sceneObject()->isActive(), onSale);
      if (onSale) {
        EXPECT_EQ(content->oldCost()->text(), NotEnoughMoneyDialogContent::OldCostText(content->packCost()->text(),
                                                                                        packs.at(row.pack).value("price", 0.0),
                                                                                        sales->coinsSale->percent));
      }
      EXPECT_TRUE(content->buyButton()->interactable());
      // A second request while it shows opens nothing more.
      initializer->game().vorlUI->ShowNotEnoughMoneyDialog(static_cast<int32_t>(reason), row.missing);
      engine::Engine::Step(5);
      const auto visible = uiManager->visibleDialogs();
      EXPECT_EQ(std::count_if(visible.begin(), visible.end(),
                              [](auto* m) { return Vorl::UI::UiTypes::Of<NotEnoughMoneyDialog>().IsExactTypeOf(m); }),
                1);
      Shown()->view()->HideClick();
      ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 300));
    }
  }
}

// A store that never starts: the openers show the shop-not-ready dialog at once; the dialog shown
// directly meanwhile waits for the store a bounded while, then gives way to the shop-not-ready
// dialog, which its button closes. Nothing waits past the bound.
TEST_F(NotEnoughMoneyEndToEndTest, AStoreThatNeverStartsEndsTheWaitWithTheShopNotReadyDialog) {
  paytest::UseStore({});  // nothing sold: the store's start fails, and it stays not ready
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_FALSE(initializer->game().mobilePayments->isInitialized());
  initializer->game().vorlUI->ShowNotEnoughMoneyDialog(static_cast<int32_t>(Vorl::UI::NotEnoughMoneyReason::BuyGift), 10);
  engine::Engine::Step(5);
  EXPECT_FALSE(Shown()) << "the facade offers no pack from a store that is not ready";
  uiManager->ShowDialog<NotEnoughMoneyDialog>(NotEnoughMoneyDialog::Parameters{10, Vorl::UI::NotEnoughMoneyReason::BuyGift});
  ASSERT_TRUE(StepUntil([&] { return Content() != nullptr; }, 300));
  // Just short of the bound it still waits, offering nothing.
  engine::Engine::Step(static_cast<int>((NotEnoughMoneyDialog::kStoreWaitSeconds - 1.0f) * 10), 0.1f);
  ASSERT_TRUE(Content()) << "still waiting within the bound";
  EXPECT_FALSE(Content()->filled());
  EXPECT_FALSE(DialogShown("IapsNotInitializedDialog"));
  // Past it the player is told the shop is not ready, once.
  engine::Engine::Step(20, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return !Shown() && DialogShown("IapsNotInitializedDialog"); }, 120));
  auto* notReady = Dialog<Vorl::FeatureDialogs::IapsNotInitializedDialog>();
  ASSERT_TRUE(notReady);
  const auto visible = uiManager->visibleDialogs();
  EXPECT_EQ(std::count_if(visible.begin(), visible.end(),
                          [](auto* m) { return Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::IapsNotInitializedDialog>().IsExactTypeOf(m); }),
            1);
  // Its button closes it.
  auto* view = dynamic_cast<Vorl::FeatureDialogs::IapsNotInitializedDialogView*>(notReady->view());
  ASSERT_TRUE(view && view->closeButton());
  view->closeButton()->Click();
  EXPECT_TRUE(StepUntil([&] { return !DialogShown("IapsNotInitializedDialog"); }, 300));
}

// A store that never starts, for the bank and the magical offer: the bank's openers show the
// shop-not-ready dialog in its place, and the magical offer shown meanwhile waits for its packs a
// bounded while, then gives way to the shop-not-ready dialog, once.
TEST_F(NotEnoughMoneyEndToEndTest, AStoreThatNeverStartsBoundsTheBanksAndTheMagicalOffersWaits) {
  using Vorl::FeatureDialogs::IapsNotInitializedDialog;
  using Vorl::FeatureDialogs::MagicalVorlDialog;
  paytest::UseStore({});
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_FALSE(initializer->game().mobilePayments->isInitialized());
  auto count = [&](const Vorl::UI::UiType& type) {
    const auto visible = uiManager->visibleDialogs();
    return std::count_if(visible.begin(), visible.end(), [&](auto* m) { return type.IsExactTypeOf(m); });
  };

  initializer->game().offersController->ShowBankDialog("fromLobby");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("IapsNotInitializedDialog"); }, 120)) << "in place of the bank";
  EXPECT_FALSE(Dialog<Vorl::FeatureDialogs::BankDialog>());
  Dialog<IapsNotInitializedDialog>()->view()->Hide();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("IapsNotInitializedDialog"); }, 300));

  uiManager->ShowDialog<MagicalVorlDialog>(std::string("fromOffersBlock"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<MagicalVorlDialog>() != nullptr; }, 300));
  engine::Engine::Step(static_cast<int>((MagicalVorlDialog::kStoreWaitSeconds - 1.0f) * 10), 0.1f);
  EXPECT_TRUE(Dialog<MagicalVorlDialog>()) << "still waiting within the bound";
  EXPECT_FALSE(DialogShown("IapsNotInitializedDialog"));
  engine::Engine::Step(20, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return !Dialog<MagicalVorlDialog>() && DialogShown("IapsNotInitializedDialog"); }, 120));
  EXPECT_EQ(count(Vorl::UI::UiTypes::Of<IapsNotInitializedDialog>()), 1);
  engine::Engine::Step(60 * 20, 0.1f);
  EXPECT_EQ(count(Vorl::UI::UiTypes::Of<IapsNotInitializedDialog>()), 1) << "told once";
}

// A bought pack whose receipt the server keeps refusing: after the verification's retries the
// player is told once, with the pack's name; support opens the feedback form with the store's
// order id written in, and the dialog closes. No coins are credited.
TEST_F(NotEnoughMoneyEndToEndTest, APurchaseTheServerKeepsRefusingIsToldOnceWithItsOrderIdForSupport) {
  StartToLobby();
  const uint64_t before = playerStats->money().value();
  NotEnoughMoneyDialogContent* content = OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::TryKick);
  ASSERT_TRUE(content);
  payments->signingKey = "another-key";  // every receipt is refused as invalid
  content->buyButton()->Click();
  auto cantPurchase = [&] { return Dialog<Vorl::FeatureDialogs::CantPurchaseDialog>(); };
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return cantPurchase() != nullptr; }, 20000, 0.25f)) << "told after the retries";
  engine::Engine::Step(30);
  auto* view = dynamic_cast<Vorl::FeatureDialogs::CantPurchaseDialogView*>(cantPurchase()->view());
  ASSERT_TRUE(view && view->itemName() && view->supportButton());
  EXPECT_FALSE(view->itemName()->text().empty()) << "the store's name of the pack";
  EXPECT_FALSE(view->orderId().empty()) << "the store's transaction id";
  const std::string orderId = view->orderId();
  EXPECT_EQ(playerStats->money().value(), before) << "nothing credited";
  view->supportButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "FeedbackScreen" && !cantPurchase(); }, 600));
  auto* feedback = dynamic_cast<Vorl::FeedbackScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(feedback);
  EXPECT_EQ(feedback->parameter().comment, "Order id: " + orderId);
  // Later refusals in this run tell nothing more.
  engine::Engine::Step(2400, 0.25f);
  EXPECT_FALSE(cantPurchase()) << "once a run";
}

// The purchase convention for this dialog: only the server's verified answer credits, once; the
// dialog closes after a success and keeps its pack and button after a failure.
TEST_F(NotEnoughMoneyEndToEndTest, EachPurchaseOutcomeCreditsOnlyWhatTheServerVerified) {
  StartToLobby();
  struct Row {
    const char* name;
    std::function<void()> arrange;
    bool credits;
  };
  const Row rows[] = {
      {"cancelled by the player", [] { PlatformStore::Script().next = {PlatformStore::Outcome::Cancel}; }, false},
      {"declined by the bank", [] { PlatformStore::Script().next = {PlatformStore::Outcome::Fail}; }, false},
      {"completed and verified", [] {}, true},
      {"credited but the answer lost: the retry hears Duplicate", [this] { payments->dropAfterCredit = 1; }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const uint64_t before = playerStats->money().value();
    const int creditsBefore = payments->credits;
    NotEnoughMoneyDialogContent* content = OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::TryKick);
    ASSERT_TRUE(content);
    const std::string sku = content->sku();
    row.arrange();
    content->buyButton()->Click();
    EXPECT_FALSE(content->buyButton()->interactable()) << "one purchase a press";
    content->buyButton()->Click();
    if (row.credits) {
      ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 1200)) << "the dialog closes after the coins flew";
      EXPECT_EQ(payments->credits, creditsBefore + 1) << "credited once";
      EXPECT_EQ(playerStats->money().value(), before + static_cast<uint64_t>(payments->coinsBySku.at(sku)))
          << "the server's balance, never the pack added on top of it";
    } else {
      ASSERT_TRUE(StepUntil([&] { return Content() && Content()->buyButton()->interactable(); }, 900))
          << "a failed purchase gives the button back and the dialog stays";
      EXPECT_EQ(Content()->sku(), sku) << "the same pack";
      EXPECT_EQ(payments->credits, creditsBefore);
      EXPECT_EQ(playerStats->money().value(), before);
      Shown()->view()->HideClick();
      ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 300));
    }
    engine::Engine::Step(30);
    EXPECT_EQ(payments->credits, creditsBefore + (row.credits ? 1 : 0)) << "nothing credited twice";
  }
}

// A close while the server holds the verification: the purchase still ends on the server's
// answer, credited once, and nothing is left holding the coin counter.
TEST_F(NotEnoughMoneyEndToEndTest, AClosedDialogsPurchaseStillEndsOnTheServersAnswer) {
  StartToLobby();
  const uint64_t before = playerStats->money().value();
  NotEnoughMoneyDialogContent* content = OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::TryRobber);
  ASSERT_TRUE(content);
  const std::string sku = content->sku();
  server.HoldAnswers("api/payment/googlePlay");
  content->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900));
  Shown()->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 300));
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  EXPECT_TRUE(StepUntil([&] { return playerStats->money().value() == before + static_cast<uint64_t>(payments->coinsBySku.at(sku)); }, 300));
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1);
  EXPECT_FALSE(Shown()) << "a closed dialog does not come back";
}

// At the table the gift shop raises the balance over itself; coins bought through not enough money
// fly into it, and the next gift shows the server's balance: once the flight's count has had its
// time the counter follows the server again, raised or not.
TEST_F(NotEnoughMoneyEndToEndTest, AtTheTableTheGiftAfterBoughtCoinsShowsTheServersBalance) {
  sandbox::GiftWorld gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
  sandbox::InstallGiftRoutes(server, gifts, *table);
  EnterTable();
  if (HasFatalFailure()) return;
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600));
  std::shared_ptr<Vorl::Profile> bot;
  for (const auto& p : game.roomState->players)
    if (p && p->profile && p->profile->userId != world.player.userId) bot = p->profile;
  ASSERT_TRUE(bot);
  auto* roomView = engine::Scene::FindFirstOfType<Vorl::Room::RoomScreenView>(true);
  Vorl::Room::PlayerSlot* slot = roomView ? roomView->FindPlayerSlot(bot->userId) : nullptr;
  auto* ui = game.vorlUI;
  ui->ShowGiftAndCollectionsShop(bot, slot ? slot->playerIcon() : nullptr, "fromRoom", true, nullptr, nullptr);
  Step(5);
  Vorl::GiftsAndCollectionsShopView* shop = ui->giftsAndCollectionsShop ? ui->giftsAndCollectionsShop->view() : nullptr;
  ASSERT_TRUE(shop && ui->giftsAndCollectionsShop->IsVisible());
  Vorl::CoinsPanel* counter = Vorl::CoinsPanel::currentVisible();
  ASSERT_TRUE(counter);
  ASSERT_TRUE(counter->isInFront()) << "the shop keeps the balance readable over itself";
  auto coins = [&] { return static_cast<int64_t>(playerStats->money().value()); };

  NotEnoughMoneyDialogContent* content = OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::BuyGift);
  ASSERT_TRUE(content);
  const std::string sku = content->sku();
  const int64_t bought = coins() + payments->coinsBySku.at(sku);
  content->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 1200)) << "the dialog closes after the coins flew";
  ASSERT_EQ(coins(), bought);
  EXPECT_TRUE(StepUntil([&] { return counter->value() == bought; }, 300));
  ASSERT_TRUE(ui->giftsAndCollectionsShop->IsVisible()) << "the shop stayed open under the dialog";
  Step(200);

  Vorl::GiftItemView* gift = nullptr;
  for (Vorl::GiftItemView* item : shop->giftItems())
    if (!gift && item->sceneObject()->isActive() && item->gift().cost > 0 && item->gift().cost <= static_cast<uint64_t>(coins())) gift = item;
  ASSERT_TRUE(gift);
  gift->Press();
  if (auto* menu = shop->buyNGiftsMenu(); menu && menu->isShown()) menu->OnNGiftsPressed(1);
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 300)) << gifts.refusals.size();
  Step(30);
  EXPECT_EQ(coins(), bought - static_cast<int64_t>(gift->gift().cost));
  EXPECT_EQ(coins(), sandbox::Answer::StatusMoney()) << "the server's balance";
  EXPECT_TRUE(StepUntil([&] { return counter->value() == coins(); }, 300)) << "the counter shows " << counter->value();
}

// The price before a coins sale: the store's price raised by the sale's percent, in its currency.
TEST(NotEnoughMoneyContent, ThePriceBeforeASaleIsTheStorePriceRaisedByItsPercent) {
  EXPECT_EQ(NotEnoughMoneyDialogContent::OldCostText("0.99 €", 0.99, 30), "1.29 €");
  EXPECT_EQ(NotEnoughMoneyDialogContent::OldCostText("$4.99", 4.99, 100), "$9.98");
  EXPECT_EQ(NotEnoughMoneyDialogContent::OldCostText("0.99 €", 0.99, 0), "");
  EXPECT_EQ(NotEnoughMoneyDialogContent::OldCostText("0.99 €", 0.0, 30), "") << "an unknown price shows nothing before it";
  EXPECT_EQ(NotEnoughMoneyDialog::ReasonName(Vorl::UI::NotEnoughMoneyReason::TryKick), std::string("TryKick"));
  EXPECT_EQ(NotEnoughMoneyDialog::ReasonName(Vorl::UI::NotEnoughMoneyReason::DialogLocked), std::string("DialogLocked"));
  EXPECT_EQ(NotEnoughMoneyDialog::ReasonName(static_cast<Vorl::UI::NotEnoughMoneyReason>(99)), std::string("Unknown"));
}

// Packs the store does not know are passed over; with none left nothing is offered.
TEST(NotEnoughMoneyContent, APackTheStoreDoesNotKnowIsNeverOffered) {
  auto pack = [](const char* sku, int32_t count) {
    Vorl::Payments::BankPackData data;
    data.pack.sku = sku;
    data.pack.count = count;
    return data;
  };
  EXPECT_EQ(NotEnoughMoneyDialog::BestPackOf({pack("a", 100), pack("", 500), pack("c", 1000)}, 300)->pack.sku, "c");
  EXPECT_EQ(NotEnoughMoneyDialog::BestPackOf({pack("a", 100), pack("", 500)}, 300)->pack.sku, "a");
  EXPECT_FALSE(NotEnoughMoneyDialog::BestPackOf({pack("", 500)}, 300).has_value());
  EXPECT_FALSE(NotEnoughMoneyDialog::BestPackOf({}, 1).has_value());
}

// After every hide, bought or not, by the cross or otherwise, the bank and not enough money offer
// the magic boxes once their hide has played, only while the bank shows no offer widget of its own.
TEST_F(NotEnoughMoneyEndToEndTest, AfterEveryHideTheMagicBoxesAreOfferedOnlyWithoutABankWidget) {
  StartToLobby();
  auto& game = initializer->game();
  auto* boxes = game.magicBoxesController;
  ASSERT_TRUE(boxes);
  boxes->boxesAvailable = true;
  Vorl::Config::MagicBox box;
  boxes->magicboxPacks = {Vorl::Payments::MagicBoxPackData{box, {}}};
  auto useBankWidget = [](int type) {
    Vorl::Config::ModulesConfig::instance().UpdateModules(
        {Vorl::Config::Module{"bank", true, {R"({"widget":{"type":)" + std::to_string(type) + "}}"}}});
  };
  struct Row {
    const char* name;
    int widgetType;
    std::function<void()> openAndClose;
    const char* place;
  };
  const Row rows[] = {
      {"not enough money closed by its cross", 0,
       [&] {
         ASSERT_TRUE(OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::TryKick));
         Shown()->view()->HideClick();
       },
       NotEnoughMoneyDialog::KEY_FROM},
      {"the bank closed by the back key's hide", 0,
       [&] {
         engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
         ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::BankDialog>() != nullptr; }, 300));
         Dialog<Vorl::FeatureDialogs::BankDialog>()->view()->Hide();
       },
       Vorl::FeatureDialogs::BankDialog::KEY_FROM},
      {"not enough money beside the bank's own widget", 1,
       [&] {
         ASSERT_TRUE(OpenShortOf(50, Vorl::UI::NotEnoughMoneyReason::TryKick));
         Shown()->view()->HideClick();
       },
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    useBankWidget(row.widgetType);
    boxes->dialogRequests.clear();
    row.openAndClose();
    if (HasFatalFailure()) return;
    StepUntil([] { return false; }, 120);
    if (row.place) {
      ASSERT_EQ(boxes->dialogRequests.size(), 1u);
      EXPECT_EQ(boxes->dialogRequests.front(), (std::pair<std::string, bool>{row.place, false}));
      EXPECT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(&Vorl::UI::UiTypes::Of<Vorl::UI::MagicBoxesDialogKey>()); }, 300))
          << "the magic boxes are up";
    } else {
      EXPECT_TRUE(boxes->dialogRequests.empty());
    }
    for (auto* open : uiManager->visibleDialogs()) open->view()->Hide();
    StepUntil([] { return false; }, 120);
  }
}

}  // namespace
}  // namespace startup_test
