// The timed packs against the sandbox and the store stand-in on the stepped clock: the packs taken
// in once the store is up, the first box's time on sale, the server's bought-pack push, the
// purchase flight's gate and its time-out, the one reload after it, and the sale buttons' state.
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/ServerTime.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "platform/PlatformStore.h"
#include "data/config/MagicBoxesConfig.h"
#include "engine/device/Preferences.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/InventoryRoutes.h"
#include "shop/offers/PaymentOffersController.h"
#include "shop/payments/StoreTestSupport.h"

namespace magic_boxes_test {
namespace {

using namespace Vorl;
using nlohmann::json;

// Drives the timed packs through the ways they change: a ping that replaces the configured packs,
// a push about a bought pack, the clock, and a purchase. A pack given a pass level becomes a
// league pass, and one without is a magic box. The controller keeps the two apart and tells about
// them through its events and button states, which the fixture counts and the tests read. The
// store must be initialised before a ping, as the controller takes packs in only once the store is
// up. Pings pass their own packs, while a reload brings those of the sandbox world.
Config::MagicBox Box(int32_t id, const std::string& sku, int64_t timeout, uint32_t passLevel = 0, const std::string& type = "p_nvc_m") {
  Config::MagicBox box;
  box.id = id;
  box.sku = sku;
  box.type = type;
  box.timeout = timeout;
  if (passLevel) {
    box.leaguePass = std::make_shared<Config::LeaguePass>();
    box.leaguePass->level = passLevel;
  }
  return box;
}

class MagicBoxesControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    engine::Preferences::DeleteAll();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    // Starts without packs, so the controller has nothing to take in until a test calls Ping.
    config->magicBoxesConfig = std::make_shared<MagicBoxesConfig>();
    world = sandbox::InventoryWorld::Default();
    // What a reload returns: box 7 and pass 8. The push test pings ids 5 and 6 instead, so it can
    // tell reloaded packs from pinged ones.
    world.magicBoxPacks = json::array({{{"id", 7}, {"sku", "coins.300"}, {"type", "p_nvc_m"}, {"timeout", 3600}},
                                       {{"id", 8}, {"sku", "coins.1000"}, {"timeout", 3600}, {"league_pass", {{"level", 5}}}}});
    sandbox::InstallInventoryRoutes(server, socket, world);
    paytest::UseStore();
    payments.SetupDependencies(backend, nullptr, &offers);
    // The store has to know each sku the tests put in a pack, and this must be done before the
    // controller is given the payments.
    ASSERT_TRUE(paytest::InitializeStore(payments, {"coins.100", "coins.300", "coins.1000"}));
    boxes = engine::SceneObject::Create("MagicBoxes")->MakeComponent<MagicBoxesController>();
    boxes->SetupDependencies(nullptr, backend, &payments, playerStats);
    boxes->magicboxesDisabled.Add([this] { ++boxesOff; });
    boxes->leaguepassDisabled.Add([this] { ++passesOff; });
  }
  void TearDown() override {
    // The controller goes first because it works on the payments, then the payments, and the store
    // they use last.
    boxes->Reset();
    payments.Reset();
    paytest::ForgetStore();
    engine::Preferences::DeleteAll();
    RoomSandboxTest::TearDown();
  }
  // A ping's packs: the configuration takes them and the controller initialises.
  void Ping(std::vector<Config::MagicBox> packs) {
    // The result of the wait is left unused on purpose: an empty list never initialises the
    // controller, and the wait then just runs to its limit of 30.
    config->magicBoxesConfig->ResetPacks(std::move(packs), &boxes->packsReset);
    Until([&] { return boxes->isInitialized(); }, 30);
  }
  // Counts since the server started, so a test compares it with a running total.
  int Reloads() const { return server.RequestCount("api/SmartOptions/getMagicboxPacks"); }
  // Takes 60 steps to the second, and a fraction of a step is dropped.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60)); }

  GameConfig* config = nullptr;
  sandbox::InventoryWorld world;
  PaymentOffersController offers;
  MobilePayments payments;
  MagicBoxesController* boxes = nullptr;
  int boxesOff = 0, passesOff = 0;
};

