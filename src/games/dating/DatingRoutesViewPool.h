#pragma once
// The pooled views of the routes screen's lists: views are made from a template when no idle one
// is left, taken in order, and all returned at once; none is ever destroyed while the list lives.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"

namespace Vorl {

// Shows or hides a part that a template may lack.
inline void DatingRoutesPartActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <class View>
class DatingRoutesViewPool {
 public:
  // Every view goes back through `returnOne`; none stays shown.
  template <class Return>
  void ReturnAll(Return&& returnOne) {
    for (auto& view : _pool) returnOne(*view);
    _viewsList.clear();
  }
  // The next idle view, moved to the end of its parent so the list shows in order. Without one,
  // `make` builds it around a copy of `prefab` under `parent` (null when either is missing).
  template <class Make>
  View& Take(engine::SceneObject* prefab, engine::SceneObject* parent, Make&& make) {
    if (_viewsList.size() == _pool.size()) _pool.push_back(make(prefab && parent ? engine::Instantiate(prefab, parent) : nullptr));
    View& view = *_pool[_viewsList.size()];
    _viewsList.push_back(&view);
    if (view.sceneObject()) view.sceneObject()->SetSiblingIndex(-1);
    return view;
  }
  // The shown views, in the order they were taken.
  const std::vector<View*>& shown() const { return _viewsList; }

 private:
  // Every view made, idle or shown; the shown ones are the first, in `_viewsList`'s order.
  std::vector<std::unique_ptr<View>> _pool;
  std::vector<View*> _viewsList;
};

}  // namespace Vorl
