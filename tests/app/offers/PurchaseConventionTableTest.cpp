// The purchase convention over the buying dialogs of the shop (the rich-effect sale, the
// remarketing box, the double-action sale, the bank, the nice offer, not enough money, the value
// offer, the forcing offers, the triple offer, the magic boxes, the VIP trial's slide, the VIP
// promotion, both pay walls), one row each, in the running app against the sandbox: a refusal in
// the store credits nothing and gives the button back; presses while the server's verification is
// held buy once; the coins shown are the server's, and what is not coins is mirrored once, after the
// verified answer only. The table runs twice: with the server's answer, and with the answer lost
// after the server credited and the dialog closed meanwhile (the retry hears "Duplicate").
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/offers/OffersWorldTest.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/ForcingOffersDialog.h"
#include "dialogs/shop/MagicBoxesDialog.h"
#include "dialogs/shop/MagicalVorlDialog.h"
#include "dialogs/shop/NiceOffersDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/PayWallDialogs.h"
#include "dialogs/shop/RemarketingBoxDialog.h"
#include "dialogs/shop/RichEffectOffersDialog.h"
#include "dialogs/shop/TripleOfferDialog.h"
#include "dialogs/shop/ValueOffersDialog.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "platform/PlatformStore.h"
#include "progress/inventory/MagicBoxesController.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/RichEffectOffer.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/ForcingOfferItem.h"
#include "shop/offers/MagicalVorlPack.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "shop/payments/vip/VipPack.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

namespace FD = Vorl::FeatureDialogs;
constexpr const char* kVerification = "api/payment/googlePlay";

class PurchaseConventionTableTest : public OffersWorldTest {
 protected:
  void SetUp() override {
    OffersWorldTest::SetUp();
    SetUpOffersWorld([&](nlohmann::ordered_json& snapshot, const nlohmann::json& packs) {
      coinPacks = packs;
      sandbox::AddRichEffectOffer(snapshot, static_cast<long long>(world.options.serverTime) + 86400);
      // The world's value offer (its own nice offers are replaced below).
      sandbox::AddOffersToOptions(snapshot, *offers);
      payments->coinsBySku[sandbox::kValueOfferSku] = sandbox::kValueOfferCoins;
      catalog.push_back({sandbox::kValueOfferSku, 1.99, "Value pack", ""});
      sandbox::SetRoomMasterNiceOffer(snapshot);
      payments->coinsBySku["nice_room_1"] = 300;
      catalog.push_back({"nice_room_1", 2.99, "Room master", ""});
      // The double-action sale on the first two coin packs.
      snapshot["sales"]["magic_vorl_sale"] = {
          {"time_disable", static_cast<long long>(world.options.serverTime) + 86400},
          {"title", "Double action!"},
          {"body_text", "More coins today."},
          {"image", ""},
          {"packs", {{{"sku", packs.at(0).value("sku", "")}, {"count", 100}, {"packId", 1}, {"freeCoins", 100}},
                     {{"sku", packs.at(1).value("sku", "")}, {"count", 500}, {"packId", 2}, {"freeCoins", 500}}}}};
      // The remarketing box an advertising link brought: 1,500 coins and 3 kicks.
      payments->coinsBySku["box_1"] = 1500;
      catalog.push_back({"box_1", 2.99, "Welcome back box", ""});
      sandbox::AddRemarketingBox(snapshot, static_cast<long long>(world.options.serverTime) + 3600);
      // A magic box the ping puts on sale (a sku of the options' magic boxes): 700 coins.
      snapshot["magicBoxPacks"] = nlohmann::json::array();
      offers->magicBoxes.push_back({{"id", 0}, {"name", "Wooden chest"}, {"value", 40},
                                    {"end_date", static_cast<long long>(world.options.serverTime) + 3600}, {"type", "p_rnw"},
                                    {"timeout", 3600}, {"sku", "box_0"}, {"products", {{{"productId", 1}, {"count", 700}}}}});
      catalog.push_back({"box_0", 0.99, "Wooden chest", ""});
      payments->coinsBySku["box_0"] = 700;
      // The super VIP trial, a subscription.
      sandbox::AddVipTrialToOptions(snapshot);
      const auto& trial = snapshot["products"]["super_vip_trial"];
      const std::string trialSku = trial.value("sku", "");
      payments->subscriptionSkus.insert(trialSku);
      payments->vipSecondsBySku[trialSku] = trial.value("count", 0LL);
      catalog.push_back({trialSku, trial.value("price", 0.0), "Super VIP trial", ""});
      // The super-VIP packs the VIP promotion sells (the sale's, whose window runs in this world).
      for (const auto& vip : snapshot["products"]["super_vips_discount"]) {
        payments->subscriptionSkus.insert(vip.value("sku", ""));
        payments->vipSecondsBySku[vip.value("sku", "")] = vip.value("count", 0LL);
        catalog.push_back({vip.value("sku", ""), vip.value("price", 0.0), "Super VIP", ""});
      }
      // The pay walls' cheap packs.
      sandbox::AddRestrictionPacks(snapshot);
      for (const auto& pack : sandbox::kRestrictionPacks) {
        payments->featureSkus.insert(pack.sku);
        catalog.push_back({pack.sku, pack.price, pack.title, ""});
      }
      sandbox::SellRichEffectPacks(*payments);
      catalog.push_back({sandbox::kRichEffectWhileSku, sandbox::kRichEffectWhilePrice, "Silver car, 7 days", ""});
      catalog.push_back({sandbox::kRichEffectForeverSku, sandbox::kRichEffectForeverPrice, "Silver car", ""});
    });
  }
  std::string CoinSku(size_t i) const { return coinPacks.at(i).value("sku", ""); }
  long long CoinsOf(size_t i) const { return coinPacks.at(i).value("count", 0LL); }
  nlohmann::json coinPacks;

