#include "games/minigames/CarromBetsOsaListAdapter.h"

#include "engine/ui/Prefab.h"
#include "games/minigames/CarromBetsScrollItemView.h"
#include "ui/widgets/lists/CarromRatingsOsaListAdapter.h"

namespace Vorl::Widgets {

BetItem CarromBetsOsaListAdapter::CurrentElement() const {
  return IsIndexInRange(_currentIndex) ? _data[static_cast<size_t>(_currentIndex)] : nullptr;
}

void CarromBetsOsaListAdapter::ScrollToIdx(int newIdx) {
  if (!IsIndexInRange(newIdx) || _isScrolling) return;
  // The move's start is told with the stake it heads for already current: a Play pressed while the
  // pager still moves plays the stake it shows arriving, never the one it left.
  _currentIndex = newIdx;
  if (OnBeginScroll) OnBeginScroll();
  _isScrolling = true;
  SetItemsInteractable(false);
  auto self = weak<CarromBetsOsaListAdapter>();
  auto finished = [self] {
    auto* a = self.get();
    if (!a) return;
    if (a->OnScrollFinished) a->OnScrollFinished();
    a->_isScrolling = false;
    a->SetItemsInteractable(true);
  };
  // Without a list there is nothing to wait for: the move is over at once.
  if (!Ready() || !_list->SmoothScrollTo(newIdx, _smoothScrollDuration, _normalizeOffsetFromViewPortStart,
                                         _normalizedPositionOfItemPivotToUse, finished, true))
    finished();
}

void CarromBetsOsaListAdapter::OnSwipe(bool forward) { ScrollToIdx(_currentIndex + (forward ? 1 : -1)); }

void CarromBetsOsaListAdapter::SetItemsInteractable(bool interactable) {
  if (!Ready()) return;
  for (int index : _list->VisibleIndices())
    if (auto* item = FindOnRoot<CarromBetsScrollItemView>(_list->ViewForIndex(index)))
      item->SetButtonInteractable(interactable);
}

void CarromBetsOsaListAdapter::OnBeginDrag(engine::PointerInput& eventData) {
  if (_dragging) return;
  _dragging = true;
  _lastPosition = eventData.position;
}

void CarromBetsOsaListAdapter::OnEndDrag(engine::PointerInput& eventData) {
  if (!_dragging) return;
  _dragging = false;
  // A swipe to the left brings the next bet.
  OnSwipe(eventData.position.x - _lastPosition.x < 0);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kCarromBetsOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::CarromBetsOsaListAdapter>("CarromBetsOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::Widgets::CarromRatingsOsaListAdapter>("CarromRatingsOsaListAdapter");
  return true;
}();
}  // namespace
