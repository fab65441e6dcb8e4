#pragma once
// The page a pager list rests on. It sits on a list whose rows are each as long as its view: the
// row the content stands nearest to is the focused one, reported as it changes; a list let go
// between two pages settles on the nearer one once it has come to rest.
#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Scene.h"

namespace engine {
class VirtualList;
}  // namespace engine

namespace Vorl::Widgets {

class SnapperFocusedItemInfo : public engine::Component {
 public:
  // Seconds the list takes to settle on a page after a drag.
  float snapDuration = 0.2f;

  // The focused row's index; -1 while the list has no rows.
  RX::ReadOnlyReactiveProperty<int>& focusedItemIndex() { return _focusedItemIndex; }
  // The row the content stands nearest to now, whether or not it has settled there.
  int NearestIndex() const;
  // Takes the page the content stands on now, without waiting for the frame's end.
  void Refresh();

 protected:
  void LateStep() override;

 private:
  engine::VirtualList* List();
  engine::VirtualList* _list = nullptr;
  RX::ReactiveProperty<int> _focusedItemIndex{-1};
  // A drag has ended and the list has not settled on a page since.
  bool _settling = false;
  double _lastPosition = -1;
};

}  // namespace Vorl::Widgets
