// The season pass against the sandbox's season as the app runs it: the pass screen shows every
// level in one list, a reached level's prize is collected from its cell and paid once, a prize
// the server refuses stays collectable, and the premium pass is bought through the store
// stand-in from its dialog, verified by the sandbox and activated, and a pack of levels bought the
// same way brings its levels by the server's push.
#include "app/Game.h"
#include "app/room/TableTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "dialogs/progress/VorlPassEndIsNearDialogs.h"
#include "dialogs/progress/VorlPassPurchaseDialogs.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPacks.h"
#include "progress/pass/VorlPassScreen.h"
#include "progress/pets/PetsController.h"
#include "dialogs/games/PetsReceiveDialog.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/PetsRoutes.h"
#include "sandbox/SeasonRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using Vorl::Config::VorlPassRewardStatus;

// The fixture builds a sandbox season, a payment world and a store catalogue before the app
// starts, then drives the running app through its real screens and dialogs. Tests and server
// routes work on the same season and payments objects, so a test can alter the server's side
// before StartApp or while the app runs, and read its counters afterwards. The helpers step the
// app until a condition holds and look widgets up afresh, since nothing appears until the app has
// been stepped.
class VorlPassEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    payments->featureSkus = {"vorl_pass_premium", "vorl_pass_levels_5", "vorl_pass_levels_10"};
    // This ties the payments to the season: a credited sku changes this player's season only when
    // idUserTo is absent or 0. The lambda reads the season member when it is called, so it depends
    // on the fixture still being alive.
    payments->onCredited = [this](const std::string& sku, const nlohmann::json& request) {
      if (request.value("idUserTo", uint64_t{0}) == 0) season->PurchaseCredited(socket, sku);
    };
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    // Dumping and parsing gives a separate plain nlohmann::json value, which the payment routes
    // and the loop over the packs below can both use.
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    // These skus must match featureSkus above, so that what the store sells is also what the
    // payment side knows as a feature.
    std::vector<platform::PlatformStore::CatalogProduct> catalog = {{"vorl_pass_premium", 4.99, "Vorl Pass Premium", ""},
                                                                    {"vorl_pass_levels_5", 2.99, "5 levels", ""},
                                                                    {"vorl_pass_levels_10", 4.99, "10 levels", ""}};
    // The coin packs come from the same options snapshot as the server's routes, which keeps the
    // two price lists in step.
    for (const auto& pack : packs) catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), "coins", ""});
    paytest::UseStore(catalog);
  }
  void TearDown() override {
    // The app stops first, while the store and the server it talks to still exist.
    StopApp();
    paytest::ForgetStore();
    TableStartupTest::TearDown();
  }
  Vorl::VorlPassController& Pass() { return *initializer->game().vorlPassController; }
  // Returns null when there is no current screen or its view is of another type. Callers ask again
  // each time and do not keep the pointer across steps.
  Vorl::VorlPassScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::VorlPassScreenView*>(screen->view()) : nullptr;
  }
  void OpenPass() {
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    initializer->game().vorlUI->OpenVorlPassScreen("test");
    // View() is part of the condition because the next wait dereferences it without a check of its
    // own.
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VorlPassScreen" && !LoadingVisible() && View(); }, 900));
    // A row can still be missing once the screen is up, in which case RowOfLevel gives null. The
    // tests use level 3's row right after this call, so it has to be there.
    ASSERT_TRUE(StepUntil([&] { return View()->RowOfLevel(3) != nullptr; }, 300)) << "the reached level is not in sight";
  }
  // Steps the app until a visible dialog casts to the wanted type. Each failed cast sets found
  // back to null, so a timeout yields null and never a dialog of another type.
  template <class Dialog>
  Dialog* Shown() {
    Dialog* found = nullptr;
    StepUntil([&] {
      for (auto* dialog : uiManager->visibleDialogs())
        if ((found = dynamic_cast<Dialog*>(dialog))) return true;
      return false;
    }, 600);
    return found;
  }
  // This is true at once if the dialog was never shown, so call it only after Shown has found that
  // dialog.
  template <class Dialog>
  bool Gone() {
    return StepUntil([&] { return !uiManager->IsDialogVisible<Dialog>(); }, 600);
  }
  Vorl::VorlPassScreen* Screen() const { return dynamic_cast<Vorl::VorlPassScreen*>(uiManager->currentScreen()); }
  // A missing level or one without a free reward also reads as locked. The tests therefore compare
  // with available or received, which the fallback can't produce.
  Vorl::Config::VorlPassRewardStatus FreeStatus(int level) {
    auto* l = Pass().FindLevel(level);
    return l && l->freeReward ? l->freeReward->status : VorlPassRewardStatus::locked;
  }

  std::shared_ptr<sandbox::SeasonWorld> season;
  std::shared_ptr<sandbox::PaymentWorld> payments;
  // Only the pet food test fills this. As a fixture member it outlasts the test body and is still
  // there while TearDown stops the app.
  sandbox::PetsWorld pets;
};

