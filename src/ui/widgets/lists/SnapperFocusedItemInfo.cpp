#include "ui/widgets/lists/SnapperFocusedItemInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

namespace {
[[maybe_unused]] const bool kSnapperRegistered = [] {
  engine::ComponentRegistry::Register<SnapperFocusedItemInfo>("SnapperFocusedItemInfo");
  return true;
}();
}  // namespace

engine::VirtualList* SnapperFocusedItemInfo::List() {
  if (!_list) _list = sceneObject()->FindComponent<engine::VirtualList>();
  return _list;
}

int SnapperFocusedItemInfo::NearestIndex() const {
  const engine::VirtualList* list = _list ? _list : sceneObject()->FindComponent<engine::VirtualList>();
  const int count = list ? list->itemCount() : 0;
  if (count <= 0) return -1;
  // Rows as long as the view: the content's travel is one row per page after the first.
  const double travelled = 1.0 - list->normalizedPosition();
  const int index = static_cast<int>(std::lround(travelled * (count - 1)));
  return std::clamp(index, 0, count - 1);
}

void SnapperFocusedItemInfo::Refresh() {
  engine::VirtualList* list = List();
  if (list && !list->isDragging()) _focusedItemIndex.SetValue(NearestIndex());
}

void SnapperFocusedItemInfo::LateStep() {
  engine::VirtualList* list = List();
  if (!list) return;
  const bool dragging = list->isDragging();
  const double position = list->normalizedPosition();
  if (dragging) {
    _settling = true;
  } else if (_settling && position == _lastPosition) {
    // Let go and come to rest (a flick runs out first): on to the nearer page.
    _settling = false;
    if (const int nearest = NearestIndex(); nearest >= 0) list->SmoothScrollTo(nearest, snapDuration, 0, 0, {}, true);
  }
  _lastPosition = position;
  // A page counts as focused once the finger is off it.
  if (!dragging) _focusedItemIndex.SetValue(NearestIndex());
}

}  // namespace Vorl::Widgets