  template <class Model>
  Model* Shown() const {
    return Dialog<Model>();
  }
  void CloseAllBut(const Vorl::UI::UiTypePtr keep) {
    for (auto* dialog : uiManager->visibleDialogs())
      if ((!keep || !keep->IsExactTypeOf(dialog)) && dialog->view()) dialog->view()->Hide();
  }
  long long Coins() const { return static_cast<long long>(initializer->game().playerStats->money().value()); }
  bool SuperVip() const { return initializer->game().playerStats->isSuperVip(); }
  long long SuperVipDays() const { return static_cast<long long>(initializer->game().playerStats->superVipFinishTime() / 86400); }
  uint64_t Kicks() const { return initializer->game().playerStats->profile().GetProductsAmount(Vorl::ProductType::Kick); }
  uint64_t Chances() const { return initializer->game().playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance); }
  size_t Cars() {
    auto* bag = initializer->game().playerStats->effectsInventory().GetBag(Vorl::EffectType::RoomEnter);
    size_t count = 0;
    if (bag)
      for (const auto& item : *bag) count += item.effectId == sandbox::kRichEffectId ? 1 : 0;
    return count;
  }

  // A pay wall's buy button once its pack is priced: `open` shows the wall when it is not up, the
  // other dialogs are closed meanwhile; null when it did not come.
  template <class Model, class View>
  engine::Button* BuyButtonOf(const std::function<void()>& open) {
    if (!Shown<Model>()) open();
    View* view = nullptr;
    if (!StepUntil(
            [&] {
              CloseAllBut(&Vorl::UI::UiTypes::Of<Model>());
              auto* dialog = Shown<Model>();
              view = dialog ? dynamic_cast<View*>(dialog->view()) : nullptr;
              return view && view->pack() && view->buyButton();
            },
            900))
      return nullptr;
    return view->buyButton();
  }

  // How the held verification ends.
  enum class Ending {
    Answered,
    // The server credits, its answer is lost and the dialog is closed before the client hears:
    // the client asks again and hears "Duplicate".
    AnswerLostAndDialogClosed,
  };
  void RunTable(Ending ending);
};

