#pragma once
#include "analytics/GrafanaChannel.h"

namespace Vorl {

// The crash-reporter channel: the same kind of line, into the crash reporter's log.
class CrashlyticsChannel : public IStatisticsChannel {
 public:
  void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
            const std::string& reff) override;
  void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
            const std::string& reff, std::optional<StatisticData> keys, std::optional<StatisticData> data) override;
  void SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) override;
  void SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) override;
};

}  // namespace Vorl
