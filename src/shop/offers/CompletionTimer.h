#pragma once
// The completion timer every timed offer and sale runs: one routine on the shared task host that
// waits a number of seconds of game time and then runs its end action. Starting it again replaces
// the running wait; the owner's destruction stops it, so an end never runs on a gone owner.
// Main thread only.

#include <functional>

#include "engine/loop/Routine.h"

namespace Vorl::Offers {

class CompletionTimer {
 public:
  CompletionTimer() = default;
  ~CompletionTimer() { Stop(); }
  CompletionTimer(const CompletionTimer&) = delete;
  CompletionTimer& operator=(const CompletionTimer&) = delete;

  // Waits `seconds` (a deadline already passed ends at once, inside this call) and then runs
  // `onEnd`, which may start the timer again.
  void Start(double seconds, std::function<void()> onEnd);
  void Stop();
  bool isRunning() const { return _handle.IsRunning(); }

 private:
  static engine::Routine Wait(CompletionTimer* self, double seconds, std::function<void()> onEnd);
  engine::RoutineHandle _handle;
};

}  // namespace Vorl::Offers
