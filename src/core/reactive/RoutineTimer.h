#pragma once
#include <chrono>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

// Counts down to a moment of the device's clock. The clock is read once when the timer starts;
// the wait then counts game time, so the timer ends late while game time falls behind the clock.
// A timer whose end has already passed never fires. Clearing or destroying the timer stops it.
class RoutineTimer {
 public:
  using Clock = std::chrono::system_clock;

  Utils::Event<> onTimerEnd;

  explicit RoutineTimer(Clock::time_point endTime);
  virtual ~RoutineTimer();
  RoutineTimer(const RoutineTimer&) = delete;
  RoutineTimer& operator=(const RoutineTimer&) = delete;

  // Logs "Timer already Started" when a timer routine is recorded (also after it fired).
  void Start();
  void Restart();
  void Clear();

 protected:
  Clock::time_point _endTime;
  engine::RoutineHandle _timerCoroutine;

 private:
  engine::Routine Tick();
};

}  // namespace Vorl