TEST_F(MagicBoxesControllerTest, TheFirstBoxDecidesTheBoxesAndPassesStandBeside) {
  struct Row {
    const char* name;
    std::vector<Config::MagicBox> packs;
    bool initialized, boxes, passes;
  };
  // In the third row box 9 has an hour left, yet no box is on sale, because box 5 stands first and
  // has no time. The pass of the same row is judged on its own and stays available.
  const Row rows[] = {
      {"no packs: uninitialised", {}, false, false, false},
      {"a box and a pass", {Box(5, "coins.100", 3600), Box(6, "coins.1000", 3600, 5)}, true, true, true},
      {"a first box without time", {Box(5, "coins.100", 0), Box(9, "coins.300", 3600), Box(6, "coins.1000", 3600, 5)}, true, false, true},
      {"a negative time", {Box(5, "coins.100", -5)}, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Ping(row.packs);
    Step(3);
    EXPECT_EQ(boxes->isInitialized(), row.initialized);
    EXPECT_EQ(boxes->isBoxesAvailable(), row.boxes);
    EXPECT_EQ(boxes->isLeaguepassAvailable(), row.passes);
    EXPECT_EQ(boxes->magicboxButtonState.isActive(), row.boxes);
    EXPECT_EQ(boxes->leaguepassButtonState.isActive(), row.passes);
    EXPECT_FALSE(boxes->isAnimationWaiting()) << "no purchase runs: the gate is open";
  }
  // The first box's time runs out: the boxes go, the passes stay.
  Ping({Box(5, "coins.100", 120), Box(6, "coins.1000", 3600, 5)});
  ASSERT_TRUE(boxes->isBoxesAvailable());
  // The box has 120 s and each of these steps is one second long: after 119 it is still on sale,
  // and two more take it past its end. The event must come once.
  Step(119, 1.0f);
  EXPECT_EQ(boxesOff, 0);
  Step(2, 1.0f);
  EXPECT_EQ(boxesOff, 1);
  EXPECT_FALSE(boxes->isBoxesAvailable());
  EXPECT_TRUE(boxes->isLeaguepassAvailable());
}

TEST_F(MagicBoxesControllerTest, ABoughtPackPushDisablesItsKindAndReloadsOnce) {
  Ping({Box(5, "coins.100", 3600), Box(6, "coins.1000", 3600, 5)});
  ASSERT_TRUE(boxes->isBoxesAvailable());
  struct Row {
    const char* name;
    int packId;
    int boxesOff, passesOff;
  };
  // The counts are running totals. The row with id 99 has to come first: it matches no pack but
  // still causes a reload, and that reload brings in packs 7 and 8 for the next two rows to name.
  const Row rows[] = {
      {"an id no list holds disables nothing", 99, 0, 0},
      {"a magic box of the reload", 7, 1, 0},
      {"a league pass of the reload", 8, 1, 1},
  };
  int reloads = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sandbox::InventoryPushes::MagicboxPurchased(socket, row.packId);
    ++reloads;
    ASSERT_TRUE(Until([&] { return Reloads() == reloads; }));
    EXPECT_EQ(boxesOff, row.boxesOff);
    EXPECT_EQ(passesOff, row.passesOff);
    // The reload's packs are taken in again.
    ASSERT_TRUE(Until([&] { return boxes->isInitialized() && boxes->isBoxesAvailable() && !boxes->magicboxPacks.empty() &&
                                   boxes->magicboxPacks.front().pack.id == 7; }));
    // Two more seconds leave room for a second reload to show itself before the total is compared
    // again.
    StepSeconds(2);
    EXPECT_EQ(Reloads(), reloads) << "one reload a push";
  }
  ASSERT_EQ(boxes->leaguepassPacks.size(), 1u);
  EXPECT_EQ(boxes->leaguepassPacks.front().pack.leaguePass->level, 5u);
  EXPECT_FALSE(boxes->leaguepassPacks.front().storeMetadata.localizedPriceString.empty()) << "with the store's price";
}

