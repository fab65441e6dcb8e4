/*
 * Holds one delayed coroutine at a time, which checks its condition after the wait and then raises
 * the event.
 */
#include "games/room_games/ToDAutoSubmitService.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"

namespace Vorl {

void ToDAutoSubmitService::Stop() {
  if (_wait.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_wait);
  _wait = {};
}

void ToDAutoSubmitService::OnEnterState(int stageSeconds, std::function<bool()> stillDue) {
  Stop();
  // A 30 second stage waits 29; 1, 0 or a negative value gives 0, which Wait turns into one frame.
  const float seconds = static_cast<float>(std::max(0, stageSeconds - 1));
  _wait = Merovint::Utils::CoroutinesHost::StartCoroutine(Wait(seconds, std::move(stillDue)));
}

engine::Routine ToDAutoSubmitService::Wait(float seconds, std::function<bool()> stillDue) {
  if (seconds > 0) co_await engine::WaitSeconds(seconds);
  else co_await engine::NextFrame();
  // An empty stillDue counts as still due.
  if (stillDue && !stillDue()) {
    Logg::Log("[ToDAutoSubmitService] The round it waited for is no longer the own text answer: nothing sent");
    co_return;
  }
  onAutoSubmit.Invoke();
}

}  // namespace Vorl
