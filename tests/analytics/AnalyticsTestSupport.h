/*
 * Gives the analytics tests a common base: a channel that stores what the statistics code sends,
 * and a fixture that installs it with known switches and an emptied data folder. A test triggers
 * code that reports through Vorl::Statistic and then reads the recorder. Channels and switches are
 * static and files outlive a test, so setup and teardown both put them in order.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/PerformanceRecords.h"
#include "analytics/Statistic.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "support/TestSupport.h"

namespace vorltest {

// Keeps every event a channel is given.
struct RecordingChannel : Vorl::IStatisticsChannel {
  struct Event {
    std::string keyName;
    int keyCount = 0;
    std::string val, plc, reff;
    // Both stay empty when the event came through the overload without data, so a test can tell
    // that from empty data.
    std::optional<Vorl::StatisticData> keys, data;
  };
  std::vector<Event> events;
  std::vector<Event> errors;
  std::vector<std::pair<std::vector<Vorl::TimeInterval>, std::vector<Vorl::AverageFPS>>> performance;

  void Send(const std::string& k, int c, const std::string& v, const std::string& p, const std::string& r) override {
    events.push_back({k, c, v, p, r, std::nullopt, std::nullopt});
  }
  void Send(const std::string& k, int c, const std::string& v, const std::string& p, const std::string& r,
            std::optional<Vorl::StatisticData> keys, std::optional<Vorl::StatisticData> data) override {
    events.push_back({k, c, v, p, r, std::move(keys), std::move(data)});
  }
  void SendError(const std::string& key, const std::string& value, const std::optional<Vorl::StatisticData>& data) override {
    // An error has a single data set; it is stored under keys, and data stays empty.
    errors.push_back({key, 0, value, "", "", data, std::nullopt});
  }
  void SendPerformance(const std::vector<Vorl::TimeInterval>& i, const std::vector<Vorl::AverageFPS>& f) override {
    performance.emplace_back(i, f);
  }
};

// A clean statistics state and data folder for each test: the switches as a release build with
// the remote defaults has them, and a recording channel after the own ones.
class AnalyticsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearData();
    Vorl::Statistic::SetDevelopmentBuildForTests(false);
    Vorl::Statistic::enabledErrorsLogging = true;
    Vorl::Statistic::enabledPerformanceLogging = true;
    Vorl::Statistic::maxErrorDescriptionLength = 500;
    Vorl::Statistic::enableDebugBuildStatistics = false;
    recorder = std::make_shared<RecordingChannel>();
    Vorl::Statistic::AddChannel(recorder);
  }
  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    // An empty value removes the override, whereas false would go on forcing a release build.
    Vorl::Statistic::SetDevelopmentBuildForTests(std::nullopt);
    Vorl::Statistic::enabledErrorsLogging = false;
    Vorl::Statistic::enabledPerformanceLogging = true;
    EngineTest::TearDown();
    // Runs after the base teardown, so files written while the engine shuts down are removed too.
    ClearData();
  }
  static void ClearData() {
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    // With an error code, remove_all reports a failure there instead of throwing, and a missing
    // entry is no error.
    std::error_code ec;
    const std::filesystem::path root = engine::Folders::persistentDataPath();
    for (const char* name : {"performance.json", "MerovintEventLogger", "Logs", "Temp"})
      std::filesystem::remove_all(root / name, ec);
  }
  std::shared_ptr<RecordingChannel> recorder;
};

}  // namespace vorltest
