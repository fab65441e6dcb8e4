#pragma once
// Whether the device can reach the internet right now: fetches a ping endpoint that answers "pong".

#include <optional>
#include <string>

#include "core/reactive/Delegate.h"
#include "core/reactive/Event.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"

namespace Utils {

class InternetChecker : public Merovint::Utils::SingletonComponent<InternetChecker> {
 public:
  using Listener = Vorl::Utils::Delegate<void(const bool&)>;

  // The ping endpoint: a deployment setting (VORL_INTERNET_CHECK_URL replaces it).
  static std::string CHECK_URL();
  static void SetCheckUrl(std::string url);

  // Adds `onDone` (may be empty) to the listeners of the next result and starts a check unless
  // one is running.
  void Check(Listener onDone);
  std::optional<bool> Result() const { return _lastCheckResult; }
  float ResultAgeSeconds() const;
  bool isChecking() const { return !_checkCoroutine.empty(); }

 private:
  engine::Routine CheckRoutine();

  float _lastCheckTime = 0;
  std::optional<bool> _lastCheckResult;
  engine::RoutineHandle _checkCoroutine;
  Vorl::Utils::Event<bool> _nextCheckListeners;
};

}  // namespace Utils
