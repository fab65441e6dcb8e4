#include "analytics/Statistic.h"

#include <algorithm>
#include <exception>

#include "analytics/Logg.h"

namespace Vorl {
namespace {

struct StatisticState {
  std::vector<std::shared_ptr<IStatisticsChannel>> channels;
  bool errorLogging = true;
  bool debugStatistics = false;
};

StatisticState& S() {
  static StatisticState s;
  return s;
}

constexpr bool kDebugBuild =
#ifndef NDEBUG
    true;
#else
    false;
#endif

}  // namespace

void Statistic::SendError(const std::string& key, const std::string& value, const std::optional<StatisticData>& data) {
  if (!S().errorLogging) return;
  if (kDebugBuild && !S().debugStatistics) return;
  // A channel may be added or removed while the event goes out.
  const auto channels = S().channels;
  for (const auto& channel : channels) {
    try {
      channel->SendError(key, value, data);
    } catch (const std::exception& e) {
      Logg::LogError(std::string("[Statistic] SendError failed on a channel: ") + e.what());
      return;
    } catch (...) {
      Logg::LogError("[Statistic] SendError failed on a channel");
      return;
    }
  }
}

void Statistic::AddChannel(std::shared_ptr<IStatisticsChannel> channel) {
  if (channel) S().channels.push_back(std::move(channel));
}

void Statistic::RemoveChannel(const std::shared_ptr<IStatisticsChannel>& channel) { std::erase(S().channels, channel); }
void Statistic::ClearChannels() { S().channels.clear(); }
void Statistic::SetErrorLoggingEnabled(bool enabled) { S().errorLogging = enabled; }
bool Statistic::errorLoggingEnabled() { return S().errorLogging; }
void Statistic::SetDebugStatisticsEnabled(bool enabled) { S().debugStatistics = enabled; }

}  // namespace Vorl
