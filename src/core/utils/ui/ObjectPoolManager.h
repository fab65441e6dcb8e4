#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/utils/common/SingletonComponent.h"

namespace Vorl::Utils::Pooling {

class ObjectPool;

// Makes one pool per template on first use and forgets the pools a scene unload emptied.
class ObjectPoolManager : public Merovint::Utils::SingletonComponent<ObjectPoolManager> {
 public:
  ~ObjectPoolManager() override;
  bool _hideObjectsInHierarchy = true;

  // The scene's manager; made on an object of its own (kept across scenes) when there is none.
  static ObjectPoolManager* Get();
  // A missing template throws std::invalid_argument.
  std::shared_ptr<ObjectPool> GetPool(engine::SceneObject* tmpl);
  void ClearAllPools();
  void HandleSceneUnloaded(const std::string& currentScene);
  // Keyed by the template's life, not its address: a template made where a destroyed one was
  // must not inherit its pool.
  using PoolMap = std::map<std::weak_ptr<void>, std::shared_ptr<ObjectPool>, std::owner_less<std::weak_ptr<void>>>;
  const PoolMap& PoolsByTemplate() const { return _poolsByTemplate; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ForgetDeadTemplates();

  PoolMap _poolsByTemplate;
  int _sceneListener = 0;
};

}  // namespace Vorl::Utils::Pooling
