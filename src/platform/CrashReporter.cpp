#include "platform/CrashReporter.h"

#include <mutex>
#include <thread>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct State {
  std::mutex mutex;
  std::vector<std::string> messages;
  std::map<std::string, std::string> keys;
  std::string userId;
  std::vector<CrashReporter::AnalyticsEvent> events;
  CrashReporter::DependencyStatus status = CrashReporter::DependencyStatus::Available;
};
State& S() {
  static State s;
  return s;
}
void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, "[CrashReporter] " + text); }
}  // namespace

void CrashReporter::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  DependencyStatus status;
  {
    std::lock_guard lock(S().mutex);
    status = S().status;
  }
  // The real SDK answers on a thread of its own.
  std::thread([onDone = std::move(onDone), status] {
    if (onDone) onDone(status);
  }).detach();
}

void CrashReporter::SetLogLevelDebug() { Debug("log level debug"); }

void CrashReporter::Log(const std::string& message) {
  {
    std::lock_guard lock(S().mutex);
    S().messages.push_back(message);
  }
  Debug("log " + message);
}

void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
  {
    std::lock_guard lock(S().mutex);
    S().keys[key] = value;
  }
  Debug("key " + key + " = " + value);
}

void CrashReporter::SetUserId(const std::string& userId) {
  {
    std::lock_guard lock(S().mutex);
    S().userId = userId;
  }
  Debug("user id set");
}

void CrashReporter::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  {
    std::lock_guard lock(S().mutex);
    S().events.push_back({name, parameters});
  }
  Debug("event " + name);
}

std::vector<std::string> CrashReporter::messages() {
  std::lock_guard lock(S().mutex);
  return S().messages;
}

std::string CrashReporter::customKey(const std::string& key) {
  std::lock_guard lock(S().mutex);
  auto it = S().keys.find(key);
  return it == S().keys.end() ? std::string() : it->second;
}

std::string CrashReporter::userId() {
  std::lock_guard lock(S().mutex);
  return S().userId;
}

std::vector<CrashReporter::AnalyticsEvent> CrashReporter::events() {
  std::lock_guard lock(S().mutex);
  return S().events;
}

void CrashReporter::SetDependencyStatusForTests(DependencyStatus status) {
  std::lock_guard lock(S().mutex);
  S().status = status;
}

void CrashReporter::ResetForTests() {
  std::lock_guard lock(S().mutex);
  S().messages.clear();
  S().keys.clear();
  S().userId.clear();
  S().events.clear();
  S().status = DependencyStatus::Available;
}

}  // namespace platform
