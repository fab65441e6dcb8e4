// The event's single offer as the app sells it against the sandbox and the store stand-in: opened
// from the box dialog it shows at once over it, its pack with the store's price and the old one;
// a failed store purchase gives the buttons back and credits nothing; a purchase is made once
// however often it is pressed, the server credits its currency (the dialog adds none), and the
// bought pack ends the offer.
#include <algorithm>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/EventContestDialog.h"
#include "dialogs/progress/EventContestOfferDialogs.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/PlatformStore.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "shop/payments/bank/EventContestSingleOfferPackView.h"
#include "support/TestSupport.h"
#include "ui/widgets/ProductViews.h"

namespace startup_test {
namespace {

using namespace Vorl;
using FeatureDialogs::EventContestDialog;
using FeatureDialogs::EventContestDialogView;
using FeatureDialogs::EventContestSingleOfferDialog;
using FeatureDialogs::EventContestSingleOfferDialogView;

constexpr uint64_t kPackCurrency = 50;

class EventContestOffersEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    world.returningPlayer = true;
    event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Box, world.options.serverTime + 7 * 24 * 3600);
    event.offerOn = true;
    sandbox::InstallEventContestRoutes(server, socket, event);
    snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutEventContestIntoOptions(snapshot, event);
    sandbox::SetOptionsSnapshot(server, snapshot);
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    payments->featureSkus.insert(sandbox::kEventPackSku);
    // The verified pack's currency: the server adds it and tells the client by its push.
    payments->onCredited = [this](const std::string& sku, const nlohmann::json&) { sandbox::CreditEventPack(socket, event, sku); };
    sandbox::InstallPaymentRoutes(server, packs, payments);
    paytest::UseStore({{sandbox::kEventPackSku, 1.99, "Event pack", ""}});
  }
  EventContestController* Start() {
    StartApp();
    if (!StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) return nullptr;
    if (!StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600)) return nullptr;
    EventContestController* events = initializer->game().eventContestController.get();
    if (!StepUntil([&] { return events->kind() == EventContestKind::Box && EventContestOffersController::isSingleOfferEnabled(); }, 900))
      return nullptr;
    return events;
  }
  // The single offer, asked for from the box dialog's offer button.
  EventContestSingleOfferDialogView* OpenFromTheBoxDialog(EventContestController* events) {
    events->ShowEventContestDialog("lobby");
    EventContestDialogView* box = nullptr;
    if (!StepUntil(
            [&] {
              auto* dialog = Dialog<EventContestDialog>();
              box = dialog ? dynamic_cast<EventContestDialogView*>(dialog->view()) : nullptr;
              return box && box->currentCurrency() && !box->currentCurrency()->text().empty();
            },
            900))
      return nullptr;
    Step(30);
    engine::SceneObject* offer = box->sceneObject()->FindChild("_offerButton");
    if (!offer) return nullptr;
    offer->FindComponent<engine::Button>()->Click();
    EventContestSingleOfferDialogView* view = nullptr;
    StepUntil(
        [&] {
          auto* dialog = Dialog<EventContestSingleOfferDialog>();
          view = dialog ? dynamic_cast<EventContestSingleOfferDialogView*>(dialog->view()) : nullptr;
          return view && !view->offerItems().empty() && view->offerItems()[0]->priceText() &&
                 !view->offerItems()[0]->priceText()->text().empty();
        },
        900);
    Step(30);
    return view;
  }
  sandbox::EventContestWorld event;
  nlohmann::ordered_json snapshot;
};

