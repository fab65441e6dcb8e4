#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The social network SDK's app events. A desktop has none: this stand-in keeps each event where
// a test can read it and writes it at debug level to the engine log. Main thread only.
class SocialAppEvents {
 public:
  struct Event {
    std::string name;
    std::optional<float> valueToSum;
    std::map<std::string, std::string> parameters;
  };
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                          const std::map<std::string, std::string>& parameters);
  static std::vector<Event> events();
  static void ResetForTests();
};

// The engine's analytics services: started once, asynchronously.
class EngineAnalytics {
 public:
  static void InitializeAsync();
  static bool isInitialized();
  static void ResetForTests();
};

}  // namespace platform
