#pragma once
#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/utils/ui/PoolInterfaces.h"
#include <typeinfo>
#include "engine/ui/Geometry.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils::Pooling {

class PoolableObject;

// The instances of one template object: returned ones wait inactive at the scene root and are
// handed out again. Main thread only.
class ObjectPool : public IReturnToPool, public std::enable_shared_from_this<ObjectPool> {
 public:
  static constexpr int SIZE_INCREMENT = 1;

  // The manager's pool of `tmpl` (made on first use), then a take from it.
  static engine::GameObject* Take(engine::GameObject* tmpl, engine::GameObject* parent);
  static engine::GameObject* Take(engine::GameObject* tmpl, engine::Vector3 position, engine::Quaternion orientation,
                                  engine::GameObject* parent);
  // The template given by one of its components; the component of the same type on the instance.
  // A missing or destroyed component throws std::invalid_argument naming the component type.
  template <class T>
  static T* Take(T* component, engine::GameObject* parent) {
    return TakeComponent<T>(component, [&](engine::GameObject* t) { return Take(t, parent); });
  }
  template <class T>
  static T* Take(T* component, engine::Vector3 position, engine::Quaternion orientation, engine::GameObject* parent) {
    return TakeComponent<T>(component, [&](engine::GameObject* t) { return Take(t, position, orientation, parent); });
  }
  // Back to its pool when pooled; otherwise detached and destroyed.
  static void ReturnOrDestroy(engine::GameObject* obj);
  // The same after `delay` seconds of game time (once per object at a time).
  static void ReturnOrDestroy(engine::GameObject* obj, float delay);

  ObjectPool(engine::GameObject* tmpl, bool hideObjectsInHierarchy);

  engine::GameObject* Template() const { return _template.get(); }
  int NumAvailable() const { return static_cast<int>(_availableQueue.size()); }
  int NumTotal() const { return NumAvailable() + _numObjectsTaken; }

  engine::GameObject* TakeFromPool(engine::GameObject* parent);
  engine::GameObject* TakeFromPool(engine::Vector3 position, engine::Quaternion orientation, engine::GameObject* parent);
  void GrowPoolTo(int targetTotal);
  void GrowPool(int incAmount);
  void ShrinkPool(int decAmount);
  void ClearPool();
  void RemoveDestroyedObjects();
  void ReturnToPool(PoolableObject* poolable) override;

 private:
  template <class T, class F>
  static T* TakeComponent(T* component, F&& take) {
    if (!component || component->isDestroyed() || !component->gameObject())
      throw std::invalid_argument(FullTypeName(typeid(T)));
    engine::GameObject* made = take(component->gameObject());
    return made ? made->template GetComponent<T>() : nullptr;
  }
  static std::string FullTypeName(const std::type_info& type);
  PoolableObject* InstantiateObject(const std::string& name);
  void Stash(PoolableObject* poolable);
  PoolableObject* GrowAndTake();
  void ActivateTaken(PoolableObject* poolable, bool resetTransform);
  static engine::Routine DelayedReturnOrDestroy(engine::Weak<engine::GameObject> obj, engine::GameObject* key, float delay);

  engine::Weak<engine::GameObject> _template;
  std::deque<engine::Weak<PoolableObject>> _availableQueue;
  int _nextObjectId = 0;
  int _numObjectsTaken = 0;
  bool _hideObjectsInHierarchy;
  static std::set<const engine::GameObject*> _objectsWaitingForDelayedReturn;
};

}  // namespace Vorl::Utils::Pooling
