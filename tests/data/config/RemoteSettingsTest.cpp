/*
 * Tests how remote settings reach the switches they control, and how they are cached between runs.
 * On the first frame the component applies the cached values, or the defaults when there is no
 * usable cache. When the options-loaded event fires it takes the settings record from the config
 * modules, applies it and stores it in preferences. The fixture sets the targets to known values
 * first and compares them with an expected record afterwards. Wire has to run before the step or
 * event whose callbacks are checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/CrashlyticsSender.h"
#include "analytics/LogHandler.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/Statistic.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/RemoteSettings.h"
#include "data/config/StatisticsConfigRecords.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using Vorl::Statistic;

namespace {

// Puts the settings component, the game config and the performance statistics on one scene object,
// and records what the two callbacks receive. Many of the targets are static, so whatever a test
// changes would leak into the next one without the saving and restoring done here.
class RemoteSettingsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The cache outlives a test, so it is deleted before the component exists; otherwise the
    // first-run test could load values left by an earlier one.
    engine::Preferences::DeleteKey(RemoteSettings::LocalCacheKey);
    saved = {Statistic::enabledErrorsLogging, Statistic::enabledPerformanceLogging,
             Statistic::maxErrorDescriptionLength, Vorl::LogHandler::enableExceptionsTrace};
    // Values none of the targets holds by default, so each write is seen.
    Statistic::enabledErrorsLogging = false;
    Statistic::enabledPerformanceLogging = false;
    Statistic::maxErrorDescriptionLength = 1;
    Vorl::LogHandler::enableExceptionsTrace = false;
    Vorl::CrashlyticsSender::SetEnabled(false);
    auto* boot = engine::SceneObject::Create("Boot");
    config = boot->MakeComponent<Vorl::GameConfig>();
    performance = boot->MakeComponent<Vorl::PerformanceStatistics>();
    // Zero differs from the delays the tests expect, so a delay that was never written shows up.
    performance->firstPerformanceTestSendDelay = performance->secondPerformanceTestSendDelay = 0;
    performance->sendPerformanceDelayInHours = 0;
    settings = boot->MakeComponent<RemoteSettings>();
  }
  void TearDown() override {
    Statistic::enabledErrorsLogging = saved.errors;
    Statistic::enabledPerformanceLogging = saved.performance;
    Statistic::maxErrorDescriptionLength = saved.length;
    Vorl::LogHandler::enableExceptionsTrace = saved.trace;
    // This switch is not part of the saved values; it is simply left on for whatever runs next.
    Vorl::CrashlyticsSender::SetEnabled(true);
    engine::Preferences::DeleteKey(RemoteSettings::LocalCacheKey);
    configtest::ResetModules();
    EngineTest::TearDown();
  }

  // Wires the app-side switches; `withPlayer` as when the player state is there.
  void Wire(bool withPlayer) {
    RemoteSettingsDependencies dependencies;
    dependencies.setOfflineNotifications = [this](bool on) { offline = on; };
    // Without the player state the callback stays unset, and the settings code has to cope with
    // that.
    if (withPlayer) dependencies.setCoinsBonusSaleEnabled = [this](bool on) { coinsBonusSale = on; };
    settings->SetupDependencies(std::move(dependencies));
  }

  // Compares all ten values of the record with the places they end up in. A field added to the
  // record needs a line here, or its delivery goes unchecked.
  void ExpectApplied(const RemoteSettingsConfig& expected, bool withPlayer) const {
    EXPECT_EQ(Statistic::enabledErrorsLogging, expected.errorsLogging);
    EXPECT_EQ(Statistic::maxErrorDescriptionLength, expected.errorsLength);
    // The optional separates "never called" from "called with false", which a plain bool could not
    // do.
    EXPECT_EQ(offline, std::optional<bool>(expected.offlineNotifications));
    EXPECT_EQ(Statistic::enabledPerformanceLogging, expected.performanceLogging);
    EXPECT_EQ(performance->firstPerformanceTestSendDelay, expected.performanceFirstDelay);
    EXPECT_EQ(performance->secondPerformanceTestSendDelay, expected.performanceSecondDelay);
    EXPECT_EQ(performance->sendPerformanceDelayInHours, expected.performanceSendDelayHours);
    // Without the player the callback was never wired, so the value must still be empty.
    EXPECT_EQ(coinsBonusSale, withPlayer ? std::optional<bool>(expected.christmasEnabled) : std::nullopt);
    EXPECT_EQ(Vorl::LogHandler::enableExceptionsTrace, expected.exceptionsTrace);
    EXPECT_EQ(Vorl::CrashlyticsSender::instance()->enabledLogging, expected.crashlyticsLogging);
  }

  struct Saved {
    bool errors, performance;
    int length;
    bool trace;
  } saved{};
  // As a member, the capture exists before SetUp runs and therefore before the component is
  // created.
  vorltest::LogCapture log;
  Vorl::GameConfig* config = nullptr;
  Vorl::PerformanceStatistics* performance = nullptr;
  RemoteSettings* settings = nullptr;
  std::optional<bool> offline;
  std::optional<bool> coinsBonusSale;
};

TEST_F(RemoteSettingsTest, FirstRunAppliesTheDefaultsOnTheFirstFrame) {
  Wire(true);
  Step();
  ExpectApplied(RemoteSettingsConfig{}, true);
  // The line above compares against the record's own defaults and would follow any change to them;
  // this one pins the number.
  EXPECT_EQ(Statistic::maxErrorDescriptionLength, 400);
  EXPECT_TRUE(log.Contains("[RemoteSettings] Loaded (defaults? True) cached values: "));
}

TEST_F(RemoteSettingsTest, OptionsRecordIsAppliedCachedWholeAndReadAtTheNextStart) {
  Wire(true);
  Step();
  // Only two of the ten keys are sent, so the other eight have to come from the defaults.
  auto record = configtest::Read<RemoteSettingsConfig>(R"({"errorsLength":200,"christmasEnabled":false})");
  // The record must be in place before the event fires, because the handler looks it up at that
  // moment.
  configtest::SetModule(std::make_shared<RemoteSettingsConfig>(record), false);
  config->optionsLoaded.Invoke();
  ExpectApplied(record, true);
  EXPECT_EQ(record.errorsLength, 200);
  EXPECT_TRUE(record.crashlyticsLogging) << "absent keys keep their defaults";

  const std::string cached = engine::Preferences::GetString(RemoteSettings::LocalCacheKey);
  // The cache holds ten keys although two arrived: the complete record is written, defaults
  // included. A later start thus gets the same values even if the defaults have changed since.
  EXPECT_EQ(nlohmann::json::parse(cached).size(), 10u) << cached;
  EXPECT_TRUE(log.Contains("[RemoteSettings] Applying remote values: " + cached));

  // The next run: the cached values are in force before any options.
  Statistic::maxErrorDescriptionLength = 1;
  // Clearing the log ensures that the message checked below comes from this load and not from the
  // first frame.
  log.Clear();
  settings->LoadFromCache();
  // The length was set back to 1 above, so 200 can only have come from the cache.
  EXPECT_EQ(Statistic::maxErrorDescriptionLength, 200);
  EXPECT_EQ(coinsBonusSale, std::optional<bool>(false));
  EXPECT_TRUE(log.Contains("[RemoteSettings] Loaded (defaults? False) cached values: " + cached));
}

TEST_F(RemoteSettingsTest, OptionsWithoutTheRecordChangeNothing) {
  // The cache is filled before the first frame, since that is when it is read.
  engine::Preferences::SetString(RemoteSettings::LocalCacheKey, R"({"errorsLength":250})");
  Wire(true);
  Step();
  ASSERT_EQ(Statistic::maxErrorDescriptionLength, 250);
  // No settings module has been set, so the handler finds nothing to apply. It must log an error
  // and keep the cached values in force, not fall back to defaults.
  config->optionsLoaded.Invoke();
  EXPECT_TRUE(log.Contains("[RemoteSettings] Received null RemoteSettingsConfig", engine::LogLevel::Error));
  EXPECT_EQ(Statistic::maxErrorDescriptionLength, 250);
  // The stored text is still the one-key string, which shows that the cache was not rewritten.
  EXPECT_EQ(engine::Preferences::GetString(RemoteSettings::LocalCacheKey), R"({"errorsLength":250})");
}

TEST_F(RemoteSettingsTest, DamagedCacheFallsBackToTheDefaults) {
  // Two kinds of damage: text that does not parse, and valid JSON with a string where a number
  // belongs. Both must end in the defaults without an exception escaping.
  for (const char* cached : {"{not json", R"({"errorsLength":"long"})"}) {
    engine::Preferences::SetString(RemoteSettings::LocalCacheKey, cached);
    // Reset on each pass, or the 400 left by the first string would hide a failure on the second.
    Statistic::maxErrorDescriptionLength = 1;
    log.Clear();
    settings->LoadFromCache();
    EXPECT_EQ(Statistic::maxErrorDescriptionLength, 400) << cached;
    // The message reports that defaults were used but still prints the rejected text, which helps
    // to trace a bad cache.
    EXPECT_TRUE(log.Contains(std::string("[RemoteSettings] Loaded (defaults? True) cached values: ") + cached)) << cached;
  }
}

TEST_F(RemoteSettingsTest, WithoutThePlayerStateEveryOtherValueIsApplied) {
  Wire(false);
  // The three delays are 1, 2 and 3, so a mix-up between them would be noticed.
  auto record = configtest::Read<RemoteSettingsConfig>(
      R"({"errorsLogging":false,"errorsLength":10,"offlineNotifications":false,"performanceLogging":false,
          "performanceFirstDelay":1,"performanceSecondDelay":2,"performanceSendDelayHours":3,
          "christmasEnabled":false,"exceptionsTrace":false,"crashlyticsLogging":false})");
  // The values are applied directly, with no frame step and no event, so nothing from the cache is
  // involved.
  settings->ApplyValues(record);
  ExpectApplied(record, false);
}

}  // namespace