void PurchaseConventionTableTest::RunTable(Ending ending) {
  paytest::UseStore(catalog);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  Vorl::Game& game = initializer->game();

  struct Row {
    const char* name;
    // Opens the dialog and answers its buy button; null when it did not open.
    std::function<engine::Button*()> open;
    long long coins;  // the pack's coins, which the server credits (with any bonus of its own)
    std::function<long long()> mirrored;  // the non-coin product the dialog mirrors, counted
    long long mirroredCount;
    // The error a refusal logs, where the dialog names what failed.
    const char* refusalLog = nullptr;
  };
  const std::vector<Row> rows = {
      {"the rich-effect sale",
       [&]() -> engine::Button* {
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::RichEffectOffersDialog>());
                   return Shown<FD::RichEffectOffersDialog>() != nullptr;
                 },
                 900))
           return nullptr;
         auto* view = dynamic_cast<FD::RichEffectOffersDialogView*>(Shown<FD::RichEffectOffersDialog>()->view());
         return view && view->buyForWhile() ? view->buyForWhile()->button() : nullptr;
       },
       0, [&] { return static_cast<long long>(Cars()); }, 1},
      {"the remarketing box",
       [&]() -> engine::Button* {
         if (!Shown<FD::RemarketingBoxDialog>()) game.adsRemarketingController->ShowRemarketingBoxDialog("table");
         FD::RemarketingBoxDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::RemarketingBoxDialog>());
                   auto* dialog = Shown<FD::RemarketingBoxDialog>();
                   view = dialog ? dynamic_cast<FD::RemarketingBoxDialogView*>(dialog->view()) : nullptr;
                   return view && view->buyButton();
                 },
                 900))
           return nullptr;
         return view->buyButton();
       },
       1500, [&] { return static_cast<long long>(Kicks()); }, 3},
      {"the double-action sale",
       [&]() -> engine::Button* {
         if (!Shown<FD::MagicalVorlDialog>()) game.vorlUI->ShowDialogImmediately<FD::MagicalVorlDialog>(std::string("fromOffersBlock"));
         FD::MagicalVorlDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::MagicalVorlDialog>());
                   auto* dialog = Shown<FD::MagicalVorlDialog>();
                   view = dialog ? dynamic_cast<FD::MagicalVorlDialogView*>(dialog->view()) : nullptr;
                   return view && view->packsAmount() > 0;
                 },
                 900))
           return nullptr;
         return view->packs().front()->buyButton();
       },
       100, nullptr, 0},
      {"the bank",
       [&]() -> engine::Button* {
         if (!Shown<FD::BankDialog>()) game.vorlUI->ShowDialogImmediately<FD::BankDialog>();
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::BankDialog>());
                   return Shown<FD::BankDialog>() != nullptr;
                 },
                 600))
           return nullptr;
         auto* view = dynamic_cast<FD::BankDialogView*>(Shown<FD::BankDialog>()->view());
         if (!view || view->cells().empty() || !view->cells().front()) return nullptr;
         return view->cells().front()->buyButton();
       },
       100, nullptr, 0},
      {"the nice offer",
       [&]() -> engine::Button* {
         game.niceOffersController->TriggerOffer();
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::NiceOffersDialog>());
                   return Shown<FD::NiceOffersDialog>() != nullptr;
                 },
                 900))
           return nullptr;
         auto* view = dynamic_cast<FD::NiceOffersDialogView*>(Shown<FD::NiceOffersDialog>()->view());
         auto* content = view ? view->GetContent() : nullptr;
         return content && !content->itemViews().empty() ? content->itemViews().front()->buyButton() : nullptr;
       },
       300, [&] { return static_cast<long long>(Chances()); }, 6},
      {"not enough money",
       [&]() -> engine::Button* {
         CloseAllBut(nullptr);
         StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300);
         game.vorlUI->ShowNotEnoughMoneyDialog(static_cast<int32_t>(Vorl::UI::NotEnoughMoneyReason::BuyOffer), 50);
         FD::NotEnoughMoneyDialogContent* content = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::NotEnoughMoneyDialog>());
                   auto* dialog = Shown<FD::NotEnoughMoneyDialog>();
                   auto* view = dialog ? dynamic_cast<FD::NotEnoughMoneyDialogView*>(dialog->view()) : nullptr;
                   content = view ? view->GetContent() : nullptr;
                   return content && content->filled();
                 },
                 600))
           return nullptr;
         return content->buyButton();
       },
       100, nullptr, 0},
      {"the value offer",
       [&]() -> engine::Button* {
         if (!Shown<FD::ValueOffersDialog>()) game.vorlUI->ShowDialogImmediately<FD::ValueOffersDialog>(std::string("fromOffersBlock"));
         FD::ValueOffersDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::ValueOffersDialog>());
                   auto* dialog = Shown<FD::ValueOffersDialog>();
                   view = dialog ? dynamic_cast<FD::ValueOffersDialogView*>(dialog->view()) : nullptr;
                   return view && view->GetContent() && !view->GetContent()->itemViews().empty();
                 },
                 900))
           return nullptr;
         return view->GetContent()->itemViews().front()->buyButton();
       },
       sandbox::kValueOfferCoins, [&] { return static_cast<long long>(Chances()); }, 3},
      {"the forcing offers",
       [&]() -> engine::Button* {
         if (!game.offersController->GetForcingOfferActive()) {
           const nlohmann::json module = sandbox::ForcingOffersModule(static_cast<long long>(std::time(nullptr)) + 7200, coinPacks);
           socket.Push("forcing_offers.update", nlohmann::json{{"module", module}}.dump());
         }
         FD::ForcingOffersDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::ForcingOffersDialog>());
                   auto* dialog = Shown<FD::ForcingOffersDialog>();
                   view = dialog ? dynamic_cast<FD::ForcingOffersDialogView*>(dialog->view()) : nullptr;
                   return view && view->offerItems().size() == 3 && view->offerItems()[1]->buyButton();
                 },
                 900))
           return nullptr;
         return view->offerItems()[1]->buyButton();
       },
       CoinsOf(1), nullptr, 0},
      {"the triple offer",
       [&]() -> engine::Button* {
         if (!Shown<FD::TripleOfferDialog>()) game.offersController->ShowTripleOfferDialog("table");
         FD::TripleOfferDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::TripleOfferDialog>());
                   auto* dialog = Shown<FD::TripleOfferDialog>();
                   view = dialog ? dynamic_cast<FD::TripleOfferDialogView*>(dialog->view()) : nullptr;
                   return view && view->offerItems().size() == 3 && view->offerItems()[1]->button();
                 },
                 900))
           return nullptr;
         // The paid step, between the two free ones.
         return view->offerItems()[1]->button();
       },
       CoinsOf(0), [&] { return static_cast<long long>(Kicks()); }, 3},
      {"the magic boxes",
       [&]() -> engine::Button* {
         auto* boxes = game.magicBoxesController;
         // The ping that tells the sales goes every fifth ping.
         if (!boxes || !StepUntil([&] { return boxes->isBoxesAvailable(); }, 1400, 0.5f)) return nullptr;
         if (!Shown<FD::MagicBoxesDialog>()) boxes->ShowMagicBoxesDialog("table", false, true);
         FD::MagicBoxesDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::MagicBoxesDialog>());
                   auto* dialog = Shown<FD::MagicBoxesDialog>();
                   view = dialog ? dynamic_cast<FD::MagicBoxesDialogView*>(dialog->view()) : nullptr;
                   return view && view->onSecondPage() && view->buyButton();
                 },
                 600))
           return nullptr;
         return view->buyButton();
       },
       700, nullptr, 0},
      {"the VIP trial's slide",
       [&]() -> engine::Button* {
         if (!Shown<FD::VipSubscriptionFeatureWithSlideDialog>())
           game.vorlUI->ShowDialogImmediately<FD::VipSubscriptionFeatureWithSlideDialog>(int32_t{27});
         FD::VipSubscriptionFeatureWithSlideDialogView* view = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::VipSubscriptionFeatureWithSlideDialog>());
                   auto* dialog = Shown<FD::VipSubscriptionFeatureWithSlideDialog>();
                   view = dialog ? dynamic_cast<FD::VipSubscriptionFeatureWithSlideDialogView*>(dialog->view()) : nullptr;
                   return view && view->packLoaded() && view->buyButton();
                 },
                 600))
           return nullptr;
         return view->buyButton();
       },
       0, [&] { return SuperVip() ? 1LL : 0LL; }, 1},
      {"the VIP promotion",
       [&]() -> engine::Button* {
         if (!Shown<FD::VipPromoDialog>()) game.vorlUI->ShowDialogImmediately<FD::VipPromoDialog>(std::string("table"));
         engine::Button* buy = nullptr;
         if (!StepUntil(
                 [&] {
                   CloseAllBut(&Vorl::UI::UiTypes::Of<FD::VipPromoDialog>());
                   auto* dialog = Shown<FD::VipPromoDialog>();
                   auto* view = dialog ? dynamic_cast<FD::VipPromoDialogView*>(dialog->view()) : nullptr;
                   auto* content = view ? view->GetContent() : nullptr;
                   if (content)
                     for (int i = 0; i < content->packsAmount(); ++i)
                       if (content->packs()[static_cast<size_t>(i)]->data().pack.sku == "vip_7")
                         buy = content->packs()[static_cast<size_t>(i)]->buyButton();
                   return buy != nullptr;
                 },
                 600))
           return nullptr;
         return buy;
       },
       // A week more of the super VIP the trial started.
       0, [&] { return SuperVipDays(); }, 7},
      {"the room's pay wall",
       [&] {
         return BuyButtonOf<FD::PayWallRoomRestrictionDialog, FD::PayWallRoomRestrictionDialogView>(
             [&] { game.vorlUI->ShowDialogImmediately<FD::PayWallRoomRestrictionDialog>(600.0f); });
       },
       0, nullptr, 0, "Room restriction buying failed "},
      {"the held messages' pay wall",
       [&] {
         Vorl::Network::RestrictionStartResponse held;
         held.result = true;
         held.photos = std::vector<std::string>{"", ""};
         return BuyButtonOf<FD::PayWallMesageRestrictionDialog, FD::PayWallMessageRestrictionDialogView>(
             [&] { game.vorlUI->ShowDialogImmediately<FD::PayWallMesageRestrictionDialog>(held); });
       },
       0, nullptr, 0, "Message restriction buying failed "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Button* buy = row.open();
    ASSERT_NE(buy, nullptr) << "the dialog opened with its buy button";
    ASSERT_TRUE(StepUntil([&] { return buy->interactable(); }, 300));
    const int credits = payments->credits;
    const long long coins = Coins();
    const long long mirroredBefore = row.mirrored ? row.mirrored() : 0;

    // Refused in the store: nothing credited, the button back.
    platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
    std::optional<vorltest::LogCapture> refusalLogs;
    if (row.refusalLog) refusalLogs.emplace();
    buy->Click();
    ASSERT_TRUE(StepUntil([&] { return buy->interactable(); }, 900)) << "a refusal gives the button back";
    if (row.refusalLog) {
      EXPECT_TRUE(refusalLogs->Contains(row.refusalLog, engine::LogLevel::Error)) << "the refusal is logged as its own";
      const char* other = std::string(row.refusalLog).starts_with("Room") ? "Message restriction" : "Room restriction";
      EXPECT_FALSE(refusalLogs->Contains(other)) << "and never as the other pay wall's";
    }
    EXPECT_EQ(payments->credits, credits);
    EXPECT_EQ(Coins(), coins);
    if (row.mirrored) {
      EXPECT_EQ(row.mirrored(), mirroredBefore) << "nothing mirrored on a refusal";
    }

    // Two presses while the server's verification is held: one purchase, nothing before its answer.
    const int verifications = payments->verifications;
    if (ending == Ending::AnswerLostAndDialogClosed) payments->dropAfterCredit = 1;
    server.HoldAnswers(kVerification);
    buy->Click();
    buy->Click();
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount(kVerification) == 1; }, 900));
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(server.HeldCount(kVerification), 1) << "one purchase for two presses";
    // The dialog whose request the press started (none for a widget that sells on its own), and
    // its button, compared only: the request ends with the purchase even when its dialog closed
    // meanwhile, and then nothing holds the closed dialog's model.
    engine::Weak<Vorl::UI::IDialogView> requestView;
    std::weak_ptr<Vorl::UI::IDialogViewModel> requestModel;
    const engine::UiControl* pressed = buy;
    for (auto* m : uiManager->visibleDialogs())
      if (auto* v = m->view(); v && v->IsRequestRunning(buy)) {
        requestView = engine::Weak<Vorl::UI::IDialogView>(v, v->lifeToken());
        requestModel = m->weak_from_this();
      }
    if (ending == Ending::AnswerLostAndDialogClosed) {
      // The button goes with its dialog: it is not touched again.
      buy = nullptr;
      CloseAllBut(nullptr);
      StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300);
    }
    // The sandbox credits on the request and holds only its answer, so another answer may bring
    // the server's new balance meanwhile: the coins are the old ones or the server's, never others.
    EXPECT_TRUE(Coins() == coins || Coins() == sandbox::Answer::StatusMoney())
        << "no coins of the client's own before the verified answer: " << Coins() << " of " << sandbox::Answer::StatusMoney();
    if (row.mirrored) {
      EXPECT_EQ(row.mirrored(), mirroredBefore);
    }
    server.StopHolding(kVerification);
    ASSERT_TRUE(StepUntil([&] { return payments->credits == credits + 1; }, 900));
    EXPECT_TRUE(StepUntil([&] { return Coins() == sandbox::Answer::StatusMoney(); }, 600)) << "the coins shown are the server's";
    // What the server adds to a pack (a sale's bonus) is its word: at least the pack's coins.
    EXPECT_GE(Coins(), coins + row.coins);
    if (row.coins == 0) {
      EXPECT_EQ(Coins(), coins) << "no coins for a pack without any";
    }
    if (row.mirrored) {
      EXPECT_TRUE(StepUntil([&] { return row.mirrored() == mirroredBefore + row.mirroredCount; }, 600)) << "mirrored once";
    }
    StepUntil([] { return false; }, 120);
    if (row.mirrored) {
      EXPECT_EQ(row.mirrored(), mirroredBefore + row.mirroredCount) << "and never again";
    }
    EXPECT_EQ(payments->credits, credits + 1);
    if (ending == Ending::AnswerLostAndDialogClosed) {
      EXPECT_TRUE(StepUntil([&] { return requestModel.expired(); }, 600, 0.25f))
          << "the closed dialog's request never ended: it still holds the dialog";
    } else {
      EXPECT_TRUE(StepUntil([&] { return !requestView || !requestView->IsRequestRunning(pressed); }, 600, 0.25f))
          << "the dialog's request never ended";
    }
    if (ending == Ending::AnswerLostAndDialogClosed) {
      EXPECT_EQ(payments->verifications, verifications + 2) << "the lost answer asked once more";
    } else {
      EXPECT_EQ(payments->verifications, verifications + 1);
    }
    CloseAllBut(nullptr);
    StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 300);
  }
}

TEST_F(PurchaseConventionTableTest, EveryBuyingDialogCreditsOnlyTheServersVerifiedAnswerOnce) {
  RunTable(Ending::Answered);
}

TEST_F(PurchaseConventionTableTest, APurchaseWhoseAnswerWasLostAfterADialogClosedIsCreditedOnceAndMirroredOnce) {
  RunTable(Ending::AnswerLostAndDialogClosed);
}

}  // namespace
}  // namespace startup_test
