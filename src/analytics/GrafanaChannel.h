#pragma once
#include "analytics/Statistic.h"

namespace Vorl {

class MerovintEventLogger;

// Adds a field to a channel's copy of an event's fields. A caller's field of the same name keeps
// its value under "caller_" + name, so neither is lost and the event still goes out.
void AddChannelField(StatisticData& fields, const std::string& name, IntOrString value);
// Cuts every text value to Statistic::maxErrorDescriptionLength characters.
void CutTexts(StatisticData& fields);

// The event-logger channel: each event becomes a line of the app's own event log.
class GrafanaChannel : public IStatisticsChannel {
 public:
  void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
            const std::string& reff) override;
  void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
            const std::string& reff, std::optional<StatisticData> keys, std::optional<StatisticData> data) override;
  void SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) override;
  void SendPerformance(const std::vector<TimeInterval>& intervals, const std::vector<AverageFPS>& fps) override;

  // The scene's event logger, found on first use and kept while it lives.
  static MerovintEventLogger* EventLogger();
};

}  // namespace Vorl
