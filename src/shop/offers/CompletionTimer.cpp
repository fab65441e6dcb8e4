#include "shop/offers/CompletionTimer.h"

#include "core/reactive/CoroutinesHost.h"

namespace Vorl::Offers {

void CompletionTimer::Start(double seconds, std::function<void()> onEnd) {
  Stop();
  if (seconds <= 0) {
    if (onEnd) onEnd();
    return;
  }
  _handle = Merovint::Utils::CoroutinesHost::StartCoroutine(Wait(this, seconds, std::move(onEnd)));
}

void CompletionTimer::Stop() {
  if (_handle.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_handle);
  _handle = {};
}

engine::Routine CompletionTimer::Wait(CompletionTimer* self, double seconds, std::function<void()> onEnd) {
  co_await engine::WaitSeconds(seconds);
  // Forgotten before the end runs, so that an end that starts the timer again does not stop the
  // routine it runs in.
  self->_handle = {};
  if (onEnd) onEnd();
}

}  // namespace Vorl::Offers
