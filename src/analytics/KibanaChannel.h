#pragma once
#include "analytics/Statistic.h"

namespace Vorl {

// The stats-endpoint channel. It is switched off and nothing in the app switches it on, so it
// sends nothing.
class KibanaChannel : public IStatisticsChannel {
 public:
  explicit KibanaChannel(bool verbose = false) : _isVerbose(verbose) {}
  void Send(const std::string&, int, const std::string&, const std::string&, const std::string&) override {}
  void Send(const std::string& keyName, int keyCount, const std::string& val, const std::string& plc,
            const std::string& reff, std::optional<StatisticData>, std::optional<StatisticData>) override {
    if (!_enabled) return;
    Send(keyName, keyCount, val, plc, reff);
  }
  void SendError(const std::string&, const std::string&, const std::optional<StatisticData>&) override {}
  void SendPerformance(const std::vector<TimeInterval>&, const std::vector<AverageFPS>&) override {}

 private:
  bool _isVerbose;
  bool _enabled = false;
};

}  // namespace Vorl
