#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/IntOrString.h"

namespace Vorl {

struct TimeInterval;
struct AverageFPS;
namespace Network {
class BackendConnection;
}

// One statistics channel (the event log, the crash reporter's log, the stats endpoint).
// A channel that only cares about some kinds of event leaves the others as they are.
class IStatisticsChannel {
 public:
  virtual ~IStatisticsChannel() = default;
  virtual void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                    const std::string& reff) {
    (void)keyName, (void)keyCount, (void)val, (void)plc, (void)reff;
  }
  virtual void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                    const std::string& reff, std::optional<StatisticData> keys, std::optional<StatisticData> data) {
    (void)keys, (void)data;
    Send(keyName, keyCount, val, plc, reff);
  }
  virtual void SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) {
    (void)key, (void)value, (void)data;
  }
  virtual void SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) {
    (void)intervals, (void)fps;
  }
};

// The statistics entry every subsystem calls: it fans each event out to the stats-endpoint, the
// event-logger and the crash-reporter channels, in that order. Main thread only.
class Statistic {
 public:
  // Switches and limits; the remote settings overwrite them when they start and after each
  // options load that brings them.
  static inline bool enabledErrorsLogging = false;
  static inline bool enabledPerformanceLogging = true;
  static inline int maxErrorDescriptionLength = 500;
  // The configuration's switch that lets a development build send statistics.
  static inline bool enableDebugBuildStatistics = false;
  // Set once by the composition root; SendTutorial has nothing to send through before that.
  // Held weakly: a connection that went away leaves the tutorial steps unsent, not dangling.
  static void SetBackendConnection(Network::BackendConnection* connection);
  static Network::BackendConnection* backendConnection();

  static void Send(const std::string& keyName);
  static void Send(const std::string& keyName, int keyCount);
  static void Send(const std::string& keyName, const std::string& val, const std::string& plc);
  static void Send(const std::string& keyName, const std::string& val, const std::string& plc, const std::string& reff);
  static void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                   const std::string& reff);
  // Each channel gets its own copy of keys and data; a missing map stays missing.
  static void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
                   const std::string& reff, const std::optional<StatisticData>& keys,
                   const std::optional<StatisticData>& data);
  // Sends when prob is above a uniform draw in [0, 1].
  static void SendWithProb(const std::string& keyName, float prob, const std::string& val = "",
                           const std::string& plc = "", const std::string& reff = "");
  // Does nothing while error logging is off. Each channel cuts the value to the error length.
  static void SendError(const std::string& key, const std::string& value,
                        const std::optional<StatisticData>& data = std::nullopt);
  static void SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps);

  // Tutorial steps go to the backend ("api/statistics/send"), never gated; the answer is ignored.
  static void SendTutorial(const std::string& action, const std::string& giftId, const std::string& photo);
  static void SendTutorial(const std::string& action) { SendTutorial(action, "", ""); }
  static void SendTutorialGift(const std::string& action, const std::string& giftId) { SendTutorial(action, giftId, ""); }
  static void SendTutorialPhoto(const std::string& action, const std::string& photo) { SendTutorial(action, "", photo); }

  // The three channels, then any added one (tests add recorders).
  static std::vector<std::shared_ptr<IStatisticsChannel>> channels();
  static void AddChannel(std::shared_ptr<IStatisticsChannel> channel);
  static void RemoveChannel(const std::shared_ptr<IStatisticsChannel>& channel);
  // Removes every added channel; the three own channels stay.
  static void ClearChannels();

  // Whether this build counts as a development build (tests may pretend either way).
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuildForTests(std::optional<bool> development);

  // Kept for callers written before the switches were public.
  static void SetErrorLoggingEnabled(bool enabled) { enabledErrorsLogging = enabled; }
  static bool errorLoggingEnabled() { return enabledErrorsLogging; }
  static void SetDebugStatisticsEnabled(bool enabled) { enableDebugBuildStatistics = enabled; }

 private:
  static bool GatePasses();
};

}  // namespace Vorl
