// The lobby's promos in a world that runs them, opened as the facade's openers open them: the
// coins sale's promo with the sale's percent and time left, whose button opens the bank, and the
// super-VIP promotion with the store's packs, one bought through the store stand-in and the
// sandbox's verification.
#include <type_traits>

#include "app/Game.h"
#include "ui/facade/VorlUI.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/player/PlayerStats.h"
#include "data/config/GameConfig.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BankGiftsDialog.h"
#include "dialogs/shop/CoinsBonusSalePromoDialog.h"
#include "dialogs/shop/OfferDialogs.h"
#include "shop/offers/SalesController.h"
#include "dialogs/shop/SaleDialog.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/PlatformStore.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/vip/VipPack.h"
#include "net/records/SalesConfigRecords.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/TimerBase.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::SaleDialog;
using Vorl::FeatureDialogs::SaleDialogContent;
using Vorl::FeatureDialogs::SaleDialogView;
using Vorl::FeatureDialogs::VipPromoDialog;
using Vorl::FeatureDialogs::VipPromoDialogContent;
using Vorl::FeatureDialogs::VipPromoDialogView;

class StartupPromosEndToEndTest : public StoreEndToEndTest {
 protected:
  void UseWorld(bool promos) {
    world.options.vipPromo = promos;
    world.options.coinsSale = promos;
    const auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::SetOptionsSnapshot(server, snapshot);
    // The super-VIP sale's window runs in this world: its packs are the ones offered.
    const nlohmann::json vips = nlohmann::json::parse(snapshot["products"]["super_vips_discount"].dump());
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& vip : vips) {
      payments->subscriptionSkus.insert(vip.value("sku", ""));
      payments->vipSecondsBySku[vip.value("sku", "")] = vip.value("count", 0LL);
      catalog.push_back({vip.value("sku", ""), vip.value("price", 0.0), "Super VIP", ""});
    }
    sandbox::InstallPaymentRoutes(server, nlohmann::json::array(), payments);
    paytest::UseStore(catalog);
  }
  void StartToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  }
  // Opens `T` as the facade's openers do and steps until it is on display.
  template <class T>
  T* Open(std::string place = {}) {
    auto* ui = initializer->game().vorlUI;
    if constexpr (std::is_same_v<T, VipPromoDialog>) ui->CheckVipPromoDialog(place);
    else ui->ShowDialogImmediately<T>();
    StepUntil([&] { return Dialog<T>() != nullptr; }, 300);
    return Dialog<T>();
  }
  SaleDialogContent* SaleContent() const {
    auto* dialog = Dialog<SaleDialog>();
    auto* view = dialog ? dynamic_cast<SaleDialogView*>(dialog->view()) : nullptr;
    return view ? dynamic_cast<SaleDialogContent*>(view->content) : nullptr;
  }
  VipPromoDialogContent* PromoContent() const {
    auto* dialog = Dialog<VipPromoDialog>();
    auto* view = dialog ? dynamic_cast<VipPromoDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
};

// The sale's promo: "-30%" in the ribbon and, in the sale's colour, in the description; the timer
// counts the day down; the shop button opens the bank and the promo goes.
TEST_F(StartupPromosEndToEndTest, TheCoinsSalesPromoShowsItsPercentAndOpensTheBank) {
  UseWorld(true);
  StartToLobby();
  ASSERT_TRUE(Open<SaleDialog>()) << "the sale's promo opens while the sale runs";
  ASSERT_TRUE(StepUntil([&] { return SaleContent() != nullptr; }, 300)) << "the default design: the sale names no type";
  SaleDialogContent* content = SaleContent();
  EXPECT_EQ(content->ribbonText()->text(), "-30% off sale");
  EXPECT_EQ(content->descriptionText()->text(),
            "Hurry to the store! There is a <color=#f03d6eff>-30%</color> off sale there on all money packs.");
  ASSERT_TRUE(content->timer());
  EXPECT_TRUE(content->timer()->InProgress()) << "the sale's day is counted down";
  content->goToShopButton()->Click();
  EXPECT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::BankDialog>() != nullptr; }, 300)) << "the bank opens";
  EXPECT_TRUE(StepUntil([&] { return Dialog<SaleDialog>() == nullptr; }, 300)) << "the promo goes";
}

