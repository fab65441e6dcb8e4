/*
 * Keeps one waiting routine per timer; its recorded handle makes Start refuse another until Clear
 * empties it, while Restart replaces it.
 */
#include "core/reactive/RoutineTimer.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"

namespace Vorl {

RoutineTimer::RoutineTimer(Clock::time_point endTime) : _endTime(endTime) {}

// Tick uses this object's members after its wait, so it must not outlive the timer.
RoutineTimer::~RoutineTimer() { Clear(); }

void RoutineTimer::Start() {
  if (!_timerCoroutine.empty()) {
    Logg::DebugLog("Timer already Started");
    return;
  }
  _timerCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(Tick());
}

void RoutineTimer::Restart() {
  // Without this stop, the earlier wait could raise onTimerEnd as well.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timerCoroutine);
  _timerCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(Tick());
}

void RoutineTimer::Clear() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timerCoroutine);
  _timerCoroutine = {};
}

engine::Routine RoutineTimer::Tick() {
  const auto span = std::chrono::duration<double>(_endTime - Clock::now()).count();
  // A span of exactly 0 still goes on to fire.
  if (span < 0) co_return;
  co_await engine::WaitSeconds(static_cast<float>(span));
  onTimerEnd.Invoke();
}

}  // namespace Vorl
