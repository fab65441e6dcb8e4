/*
 * Runs at most one ping at a time and shares its result among the listeners that gathered
 * meanwhile. Check queues the listener and starts CheckRoutine if no handle is held; the routine
 * stores result and time, clears the handle, then tells the listeners.
 */
#include "net/backend/InternetChecker.h"

#include <cstdlib>
#include <random>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/loop/RoutineLife.h"

namespace Utils {

namespace {
std::string& CheckUrlSetting() {
  // The environment is read once, at the first call; an empty variable counts as unset.
  static std::string url = [] {
    const char* env = std::getenv("VORL_INTERNET_CHECK_URL");
    return std::string(env && *env ? env : "https://ping.vorlroom.invalid/");
  }();
  return url;
}
}  // namespace

std::string InternetChecker::CHECK_URL() { return CheckUrlSetting(); }
void InternetChecker::SetCheckUrl(std::string url) { CheckUrlSetting() = std::move(url); }

// Before the first check has finished this is the time since start-up, so look at Result() first.
float InternetChecker::ResultAgeSeconds() const {
  return static_cast<float>(engine::Time::realtimeSinceStartup()) - _lastCheckTime;
}

void InternetChecker::Check(Listener onDone) {
  if (onDone) _nextCheckListeners.Add(std::move(onDone));
  if (_checkCoroutine.empty()) _checkCoroutine = engine::StartAppWide([&] { return StartRoutine(CheckRoutine()); });
}

engine::Routine InternetChecker::CheckRoutine() {
  const double start = engine::Time::realtimeSinceStartup();
  static std::mt19937 random{std::random_device{}()};
  // The random query changes the address from check to check, so a cache keyed by address does not
  // answer for the server.
  const int r = std::uniform_int_distribution<int>(1, 2147483646)(random);
  const std::string url = CHECK_URL() + "?" + std::to_string(r);
  Vorl::Logg::Log("[InternetChecker] Checking internet access to " + url);
  auto request = engine::WebRequest::Get(url);
  request->SendWebRequest();
  co_await engine::WaitFor(*request);
  // A successful status is not enough: a Wi-Fi login page answers too, but not with "pong".
  const bool result = request->result() == engine::WebRequest::Result::Success && request->text() == "pong";
  const double end = engine::Time::realtimeSinceStartup();
  _lastCheckResult = result;
  _lastCheckTime = static_cast<float>(end);
  // Cleared before the listeners run, so a Check made by one of them starts a new routine.
  _checkCoroutine = {};
  Vorl::Logg::Log(std::string("[InternetChecker] Got check result: ") + (result ? "True" : "False") + " at " +
                  std::to_string(end) + ", check took " + std::to_string(end - start));
  // Listeners that ask again while being told wait for the next check.
  auto listeners = std::exchange(_nextCheckListeners, {});
  listeners.Invoke(result);
}

}  // namespace Utils
