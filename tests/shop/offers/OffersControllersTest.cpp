// The offers' clocks and controllers on the stepped clock: deadlines on each clock across a pause,
// the nice offers' push handled once however often the options load, a triple record counted from
// its own arrival, the registry's kinds and switch and its one-line offer, the sales of the ping and
// their status flags.
#include <gtest/gtest.h>

#include "engine/device/Preferences.h"

#include <climits>
#include <ctime>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/loop/PassRealTime.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/ServerTime.h"
#include "net/backend/SocketMessages.h"
#include "net/backend/SocketRecords.h"
#include "net/records/OffersRecords.h"
#include "net/records/PushEventTable.h"
#include "progress/inventory/MagicBoxesController.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "shop/offers/OffersController.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "shop/offers/ForcingOffersController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::Module;
using Vorl::Config::NiceOfferType;
using Vorl::Offers::OfferClock;
using Vorl::Offers::OfferClocks;

// The server's clock starts here in each test, far from the device's real time, so a deadline
// built on one clock and read on the other misses by a wide margin. The magic box's enable time in
// the ping test is built from it.
constexpr uint64_t kServerTime = 1'700'000'000;

// Feeds offers from the two sources the controllers know, module records and socket pushes, and
// moves time in frames or without them. The modules configuration, the push listeners, the server
// time and the preferences belong to the process, so SetUp brings them to a known state and
// TearDown drops the records and listeners again.
class OffersControllersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    // The listeners are held statically: one left by an earlier test would be called by this
    // test's pushes, perhaps into a controller that is gone.
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    // Without the table the dispatch knows no push by name, and Push would reach no controller.
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    Vorl::Network::ServerTime::Initialize(kServerTime);
    // The ping's echo stores the magic box's enable time in the preferences, which the process
    // keeps: each test starts without one.
    engine::Preferences::DeleteKey(Vorl::SalesController::kMagicBoxEnableTimeKey);
  }
  void TearDown() override {
    modules.Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    EngineTest::TearDown();
  }
  // Sends the push as message text rather than as a ready record, so the lookup by method name and
  // the reading of the data are exercised as well.
  void Push(const std::string& method, const nlohmann::json& data) {
    dispatch.OnSocketsRecieved(nlohmann::json{{"version", 1}, {"id", method}, {"method", method}, {"data", data}}.dump());
  }
  // Seconds of frames, then seconds in the background (real time without frames).
  void Run(int frameSeconds, int pausedSeconds = 0) {
    // 60 steps make one second: Run(30, 50) steps 1800 frames and then lets 50 s go by without
    // any. The pause comes last, so a timer that needs a frame notices it only at the next step.
    Step(frameSeconds * 60);
    engine::PassRealTime(pausedSeconds);
  }

  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::Network::BackendEventDispatch dispatch;
  Vorl::GameConfig* config = nullptr;
};

// Each clock gets a deadline 100 s ahead. After 30 s of frames and a 50 s pause, a clock that runs
// on has 100 - 30 - 50 = 20 s left, and one that stands still has 100 - 30 = 70 s.
TEST_F(OffersControllersTest, EachClockCountsItsDeadlineAcrossAPause) {
  struct Row {
    OfferClock clock;
    const char* name;
    int64_t leftAfter;  // 100 s deadline, 30 s of frames, then 50 s paused
  };
  const Row rows[] = {
      {OfferClock::Device, "device clock runs on while paused", 20},
      {OfferClock::ServerRealtime, "server real-time clock runs on while paused", 20},
      {OfferClock::ServerFrame, "server frame clock stands still while paused", 70},
      {OfferClock::SinceOptions, "seconds since the options load stand still while paused", 70},
  };
  int64_t deadlines[4];
  // The clocks count from different zeros, so each deadline is taken from its own clock's present
  // value; a shared number would mean a different moment on each.
  for (int i = 0; i < 4; ++i) deadlines[i] = OfferClocks::Now(rows[i].clock) + 100;
  Run(30, 50);
  for (int i = 0; i < 4; ++i) {
    // Whole seconds: a frame's rounding may take one more.
    EXPECT_NEAR(static_cast<double>(OfferClocks::SecondsLeft(rows[i].clock, deadlines[i])), rows[i].leftAfter, 1) << rows[i].name;
  }
  // The device deadline was about 20 s away, so 1000 s more puts it some 980 s in the past.
  // SecondsLeft stops at 0 there, while SecondsTo keeps the sign and tells how long ago it passed.
  Run(0, 1000);
  EXPECT_EQ(OfferClocks::SecondsLeft(OfferClock::Device, deadlines[0]), 0) << "never below zero";
  EXPECT_LT(OfferClocks::SecondsTo(OfferClock::Device, deadlines[0]), 0);
}

