#include "analytics/HangStatistics.h"

#include "engine/loop/Time.h"

namespace Vorl {
namespace {
std::shared_ptr<IHangStatisticsSink>& Sink() {
  static std::shared_ptr<IHangStatisticsSink> sink;
  return sink;
}
}  // namespace

void BackendRequestObserver::SetDone() {
  if (_reported) return;
  _reported = true;
  if (auto* s = HangStatistics::sink())
    s->BackendRequestFinished(engine::Time::realtimeSinceStartup() - _startTime, _error.empty(), _error);
}

void BackendRequestObserver::SetFailed(const std::string& error) {
  _error = error;
  SetDone();
}

BackendRequestObserver HangStatistics::BackendRequestStarted() {
  return BackendRequestObserver(engine::Time::realtimeSinceStartup());
}

void HangStatistics::SetSink(std::shared_ptr<IHangStatisticsSink> sink) { Sink() = std::move(sink); }
IHangStatisticsSink* HangStatistics::sink() { return Sink().get(); }

}  // namespace Vorl
