/*
 * Records app events in a process-wide list, writes their names to the debug log, and keeps a flag
 * that tells whether analytics was started.
 */
#include "platform/SocialAppEvents.h"

#include "engine/device/Log.h"

namespace platform {
namespace {
std::vector<SocialAppEvents::Event>& Events() {
  static std::vector<SocialAppEvents::Event> events;
  return events;
}
bool& Initialized() {
  static bool initialized = false;
  return initialized;
}
}  // namespace

void SocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const std::map<std::string, std::string>& parameters) {
  // The value and parameters are kept in the list alone; the log line carries just the name.
  Events().push_back({name, valueToSum, parameters});
  engine::Log::Write(engine::LogLevel::Debug, "[SocialAppEvents] event " + name);
}

std::vector<SocialAppEvents::Event> SocialAppEvents::events() { return Events(); }
void SocialAppEvents::ResetForTests() { Events().clear(); }

void EngineAnalytics::InitializeAsync() {
  // The flag is set before the call returns, so isInitialized() is true right away.
  Initialized() = true;
  engine::Log::Write(engine::LogLevel::Debug, "[EngineAnalytics] initialising");
}
bool EngineAnalytics::isInitialized() { return Initialized(); }
void EngineAnalytics::ResetForTests() { Initialized() = false; }

}  // namespace platform
