// The forcing offers' dialog on the stepped clock against the sandbox: what a running and an ended
// offer show, the opening statistic, the finish request sent only once the offer is over, the last
// showing that stops the timer's reopening, a purchase that fails and gives the buttons back, and
// a configuration that does not match the tiles.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/ForcingOffersDialog.h"
#include "engine/ui/UiControls.h"
#include "shop/offers/ForcingOfferItem.h"
#include "shop/offers/ForcingOffersController.h"
#include "shop/offers/OffersController.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::ForcingOffersDialog;
using Vorl::FeatureDialogs::ForcingOffersDialogView;

constexpr const char* kForcingFinish = "api/offers/finish_forcing_offers";

// Builds a game for the dialog from the sandbox backend, the player's stats, a GameConfig and an
// offers controller, joined by raw pointers to one Game that the fixture owns. A test calls Offer
// to put a record in the modules registry, and only then shows the dialog.
class ForcingOffersDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    // The flag is static and outlives a test, so a last showing in one test would carry into the
    // next; it is cleared both here and in TearDown.
    Vorl::Offers::ForcingOffersController::dialogLastShown = false;
    modules.Setup();
    modules.Reset();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    // The game gets its connection and player before the offers controller takes it, and the
    // manager is given the game last, once it also holds the controller.
    game = std::make_unique<Vorl::Game>();
    game->backendConnection = backend;
    game->playerStats = playerStats;
    offers = engine::SceneObject::Create("Offers")->MakeComponent<Vorl::Offers::OffersController>();
    offers->SetupDependencies(game.get(), nullptr);
    game->offersController = offers;
    manager->SetupDependencies(game.get());
  }
  void TearDown() override {
    modules.Reset();
    Vorl::Offers::ForcingOffersController::dialogLastShown = false;
    DialogTest::TearDown();
    // Freed after the base teardown, because the manager and the offers controller were handed
    // this game as a raw pointer.
    game.reset();
  }
  // The offer of 1000, 5000 and 12000 coins (or the first `packs` of them), ending `endsIn`
  // seconds from now; the registry reads it as an options load does.
  void Offer(int64_t endsIn, bool lastShow = false, size_t packs = 3) {
    // Packs are taken from the front of these three, so `packs` must not go above 3: the loop
    // below has no bound of its own.
    const char* all[] = {R"({"sku":"forcing_1000","product":{"id":1,"count":1000},"discount":20})",
                         R"({"sku":"forcing_5000","product":{"id":1,"count":5000},"discount":35})",
                         R"({"sku":"forcing_12000","product":{"id":1,"count":12000},"discount":50})"};
    std::string list;
    for (size_t i = 0; i < packs; ++i) list += (i ? "," : "") + std::string(all[i]);
    // `end_time` is absolute and `show_delay` relative, both made from `endsIn`: Offer(-60) writes
    // an end one minute in the past and a delay of -60.
    const std::string record = R"({"end_time":)" + std::to_string(static_cast<int64_t>(std::time(nullptr)) + endsIn) +
                               R"(,"show_delay":)" + std::to_string(endsIn) + R"(,"last_show":)" + (lastShow ? "true" : "false") +
                               R"(,"offers":[)" + list + "]}";
    modules.UpdateModules({Vorl::Config::Module{"forcing_offers", true, {record}}});
    // Comes after the modules' update, so that the controller starts with the new record already
    // in the registry.
    offers->Initialize();
  }
  ForcingOffersDialogView* ViewOf(ForcingOffersDialog* dialog) { return dynamic_cast<ForcingOffersDialogView*>(dialog->view()); }
  void Close(ForcingOffersDialog* dialog) {
    Click(dialog, "_closeButton");
    // A failed ASSERT here leaves only this helper, and the calling test runs on. The settling
    // after it gives a request sent by the close time to reach the server before a test counts it.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ForcingOffersDialog>() == nullptr; }, 300));
    Settle(90);
  }

  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::GameConfig* config = nullptr;
  Vorl::Offers::OffersController* offers = nullptr;
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(ForcingOffersDialogTest, ARunningOfferShowsItsPacksAndCountdownAndItsCloseTellsTheServerNothing) {
  Offer(9000);
  auto* dialog = Show<ForcingOffersDialog>(std::string("fromOffersBlock"));
  ASSERT_NE(dialog, nullptr);
  // The second field joins the packs' coin counts in their order, and the third is the parameter
  // the dialog was shown with.
  EXPECT_TRUE(HasStatistic("opened_forcing_offers_dialog|promo_1000_5000_12000|fromOffersBlock|"));
  EXPECT_EQ(TextOf(dialog, "_descriptionText"), "OFFER IS LIMITED IN TIME!");
  auto* view = ViewOf(dialog);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->timerShown());
  EXPECT_FALSE(view->alertShown());
  ASSERT_EQ(view->offerItems().size(), 3u);
  const char* amounts[] = {"1000", "5000", "12000"};
  const char* percents[] = {"SALE 20%", "SALE 35%", "SALE 50%"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view->offerItems()[i]->amountText()->text(), amounts[i]);
    EXPECT_EQ(view->offerItems()[i]->salePercentText()->text(), percents[i]);
    EXPECT_EQ(view->offerItems()[i]->priceText()->text(), "") << "a sku the store does not know has no price";
  }
  Close(dialog);
  EXPECT_EQ(server->RequestCount(kForcingFinish), 0) << "the offer still runs";
}

