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
  static engine::SceneObject* Take(engine::SceneObject* tmpl, engine::SceneObject* parent);
  static engine::SceneObject* Take(engine::SceneObject* tmpl, engine::Vector3 position, engine::Quaternion orientation,
                                  engine::SceneObject* parent);
  // The template given by one of its components; the component of the same type on the instance.
  // A missing or destroyed component throws std::invalid_argument naming the component type.
  template <class T>
  static T* Take(T* component, engine::SceneObject* parent) {
    return TakeComponent<T>(component, [&](engine::SceneObject* t) { return Take(t, parent); });
  }
  template <class T>
  static T* Take(T* component, engine::Vector3 position, engine::Quaternion orientation, engine::SceneObject* parent) {
    return TakeComponent<T>(component, [&](engine::SceneObject* t) { return Take(t, position, orientation, parent); });
  }
  // Back to its pool when pooled; otherwise detached and destroyed.
  static void ReturnOrDestroy(engine::SceneObject* obj);
  // The same after `delay` seconds of game time (once per object at a time).
  static void ReturnOrDestroy(engine::SceneObject* obj, float delay);

  ObjectPool(engine::SceneObject* tmpl, bool hideObjectsInHierarchy);

  engine::SceneObject* Template() const { return _template.get(); }
  int NumAvailable() const { return static_cast<int>(_availableQueue.size()); }
  int NumTotal() const { return NumAvailable() + _numObjectsTaken; }

  engine::SceneObject* TakeFromPool(engine::SceneObject* parent);
  engine::SceneObject* TakeFromPool(engine::Vector3 position, engine::Quaternion orientation, engine::SceneObject* parent);
  void GrowPoolTo(int targetTotal);
  void GrowPool(int incAmount);
  void ShrinkPool(int decAmount);
  void ClearPool();
  void RemoveDestroyedObjects();
  void ReturnToPool(PoolableObject* poolable) override;

 private:
  template <class T, class F>
  static T* TakeComponent(T* component, F&& take) {
    if (!component || component->isDestroyed() || !component->sceneObject())
      throw std::invalid_argument(FullTypeName(typeid(T)));
    engine::SceneObject* made = take(component->sceneObject());
    return made ? made->template FindComponent<T>() : nullptr;
  }
  static std::string FullTypeName(const std::type_info& type);
  PoolableObject* InstantiateObject(const std::string& name);
  void Stash(PoolableObject* poolable);
  PoolableObject* GrowAndTake();
  void ActivateTaken(PoolableObject* poolable, bool resetTransform);
  static engine::Routine DelayedReturnOrDestroy(engine::Weak<engine::SceneObject> obj, engine::SceneObject* key, float delay);

  engine::Weak<engine::SceneObject> _template;
  std::deque<engine::Weak<PoolableObject>> _availableQueue;
  int _nextObjectId = 0;
  int _numObjectsTaken = 0;
  bool _hideObjectsInHierarchy;
  static std::set<const engine::SceneObject*> _objectsWaitingForDelayedReturn;
};

}  // namespace Vorl::Utils::Pooling
