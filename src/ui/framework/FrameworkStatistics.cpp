#include "ui/framework/FrameworkStatistics.h"

#include "analytics/CrashlyticsSender.h"

namespace Vorl::UI {

namespace {
std::function<void(const std::string&)>& Listener() {
  static std::function<void(const std::string&)> l;
  return l;
}
void Tell(const std::string& line) {
  if (Listener()) Listener()(line);
}
}  // namespace

void FrameworkStatistics::Send(const std::string& keyName, const std::string& val, const std::string& plc,
                               const std::string& reff) {
  Tell("send|" + keyName + "|" + val + "|" + plc + "|" + reff);
}

void FrameworkStatistics::StartInterval(const std::string& id) { Tell("startInterval|" + id); }
void FrameworkStatistics::CompleteInterval(const std::string& id) { Tell("completeInterval|" + id); }
void FrameworkStatistics::StartFPSCounting(const std::string& id) { Tell("startFps|" + id); }
void FrameworkStatistics::CompleteFPSCounting(const std::string& id) { Tell("completeFps|" + id); }

void FrameworkStatistics::SetCustomKey(const std::string& key, const std::string& value) {
  CrashlyticsSender::SetCustomKey(key, value);
  Tell("customKey|" + key + "|" + value);
}

void FrameworkStatistics::SetListenerForTests(std::function<void(const std::string&)> listener) {
  Listener() = std::move(listener);
}

}  // namespace Vorl::UI