TEST_F(MagicBoxesControllerTest, AFlightThatNeverEndsHoldsTheReloadOnlyUntilItsTimeOut) {
  Ping({Box(5, "coins.100", 3600)});
  // A purchase's flight holds the gate: the push leaves the pack to the flight's end.
  boxes->animationCallback->Reset();
  sandbox::InventoryPushes::MagicboxPurchased(socket, 5);
  Until([] { return false; }, 60);  // the push comes over the socket meanwhile
  // Half the time-out has passed with the push already delivered: the box is not yet disabled and
  // no reload has been asked for.
  StepSeconds(MagicBoxesController::kFlightTimeoutSeconds / 2);
  EXPECT_EQ(boxesOff, 0);
  EXPECT_EQ(Reloads(), 0) << "the reload waits for the flight";
  // Nothing ends the flight here, so the reload can only come from the time-out. The limit is a
  // whole time-out, longer than the half that remains.
  ASSERT_TRUE(Until([&] { return Reloads() == 1; }, static_cast<int>(MagicBoxesController::kFlightTimeoutSeconds * 60)));
  ASSERT_TRUE(Until([&] { return boxes->isInitialized(); }));

  // A reset ends the waiting reload of the last account.
  boxes->animationCallback->Reset();
  sandbox::InventoryPushes::MagicboxPurchased(socket, 5);
  Until([] { return false; }, 60);
  std::vector<bool> told;
  // The registration is kept because told is local to this test: the follower has to be removed
  // before the body ends, as TearDown resets the controller again and would call into a vector
  // that is gone.
  const uint64_t follower = boxes->magicboxButtonState.onStateChanged.Add([&](const bool& active) { told.push_back(active); });
  boxes->Reset();
  EXPECT_FALSE(boxes->isAnimationWaiting());
  EXPECT_FALSE(boxes->isInitialized());
  EXPECT_FALSE(boxes->isBoxesAvailable());
  EXPECT_FALSE(boxes->magicboxButtonState.isActive());
  // The state is inactive already. Of the two values told, the first comes from Reset and the
  // second from this call.
  boxes->magicboxButtonState.SetActive(false);
  boxes->magicboxButtonState.onStateChanged.RemoveRegistration(follower);
  EXPECT_EQ(told, (std::vector<bool>{false, false})) << "an equal value is told too";
  // Longer than a whole time-out. A waiting reload that had survived the reset would be sent in
  // this span and make the count 2.
  StepSeconds(MagicBoxesController::kFlightTimeoutSeconds + 2);
  EXPECT_EQ(Reloads(), 1);
}

