// The story's energy on the stepped clock: regeneration from a tick in the past, at and over the
// maximum, products added past it, periods and ticks that cannot regenerate, saturation at the
// 32-bit limit, a cleared service that stops, and what a scene costs.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/UiElements.h"
#include "games/story/EnergyBar.h"
#include "games/story/EnergyService.h"
#include "games/story/SaveTheGirlController.h"
#include "support/PrefabTestSupport.h"
#include "net/backend/ServerTime.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// Far enough from zero that a tick 50 s in the past is still a positive timestamp.
constexpr uint64_t kEnergyClockStart = 1'000'000;

class EnergyServiceTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
    Network::ServerTime::Initialize(kEnergyClockStart);
    updates = 0;
    service.onEnergyUpdated.AddListener([this] { ++updates; });
  }
  void TearDown() override {
    // Ends the routine before the registry is reset, so no regeneration runs on into the next
    // test.
    service.Clear();
    Config::ModulesConfig::instance().Reset();
    EngineTest::TearDown();
  }
  // Loads a story the way an options load does, which replaces the record. nextInSeconds counts
  // from the present server time and may be negative for a tick already due. The scene "free"
  // costs 0 and "dear" costs 5.
  static void UseEnergy(int current, int max, int64_t nextInSeconds, uint64_t period, int tick) {
    const std::string story = R"({"scenes": [{"id": "free", "energyCost": 0}, {"id": "dear", "energyCost": 5}],
                                  "energy": {"isEnabled": true, "currentEnergy": )" + std::to_string(current) +
                              R"(, "maxEnergy": )" + std::to_string(max) + R"(, "nextTickTimestamp": )" +
                              std::to_string(static_cast<int64_t>(Network::ServerTime::time()) + nextInSeconds) + R"(, "autoGenerationPeriod": )" +
                              std::to_string(period) + R"(, "autoGenerationTick": )" + std::to_string(tick) + "}}";
    Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {story}}});
  }
  // Looks the record up at each call, because UseEnergy replaces it; a story with energy must be
  // loaded.
  static int Energy() { return GameConfig::ModuleConfig<Config::SaveTheGirlConfig>()->energy->currentEnergy; }
  EnergyService service;
  int updates = 0;
};

TEST_F(EnergyServiceTest, RegenerationPastAtAndOverTheMaximum) {
  // Worked through the second row: the tick is 50 s overdue, so the first frame takes 3 to 4, and
  // 60 s later the energy becomes 5; 60.1 s covers both. In the overshoot row 9 is below 10, so a
  // whole tick of 2 is added, and at 11 the routine stops long before the 120 s are over.
  struct Case {
    const char* what;
    int current, max;
    int64_t nextIn;
    uint64_t period;
    int tick;
    float seconds;  // stepped after Init, a frame at a time
    int energy;
    bool regenerating;
  } cases[] = {
      {"a tick in the past: a point at the next frame", 3, 10, -50, 60, 1, 0.1f, 4, true},
      {"then one a period", 3, 10, -50, 60, 1, 60.1f, 5, true},
      {"the countdown first", 3, 10, 30, 60, 1, 29.9f, 3, true},
      {"at the maximum: none, and the routine ends", 10, 10, 0, 60, 1, 1.0f, 10, false},
      {"overshoot: 9 and 2 make 11, then it stops", 9, 10, 0, 60, 2, 120.0f, 11, false},
      {"a period of 0 regenerates nothing", 3, 10, 0, 0, 1, 2.0f, 3, false},
      {"a tick of 0 regenerates nothing", 3, 10, 0, 60, 0, 2.0f, 3, false},
      {"a negative tick regenerates nothing", 3, 10, 0, 60, -4, 2.0f, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ends the previous row's routine, so Init starts from this row's record.
    service.Clear();
    UseEnergy(c.current, c.max, c.nextIn, c.period, c.tick);
    service.Init();
    EXPECT_EQ(service.leftSecToTick(), c.nextIn > 0 ? c.nextIn : 0);
    // Rounds to whole frames of 0.1 s: 29.9 s gives 299, one short of the tick due at 30 s.
    Step(static_cast<int>(c.seconds * 10 + 0.5f), 0.1f);
    EXPECT_EQ(Energy(), c.energy);
    EXPECT_EQ(service.isRegenerating(), c.regenerating);
  }
}

TEST_F(EnergyServiceTest, ProductsAddPastTheMaximumAndSaturate) {
  UseEnergy(8, 10, 0, 60, 1);
  service.Init();
  // Taken after Init, so updates raised by starting do not count.
  const int before = updates;
  service.AddEnergy(5);
  EXPECT_EQ(Energy(), 13) << "no upper limit";
  EXPECT_GT(updates, before);
  Step(20, 0.1f);
  EXPECT_EQ(Energy(), 13) << "regeneration stays stopped above the maximum";
  // 13 plus the largest 64-bit value does not fit in 64 bits either, so the sum has to be bounded
  // before it is narrowed. In the other direction there is no floor at zero.
  service.AddEnergy(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Energy(), std::numeric_limits<int32_t>::max()) << "saturated, not wrapped";
  service.AddEnergy(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Energy(), std::numeric_limits<int32_t>::min()) << "saturated the other way";
}

TEST_F(EnergyServiceTest, AClearedServiceStopsRegeneratingAndAGoneRecordEndsIt) {
  UseEnergy(3, 10, 5, 60, 1);
  service.Init();
  service.Clear();
  // 10 s pass while the tick was due after 5 s, so a routine still alive would have added a point.
  Step(100, 0.1f);
  EXPECT_EQ(Energy(), 3) << "nothing runs after Clear";
  EXPECT_FALSE(service.isRegenerating());

  service.Init();
  Config::ModulesConfig::instance().Reset();
  Step(100, 0.1f);
  EXPECT_FALSE(service.isRegenerating()) << "the record went: the routine ends";
}

TEST_F(EnergyServiceTest, AScenesCostIsCheckedInBothModes) {
  // Init is not called: the check compares the record with the scene's cost and needs no running
  // routine.
  UseEnergy(0, 10, 0, 60, 1);
  EXPECT_TRUE(service.IsEnoughEnergyForScene("free")) << "cost 0 at 0 energy";
  EXPECT_FALSE(service.IsEnoughEnergyForScene("dear"));
  UseEnergy(5, 10, 0, 60, 1);
  EXPECT_TRUE(service.IsEnoughEnergyForScene("dear")) << "at its cost";
  vorltest::LogCapture log;
  EXPECT_FALSE(service.IsEnoughEnergyForScene("gone"));
  EXPECT_TRUE(log.Contains("Scene gone not found! Check config!"));
}

}  // namespace

