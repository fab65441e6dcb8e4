/*
 * Passes the framework's statistics calls on to the event sender, the performance counters or the
 * crash reporter, and tells an optional listener about each as one line of text. The performance
 * object is looked up anew at every interval or frame-rate call; when none is found, only the line
 * is told.
 */
#include "ui/framework/FrameworkStatistics.h"

#include "analytics/CrashlyticsSender.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/Statistic.h"
#include "engine/loop/Scene.h"

namespace Vorl::UI {

namespace {
std::function<void(const std::string&)>& Listener() {
  static std::function<void(const std::string&)> l;
  return l;
}
void Tell(const std::string& line) {
  // Calling an empty std::function would throw, so no listener means no call.
  if (Listener()) Listener()(line);
}
// Scenes without performance statistics (tests, tools) measure nothing.
PerformanceStatistics* Performance() {
  // The singleton comes first; the scene is searched only when there is none.
  if (PerformanceStatistics::hasInstance()) return PerformanceStatistics::instance();
  return engine::Scene::FindFirstOfType<PerformanceStatistics>(true);
}
}  // namespace

void FrameworkStatistics::Send(const std::string& keyName, const std::string& val, const std::string& plc,
                               const std::string& reff) {
  Tell("send|" + keyName + "|" + val + "|" + plc + "|" + reff);
  // One non-empty value is enough to send all four: key "a" with plc "x" goes out with empty val
  // and reff, and its line reads "send|a||x|".
  if (val.empty() && plc.empty() && reff.empty()) Statistic::Send(keyName);
  else Statistic::Send(keyName, val, plc, reff);
}

void FrameworkStatistics::StartInterval(const std::string& id) {
  Tell("startInterval|" + id);
  if (auto* p = Performance()) p->StartInterval(id);
}

void FrameworkStatistics::CompleteInterval(const std::string& id) {
  Tell("completeInterval|" + id);
  if (auto* p = Performance()) p->CompleteInterval(id);
}

void FrameworkStatistics::StartFPSCounting(const std::string& id) {
  Tell("startFps|" + id);
  if (auto* p = Performance()) p->StartFPSCounting(id);
}

void FrameworkStatistics::CompleteFPSCounting(const std::string& id) {
  Tell("completeFps|" + id);
  if (auto* p = Performance()) p->CompleteFPSCounting(id);
}

void FrameworkStatistics::SetCustomKey(const std::string& key, const std::string& value) {
  CrashlyticsSender::SetCustomKey(key, value);
  Tell("customKey|" + key + "|" + value);
}

void FrameworkStatistics::SetListenerForTests(std::function<void(const std::string&)> listener) {
  Listener() = std::move(listener);
}

}  // namespace Vorl::UI
