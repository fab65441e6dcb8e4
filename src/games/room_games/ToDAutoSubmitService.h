#pragma once
// Sends the target's text answer when the choice stage runs out: a second before the stage ends
// it raises `onAutoSubmit`, and the room screen sends what the chat input holds.

#include <functional>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class ToDAutoSubmitService {
 public:
  ~ToDAutoSubmitService() { Clear(); }
  Utils::Event<> onAutoSubmit;

  // Waits `stageSeconds` - 1 seconds (the next frame for 0 or 1), then raises `onAutoSubmit` only
  // when `stillDue` still says so: the same round of the same room, still waiting for the own
  // text answer. Starting again replaces the running wait.
  void OnEnterState(int stageSeconds, std::function<bool()> stillDue);
  void OnExitState() { Stop(); }
  void Clear() { Stop(); }
  bool isWaiting() const { return _wait.IsRunning(); }

 private:
  void Stop();
  engine::Routine Wait(float seconds, std::function<bool()> stillDue);
  engine::RoutineHandle _wait;
};

}  // namespace Vorl
