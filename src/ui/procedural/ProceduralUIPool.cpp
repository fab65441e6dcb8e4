/*
 * Keeps a separate idle list for each component class and fills it at the first request for that
 * class. Get reuses an idle object or makes a new one, and Return parks it, inactive, under the
 * idle parent. Idle objects are held weakly because the scene can destroy them, so the lists may
 * contain dead entries that readers must skip.
 */
#include "ui/procedural/ProceduralUIPool.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "ui/procedural/AProceduralComponent.h"

namespace Vorl::Procedural {

ProceduralUIPool::ProceduralUIPool(int minSize, int maxSize, std::vector<Template> templates, engine::SceneObject* idleParent)
    : _minSize(minSize), _maxSize(maxSize), _idleParent(idleParent ? idleParent->weak() : engine::Weak<engine::SceneObject>()) {
  for (Template& t : templates) {
    auto pool = std::make_unique<TypePool>();
    // The name is copied before the template is moved, since the move may leave its string empty.
    // If two templates share a name, the later one replaces the earlier.
    std::string name = t.componentType;
    pool->tmpl = std::move(t);
    _poolsByComponentName[name] = std::move(pool);
  }
}

ProceduralUIPool::~ProceduralUIPool() { Clear(); }

AProceduralComponent* ProceduralUIPool::MakeInstance(TypePool& pool) {
  AProceduralComponent* instance = pool.tmpl.make ? pool.tmpl.make(_idleParent.get()) : nullptr;
  if (!instance) {
    Logg::LogError("[ProceduralUIPool] The template of " + pool.tmpl.componentType + " made no component");
    return nullptr;
  }
  // Counts prewarmed instances as well as those made on demand, but not failed attempts.
  ++_created;
  return instance;
}

void ProceduralUIPool::FirstUse(TypePool& pool) {
  if (pool.used) return;
  // Set before the loop, so a template that fails to make an instance isn't prewarmed again at
  // each Get. With a minimum of 2, the first Get makes two instances, hands one out and leaves one
  // idle.
  pool.used = true;
  for (int i = 0; i < _minSize; ++i) {
    AProceduralComponent* instance = MakeInstance(pool);
    if (!instance) return;
    instance->sceneObject()->SetActive(true);
    instance->sceneObject()->SetActive(false);
    pool.idle.push_back(instance->sceneObject()->weak());
  }
}

AProceduralComponent* ProceduralUIPool::Get(const std::string& forComponentType) {
  auto it = _poolsByComponentName.find(forComponentType);
  if (it == _poolsByComponentName.end()) {
    Logg::LogError("[ProceduralUIPool] Trying to get pool for unknown component type " + forComponentType);
    return nullptr;
  }
  TypePool& pool = *it->second;
  FirstUse(pool);
  AProceduralComponent* instance = nullptr;
  // Takes the most recently parked object first and drops entries whose object has been destroyed.
  // An empty list falls through to making a new instance.
  while (!instance && !pool.idle.empty()) {
    engine::SceneObject* object = pool.idle.back().get();
    pool.idle.pop_back();
    if (object && !object->isDestroyed()) instance = object->FindComponent<AProceduralComponent>();
  }
  if (!instance) instance = MakeInstance(pool);
  if (!instance) return nullptr;
  instance->sceneObject()->SetActive(true);
  ++_outstanding;
  return instance;
}

void ProceduralUIPool::Return(AProceduralComponent* instance) {
  if (!instance || !instance->sceneObject()) return;
  auto it = _poolsByComponentName.find(instance->ComponentClassName());
  if (it == _poolsByComponentName.end()) {
    Logg::LogError(std::string("[ProceduralUIPool] Trying to get pool for unknown type ") + instance->ComponentClassName());
    return;
  }
  TypePool& pool = *it->second;
  engine::SceneObject* object = instance->sceneObject();
  // A second Return of a parked object stops here. Otherwise it would be listed twice, handed to
  // two callers, and counted down twice.
  for (const auto& idle : pool.idle)
    if (idle.get() == object) return;
  if (_outstanding > 0) --_outstanding;
  object->SetActive(false);
  if (auto* rt = engine::RectTransform::Of(object)) rt->SetParent(_idleParent.get(), false);
  else object->SetParent(_idleParent.get());
  // The maximum limits idle objects, not those in use: with a maximum of 1, the second of two
  // returned instances is destroyed.
  if (static_cast<int>(pool.idle.size()) < _maxSize) pool.idle.push_back(object->weak());
  else engine::SceneObject::Destroy(object);
}

int ProceduralUIPool::IdleCount(const std::string& componentType) const {
  auto it = _poolsByComponentName.find(componentType);
  if (it == _poolsByComponentName.end()) return 0;
  int n = 0;
  // Counts live objects only, so the result can be smaller than the list.
  for (const auto& idle : it->second->idle)
    if (idle.get()) ++n;
  return n;
}

// Instances still handed out are not destroyed. Afterwards no class is known, so Get returns null
// for every name.
void ProceduralUIPool::Clear() {
  for (auto& [name, pool] : _poolsByComponentName)
    for (const auto& idle : pool->idle)
      if (engine::SceneObject* object = idle.get()) engine::SceneObject::Destroy(object);
  _poolsByComponentName.clear();
}

}  // namespace Vorl::Procedural
