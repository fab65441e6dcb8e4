/*
 * Records the app's calls in one process-wide state that the test accessors return as copies;
 * nothing is sent anywhere. The calls do not check their order, so SendEvent stores an event
 * whether or not StartSdk has run. The listener given to InitSdk is used only when a test delivers
 * conversion data.
 */
#include "platform/AttributionSdk.h"

#include <random>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct AttributionState {
  bool debug = false;
  bool started = false;
  std::string devKey, appId;
  // Not owned: it must stay alive until another InitSdk or ResetForTests replaces it.
  IAttributionListener* listener = nullptr;
  std::vector<AttributionSdk::Event> events;
  std::vector<std::string> log;
};
AttributionState& Attribution() {
  static AttributionState s;
  return s;
}
void AttributionDebug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, "[AttributionSdk] " + text); }
}  // namespace

void AttributionSdk::SetIsDebug(bool debug) { Attribution().debug = debug; }

void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, IAttributionListener* listener) {
  Attribution().devKey = devKey;
  Attribution().appId = appId;
  Attribution().listener = listener;
  AttributionDebug("initialised");  // the developer key is a secret of the build: never written out
}

void AttributionSdk::StartSdk() {
  Attribution().started = true;
  AttributionDebug("started");
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  Attribution().events.push_back({name, values});
  // Only the name reaches the engine log; the values stay in the recorded event.
  AttributionDebug("event " + name);
}

std::string AttributionSdk::GetAppsFlyerId() {
  // Built once, on the first call, and untouched by ResetForTests. The remainders plus offsets fix
  // the lengths at 13 and 19 digits, and the larger sum stays below 10^19, which fits in 64
  // unsigned bits.
  static const std::string id = [] {
    std::mt19937_64 random{std::random_device{}()};
    return std::to_string(random() % 9'000'000'000'000ull + 1'000'000'000'000ull) + "-" +
           std::to_string(random() % 9'000'000'000'000'000'000ull + 1'000'000'000'000'000'000ull);
  }();
  return id;
}

void AttributionSdk::AFLog(const std::string& method, const std::string& text) {
  // The full text is kept for logLines, while the engine log gets the method alone.
  Attribution().log.push_back(method + ": " + text);
  AttributionDebug(method);
}

bool AttributionSdk::isStarted() { return Attribution().started; }
bool AttributionSdk::isDebug() { return Attribution().debug; }
std::string AttributionSdk::devKey() { return Attribution().devKey; }
std::vector<AttributionSdk::Event> AttributionSdk::events() { return Attribution().events; }
std::vector<std::string> AttributionSdk::logLines() { return Attribution().log; }

void AttributionSdk::DeliverConversionDataForTests(const std::string& conversionData) {
  if (Attribution().listener) Attribution().listener->onConversionDataSuccess(conversionData);
}

void AttributionSdk::ResetForTests() { Attribution() = AttributionState{}; }

}  // namespace platform