TEST_F(VorlPassEndToEndTest, AReachedLevelsPrizeIsCollectedFromItsCellOnce) {
  StartApp();
  OpenPass();
  EXPECT_EQ(View()->osaLevelScroller()->count(), 31) << "every level in one list";
  EXPECT_EQ(FreeStatus(3), VorlPassRewardStatus::available);
  // Taken before the press so that the check is on the difference: a balance of 1000 must end at
  // 1025, whatever the player starts with.
  const uint64_t coins = initializer->game().playerStats->money().value();
  auto* cell = View()->RowOfLevel(3)->freePrize();
  ASSERT_TRUE(cell && cell->button());
  cell->button()->Click();
  // The second press follows with no step between, before the app has been stepped to handle a
  // reply to the first.
  cell->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return FreeStatus(3) == VorlPassRewardStatus::received; }, 600));
  // The extra steps give a second request time to show up; counting straight after the status
  // change could miss it.
  Step(30);
  EXPECT_EQ(server.RequestCount("api/vorlPass/collectReward"), 1) << "a collectable cell is pressed once";
  EXPECT_EQ(season->rewardsCredited, 1);
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins + 25) << "the level's coins";
  // The row is looked up again, so the check does not rely on the earlier cell having survived the
  // update.
  ASSERT_TRUE(View()->RowOfLevel(3));
  EXPECT_TRUE(View()->RowOfLevel(3)->freePrize()->checkShown()) << "the cell shows the prize collected";
}

// A level's prize of pet food goes into the pets' food stock as it is collected, once, and the
// pets' received dialog tells of it.
TEST_F(VorlPassEndToEndTest, APrizeOfPetFoodReachesThePetsStockAtOnceAndOnlyOnce) {
  pets = sandbox::PetsWorld::Default(world.options.serverTime);
  sandbox::InstallPetsRoutes(server, socket, pets);
  // The pets go into the snapshot before it is handed to the server, and all of it happens before
  // StartApp, so the app starts with them.
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  sandbox::PutPetsIntoOptions(snapshot, pets);
  sandbox::SetOptionsSnapshot(server, snapshot);
  // The braces build {"products": [{"id": 57, "count": 5}]}; the outermost pair around the entry
  // makes it a list. The count of 5 is what the food check at the end adds.
  season->levels[3]["freeReward"]["prizes"] = {{"products", {{{"id", 57}, {"count", 5}}}}};
  StartApp();
  OpenPass();
  Vorl::PetsController& petsController = *initializer->game().petsController;
  const uint64_t food = petsController.currentFood();
  auto* cell = View()->RowOfLevel(3)->freePrize();
  ASSERT_TRUE(cell && cell->button());
  cell->button()->Click();
  cell->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return FreeStatus(3) == VorlPassRewardStatus::received; }, 600));
  EXPECT_NE(Shown<Vorl::FeatureDialogs::PetsReceiveDialog>(), nullptr);
  Step(30);
  EXPECT_EQ(server.RequestCount("api/vorlPass/collectReward"), 1);
  EXPECT_EQ(petsController.currentFood(), food + 5);
}

// Client and server are made to disagree on level 3. The server's status changes only after
// OpenPass, because the client must already have loaded the prize as available for its cell to be
// pressable.
TEST_F(VorlPassEndToEndTest, ARefusedPrizeStaysCollectable) {
  StartApp();
  OpenPass();
  // The server has it collected already (another device); the client still shows it available.
  season->levels[3]["freeReward"]["status"] = 2;
  auto* cell = View()->RowOfLevel(3)->freePrize();
  cell->button()->Click();
  // The wait is on the server's counter, since a refusal leaves no changed status on the client to
  // wait for. The steps after it let the reply arrive before the cell is judged.
  ASSERT_TRUE(StepUntil([&] { return season->refusals == 1; }, 600));
  Step(30);
  EXPECT_EQ(FreeStatus(3), VorlPassRewardStatus::available) << "a refusal is no collection";
  ASSERT_TRUE(View()->RowOfLevel(3));
  EXPECT_FALSE(View()->RowOfLevel(3)->freePrize()->checkShown());
  EXPECT_TRUE(View()->RowOfLevel(3)->freePrize()->button()->interactable()) << "the cell can be pressed again";
}

