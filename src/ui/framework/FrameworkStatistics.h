#pragma once
#include <functional>
#include <string>

namespace Vorl::UI {

// The statistics and performance calls of the screen and dialog framework, in one place: the
// event reports of the statistics bases, the loading intervals and the per-screen frame-rate
// counters of the managers, and the crash reporter's screen keys.
class FrameworkStatistics {
 public:
  // Statistic.Send(keyName, val, plc, reff).
  static void Send(const std::string& keyName, const std::string& val = "", const std::string& plc = "",
                   const std::string& reff = "");
  static void StartInterval(const std::string& id);
  static void CompleteInterval(const std::string& id);
  static void StartFPSCounting(const std::string& id);
  static void CompleteFPSCounting(const std::string& id);
  static void SetCustomKey(const std::string& key, const std::string& value);

  // Every call above as one line "kind|a|b|c|d" to a listener (tests; empty to stop).
  static void SetListenerForTests(std::function<void(const std::string&)> listener);
};

}  // namespace Vorl::UI
