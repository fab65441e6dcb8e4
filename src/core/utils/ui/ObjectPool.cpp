/*
 * Hands out instances of a template and takes them back for reuse. A take pops the waiting queue,
 * growing it when empty, then sets the parent, resets a used instance and activates it; a return
 * deactivates it and queues it again. The queue holds weak handles, so entries can die while
 * waiting. NumTotal is the queue length plus the taken count, so every path that takes, returns or
 * destroys an instance must keep both in step.
 */
#include "core/utils/ui/ObjectPool.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ObjectPoolManager.h"
#include "core/utils/ui/PoolableObject.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::Utils::Pooling {

// Addresses serve only as keys here and are not dereferenced.
std::set<const engine::SceneObject*> ObjectPool::_objectsWaitingForDelayedReturn;

std::string ObjectPool::FullTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates its result with malloc, so it is freed here; free accepts the null
  // left by a failure.
  std::free(demangled);
  return name;
}

// Holds the template weakly: the pool doesn't keep it alive, and growing after its death throws.
ObjectPool::ObjectPool(engine::SceneObject* tmpl, bool hideObjectsInHierarchy)
    : _template(tmpl ? tmpl->weak() : engine::Weak<engine::SceneObject>()), _hideObjectsInHierarchy(hideObjectsInHierarchy) {}

// ---- static entry points

engine::SceneObject* ObjectPool::Take(engine::SceneObject* tmpl, engine::SceneObject* parent) {
  return ObjectPoolManager::Get()->GetPool(tmpl)->TakeFromPool(parent);
}

engine::SceneObject* ObjectPool::Take(engine::SceneObject* tmpl, engine::Vector3 position, engine::Quaternion orientation,
                                     engine::SceneObject* parent) {
  return ObjectPoolManager::Get()->GetPool(tmpl)->TakeFromPool(position, orientation, parent);
}

void ObjectPool::ReturnOrDestroy(engine::SceneObject* obj) {
  if (!obj || obj->isDestroyed()) return;
  if (auto* poolable = obj->FindComponent<PoolableObject>()) {
    poolable->ReturnToPool();
    return;
  }
  // Detached first, so the old parent no longer has it as a child when it is destroyed.
  obj->SetParent(nullptr);
  engine::SceneObject::Destroy(obj);
}

void ObjectPool::ReturnOrDestroy(engine::SceneObject* obj, float delay) {
  if (!obj) return;
  // A second delayed call is logged and dropped; the first delay stands.
  if (_objectsWaitingForDelayedReturn.count(obj)) {
    Logg::LogError("[ObjectPool] Attempt to call ReturnOrDestroy with delay on " + obj->name() +
                   " who is already waiting for delayed ReturnOrDestroy.");
    return;
  }
  _objectsWaitingForDelayedReturn.insert(obj);
  // Clean-up, not account work: stopped, it would leave the object out of the pool for good.
  engine::StartAppWide([&] { return Merovint::Utils::CoroutinesHost::StartCoroutine(DelayedReturnOrDestroy(obj->weak(), obj, delay)); });
}

engine::Routine ObjectPool::DelayedReturnOrDestroy(engine::Weak<engine::SceneObject> obj, engine::SceneObject* key, float delay) {
  co_await engine::WaitSeconds(delay);
  if (engine::SceneObject* o = obj.get(); o && !o->isDestroyed()) ReturnOrDestroy(o);
  // Erased even if the object died during the wait; otherwise a later object at the same address
  // would be refused.
  _objectsWaitingForDelayedReturn.erase(key);
}

// ---- instances

PoolableObject* ObjectPool::InstantiateObject(const std::string& name) {
  engine::SceneObject* tmpl = _template.get();
  if (!tmpl) throw std::invalid_argument("template");
  engine::SceneObject* made = engine::Instantiate(tmpl, nullptr);
  made->SetName(name);
  auto* poolable = made->FindComponent<PoolableObject>();
  if (!poolable) poolable = made->MakeComponent<PoolableObject>();
  Stash(poolable);
  // The instance shares ownership of its pool, so a taken one can still return after the manager
  // drops the pool. The pool must itself be owned by a shared_ptr, or shared_from_this throws.
  poolable->Init(shared_from_this());
  std::weak_ptr<ObjectPool> self = weak_from_this();
  auto* raw = poolable;
  // An instance destroyed while taken never comes back through ReturnToPool, so its count is given
  // up here. A waiting one isn't in that count.
  poolable->OnDestroyEvent.Add([self, raw] {
    if (auto pool = self.lock(); pool && raw->IsTaken) --pool->_numObjectsTaken;
  });
  poolable->RememberLocalTransform();
  return poolable;
}