// The lobby opens the boxes of the first two types at every check; any other type once the lobby's
// delay has passed since the last counted show, a stored time later than now counting as long past.
TEST_F(MagicBoxesControllerTest, TheLobbyShowsTheFirstTwoTypesAtEveryCheckAndTheOthersOncePerDelay) {
  // A fixed server time lets the rows place the last show to the second.
  constexpr uint64_t kNow = 1'800'000'000;
  Network::ServerTime::Initialize(kNow);
  struct Row {
    const char* name;
    const char* type;
    uint64_t lastShow;
    bool shows;
  };
  // The first two types are shown even with a last show of just now. For the others the delay must
  // be exceeded and not merely reached: 7200 s ago is still refused and 7201 s ago is accepted.
  const Row rows[] = {
      {"the first type, shown just now", "p_nvc_m", kNow, true},
      {"the second type, shown just now", "p_nvc_m_e", kNow, true},
      {"another type, never shown", "p_rs", 0, true},
      {"another type, shown 100 s ago", "p_rs", kNow - 100, false},
      {"another type, shown at the delay", "p_rs", kNow - 7200, false},
      {"another type, shown past the delay", "p_rs", kNow - 7201, true},
      {"another type, a stored time ahead of now", "p_rs", kNow + 500, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The time is stored as decimal text, and before the ping, so that lastShowTime holds this
    // row's value when the controller is asked.
    engine::Preferences::SetString(MagicBoxesController::kLastShowTimeKey, std::to_string(row.lastShow));
    Ping({Box(5, "coins.100", 3600, 0, row.type)});
    ASSERT_TRUE(boxes->isBoxesAvailable());
    EXPECT_EQ(boxes->lastShowTime, row.lastShow);
    EXPECT_EQ(boxes->canShowAuto(), row.shows);
  }
  // Without boxes on sale nothing opens by itself, and a request only logs.
  Ping({Box(5, "coins.100", 0, 0, "p_nvc_m")});
  // This type passes the check above at any time, so the missing time on sale is the one thing
  // that holds it back.
  EXPECT_FALSE(boxes->canShowAuto());
  // Emptied first, so that a request found afterwards could only come from the call below.
  boxes->dialogRequests.clear();
  boxes->ShowMagicBoxesDialog("fromMeta", true, false);
  EXPECT_TRUE(boxes->dialogRequests.empty());
  EXPECT_FALSE(boxes->canShowAutoInRoom()) << "no room is shown";
}

// The passes shown are those above the player's league; outside an active league none are shown.
// A pass whose purchase fails changes nothing of the league: the server moves it once it has the
// payment.
TEST_F(MagicBoxesControllerTest, APassIsOfferedAboveTheLeagueOnlyAndAFailedOneChangesNoLeague) {
  Ping({Box(5, "coins.100", 3600), Box(6, "coins.1000", 3600, 5), Box(8, "coins.300", 3600, 3)});
  ASSERT_TRUE(boxes->isLeaguepassAvailable());
  League& league = playerStats->league();
  struct Row {
    const char* name;
    LeagueStatus status;
    uint32_t leagueId;
    bool shown;
  };
  // The passes are for levels 5 and 3. League 2 has both above it, league 4 has just the one for
  // 5, and league 5 has none. The last two rows go back to league 2, where a pass was shown, so
  // there the status alone hides it.
  const Row rows[] = {
      {"active, below both passes", LeagueStatus::active, 2, true},
      {"active, between the passes", LeagueStatus::active, 4, true},
      {"active, at the highest pass", LeagueStatus::active, 5, false},
      {"waiting for the results", LeagueStatus::waitingResults, 2, false},
      {"a newcomer", LeagueStatus::unavailableNewbie, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    league.leagueId = row.leagueId;
    league.SetStatus(row.status);
    // Emptied for each row, so the size below counts this row's request and no earlier one.
    boxes->leaguePassRequests.clear();
    EXPECT_EQ(boxes->ShowLeaguePassDialog("fromLeague"), row.shown);
    EXPECT_EQ(boxes->leaguePassRequests.size(), row.shown ? 1u : 0u);
  }

  // Back to a league with both passes above it, so a purchase that wrongly moved the player would
  // show in the checks below.
  league.leagueId = 2;
  league.SetStatus(LeagueStatus::active);
  // Taken before the purchase and compared once it has failed; the points are also compared while
  // it is still running.
  const uint64_t points = playerStats->profile().tourPoints.value();
  const uint32_t cups2 = playerStats->profile().GetLeagueCupsCount(2), cups3 = playerStats->profile().GetLeagueCupsCount(3);
  int failed = 0;
  boxes->purchaseFailed.Add([&] { ++failed; });
  // The outcome has to be queued before the purchase starts, since the store takes the next
  // scripted one.
  platform::PlatformStore::Script().next.push_back(platform::PlatformStore::Outcome::Fail);
  boxes->PurchasePack("coins.1000", "fromLeague");
  // No step lies between the purchase and this check, so the button must go inactive within
  // PurchasePack itself.
  EXPECT_FALSE(boxes->leaguepassButtonState.isActive()) << "the pass button rests while its purchase runs";
  EXPECT_EQ(playerStats->profile().tourPoints.value(), points) << "nothing of the league moves before the payment";
  ASSERT_TRUE(Until([&] { return failed == 1; }, 600));
  EXPECT_EQ(league.leagueId, 2u);
  EXPECT_EQ(league.status(), LeagueStatus::active);
  EXPECT_EQ(playerStats->profile().tourPoints.value(), points);
  EXPECT_EQ(playerStats->profile().GetLeagueCupsCount(2), cups2);
  EXPECT_EQ(playerStats->profile().GetLeagueCupsCount(3), cups3);
  // A failed purchase has to give the button back and leave the gate open; otherwise the pass
  // would be on sale with no way to buy it.
  EXPECT_TRUE(boxes->leaguepassButtonState.isActive());
  EXPECT_TRUE(boxes->isLeaguepassAvailable()) << "the pass stays on sale";
  EXPECT_FALSE(boxes->isAnimationWaiting());
}

}  // namespace
}  // namespace magic_boxes_test
