/*
 * Starts the analytics launchers and hands them the user id, one after another, logging an
 * exception from one so that the rest still run. The list is built on first use and kept in a
 * function-local static, together with the Firebase launcher that is also reachable on its own.
 */
#include "analytics/AnalyticsLauncher.h"

#include <exception>
#include <string>

#include "analytics/AppsFlyerInit.h"
#include "analytics/FirebaseLauncher.h"
#include "core/utils/log/Logg.h"
#include "platform/SocialAppEvents.h"

namespace Vorl {
namespace {

struct LauncherState {
  std::shared_ptr<FirebaseLauncher> firebase;
  std::vector<std::shared_ptr<IAnalyticsLauncher>> launchers;
};

LauncherState& Launchers() {
  static LauncherState s;
  return s;
}

template <class F>
void Guarded(const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Logg::LogError(std::string("[AnalyticsLauncher] ") + what + " failed: " + e.what());
  } catch (...) {
    Logg::LogError(std::string("[AnalyticsLauncher] ") + what + " failed");
  }
}

}  // namespace

void EngineAnalyticsLauncher::Start() { platform::EngineAnalytics::InitializeAsync(); }

void AppsflyerLauncher::Start() {
  if (auto* init = AppsFlyerInit::instance()) init->InitStart();
}

FirebaseLauncher& AnalyticsLauncher::firebaseLauncher() {
  if (!Launchers().firebase) Launchers().firebase = std::make_shared<FirebaseLauncher>();
  return *Launchers().firebase;
}

const std::vector<std::shared_ptr<IAnalyticsLauncher>>& AnalyticsLauncher::launchers() {
  // An empty list means not built yet, so setting an empty one for tests brings the default three
  // back.
  if (Launchers().launchers.empty()) {
    // Called for its side effect: it fills the pointer that the next line puts in the list.
    firebaseLauncher();
    Launchers().launchers = {std::make_shared<EngineAnalyticsLauncher>(), std::make_shared<AppsflyerLauncher>(), Launchers().firebase};
  }
  return Launchers().launchers;
}

void AnalyticsLauncher::Initialize() {
  // A copy, so the loop and its launchers survive a call that replaces or resets the shared list.
  const auto all = launchers();
  for (const auto& launcher : all) Guarded("Start", [&] { launcher->Start(); });
}

void AnalyticsLauncher::SetUserId(uint64_t profileUserId) {
  const auto all = launchers();
  for (const auto& launcher : all) Guarded("SetUserId", [&] { launcher->SetUserId(profileUserId); });
}

void AnalyticsLauncher::SetLaunchersForTests(std::vector<std::shared_ptr<IAnalyticsLauncher>> launchers) {
  Launchers().launchers = std::move(launchers);
}

// Drops the Firebase launcher too, so references returned earlier must not be used afterwards.
void AnalyticsLauncher::ResetForTests() { Launchers() = LauncherState{}; }

}  // namespace Vorl
