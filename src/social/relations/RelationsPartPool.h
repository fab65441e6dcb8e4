#pragma once
// The parts a relations view repeats (tags, stage markers, league items, house levels): made from
// a template part of the view, hidden and kept while not shown, and shown again when needed.

#include <vector>

#include "engine/ui/Prefab.h"

namespace Vorl {

template <class T>
class RelationsPartPool {
 public:
  // A kept part, else one made from `owner`'s template part `templateName` under `parent` (none
  // without the template or the component); shown, and last among its siblings, so that parts
  // stand in the order they were taken.
  T* Take(engine::SceneObject* owner, const char* templateName, engine::SceneObject* parent) {
    T* part = nullptr;
    if (!_kept.empty()) {
      part = _kept.back();
      _kept.pop_back();
    } else {
      engine::SceneObject* prefab = engine::TemplateParts(owner).GetTemplate(templateName);
      engine::SceneObject* made = prefab ? engine::Instantiate(prefab, parent ? parent : owner) : nullptr;
      part = made ? made->FindComponent<T>() : nullptr;
      if (!part) return nullptr;
      ++_made;
    }
    part->sceneObject()->SetActive(true);
    part->sceneObject()->MoveToFront();
    return part;
  }
  void GiveBack(T* part) {
    part->sceneObject()->SetActive(false);
    _kept.push_back(part);
  }
  // Every part of `shown` hidden and kept; `shown` emptied.
  void GiveBack(std::vector<T*>& shown) {
    for (T* part : shown) GiveBack(part);
    shown.clear();
  }
  size_t kept() const { return _kept.size(); }
  // How many parts were ever made (the kept and the shown).
  int made() const { return _made; }

 private:
  std::vector<T*> _kept;
  int _made = 0;
};

}  // namespace Vorl