// The promo's cross closes it, and the bank does not open.
TEST_F(StartupPromosEndToEndTest, TheCoinsSalesPromoClosesByItsCross) {
  UseWorld(true);
  StartToLobby();
  ASSERT_TRUE(Open<SaleDialog>());
  ASSERT_TRUE(StepUntil([&] { return SaleContent() != nullptr; }, 300));
  auto* view = dynamic_cast<SaleDialogView*>(Dialog<SaleDialog>()->view());
  ASSERT_NE(view, nullptr);
  auto* cross = engine::TemplateParts(view->sceneObject()).Get<engine::Button>("_closeButton");
  Step(30);  // the pop-in ends
  cross->Click();
  EXPECT_TRUE(StepUntil([&] { return Dialog<SaleDialog>() == nullptr; }, 300)) << "the promo goes";
  EXPECT_EQ(Dialog<Vorl::FeatureDialogs::BankDialog>(), nullptr);
}

// The promotion shows the store's packs (the super-VIP sale's while it runs); a pack bought is
// verified once by the server, the player is congratulated, made super VIP, and the promotion goes.
// A failed purchase gives the button back and the promotion stays.
TEST_F(StartupPromosEndToEndTest, TheVipPromotionSellsTheStoresPacksOnce) {
  UseWorld(true);
  StartToLobby();
  ASSERT_TRUE(Open<VipPromoDialog>("fromOldPromoDialogs")) << "the promotion opens while super VIP sells";
  ASSERT_TRUE(StepUntil([&] { return PromoContent() && PromoContent()->packsAmount() == 2; }, 600)) << "both packs of the store";
  VipPromoDialogContent* content = PromoContent();
  Vorl::Payments::VipPack* month = content->packs()[1];
  EXPECT_EQ(month->data().pack.sku, "vip_30");
  EXPECT_EQ(month->data().pack.discount, 25) << "the sale's pack";
  EXPECT_EQ(Dialog<VipPromoDialog>()->customStatRef(), "fromOldPromoDialogs_isTrialAvailable");

  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  month->buyButton()->Click();
  EXPECT_FALSE(month->buyButton()->interactable()) << "one purchase a press";
  ASSERT_TRUE(StepUntil([&] { return month->buyButton()->interactable(); }, 900)) << "a failed purchase gives the button back";
  EXPECT_NE(Dialog<VipPromoDialog>(), nullptr) << "and the promotion stays";
  EXPECT_EQ(payments->credits, 0);

  month->buyButton()->Click();
  month->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "the server verifies the purchase";
  EXPECT_TRUE(StepUntil([&] { return Dialog<VipPromoDialog>() == nullptr; }, 300)) << "the promotion goes";
  EXPECT_TRUE(StepUntil([&] { return DialogShown("VipCongratsDialog"); }, 300)) << "the player is congratulated";
  EXPECT_TRUE(StepUntil([&] { return initializer->game().playerStats->isSuperVip(); }, 300));
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1) << "bought once";
}