TEST_F(VorlPassEndToEndTest, ThePremiumPassIsBoughtFromItsDialogThroughTheStoreAndActivated) {
  StartApp();
  OpenPass();
  // The store connection has to be ready before a buy button is pressed.
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  Screen()->ShowPremiumBuyDialog();
  auto* dialog = Shown<Vorl::FeatureDialogs::VorlPassDialog>();
  ASSERT_NE(dialog, nullptr) << "the premium button opens the pass's purchase dialog";
  auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->packs().size() == 1u);
  auto* buy = view->packs()[0]->buyButton();
  ASSERT_NE(buy, nullptr);
  buy->Click();
  buy->Click();
  // The dialog's closing marks the end of the purchase, so the credit count and both sides'
  // premium flags are read only after it.
  ASSERT_TRUE(Gone<Vorl::FeatureDialogs::VorlPassDialog>()) << "a purchase done closes the dialog";
  EXPECT_EQ(payments->credits, 1) << "pressed twice, bought once";
  EXPECT_TRUE(season->vorlPass["seasonInfo"].value("premium", false)) << "the server made the player premium";
  auto config = Vorl::GameConfig::ModuleConfig<Vorl::Config::VorlPassConfig>();
  ASSERT_TRUE(config && config->seasonInfo);
  EXPECT_TRUE(config->seasonInfo->premium);
  // The screen reloads: the premium rewards of reached levels are now collectable.
  ASSERT_TRUE(StepUntil([&] {
    // The level is found anew on every step and checked for null, because the reload may replace
    // the levels while this waits.
    auto* l = Pass().FindLevel(3);
    return l && l->premiumReward && l->premiumReward->status == VorlPassRewardStatus::available;
  }, 600));
}

TEST_F(VorlPassEndToEndTest, ThePremiumPlayersEndingOfferShowsTheLastLevelsPrizesAboveItsPacks) {
  // Three days before the season's end, with the premium pass bought: the start-up offers levels.
  world.options.passEndsIn = 3 * 86400;
  world.options.passPremium = true;
  // The season's own data must agree with the options: the end is serverTime plus 259200 seconds
  // in both. The snapshot is made only after these values are set, since it is built from them.
  season->vorlPass["seasonInfo"]["endTime"] = world.options.serverTime + world.options.passEndsIn;
  season->vorlPass["seasonInfo"]["premium"] = true;
  sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  // The start-up's own check, as the server's popup asks for it.
  initializer->game().vorlUI->CheckVorlPassEndIsNearDialogs();
  auto* dialog = Shown<Vorl::FeatureDialogs::VorlPassEndIsNearLevelsDialog>();
  ASSERT_NE(dialog, nullptr) << "the premium player's ending offer";
  auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassEndIsNearDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->prizeWidgets().empty());
  engine::SceneObject* prizes = view->sceneObject()->FindChild("_prizesBlock");
  ASSERT_NE(prizes, nullptr);
  // Finding the block is not enough, as a hidden parent would hide it too; this checks the whole
  // chain above it.
  EXPECT_TRUE(prizes->isActiveInTree()) << "the band between the title and the packs holds the prizes";
  // The server's entries in order: the premium coins, the free bottle, the premium hat.
  std::vector<std::string> counts;
  for (auto* widget : view->prizeWidgets()) {
    EXPECT_FALSE(widget->shownIcon().empty());
    counts.push_back(widget->shownCount());
  }
  // The order matters as well as the texts: only the first prize shows a count, and the other two
  // must show an empty one.
  EXPECT_EQ(counts, (std::vector<std::string>{"x1500", "", ""}));
}

TEST_F(VorlPassEndToEndTest, ALevelPackIsBoughtFromItsDialogAndThePointsArrive) {
  StartApp();
  OpenPass();
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  auto config = Vorl::GameConfig::ModuleConfig<Vorl::Config::VorlPassConfig>();
  ASSERT_TRUE(config && config->seasonInfo);
  // Copied as a number before the purchase, so the later comparison has a fixed starting level
  // even when the config changes.
  const int32_t level = config->seasonInfo->levelId;
  Screen()->ShowLevelsBuyDialog();
  auto* dialog = Shown<Vorl::FeatureDialogs::VorlPassLevelsDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassLevelsDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->packs().size() == 2u) << "both packs of the options";
  view->packs()[0]->buyButton()->Click();
  ASSERT_TRUE(Gone<Vorl::FeatureDialogs::VorlPassLevelsDialog>());
  EXPECT_EQ(payments->credits, 1);
  // The levels come from the server's points push, never from the client.
  ASSERT_TRUE(StepUntil([&] {
    // The config is fetched again on each step so that the pushed change is seen. Any rise above
    // the starting level passes; the exact number gained is not checked.
    auto c = Vorl::GameConfig::ModuleConfig<Vorl::Config::VorlPassConfig>();
    return c && c->seasonInfo && c->seasonInfo->levelId > level;
  }, 600));
  EXPECT_TRUE(StepUntil([&] { return server.RequestCount("api/vorlPass/getLevelPacks") >= 1; }, 600))
      << "the packs are refreshed after the player's own purchase";
}

}  // namespace
}  // namespace startup_test