TEST_F(EventContestOffersEndToEndTest, APackIsBoughtOnceTheServerCreditsItAndItEndsTheOffer) {
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event with its offer";
  EventContestSingleOfferDialogView* view = OpenFromTheBoxDialog(events);
  ASSERT_NE(view, nullptr) << "the offer did not open over the box dialog";
  EXPECT_NE(Dialog<EventContestDialog>(), nullptr) << "the box dialog stays under the offer";
  EXPECT_TRUE(std::any_of(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
    return e.key == "popup_show" && e.value == "EventContestSingleOfferDialog" && e.reff == "event_contest_dlg";
  })) << "the asking dialog is the offer's reference";

  // One pack for two slots; its product, the store's price and the old one at twice it.
  ASSERT_EQ(view->offerItems().size(), 2u);
  FeatureDialogs::EventContestSingleOfferPackView* pack = view->offerItems()[0];
  EXPECT_TRUE(pack->sceneObject()->isActive());
  EXPECT_FALSE(view->offerItems()[1]->sceneObject()->isActive());
  EXPECT_EQ(pack->priceText()->text(), "1.99 €");
  EXPECT_EQ(pack->oldPriceText()->text(), "3.98");
  ASSERT_EQ(pack->_productTransforms.size(), 1u);
  EXPECT_FALSE(pack->productViews()[1]->sceneObject()->isActive()) << "the pack's one product leaves the second slot";

  // The store fails the first purchase: the button is back and nothing is credited.
  {
    vorltest::LogCapture log;
    platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Fail};
    pack->buyButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return pack->buyButton()->interactable(); }, 600));
    EXPECT_TRUE(log.Contains("PurchasePackFailed:"));
    EXPECT_EQ(payments->credits, 0);
  }

  // Pressed twice: one purchase, one verification; the server's push alone adds the currency.
  const uint64_t before = events->currentCurrency();
  pack->buyButton()->Click();
  pack->buyButton()->Click();
  EXPECT_FALSE(pack->buyButton()->interactable()) << "off while the purchase runs";
  ASSERT_TRUE(StepUntil([&] { return !Dialog<EventContestSingleOfferDialog>(); }, 1800)) << "the bought pack did not end the offer";
  ASSERT_TRUE(StepUntil([&] { return events->currentCurrency() == before + kPackCurrency; }, 600)) << events->currentCurrency();
  Step(60);
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(events->currentCurrency(), before + kPackCurrency) << "credited once, by the server";
  EXPECT_FALSE(EventContestOffersController::isSingleOfferEnabled()) << "the offer is over";
}

// A pack bought while its dialog is closed: the server credits the currency, the client mirrors the
// pack's goods once (the dialog is not there to do it), and the bought offer ends all the same.
TEST_F(EventContestOffersEndToEndTest, APackBoughtWhileItsDialogClosesMirrorsItsGoodsOnceAndEndsTheOffer) {
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "event_contest_single_offer")
      module["parameters"]["packs"][0]["products"].push_back({{"id", 4}, {"count", 3}});
  sandbox::SetOptionsSnapshot(server, snapshot);
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event with its offer";
  EventContestSingleOfferDialogView* view = OpenFromTheBoxDialog(events);
  ASSERT_NE(view, nullptr);
  FeatureDialogs::EventContestSingleOfferPackView* pack = view->offerItems()[0];
  auto kicks = [&] { return initializer->game().playerStats->profile().GetProductsAmount(ProductType::Kick); };
  const uint64_t kicksBefore = kicks();
  const uint64_t before = events->currentCurrency();
  constexpr const char* kVerification = "api/payment/googlePlay";
  server.HoldAnswers(kVerification);
  pack->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount(kVerification) == 1; }, 900));
  view->Hide();
  ASSERT_TRUE(StepUntil([&] { return !Dialog<EventContestSingleOfferDialog>(); }, 300));
  EXPECT_EQ(kicks(), kicksBefore) << "nothing before the verified answer";
  server.StopHolding(kVerification);
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900));
  EXPECT_TRUE(StepUntil([&] { return kicks() == kicksBefore + 3; }, 600)) << "the pack's kicks mirrored: " << kicks();
  ASSERT_TRUE(StepUntil([&] { return events->currentCurrency() == before + kPackCurrency; }, 600)) << events->currentCurrency();
  Step(120);
  EXPECT_EQ(kicks(), kicksBefore + 3) << "and only once";
  EXPECT_EQ(events->currentCurrency(), before + kPackCurrency) << "the currency is the server's";
  EXPECT_FALSE(EventContestOffersController::isSingleOfferEnabled()) << "the bought offer is over";
}

// The pack texts' figures: the discount in whole percent, halves to even, and the
// old price with at most two decimals.
TEST(EventContestOfferTextsTest, TheDiscountRoundsHalvesToEvenAndTheOldPriceKeepsTwoDecimals) {
  struct Row {
    float multiplier;
    const char* discount;
    double price;
    const char* old;
  } rows[] = {
      {1.5f, "150%", 2.0, "3"}, {0.125f, "12%", 8.0, "1"}, {0.375f, "38%", 2.99, "1.12"}, {2.0f, "200%", 2.99, "5.98"}, {0.0f, "0%", 4.99, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.multiplier);
    EXPECT_EQ(FeatureDialogs::DiscountPercentText(row.multiplier), row.discount);
    EXPECT_EQ(FeatureDialogs::OldPriceText(row.price, row.multiplier), row.old);
  }
}

}  // namespace
}  // namespace startup_test
