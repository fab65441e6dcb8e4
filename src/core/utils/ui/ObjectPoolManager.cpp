/*
 * Finds or creates the pool of a template. Dead templates are cleared out when a new pool is made,
 * and empty pools when a scene unloads. The unload listener is held only between OnShown and
 * OnHidden.
 */
#include "core/utils/ui/ObjectPoolManager.h"

#include <stdexcept>

#include "core/utils/ui/ObjectPool.h"
#include "engine/loop/SceneLoader.h"

namespace Vorl::Utils::Pooling {

ObjectPoolManager::~ObjectPoolManager() = default;

ObjectPoolManager* ObjectPoolManager::Get() {
  // The registered instance comes first, then a search of the scene; a new object is made only
  // when both fail.
  if (hasInstance()) return instance();
  if (auto* found = engine::Scene::FindFirstOfType<ObjectPoolManager>(true)) return found;
  auto* object = engine::SceneObject::Create("ObjectPoolManager");
  return object->MakeComponent<ObjectPoolManager>();
}

void ObjectPoolManager::OnCreated() {
  SingletonComponent<ObjectPoolManager>::OnCreated();
  sceneObject()->keepAcrossLoads = true;
}

void ObjectPoolManager::OnShown() {
  // The listener holds a weak handle, so a call after the manager's death does nothing.
  auto self = weak<ObjectPoolManager>();
  _sceneListener = engine::SceneLoader::sceneUnloaded().AddListener([self](const std::string& scene) {
    if (ObjectPoolManager* m = self.get()) m->HandleSceneUnloaded(scene);
  });
}

void ObjectPoolManager::OnHidden() {
  engine::SceneLoader::sceneUnloaded().RemoveListener(_sceneListener);
  _sceneListener = 0;
}

std::shared_ptr<ObjectPool> ObjectPoolManager::GetPool(engine::SceneObject* tmpl) {
  if (!tmpl || tmpl->isDestroyed()) throw std::invalid_argument("template");
  auto& pool = _poolsByTemplate[tmpl->lifeToken()];
  if (!pool) {
    pool = std::make_shared<ObjectPool>(tmpl, _hideObjectsInHierarchy);
    // The reference stays valid through this pruning: the new entry's template is alive, and
    // erasing other map entries doesn't move it.
    ForgetDeadTemplates();
  }
  return pool;
}

void ObjectPoolManager::ForgetDeadTemplates() {
  for (auto it = _poolsByTemplate.begin(); it != _poolsByTemplate.end();) {
    if (!it->first.expired()) {
      ++it;
      continue;
    }
    // Nothing can be made from a dead template: its waiting instances go now.
    it->second->ClearPool();
    it = _poolsByTemplate.erase(it);
  }
}

void ObjectPoolManager::ClearAllPools() {
  // Destroys waiting instances only; taken ones hold their pool themselves.
  for (auto& [_, pool] : _poolsByTemplate) pool->ClearPool();
  _poolsByTemplate.clear();
}

void ObjectPoolManager::HandleSceneUnloaded(const std::string&) {
  for (auto it = _poolsByTemplate.begin(); it != _poolsByTemplate.end();) {
    // Dead entries go first, since NumTotal would count them and keep an empty pool.
    it->second->RemoveDestroyedObjects();
    if (it->second->NumTotal() == 0) it = _poolsByTemplate.erase(it);
    else ++it;
  }
}

}  // namespace Vorl::Utils::Pooling
