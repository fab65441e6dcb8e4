#pragma once
#include <map>
#include <string>
#include <vector>

namespace platform {

// The receiver of the install-attribution SDK's callbacks.
class IAttributionListener {
 public:
  virtual ~IAttributionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The install-attribution SDK. A desktop has none: this stand-in keeps what it is given (its
// settings, named events) where a test can read it, writes each at debug level to the engine
// log, and calls the listener back when a test delivers conversion data. Main thread only.
class AttributionSdk {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };

  static void SetIsDebug(bool debug);
  static void InitSdk(const std::string& devKey, const std::string& appId, IAttributionListener* listener);
  static void StartSdk();
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  // The SDK's id of this installation (stable for the process).
  static std::string GetAppsFlyerId();
  // Writes a line to the SDK's own log.
  static void AFLog(const std::string& method, const std::string& text);

  // For tests.
  static bool isStarted();
  static bool isDebug();
  static std::string devKey();
  static std::vector<Event> events();
  static std::vector<std::string> logLines();
  // Calls the listener as the SDK does when the install's conversion data arrives.
  static void DeliverConversionDataForTests(const std::string& conversionData);
  static void ResetForTests();
};

}  // namespace platform