namespace {

TEST_F(EnergyServiceTest, TheFullEnergyReminderFollowsTheModeAndTheServersTime) {
  std::vector<int64_t> scheduled;
  int cancelled = 0;
  service.SetReminder({[&](int64_t at) { scheduled.push_back(at); }, [&] { ++cancelled; }});
  auto energy = [] { return GameConfig::ModuleConfig<Config::SaveTheGirlConfig>()->energy; };

  UseEnergy(3, 10, 60, 60, 1);
  // Seven points are missing at 60 s each: 7 * 60 = 420.
  energy()->maxEnergyTimestamp = kEnergyClockStart + 420;
  service.Init();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled.back(), static_cast<int64_t>(kEnergyClockStart + 420));
  EXPECT_TRUE(service.reminderScheduled());

  // The server says the bar is full: a reminder for a time that passed would ring for nothing.
  energy()->maxEnergyTimestamp = 0;
  service.UpdateEnergy();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(service.reminderScheduled());
  service.UpdateEnergy();
  EXPECT_EQ(cancelled, 1) << "nothing to take back twice";

  // Hidden-quest mode keeps no reminder.
  energy()->maxEnergyTimestamp = kEnergyClockStart + 420;
  service.UpdateEnergy();
  energy()->isEnabled = false;
  // The flag was changed in place on the same record, so the new mode shows at this UpdateEnergy,
  // which cancels the reminder set just before.
  service.UpdateEnergy();
  EXPECT_EQ(cancelled, 2);

  // Clear (an options load, the story going off, a logout) takes it back and stops the routine.
  energy()->isEnabled = true;
  service.UpdateEnergy();
  // Also leaves nothing to cancel for TearDown, which clears the service again after the counters
  // captured by the reminder are gone.
  service.Clear();
  EXPECT_EQ(cancelled, 3);
  EXPECT_FALSE(service.isRegenerating());
}

}  // namespace

namespace {

// The bar on its template, following a controller whose energy is the registry's record.
TEST_F(EnergyServiceTest, TheBarShowsThePointsTheCountdownAndNoEnergyAndFollowsAReplacedRecord) {
  UseEnergy(0, 10, 90, 600, 1);
  SaveTheGirlController story;
  story.Initialize();
  auto* bar = vorltest::MakeFromPrefab<EnergyBar>("Widgets/hdpi/Story/EnergyBar");
  ASSERT_TRUE(bar);
  auto text = [&](const char* part) {
    engine::SceneObject* o = bar->sceneObject()->FindChild(part, true);
    auto* t = o ? o->FindComponent<engine::Text>() : nullptr;
    // A part that is not found gives a placeholder text, so the comparison fails readably instead
    // of a null pointer being followed.
    return t ? t->text() : std::string("<none>");
  };
  auto shown = [&](const char* part) {
    engine::SceneObject* o = bar->sceneObject()->FindChild(part, true);
    return o && o->isActive();
  };
  bar->Init(&story);
  EXPECT_EQ(text("_counter"), "0");
  EXPECT_EQ(text("_timer"), "1:30");
  EXPECT_TRUE(shown("_hint"));
  EXPECT_EQ(text("_hintText"), "No energy!");

  // A point regenerated: the bar follows the service.
  Step(905, 0.1f);
  EXPECT_EQ(text("_counter"), "1");
  EXPECT_FALSE(shown("_hint"));

  // An options load replaces the record: the bar reads the new one, not the one it started with.
  UseEnergy(10, 10, 0, 600, 1);
  story.Initialize();
  EXPECT_EQ(text("_counter"), "10");
  EXPECT_FALSE(shown("_timer")) << "no countdown at the maximum";

  // The bar was given the address of a local controller, so it is cleared while that still exists.
  bar->Clear();
  story.energy()->AddEnergy(3);
  EXPECT_EQ(text("_counter"), "10") << "a cleared bar follows nothing";
  story.Clear();
}

}  // namespace
