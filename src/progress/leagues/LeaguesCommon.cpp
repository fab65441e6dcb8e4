#include "progress/leagues/LeaguesCommon.h"

#include "engine/ui/Prefab.h"

namespace Vorl::LeaguesCommon {

engine::SceneObject* TakeOrMake(std::vector<engine::SceneObject*>& pool, engine::SceneObject* prefab,
                                engine::SceneObject* container) {
  engine::SceneObject* object = nullptr;
  if (!pool.empty()) {
    object = pool.front();
    pool.erase(pool.begin());
  } else if (prefab && container) {
    object = engine::Instantiate(prefab, container);
  }
  if (!object) return nullptr;
  // A copy of a hidden template starts hidden.
  object->SetActive(true);
  object->MoveToFront();
  return object;
}

}  // namespace Vorl::LeaguesCommon
