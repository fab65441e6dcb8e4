#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vorl {

using StatisticValue = std::variant<int, std::string>;
using StatisticData = std::map<std::string, StatisticValue>;

// One statistics channel (the event log, an analytics service, ...).
class IStatisticsChannel {
 public:
  virtual ~IStatisticsChannel() = default;
  virtual void SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) = 0;
};

// The statistics entry every subsystem calls. It fans each event out to the registered channels,
// in the order they were added. Main thread only.
class Statistic {
 public:
  // Sends an error event to every channel. Does nothing while error logging is off, nor in a
  // debug build unless debug statistics are enabled. A channel that throws is logged and the
  // channels after it are skipped.
  static void SendError(const std::string& key, const std::string& value,
                        const std::optional<StatisticData>& data = std::nullopt);

  static void AddChannel(std::shared_ptr<IStatisticsChannel> channel);
  static void RemoveChannel(const std::shared_ptr<IStatisticsChannel>& channel);
  static void ClearChannels();

  static void SetErrorLoggingEnabled(bool enabled);
  static bool errorLoggingEnabled();
  // The configuration's switch that lets a debug build send statistics.
  static void SetDebugStatisticsEnabled(bool enabled);
};

}  // namespace Vorl