void ObjectPool::Stash(PoolableObject* poolable) {
  poolable->sceneObject()->SetActive(false);
  if (_hideObjectsInHierarchy) poolable->hideInHierarchy = true;
}

void ObjectPool::GrowPoolTo(int targetTotal) {
  // With 3 waiting and 2 taken, a target of 8 makes 3 more; a target of 5 or less makes none.
  if (NumTotal() < targetTotal) GrowPool(targetTotal - NumTotal());
}

void ObjectPool::GrowPool(int incAmount) {
  engine::SceneObject* tmpl = _template.get();
  if (!tmpl) throw std::invalid_argument("template");
  for (int i = 0; i < incAmount; ++i) {
    PoolableObject* made = InstantiateObject(tmpl->name() + " " + std::to_string(_nextObjectId + i));
    _availableQueue.push_back(made->weak<PoolableObject>());
  }
  // Advanced after the loop, which adds i itself: from 4, growing by 3 names 4, 5 and 6 and leaves
  // 7.
  _nextObjectId += incAmount;
}

void ObjectPool::ShrinkPool(int decAmount) {
  // Limited to the queue, so taken instances stay untouched. Dead entries use up part of the
  // amount too.
  const int n = std::min(decAmount, NumAvailable());
  for (int i = 0; i < n; ++i) {
    engine::Weak<PoolableObject> entry = _availableQueue.front();
    _availableQueue.pop_front();
    if (PoolableObject* p = entry.get(); p && !p->isDestroyed()) engine::SceneObject::Destroy(p->sceneObject());
  }
}

void ObjectPool::ClearPool() {
  if (NumAvailable() > 0) ShrinkPool(NumAvailable());
}

void ObjectPool::RemoveDestroyedObjects() {
  std::erase_if(_availableQueue, [](const engine::Weak<PoolableObject>& e) {
    PoolableObject* p = e.get();
    return !p || p->isDestroyed();
  });
}

PoolableObject* ObjectPool::GrowAndTake() {
  while (true) {
    if (_availableQueue.empty()) GrowPool(SIZE_INCREMENT);
    engine::Weak<PoolableObject> entry = _availableQueue.front();
    _availableQueue.pop_front();
    PoolableObject* p = entry.get();
    // A dead entry is dropped and the next one tried; once the queue runs out, the pool grows.
    if (!p || p->isDestroyed()) continue;
    ++_numObjectsTaken;
    return p;
  }
}

void ObjectPool::ActivateTaken(PoolableObject* poolable, bool resetTransform) {
  // A first take has nothing to undo. Later ones are reset before activation, so the object
  // becomes active with its state already restored.
  if (poolable->IsDirty) {
    if (resetTransform) poolable->ResetLocalTransform();
    poolable->ResetComponents();
  }
  poolable->IsTaken = true;
  poolable->IsDirty = true;
  poolable->sceneObject()->SetActive(true);
  poolable->hideInHierarchy = false;
}

engine::SceneObject* ObjectPool::TakeFromPool(engine::SceneObject* parent) {
  PoolableObject* p = GrowAndTake();
  // Keeps its local coordinates under the new parent.
  p->sceneObject()->SetParent(parent);
  ActivateTaken(p, true);
  return p->sceneObject();
}

engine::SceneObject* ObjectPool::TakeFromPool(engine::Vector3 position, engine::Quaternion orientation,
                                             engine::SceneObject* parent) {
  PoolableObject* p = GrowAndTake();
  // Parent before position: reparenting keeps local coordinates, so a world position set earlier
  // would shift with the new parent.
  p->sceneObject()->SetParent(parent);
  if (auto* rt = engine::RectTransform::Of(p->sceneObject())) {
    rt->SetPosition(position);
    rt->SetWorldEulerZ(orientation.zDegrees());
  }
  // No transform reset here, as it would overwrite the placement just made.
  ActivateTaken(p, false);
  return p->sceneObject();
}

void ObjectPool::ReturnToPool(PoolableObject* poolable) {
  if (!poolable) return;
  // Queuing an instance twice would hand the same object to two takers and lower the count twice.
  if (!poolable->IsTaken) {
    Logg::LogError("[ObjectPool] Attempt to return object " + poolable->sceneObject()->name() +
                   " to pool that is already in the pool.");
    return;
  }
  poolable->IsTaken = false;
  poolable->sceneObject()->SetParent(nullptr);
  Stash(poolable);
  _availableQueue.push_back(poolable->weak<PoolableObject>());
  --_numObjectsTaken;
}

}  // namespace Vorl::Utils::Pooling
