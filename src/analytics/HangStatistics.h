#pragma once
#include <memory>
#include <string>

namespace Vorl {

// Where hang statistics go: one call per finished backend request.
class IHangStatisticsSink {
 public:
  virtual ~IHangStatisticsSink() = default;
  virtual void BackendRequestFinished(double seconds, bool success, const std::string& error) = 0;
};

// Watches one backend request from its start (engine real time) to its end.
class BackendRequestObserver {
 public:
  BackendRequestObserver() = default;
  explicit BackendRequestObserver(double startTime) : _startTime(startTime) {}

  // Reports the duration; success means no error text was kept. Only the first call reports.
  void SetDone();
  // Keeps the error text, then reports.
  void SetFailed(const std::string& error);

 private:
  double _startTime = 0;
  std::string _error;
  bool _reported = false;
};

class HangStatistics {
 public:
  static BackendRequestObserver BackendRequestStarted();
  // Null: reports go nowhere.
  static void SetSink(std::shared_ptr<IHangStatisticsSink> sink);
  static IHangStatisticsSink* sink();
};

}  // namespace Vorl
