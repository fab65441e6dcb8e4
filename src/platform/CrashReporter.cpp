/*
 * Keeps messages, keys, the user id and events in one process-wide record guarded by a single
 * mutex. Writers change the record under the lock, release it, then write a debug line; readers
 * return copies made under the lock. The dependency check takes its status from the same record
 * but answers from a separate thread.
 */
#include "platform/CrashReporter.h"

#include <mutex>
#include <thread>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct CrashState {
  std::mutex mutex;
  std::vector<std::string> messages;
  std::map<std::string, std::string> keys;
  std::string userId;
  std::vector<CrashReporter::AnalyticsEvent> events;
  CrashReporter::DependencyStatus status = CrashReporter::DependencyStatus::Available;
};
CrashState& Crashes() {
  static CrashState s;
  return s;
}
void CrashDebug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, "[CrashReporter] " + text); }
}  // namespace

// The thread is detached and nothing waits for it, so whatever `onDone` captures must stay valid
// until it has run.
void CrashReporter::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  DependencyStatus status;
  {
    // The status is copied before the thread starts, so a later SetDependencyStatusForTests does
    // not change an answer already on its way.
    std::lock_guard lock(Crashes().mutex);
    status = Crashes().status;
  }
  // The real SDK answers on a thread of its own.
  std::thread([onDone = std::move(onDone), status] {
    if (onDone) onDone(status);
  }).detach();
}

void CrashReporter::SetLogLevelDebug() { CrashDebug("log level debug"); }

void CrashReporter::Log(const std::string& message) {
  {
    // The inner block ends the lock before CrashDebug runs, so the engine log is never entered
    // with this non-recursive mutex held.
    std::lock_guard lock(Crashes().mutex);
    Crashes().messages.push_back(message);
  }
  CrashDebug("log " + message);
}

void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
  {
    std::lock_guard lock(Crashes().mutex);
    // A key set twice keeps its last value.
    Crashes().keys[key] = value;
  }
  CrashDebug("key " + key + " = " + value);
}

void CrashReporter::SetUserId(const std::string& userId) {
  {
    std::lock_guard lock(Crashes().mutex);
    Crashes().userId = userId;
  }
  CrashDebug("user id set");
}

void CrashReporter::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  {
    std::lock_guard lock(Crashes().mutex);
    Crashes().events.push_back({name, parameters});
  }
  CrashDebug("event " + name);
}

std::vector<std::string> CrashReporter::messages() {
  std::lock_guard lock(Crashes().mutex);
  return Crashes().messages;
}

std::string CrashReporter::customKey(const std::string& key) {
  std::lock_guard lock(Crashes().mutex);
  // A find rather than operator[], so asking for an unset key adds no entry; unset and empty keys
  // both read as empty.
  auto it = Crashes().keys.find(key);
  return it == Crashes().keys.end() ? std::string() : it->second;
}

std::string CrashReporter::userId() {
  std::lock_guard lock(Crashes().mutex);
  return Crashes().userId;
}

std::vector<CrashReporter::AnalyticsEvent> CrashReporter::events() {
  std::lock_guard lock(Crashes().mutex);
  return Crashes().events;
}

void CrashReporter::SetDependencyStatusForTests(DependencyStatus status) {
  std::lock_guard lock(Crashes().mutex);
  Crashes().status = status;
}

void CrashReporter::ResetForTests() {
  std::lock_guard lock(Crashes().mutex);
  Crashes().messages.clear();
  Crashes().keys.clear();
  Crashes().userId.clear();
  Crashes().events.clear();
  Crashes().status = DependencyStatus::Available;
}

}  // namespace platform
