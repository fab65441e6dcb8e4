#include "core/utils/ui/DestroyAfterDelay.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::Utils {

void DestroyAfterDelay::OnShown() {
  // On the task host, so the wait goes on while the object is switched off and on again.
  // Clean-up, not account work: it runs whoever is signed in.
  _destroyRoutine =
      engine::StartAppWide([&] { return Merovint::Utils::CoroutinesHost::RestartCoroutine(_destroyRoutine, Wait(sceneObject()->weak(), _delay)); });
}

void DestroyAfterDelay::OnHidden() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_destroyRoutine);
  _destroyRoutine = {};
}

engine::Routine DestroyAfterDelay::Wait(engine::Weak<engine::SceneObject> object, float delay) {
  co_await engine::WaitSeconds(delay);
  if (engine::SceneObject* o = object.get(); o && !o->isDestroyed()) Pooling::ObjectPool::ReturnOrDestroy(o);
}

}  // namespace Vorl::Utils