// The triple offer's seconds left count from the options load with both ends on the frame
// clock: time spent paused before the load takes nothing off, nor does a pause after it.
TEST_F(OffersControllersTest, TheTripleOffersCountdownKeepsToOneClock) {
  // Gives the clocks a past before the load, 10 s of frames and 50 s paused. If the start were
  // read from one clock and the present from another, these 50 s would show up in the result.
  Run(10, 50);
  // Initializing the server time again stands for the options load and sets the zero of the
  // SinceOptions clock anew.
  Vorl::Network::ServerTime::Initialize(1'700'000'000);
  // A length counted from the load, not a point in Unix time: after 600 s of frames 3600 - 600 =
  // 3000 s are left.
  const int64_t deadline = 3600;
  Run(600);
  EXPECT_NEAR(static_cast<double>(OfferClocks::SecondsLeft(OfferClock::SinceOptions, deadline)), 3000, 1) << "50 minutes left";
  Run(0, 100);
  EXPECT_NEAR(static_cast<double>(OfferClocks::SecondsLeft(OfferClock::SinceOptions, deadline)), 3000, 1);
}

// Checks both ends of the push subscription: loading the options twice must leave one listener,
// and Clear must leave none. In between it follows two offers to their own ends.
TEST_F(OffersControllersTest, ANiceOfferPushIsHandledOnceHoweverOftenTheOptionsLoad) {
  Vorl::NiceOffersController nice;
  // The finish times are absolute seconds on the device clock, so they are all built from this one
  // reading.
  const int64_t now = OfferClocks::DeviceUnixSeconds();
  std::vector<NiceOfferType> started, completed;
  nice.onStarted.Add([&](const NiceOfferType& t) { started.push_back(t); });
  nice.onCompleted.Add([&](const NiceOfferType& t) { completed.push_back(t); });
  nice.Initialize({{NiceOfferType::goldRush, now + 60}});
  // The same list a second time, as after a repeated options load. It must replace the first
  // subscription; an added one would handle the push below twice and report more starts.
  nice.Initialize({{NiceOfferType::goldRush, now + 60}});
  // Initialize reports starts too; they are dropped here so that the count below belongs to the
  // push alone.
  started.clear();
  Push("nice_offers.added", {{"offers", {{{"type", "superStyle"}, {"finish_time", now + 30}}}}});
  // The push adds superStyle to the goldRush already held, and the timers then start anew for
  // both, which makes two reports.
  EXPECT_EQ(started.size(), 2u) << "one run of the timers for the two offers held, not one per options load";
  EXPECT_EQ(nice.currentNiceOfferType, NiceOfferType::superStyle) << "a type new to the timers becomes the dialog's";
  // Asked with none, CheckActive answers for the offers as a whole: true here with two running,
  // false further down once both have ended.
  EXPECT_TRUE(nice.CheckActive(NiceOfferType::none));
  // A type that is not on offer serves as a marker: if the next push touched the dialog's type,
  // the marker would be overwritten.
  nice.currentNiceOfferType = NiceOfferType::roomMaster;
  Push("nice_offers.added", {{"offers", {{{"type", "goldRush"}, {"finish_time", now + 90}}}}});
  EXPECT_EQ(nice.currentNiceOfferType, NiceOfferType::roomMaster) << "a type that had a timer opens no dialog";
  // goldRush is now held with two ends, 60 s and 90 s ahead. The timer stays with the first, so a
  // later push does not prolong a running offer.
  EXPECT_NEAR(nice.GetLeftTimer(NiceOfferType::goldRush), 60, 1) << "the first held offer of a type counts";
  // 31 s pass the end of superStyle at 30 s but not that of goldRush at 60 s, so exactly one
  // completion is due.
  Run(31);
  EXPECT_EQ(completed, (std::vector<NiceOfferType>{NiceOfferType::superStyle}));
  // 61 s in all, past goldRush's first end but short of the 90 s from the second push. Had that
  // one been taken over, an offer would still be active here.
  Run(30);
  EXPECT_FALSE(nice.CheckActive(NiceOfferType::none));
  nice.Clear();
  started.clear();
  Push("nice_offers.added", {{"offers", {{{"type", "roomMaster"}, {"finish_time", now + 90}}}}});
  EXPECT_TRUE(started.empty()) << "cleared: no listener left";
}

// The record holds a length, not an end time, so the controller has to fix the moment it counts
// from. The test checks that moment for a record present at Initialize and for one that a module
// update brings later.
TEST_F(OffersControllersTest, ATripleRecordCountsItsSecondsFromItsOwnArrival) {
  Vorl::TripleOfferController triple;
  const char* record = R"({"secondsLeft":100,"offers":[]})";
  modules.UpdateModules({Module{"dating_sim_triple_offer", true, {record}}});
  int starts = 0, ends = 0;
  triple.onStarted.Add([&] { ++starts; });
  triple.onCompleted.Add([&] { ++ends; });
  triple.Initialize([] {});
  // 100 s less 30 s of frames gives 70 s. Counting the 40 s pause as well would give 30 s.
  Run(30, 40);
  EXPECT_NEAR(triple.GetLeftTimer(), 70, 1) << "the frame clock: a pause does not count";
  Vorl::Config::ModulesController controller;
  // From here the controller can hear module updates; the first Initialize ran without a modules
  // controller. The backend stays null, since this test claims no reward.
  triple.SetupDependencies(nullptr, &controller);
  triple.Initialize([] {});
  Run(20);
  // Replacing the record tells the triple offer nothing by itself. The event on the next line,
  // which carries the module's name, announces it, so the record has to be in place first.
  modules.UpdateModules({Module{"dating_sim_triple_offer", true, {record}}});
  controller.onModulesUpdated.Invoke({"dating_sim_triple_offer"});
  // The new record holds the same 100 s as the old one. A countdown still tied to the first
  // arrival, 50 s of frames ago, would show 50 here.
  EXPECT_NEAR(triple.GetLeftTimer(), 100, 1) << "a record brought by a module update counts from its arrival";
  // A lower bound only: the repeated Initialize may report a start as well, and the test leaves
  // their exact number open.
  EXPECT_GE(starts, 2);
  Run(101);
  EXPECT_GE(ends, 1);
  triple.Clear();
}

// Clear has to stop the running countdown, not just forget the record. Neither the callback given
// to Initialize nor onCompleted may be called afterwards.
TEST_F(OffersControllersTest, AClearedTripleOfferEndsNothingLater) {
  Vorl::TripleOfferController triple;
  modules.UpdateModules({Module{"dating_sim_triple_offer", true, {R"({"secondsLeft":100,"offers":[]})"}}});
  int cleared = 0, ends = 0;
  triple.onCompleted.Add([&] { ++ends; });
  // The callback is the controller's way to have the offer removed at its end, so a late call
  // would remove whatever offer is held by then.
  triple.Initialize([&] { ++cleared; });
  Run(50);
  // Logout clears the controller: the account's countdown must not clear the next account's offer.
  triple.Clear();
  // 50 s before Clear and 60 s after it make 110 s, past the record's 100 s: a countdown still
  // running would have fired within this step.
  Run(60);
  EXPECT_EQ(cleared, 0);
  EXPECT_EQ(ends, 0);
}

// Covers both directions of the ping: the flags that go out with it, and the sale times that come
// back in its answer. The flags read the reverse of what one may expect: 0 stands for a sale that
// is known, 1 for none.
TEST_F(OffersControllersTest, ThePingCarriesTheSaleFlagsAndItsEchoStartsTheSales) {
  config->sales = std::make_shared<Vorl::Config::SalesConfig>();
  // The clan league sale is the one sale set, with its end far ahead, so x2_clan alone may be 0 in
  // the first status.
  config->sales->clanLeagueX2FinishTime = 4'102'444'800;
  Vorl::SalesController sales;
  // Taken before any answer has come, so it reflects the configuration alone.
  Vorl::Network::PingDataStatus status = sales.GetSalesStatus();
  EXPECT_EQ(status.x2_league, 1) << "1: no such sale known";
  EXPECT_EQ(status.x2_clan, 0);
  EXPECT_EQ(status.x2_contest, 1);
  EXPECT_EQ(status.x2_stickers, 1);
  EXPECT_EQ(status.league_points_bonus, 1);
  EXPECT_EQ(status.magicbox, 1) << "no boxes, no stored enable time";
  int leagueStarts = 0;
  sales.x2League.onStarted.Add([&] { ++leagueStarts; });
  Vorl::Network::Ping ping;
  // The answer and its sales part are both optional and have to be created before they can be
  // filled.
  ping.response.emplace();
  ping.response->salesInfo.emplace();
  // The sales part carries its JSON as raw text, hence the dump; the controller reads the fields
  // out of it. The sale fields hold remaining seconds, while the enable time is a point on the
  // server's clock.
  ping.response->salesInfo->json.text =
      nlohmann::json{{"x2_league", 3600}, {"x2_contest", -5}, {"magicbox_enable_time", kServerTime + 600}}.dump();
  sales.PingDataReceived(ping);
  EXPECT_TRUE(sales.x2League.isActive);
  // The remaining 3600 s are turned into an end time on the device clock, at the moment the answer
  // is taken in.
  EXPECT_NEAR(static_cast<double>(sales.x2League.finishTime - OfferClocks::DeviceUnixSeconds()), 3600, 1);
  EXPECT_FALSE(sales.x2Contest.isActive) << "a remaining time of 0 or less changes nothing";
  EXPECT_EQ(sales.GetSalesStatus().x2_league, 0);
  // The enable time is kServerTime + 600, and the server's clock has hardly moved since SetUp, so
  // it is still about 600 s ahead. It goes through the preferences, which is why SetUp deletes the
  // key.
  EXPECT_EQ(sales.GetSalesStatus().magicbox, 0) << "the enable time lies ahead";
  EXPECT_EQ(leagueStarts, 1);
  // A clan promo whose finish time lies beyond 32 bits keeps it whole.
  Push("league.regular_promo", {{"points_type", "clan"}, {"finish_time", 5'000'000'000ULL}});
  EXPECT_TRUE(sales.x2ClanLeague.isActive);
  // Cut to 32 bits, 5,000,000,000 would become 705,032,704, a moment long past, and the sale would
  // not be active.
  EXPECT_EQ(sales.x2ClanLeague.finishTime, 5'000'000'000LL);
  EXPECT_FALSE(sales.x2Contest.isActive) << "only the clan sale";
  sales.Reset();
  // Gives timers that might have outlived the reset two seconds of frames in which to switch a
  // sale on again.
  Run(2);
  EXPECT_FALSE(sales.x2League.isActive);
  EXPECT_FALSE(sales.x2ClanLeague.isActive);
}

// The capture gathers lines over the whole test and is not emptied, so the silent run has to come
// before the one with the switch on.
TEST_F(OffersControllersTest, ASalesVerboseLinesFollowItsSwitch) {
  config->sales = std::make_shared<Vorl::Config::SalesConfig>();
  // The end is only 2 s away, so one short run reaches the completion line as well.
  config->sales->contestX2FinishTime = OfferClocks::DeviceUnixSeconds() + 2;
  Vorl::SalesController sales;
  LogCapture log;
  sales.x2Contest.Initialize();
  EXPECT_FALSE(log.Contains("[X2 Contest Sale]")) << "off: nothing logged";
  sales.x2Contest.verboseLogging = true;
  // The ACTIVE line is written by Initialize, so the sale is initialized again after the switch is
  // set.
  sales.x2Contest.Initialize();
  EXPECT_TRUE(log.Contains("[X2 Contest Sale] ACTIVE to "));
  // Twice the time the sale has left, so a timer that checks in whole seconds has surely seen the
  // end.
  Run(4);
  EXPECT_FALSE(sales.x2Contest.isActive);
  EXPECT_TRUE(log.Contains("[X2 Contest Sale] completed by timer"));
}

// Walks one controller through its three logged states in order: no module, a running offer, and
// the end by its timer. As with the sales, the switch is off first because the captured lines pile
// up.
TEST_F(OffersControllersTest, AForcingOffersVerboseLinesFollowItsRun) {
  Vorl::Offers::ForcingOffersController forcing;
  LogCapture log;
  forcing.Initialize(false);
  EXPECT_FALSE(log.Contains("[ForcingOffers]")) << "off: nothing logged";
  forcing.verboseLogging = true;
  forcing.Initialize(false);
  EXPECT_TRUE(log.Contains("[ForcingOffers] not active")) << "no module";
  // end_time is an absolute device time, so the record is put together at run time with an end 2 s
  // ahead.
  const std::string record = R"({"end_time":)" + std::to_string(OfferClocks::DeviceUnixSeconds() + 2) +
                             R"(,"offers":[{"sku":"pack","discount":20}]})";
  modules.UpdateModules({Module{"forcing_offers", true, {record}}});
  forcing.Initialize(false);
  EXPECT_TRUE(forcing.isActive);
  EXPECT_TRUE(log.Contains("[ForcingOffers] ACTIVE to "));
  Run(4);
  EXPECT_FALSE(forcing.isActive);
  EXPECT_TRUE(log.Contains("[ForcingOffers] completed by timer plc:fromAutoTimerEnd"));
}

// The coin panel's line follows the two coins sales; the procedural screens read it by name.
TEST_F(OffersControllersTest, TheOneLineOfferFollowsTheCoinsSalesAndIsPublishedByName) {
  Vorl::Game game;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  auto* offers = engine::SceneObject::Create("Offers")->MakeComponent<Vorl::Offers::OffersController>();
  offers->SetupDependencies(&game, &storage);
  // A reader gets the property from the storage by name and type. The pointers are compared
  // because it has to be the controller's own property: a copy would hold the same value now but
  // miss later updates.
  auto* published = storage.Find<Vorl::RX::ReadOnlyReactiveProperty<Vorl::Offers::OneLineOfferInfoPtr>>("DOneLineOfferInfo");
  ASSERT_EQ(published, &offers->oneLineOfferInfo.ToReadOnly());
  // Readers have to cope with an empty pointer between SetupDependencies and the first Initialize.
  EXPECT_FALSE(published->value()) << "empty until the first update";

  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // One row is one state of the two sales and the line it must give. An end of 0 makes no sale
  // record at all, while a negative one makes a record whose end has passed; both must show the
  // plain line.
  struct Row {
    const char* name;
    int64_t coinsEnd;  // 0: no such sale; negative: ended that long ago
    int64_t boostedEnd;
    bool pink;
    const char* time;  // what follows the text, "" for nothing
  };
  // The time is shown in whole hours: 3 * 3600 + 1800 = 12,600 s is three and a half hours and
  // reads 3h. When both sales run, the boosted one's 2h wins over the 3h.
  const Row rows[] = {
      // Half an hour over the whole hours, so a second passing on a loaded machine changes no hour.
      {"neither sale", 0, 0, false, ""},
      {"only the coins sale", 3 * 3600 + 1800, 0, true, "3h"},
      {"both: the boosted sale's time", 3 * 3600 + 1800, 2 * 3600 + 1800, true, "2h"},
      {"only the boosted sale", 0, 2 * 3600 + 1800, true, "2h"},
      {"an ended coins sale", -60, 0, false, ""},
  };
  constexpr const char* kText = "coins_bonus_sale_shop_sticker_collapsed_text";
  for (const Row& row : rows) {
    // A fresh record for each row, so that no sale of the row before is carried over.
    config->sales = std::make_shared<Vorl::Config::SalesConfig>();
    if (row.coinsEnd) {
      config->sales->coinsSale = std::make_shared<Vorl::Config::CoinsSale>();
      config->sales->coinsSale->_finishTime = now + row.coinsEnd;
    }
    if (row.boostedEnd) {
      config->sales->coinsXNSale = std::make_shared<Vorl::Config::CoinsXNSale>();
      config->sales->coinsXNSale->_finishTime = now + row.boostedEnd;
    }
    int heard = 0;
    // The handler writes to this round's counter by reference. The subscription is declared after
    // the counter and so is destroyed before it.
    auto subscription = published->Subscribe(Vorl::RX::ReadOnlyReactiveProperty<Vorl::Offers::OneLineOfferInfoPtr>::EmptyHandler([&] { ++heard; }));
    // Subscribing may already call the handler with the present value; setting the counter back
    // leaves only the calls that Initialize causes.
    heard = 0;
    offers->Initialize();
    const Vorl::Offers::OneLineOfferInfoPtr line = published->value();
    ASSERT_TRUE(line) << row.name;
    EXPECT_EQ(heard, 1) << row.name << ": each update publishes a new line";
    // Red and blue are enough to tell the two backgrounds apart: 1.0 and 0.44 for pink, 0.0 and
    // 1.0 for the plain line.
    EXPECT_EQ(line->bgColor[0], row.pink ? 1.0f : 0.0f) << row.name;
    EXPECT_EQ(line->bgColor[2], row.pink ? 0.44f : 1.0f) << row.name;
    EXPECT_TRUE(line->onClickAction) << row.name;
    if (*row.time) {
      // rfind with position 0 looks at the start only, so this asks that the line begin with the
      // text and a space. The time is then searched for anywhere in the line.
      EXPECT_EQ(line->localizedText.rfind(std::string(kText) + " ", 0), 0u) << row.name << ": " << line->localizedText;
      EXPECT_NE(line->localizedText.find(row.time), std::string::npos) << row.name << ": " << line->localizedText;
    } else {
      EXPECT_EQ(line->localizedText, kText) << row.name;
    }
  }
  offers->Clear();
}

// The line's time runs down: while a sale is timed the line is published again each second with
// the time left, and after the sale's end it shows the text alone.
TEST_F(OffersControllersTest, TheOneLineOffersTimeRunsDownToTheSalesEnd) {
  Vorl::Game game;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  auto* offers = engine::SceneObject::Create("Offers")->MakeComponent<Vorl::Offers::OffersController>();
  offers->SetupDependencies(&game, &storage);
  config->sales = std::make_shared<Vorl::Config::SalesConfig>();
  config->sales->coinsSale = std::make_shared<Vorl::Config::CoinsSale>();
  // An end 90 s ahead is close enough for the shown time to change within a few seconds, unlike
  // the whole hours of the table above.
  config->sales->coinsSale->_finishTime = Vorl::Offers::OfferClocks::DeviceUnixSeconds() + 90;
  offers->Initialize();
  ASSERT_TRUE(offers->oneLineOfferInfo.value());
  const std::string first = offers->oneLineOfferInfo.value()->localizedText;
  // Nothing but time changes here: after 3 s about 87 s are left, so a different text can only
  // come from the line's own updates.
  Run(3);
  ASSERT_TRUE(offers->oneLineOfferInfo.value());
  EXPECT_NE(offers->oneLineOfferInfo.value()->localizedText, first) << "the time stood still";
  // 93 s in all, 3 s past the end. The last update has to drop the time, not leave the final one
  // standing.
  Run(90);
  ASSERT_TRUE(offers->oneLineOfferInfo.value());
  EXPECT_EQ(offers->oneLineOfferInfo.value()->localizedText, "coins_bonus_sale_shop_sticker_collapsed_text") << "the sale is over";
  offers->Clear();
}

// The offers block's switch gates the flag only; the list and the nearest end keep to the kinds.
TEST_F(OffersControllersTest, TheRegistryListsRunningKindsWhateverTheSwitchAndHearsTheMagicBoxesReset) {
  Vorl::Game game;
  auto* boxes = engine::SceneObject::Create("Boxes")->MakeComponent<Vorl::MagicBoxesController>();
  // The registry finds the boxes through the game, so they are set before SetupDependencies is
  // given the game.
  game.magicBoxesController = boxes;
  auto* offers = engine::SceneObject::Create("Offers")->MakeComponent<Vorl::Offers::OffersController>();
  // No storage this time, so nothing is published by name; the registry works without it.
  offers->SetupDependencies(&game, nullptr);
  config->sales = std::make_shared<Vorl::Config::SalesConfig>();
  offers->FireEventUpdate();
  EXPECT_TRUE(offers->GetActiveSales().empty());
  // INT_MAX stands for no end at all, so a caller taking the minimum over several timers needs no
  // special case.
  EXPECT_EQ(offers->GetNearestTimerInSec(), INT_MAX) << "nothing runs";

  config->sales->coinsSale = std::make_shared<Vorl::Config::CoinsSale>();
  config->sales->coinsSale->_finishTime = static_cast<int64_t>(std::time(nullptr)) + 600;
  // The same sale with the block off and then on: only isActive may differ between the two rounds.
  for (const bool enabled : {false, true}) {
    config->offersBlockEnabled = enabled;
    int updates = 0;
    // The listener refers to a counter that lives for one round, so it is taken off by its id
    // before the round ends; the next reset would otherwise write to a dead variable.
    const uint64_t id = offers->onUpdateOffer.Add([&] { ++updates; });
    boxes->Reset();
    offers->onUpdateOffer.RemoveRegistration(id);
    EXPECT_EQ(updates, 1) << "the magic boxes' reset is an offers update";
    EXPECT_EQ(offers->isActive, enabled);
    // The coins sale appears in the list under the kind sale30.
    EXPECT_EQ(offers->GetActiveSales(), std::vector<Vorl::Offers::OffersSales>{Vorl::Offers::OffersSales::sale30});
    EXPECT_NEAR(offers->GetNearestTimerInSec(), 600, 2);
  }
  offers->Clear();
  int updates = 0;
  // Added after Clear, so a count of 0 means that the registry no longer hears the boxes, not that
  // Clear dropped this listener.
  offers->onUpdateOffer.Add([&] { ++updates; });
  boxes->Reset();
  EXPECT_EQ(updates, 0) << "a cleared registry follows no source";
}

// A free item is claimed from the server; its refusal (a second claim, or an item that is not
// free) is a failure that receives nothing.
TEST_F(OffersControllersTest, AFreeTripleItemIsReceivedOnceAndTheServersRefusalFails) {
  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  // The test and the routes share this state: the test sets here which pieces the server gives
  // away, and reads afterwards what was received.
  auto world = std::make_shared<sandbox::OffersWorld>();
  world->tripleFreePieces["piece_1"] = true;
  sandbox::InstallOffersRoutes(server, socket, world);
  ASSERT_TRUE(server.Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl());
  // The record calls both items free, but the server gives away piece_1 alone. The refusal of
  // piece_2 thus shows that the server decides, not the client's record.
  modules.UpdateModules({Module{"dating_sim_triple_offer", true,
                                {R"({"secondsLeft":100,"offers":[{"sku":"","isFree":true,"photoPieceId":"piece_1"},)"
                                 R"({"sku":"","isFree":true,"photoPieceId":"piece_2"}]})"}}});
  Vorl::TripleOfferController triple;
  triple.SetupDependencies(backend, nullptr);
  triple.Initialize([] {});
  struct Claim {
    const char* name;
    const char* piece;
    bool received;
  };
  const Claim claims[] = {{"a free item", "piece_1", true},
                          {"the same item again", "piece_1", false},
                          {"an item the server does not give free", "piece_2", false}};
  // The order matters: the second claim is refused only because the first one has taken the piece.
  for (const Claim& claim : claims) {
    Vorl::Config::TripleOfferItem item;
    item.photoPieceId = claim.piece;
    int done = 0;
    std::string error;
    triple.GetOfferReward(item, [&] { ++done; }, [&](const std::string& e) { error = e; });
    // Exactly one of the two callbacks is expected, so the wait ends with whichever comes first.
    // If neither comes within 300 steps the test stops here instead of hanging.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return done > 0 || !error.empty(); }, 300)) << claim.name;
    EXPECT_EQ(done, claim.received ? 1 : 0) << claim.name;
    EXPECT_EQ(error.empty(), claim.received) << claim.name << ": " << error;
  }
  // The claims were made with local items that carry just a piece id, so the mark checked here has
  // to be set on the stored record, on the item with the same id.
  auto record = Vorl::GameConfig::ModuleConfig<Vorl::Config::TripleOfferConfig>();
  ASSERT_TRUE(record);
  ASSERT_EQ(record->offers.size(), 2u);
  EXPECT_TRUE(record->offers[0].isReceived);
  EXPECT_FALSE(record->offers[1].isReceived) << "a refused claim receives nothing";
  EXPECT_EQ(world->tripleReceived.size(), 1u);
  // The controller is cleared while the server still runs, so nothing of it is left to ask a
  // stopped server.
  triple.Clear();
  server.Stop();
}

}  // namespace
}  // namespace vorltest
