/*
 * Start asks for the dependency status, and the answer settles _firebaseActive, which is empty
 * until then. Before that, actions and the user id are stored; afterwards new actions are run or
 * dropped at once.
 */
#include "analytics/FirebaseLauncher.h"

#include <string>

#include "core/utils/log/Logg.h"
#include "core/utils/common/MainThread.h"
#include "platform/CrashReporter.h"

namespace Vorl {

bool FirebaseLauncher::isEnabled() const { return !isUdpEnabled; }

void FirebaseLauncher::Start() {
  if (!isEnabled()) return;
  if (auto* mainThread = MainThread::instance()) mainThread->Init();
  // The callbacks hold a raw this, so the weak token tells the main thread whether the launcher
  // still exists when its turn comes.
  std::weak_ptr<bool> alive = _alive;
  platform::CrashReporter::CheckAndFixDependenciesAsync([this, alive](platform::CrashReporter::DependencyStatus status) {
    // The SDK answers on its own thread; the waiting actions touch scene objects.
    MainThread::Execute([this, alive, status] {
      if (alive.expired()) return;
      OnDependencyStatus(status == platform::CrashReporter::DependencyStatus::Available, static_cast<int>(status));
    });
  });
}

void FirebaseLauncher::OnDependencyStatus(bool available, int status) {
  if (!available) {
    Logg::LogError("[FirebaseLauncher] Could not resolve all crash reporter dependencies: " + std::to_string(status));
    _firebaseActive = false;
  } else {
    platform::CrashReporter::SetLogLevelDebug();
    _firebaseActive = true;
    // An id set before the answer is passed on here, ahead of the waiting actions.
    if (_userId) platform::CrashReporter::SetUserId(std::to_string(*_userId));
  }
  RunWaitingActions();
}

void FirebaseLauncher::SetUserId(uint64_t userId) {
  if (!isEnabled()) return;
  _userId = userId;
  if (_firebaseActive.value_or(false)) platform::CrashReporter::SetUserId(std::to_string(userId));
}

void FirebaseLauncher::DoWhenFirebaseAvailable(Action action) {
  _onFirebaseAvailable.push_back(std::move(action));
  if (_firebaseActive.has_value()) RunWaitingActions();
}

void FirebaseLauncher::RunWaitingActions() {
  // The list is moved out first, so an action that adds another does not change the vector being
  // walked; the nested call runs the new one at once.
  auto waiting = std::move(_onFirebaseAvailable);
  _onFirebaseAvailable.clear();
  if (!_firebaseActive.value_or(false)) return;
  for (auto& action : waiting) {
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& e) {
      Logg::LogCritical(e);
    }
  }
}

}  // namespace Vorl
