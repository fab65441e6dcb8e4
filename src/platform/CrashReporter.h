#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The crash reporter with analytics. A desktop has none: this stand-in keeps what it is given
// (log messages, custom keys, the user id, standard events) where a test can read it, and writes
// each at debug level to the engine log. Thread-safe.
class CrashReporter {
 public:
  enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableMissing, UnavailableOther };
  struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
  };

  // Checks and fixes the SDK's dependencies; `onDone` gets the status on a worker thread, as the
  // SDK answers.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
  static void SetLogLevelDebug();
  static void Log(const std::string& message);
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void SetUserId(const std::string& userId);
  // Standard analytics events (sign-up, purchase) with their standard parameters.
  static void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

  // What it was given, for tests.
  static std::vector<std::string> messages();
  static std::string customKey(const std::string& key);
  static std::string userId();
  static std::vector<AnalyticsEvent> events();
  // The status the next dependency check answers (Available unless set).
  static void SetDependencyStatusForTests(DependencyStatus status);
  static void ResetForTests();

  static constexpr const char* kSignUpEvent = "sign_up";
  static constexpr const char* kPurchaseEvent = "purchase";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterPrice = "price";
  static constexpr const char* kParameterCurrency = "currency";
};

}  // namespace platform
