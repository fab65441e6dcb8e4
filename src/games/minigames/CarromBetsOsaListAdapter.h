#pragma once
// The bet carousel of the carrom lobby: a swipe moves one bet on or back, smoothly, and the bets
// cannot be pressed while it moves. Drags never scroll the list themselves.
#include <functional>
#include <memory>

#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "games/minigames/MiniGameModels.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

using BetItem = std::shared_ptr<MiniGames::BetModel>;

class CarromBetsOsaListAdapter : public SimpleBaseOsaListAdapter<BetItem>,
                                 public engine::IDragStartReceiver,
                                 public engine::IDragEndReceiver {
 public:
  float _smoothScrollDuration = 1.0f;
  float _normalizeOffsetFromViewPortStart = 0.5f;
  float _normalizedPositionOfItemPivotToUse = 0.5f;
  std::function<void()> OnBeginScroll;
  std::function<void()> OnScrollFinished;

  int CurrentIndex() const { return _currentIndex; }
  void SetCurrentIndex(int index) { _currentIndex = index; }
  // The bet at the current index; none outside the items.
  BetItem CurrentElement() const;
  const std::vector<BetItem>& Data() const { return _data; }

  // Out of range or while a scroll runs: nothing.
  void ScrollToIdx(int newIdx);
  // Forward is the next bet.
  void OnSwipe(bool forward);
  bool IsIndexInRange(int idx) const { return idx >= 0 && idx < count(); }
  void SetItemsInteractable(bool interactable);
  bool isScrolling() const { return _isScrolling; }

  void OnBeginDrag(engine::PointerInput& eventData) override;
  void OnEndDrag(engine::PointerInput& eventData) override;

 private:
  int _currentIndex = 0;
  engine::Vector2 _lastPosition;
  bool _isScrolling = false;
  bool _dragging = false;
};

}  // namespace Vorl::Widgets