TEST_F(ForcingOffersDialogTest, AnEndedOfferShowsTheLastChanceAndItsCloseTellsTheServerOnce) {
  Offer(-60);
  auto* dialog = Show<ForcingOffersDialog>(std::string("fromAutoTimerEnd"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_descriptionText"), "Last chance to buy gold for shares");
  EXPECT_TRUE(ViewOf(dialog)->alertShown());
  EXPECT_FALSE(ViewOf(dialog)->timerShown());
  // The offer's own timer has told the server already; the dialog's close tells it once more.
  Settle();
  // Counted after settling, so the timer's own request is already in `before` and the one extra is
  // the close's.
  const int before = server->RequestCount(kForcingFinish);
  Close(dialog);
  EXPECT_EQ(server->RequestCount(kForcingFinish), before + 1);
}

TEST_F(ForcingOffersDialogTest, AFailedPurchaseGivesEveryButtonBackAndKeepsTheOffer) {
  Offer(9000);
  auto* dialog = Show<ForcingOffersDialog>(std::string("fromOffersBlock"));
  ASSERT_NE(dialog, nullptr);
  auto* view = ViewOf(dialog);
  auto* prizesObject = engine::SceneObject::Create("Prizes", engine::Ui::canvas());
  prizesObject->MakeComponent<engine::RectTransform>()->FillParent();
  auto* prizes = prizesObject->MakeComponent<Vorl::Widgets::FlyingPrizesAnimator>();
  // Capture starts before the click, so that the failure logged in the few steps after it is
  // caught.
  LogCapture log;
  // No store here: the purchase fails at once.
  view->offerItems()[1]->buyButton()->Click();
  Step(5);
  EXPECT_TRUE(log.Contains("PurchasePack on OnFailed:"));
  EXPECT_EQ(prizes->collectedSequences(), 0u) << "nothing bought, nothing waits to fly";
  // Only the middle pack was tried, but all the tiles are checked: no button may stay locked after
  // the failure.
  for (auto* item : view->offerItems()) EXPECT_TRUE(item->buyButton()->interactable());
  EXPECT_NE(Visible<ForcingOffersDialog>(), nullptr) << "the dialog stays open";
  EXPECT_TRUE(offers->GetForcingOfferActive());
}

TEST_F(ForcingOffersDialogTest, ALastShowingStopsTheTimersOwnReopeningForTheRun) {
  Offer(600, /*lastShow=*/true);
  // Checked first, so that the false at the end is known to come from this showing and not from
  // the setup.
  EXPECT_TRUE(Vorl::Offers::ForcingOffersController::CanAutoShow());
  auto* dialog = Show<ForcingOffersDialog>(std::string("fromAutoShowFirst"));
  ASSERT_NE(dialog, nullptr);
  Close(dialog);
  EXPECT_FALSE(Vorl::Offers::ForcingOffersController::CanAutoShow()) << "not even once the dialog has gone";
}

TEST_F(ForcingOffersDialogTest, OffersThatDoNotMatchTheTilesOnlyLogTheFault) {
  // Two packs stand against the dialog's three tiles; even the first tile stays empty, though
  // there is a pack for it.
  Offer(9000, false, 2);
  LogCapture log;
  auto* dialog = Show<ForcingOffersDialog>(std::string("fromOffersBlock"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(log.Contains("something wrong: forcingOffers count != _offerItems.Length"));
  EXPECT_EQ(ViewOf(dialog)->offerItems()[0]->amountText()->text(), "") << "no tile is filled";
}

}  // namespace
}  // namespace vorltest::dialogs
