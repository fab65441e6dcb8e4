#include "platform/AttributionSdk.h"

#include <random>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct State {
  bool debug = false;
  bool started = false;
  std::string devKey, appId;
  IAttributionListener* listener = nullptr;
  std::vector<AttributionSdk::Event> events;
  std::vector<std::string> log;
};
State& S() {
  static State s;
  return s;
}
void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, "[AttributionSdk] " + text); }
}  // namespace

void AttributionSdk::SetIsDebug(bool debug) { S().debug = debug; }

void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, IAttributionListener* listener) {
  S().devKey = devKey;
  S().appId = appId;
  S().listener = listener;
  Debug("initialised");  // the developer key is a secret of the build: never written out
}

void AttributionSdk::StartSdk() {
  S().started = true;
  Debug("started");
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  S().events.push_back({name, values});
  Debug("event " + name);
}

std::string AttributionSdk::GetAppsFlyerId() {
  static const std::string id = [] {
    std::mt19937_64 random{std::random_device{}()};
    return std::to_string(random() % 9'000'000'000'000ull + 1'000'000'000'000ull) + "-" +
           std::to_string(random() % 9'000'000'000'000'000'000ull + 1'000'000'000'000'000'000ull);
  }();
  return id;
}

void AttributionSdk::AFLog(const std::string& method, const std::string& text) {
  S().log.push_back(method + ": " + text);
  Debug(method);
}

bool AttributionSdk::isStarted() { return S().started; }
bool AttributionSdk::isDebug() { return S().debug; }
std::string AttributionSdk::devKey() { return S().devKey; }
std::vector<AttributionSdk::Event> AttributionSdk::events() { return S().events; }
std::vector<std::string> AttributionSdk::logLines() { return S().log; }

void AttributionSdk::DeliverConversionDataForTests(const std::string& conversionData) {
  if (S().listener) S().listener->onConversionDataSuccess(conversionData);
}

void AttributionSdk::ResetForTests() { S() = State{}; }

}  // namespace platform
