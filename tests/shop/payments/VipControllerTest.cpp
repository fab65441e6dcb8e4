// The super-VIP sale's window on the stepped server clock: strictly inside it the sale runs for a
// player who is not super-VIP yet, its edges raise their events, an options load restarts the
// timers with what is left and a disabled module leaves the window alone.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/ServerTime.h"
#include "shop/payments/VipController.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::SuperVipSaleConfig;

constexpr uint64_t kSaleNow = 1'800'000'000;

class VipControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Vorl::Network::ServerTime::Initialize(kSaleNow);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    player = engine::SceneObject::Create("Boot")->MakeComponent<Vorl::PlayerStats>();
    vip.SetupDependencies(player, nullptr);
    vip.onStarted += [this] { ++started; };
    vip.onCompleted += [this] { ++completed; };
  }
  void TearDown() override {
    vip.Reset();
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  void Sale(int64_t startIn, int64_t finishIn, bool enabled = true) {
    // Relative to the server clock now.
    const auto now = static_cast<int64_t>(Vorl::Network::ServerTime::time());
    auto record = std::make_shared<SuperVipSaleConfig>();
    record->startTime = static_cast<uint64_t>(now + startIn);
    record->finishTime = static_cast<uint64_t>(now + finishIn);
    configtest::SetModule(record, enabled);
    vip.Initialize();
  }
  void Run(int seconds) { Step(seconds * 60); }

  Vorl::GameConfig* config = nullptr;
  Vorl::PlayerStats* player = nullptr;
  Vorl::VipController vip;
  int started = 0, completed = 0;
};

TEST_F(VipControllerTest, TheSaleRunsStrictlyInsideItsWindow) {
  EXPECT_EQ(vip.finishTime.ticks, Vorl::Utils::DateTime{}.ticks) << "the zero date before the first load";
  EXPECT_FALSE(vip.IsActiveSale());
  struct Case {
    const char* name;
    int64_t startIn, finishIn;
    bool active;
  };
  for (const Case& c : {Case{"upcoming", 10, 100, false}, Case{"at its start", 0, 100, false}, Case{"running", -10, 100, true},
                        Case{"at its end", -100, 0, false}, Case{"over", -100, -10, false}}) {
    Sale(c.startIn, c.finishIn);
    EXPECT_EQ(vip.IsActiveSale(), c.active) << c.name;
  }
  EXPECT_NE(vip.finishTime.ticks, Vorl::Utils::DateTime{}.ticks) << "a past end is still held";
  EXPECT_EQ(completed, 0) << "a past end starts no timer";
  Sale(-10, 100, false);
  EXPECT_FALSE(vip.IsActiveSale()) << "the module switched off";
}

// The server's clock here is years from the device's: the countdown still ends when the sale does.
TEST_F(VipControllerTest, TheSalesEndIsItsSecondsLeftFromNowOnTheDevicesClock) {
  Sale(-10, 100);
  const int64_t left = (vip.finishTime - Vorl::Utils::DateTime::Now()).ticks / Vorl::Utils::DateTime::kTicksPerSecond;
  EXPECT_NEAR(static_cast<double>(left), 100.0, 2.0);
}

TEST_F(VipControllerTest, TheEdgesRaiseTheirEventsAndALoadRestartsTheTimers) {
  Sale(5, 20);
  Run(6);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(vip.IsActiveSale());
  // An options load in the sale: one finish timer, with the seconds left.
  Sale(-1, 14);
  Run(10);
  EXPECT_EQ(completed, 0);
  Run(5);
  EXPECT_EQ(completed, 1) << "one timer, not one per load";
  EXPECT_FALSE(vip.IsActiveSale());
  // A disabled module leaves the timers of the last load running.
  Sale(-1, 10);
  Sale(-1, 1000, false);
  Run(11);
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace vorltest