// The coins bonus sale's promo fetches its background before it shows, a few seconds at most: a
// background that comes shows with the promo; one the server holds back lets the promo show
// without it, within the bound. The promo's goods are pictured in their
// order, its texts take its colour, and its button opens the bank once; every hide ends alike.
TEST_F(StartupPromosEndToEndTest, TheCoinsBonusPromoWaitsForItsBackgroundAFewSecondsAtMost) {
  namespace FD = Vorl::FeatureDialogs;
  UseWorld(false);
  StartToLobby();
  // Pictures come from the sandbox's own host only, as from a content host.
  std::string host = server.baseUrl().substr(std::string("http://").size());
  if (!host.empty() && host.back() == '/') host.pop_back();
  engine::Markup::SetImageHosts({host});
  auto sale = std::make_shared<Vorl::Config::CoinBonusSale>();
  sale->promo = std::make_shared<Vorl::Config::CoinBonusSale::Promo>();
  sale->promo->backgroundUrlTemplate = server.baseUrl() + "content/image/coins_bonus_{resolution}.png";
  sale->promo->textColor = "#ffd25a";
  sale->promo->bonuses = std::make_shared<Vorl::Config::CoinBonusSale::Promo::Bonuses>();
  sale->promo->bonuses->newGifts = {7, 9};
  config->coinsBonusSale = sale;
  auto count = [&](const std::string& key, const std::string& value) {
    int n = 0;
    for (const auto& entry : statistics->sent) n += entry.key == key && entry.value == value ? 1 : 0;
    return n;
  };
  auto shown = [&] { return count("popup_show", "CoinsBonusSalePromoDialog"); };
  const int frames = static_cast<int>(FD::CoinsBonusSalePromoDialog::kBackgroundWaitSeconds / engine::Engine::kFrameTime);
  struct Row {
    const char* name;
    bool held;
  };
  int shows = 0;
  for (const Row row : {Row{"answered", false}, Row{"held by the server", true}}) {
    SCOPED_TRACE(row.name);
    if (row.held) {
      // A fresh address, so no texture of the first show is at hand.
      sale->promo->backgroundUrlTemplate = server.baseUrl() + "content/image/coins_bonus_slow_{resolution}.png";
      server.HoldAnswers("content/image/coins_bonus_slow_" + Vorl::GameConfig::CurrentResolutionName() + ".png");
    }
    initializer->game().vorlUI->ShowDialogImmediately<FD::CoinsBonusSalePromoDialog>();
    if (row.held) {
      engine::Engine::Step(3);
      EXPECT_EQ(shown(), shows) << "it waits while the background may still come";
      ASSERT_TRUE(StepUntil([&] { return shown() == shows + 1; }, frames + 30)) << "and never longer than the bound";
    } else {
      ASSERT_TRUE(StepUntil([&] { return shown() == shows + 1; }, frames - 30)) << "it shows as the background comes";
    }
    ++shows;
    FD::CoinsBonusSalePromoDialog* dialog = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (dialog = Dialog<FD::CoinsBonusSalePromoDialog>()) != nullptr; }, 60));
    EXPECT_EQ(dialog->backgroundShown(), !row.held);
    auto* view = dynamic_cast<FD::CoinsBonusSalePromoDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->itemAddresses().size(), 2u) << "one picture a new gift";
    if (row.held) {
      view->HideClick();
    } else {
      auto* button = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_shopButton");
      ASSERT_NE(button, nullptr);
      button->Click();
      button->Click();
      EXPECT_TRUE(StepUntil([&] { return Dialog<FD::BankDialog>() != nullptr; }, 300)) << "the bank opens";
      EXPECT_EQ(count("coins_bonus_sale_promo_shop_clicked", ""), 1) << "once for two presses";
    }
    ASSERT_TRUE(StepUntil([&] { return Dialog<FD::CoinsBonusSalePromoDialog>() == nullptr; }, 300)) << "the promo goes";
    EXPECT_EQ(count("popup_hide", "CoinsBonusSalePromoDialog"), shows) << "every hide ends alike";
    if (auto* bank = Dialog<FD::BankDialog>()) bank->view()->Hide();
    StepUntil([&] { return Dialog<FD::BankDialog>() == nullptr; }, 300);
  }
  server.StopHolding("content/image/coins_bonus_slow_" + Vorl::GameConfig::CurrentResolutionName() + ".png");
  // A background of a host pictures may not come from: never asked for; the promo shows at once
  // without it.
  sale->promo->backgroundUrlTemplate = "https://pictures.example.net/coins_bonus_{resolution}.png";
  initializer->game().vorlUI->ShowDialogImmediately<FD::CoinsBonusSalePromoDialog>();
  ASSERT_TRUE(StepUntil([&] { return shown() == shows + 1; }, 3)) << "shown at once";
  FD::CoinsBonusSalePromoDialog* foreign = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (foreign = Dialog<FD::CoinsBonusSalePromoDialog>()) != nullptr; }, 60));
  EXPECT_FALSE(foreign->backgroundShown());
}

// The gifts a bought pack brought, as the server pushes them: the dialog waits a second, tells the
// bonus coins and shows each gift with its count; its button takes them once (the player's shown
// gifts grow by the known ones; one the catalogue lacks is left out), the gifts fly, and the dialog
// closes. Rows beyond the viewport's height scroll.
TEST_F(StartupPromosEndToEndTest, ThePacksGiftsTheServerPushesAreTakenOnceAndThenTheDialogCloses) {
  namespace FD = Vorl::FeatureDialogs;
  UseWorld(false);
  StartToLobby();
  auto view = [&] {
    auto* dialog = Dialog<FD::BankGiftsDialog>();
    return dialog ? dynamic_cast<FD::BankGiftsDialogView*>(dialog->view()) : nullptr;
  };
  Vorl::Profile& own = initializer->game().playerStats->profile();
  const uint64_t before = own.giftsCount;
  socket.Push("pack_bonus.rewards", R"({"coins":50,"gifts":[{"giftId":3,"count":2},{"giftId":999999,"count":4},{"giftId":5,"count":1}]})");
  engine::Engine::Step(30);
  EXPECT_EQ(view(), nullptr) << "a second after the push";
  ASSERT_TRUE(StepUntil([&] { return view() != nullptr; }, 120));
  FD::BankGiftsDialogView* shown = view();
  EXPECT_EQ(engine::TemplateParts(shown->sceneObject()).Find<engine::Text>("_description")->text(), "You got gifts :coins: 50");
  EXPECT_EQ(shown->prizeIcons().size(), 3u) << "each gift the server named";
  EXPECT_FALSE(shown->scrolls()) << "one row fits";
  auto* take = engine::TemplateParts(shown->sceneObject()).Find<engine::Button>("_okButton");
  ASSERT_NE(take, nullptr);
  take->Click();
  take->Click();
  EXPECT_TRUE(shown->rewardsGot());
  EXPECT_EQ(Dialog<FD::BankGiftsDialog>()->giftsAdded(), 2) << "the known gifts, once";
  EXPECT_EQ(own.giftsCount, before + 3);
  ASSERT_TRUE(StepUntil([&] { return view() == nullptr; }, 900)) << "the gifts fly and the dialog closes";
  EXPECT_EQ(own.giftsCount, before + 3);

  // Twelve gifts make three rows, higher than the viewport: they scroll.
  std::string many = R"({"coins":0,"gifts":[)";
  for (int i = 1; i <= 12; ++i) many += std::string(i > 1 ? "," : "") + R"({"giftId":)" + std::to_string(i) + R"(,"count":1})";
  socket.Push("pack_bonus.rewards", many + "]}");
  ASSERT_TRUE(StepUntil([&] { return view() != nullptr; }, 200));
  EXPECT_EQ(view()->prizeIcons().size(), 12u);
  EXPECT_TRUE(view()->scrolls());
  EXPECT_EQ(view()->visibleHeight(), 300.f) << "the template's most";
}

// The voice rooms' points sale tells its percent and the time left; its button, pressed twice,
// leads once to the voice rooms' selection and closes the dialog.
TEST_F(StartupPromosEndToEndTest, TheVoiceRoomsPointsSaleTellsItsPercentAndLeadsToTheVoiceRoomsOnce) {
  namespace FD = Vorl::FeatureDialogs;
  UseWorld(false);
  StartToLobby();
  if (!config->sales) config->sales = std::make_shared<Vorl::Config::SalesConfig>();
  config->sales->speakersRoomPercentSale = std::make_shared<Vorl::Config::PercentSaleEvent>();
  config->sales->speakersRoomPercentSale->percent = 25;
  initializer->game().salesController->saleSpeakersRoomPercentController.finishTime = static_cast<int64_t>(std::time(nullptr)) + 3600;
  initializer->game().vorlUI->ShowDialogImmediately<FD::SalePercentDialog>();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::SalePercentDialog>() != nullptr; }, 300));
  engine::TemplateParts parts(Dialog<FD::SalePercentDialog>()->view()->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_ribbonTitle")->text(), "25% more points!");
  EXPECT_EQ(parts.Find<engine::Text>("_saleDescription")->text(), "Get 25% <color=#EF2058>more</color> :heart2: in voice chat rooms!");
  ASSERT_NE(parts.Find<Vorl::Widgets::TimerEx>("_timer"), nullptr);
  EXPECT_TRUE(parts.Find<Vorl::Widgets::TimerEx>("_timer")->InProgress()) << "the sale's hour is counted down";
  auto* button = parts.Find<engine::Button>("_speakersRoomButton");
  button->Click();
  button->Click();
  int clicks = 0;
  for (const auto& entry : statistics->sent)
    clicks += entry.key == "popup_button_click" && entry.value == "SalePercentDialog" && entry.plc == "fromPercentSaleDialog" ? 1 : 0;
  EXPECT_EQ(clicks, 1) << "once for two presses";
  EXPECT_TRUE(StepUntil([&] { return Dialog<FD::SalePercentDialog>() == nullptr; }, 300)) << "the dialog goes";
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen"; }, 900)) << CurrentScreen();
}

}  // namespace
}  // namespace startup_test
