#pragma once
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class ScrollPane;
}  // namespace engine

namespace Vorl::Widgets {

class IPagerIndexView;

// The swipe pager: one viewport-wide page at a time, snapping to pages after a drag.
class HorizontalPager : public engine::Component {
 public:
  enum class DefaultPosition { First = 0, Last = 1, Unused = 2 };

  DefaultPosition defaultPosition = DefaultPosition::First;
  IPagerIndexView* pageIndexView = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* prevButton = nullptr;
  Vorl::Utils::Event<int> onPageChanged;
  float lerpCoefficient = 7.5f;
  float lerpDistanceEpsilon = 0.0005f;
  // Layout units per millisecond.
  float velocityThreshold = 1.0f;
  bool enableClipping = true;
  bool verticalFitter = false;
  bool isUpdateVisible = false;
  bool _isNeedDelayedUpdateLayout = true;

  int currentPage() const;
  void SetCurrentPage(int page);
  void ScrollTo(int pageIdx);
  void UpdatePagesLayout();
  void UpdateVisiblePagesLayout();
  void UpdateClipping();
  void UpdateButtonExternally(int idx) { UpdateButtons(idx); }
  engine::ScrollPane* scrollRect() const { return _scrollRect; }
  int pagesCount() const { return _pageCount; }
  bool isDragging() const { return _isDragging; }
  bool isSnapping() const { return _shouldLerp; }

  // The drag handlers (the scroll rect's drags arrive here).
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

  // The page of a content x for a page width: -round(x / width), halves to even.
  static int PageIndex(float contentX, float pageWidth);
  // The snap target page for a drag from `start` to `position` at `speed` (units per ms).
  static int SnapPage(float position, float start, float speed, float pageWidth, int pageCount, float velocityThreshold);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void ResolveParts();
  void Layout(bool visibleOnly);
  void InitButtons();
  void UpdateButtons(int page);
  void StartLerp(float x);
  double Speed(float x) const;
  engine::Routine ClippingActivation();
  engine::Routine DelayedLayout();
  void OnTogglePressed(int page);

  engine::ScrollPane* _scrollRect = nullptr;
  engine::Vector2 _startPosition;
  double _startTime = -1e9;
  float _pageWidth = 0;
  float _pageHeight = 0;
  int _pageCount = 0;
  bool _shouldLerp = false;
  engine::Vector2 _lerpValue;
  bool _isDragging = false;
  std::vector<int> _scrollTokens;
  int _clippingToken = 0;
  uint64_t _toggleToken = 0;
  engine::RoutineHandle _clippingRoutine;
};

// Steps through a row of equal elements; drags only when more than `maxElementsCount` exist.
class HorizontalScroller : public engine::Component {
 public:
  int maxElementsCount = 3;
  engine::Button* nextButton = nullptr;
  engine::Button* prevButton = nullptr;
  Vorl::Utils::Event<int> onPageChanged;
  float lerpCoefficient = 7.5f;
  float lerpDistanceEpsilon = 0.0005f;
  float velocityThreshold = 1.0f;
  // The button form: clamps to the element count, always takes drags and hides no button by count.
  bool buttonForm = false;

  int currentElement() const;
  void SetCurrentElement(int element) { ScrollTo(element); }
  void ScrollTo(int elementIdx);
  void UpdatePagesLayout();
  engine::ScrollPane* scrollRect() const { return _scrollRect; }
  int ElementsCount() const { return _elementsCount; }

  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void Start() override;
  void Update() override;

 private:
  int MaxIndex() const;
  float Step() const { return _elementWidth + _spacing; }
  void UpdateButtons(int index);
  void StartLerp(float x);
  std::vector<engine::SceneObject*> Elements(engine::LayoutGroup** row) const;

  engine::ScrollPane* _scrollRect = nullptr;
  engine::Vector2 _startPosition;
  double _startTime = -1e9;
  float _elementWidth = 0;
  float _spacing = 0;
  int _elementsCount = 0;
  bool _shouldLerp = false;
  engine::Vector2 _lerpValue;
};

// The scroller with `_nextButton` and `_prevButton`.
class HorizontalButtonScroller : public HorizontalScroller {
 public:
  HorizontalButtonScroller() { buttonForm = true; }
};

// Turns a pager into a carousel that moves on every `_scrollInterval` seconds.
class PagerAutoScroller : public engine::Component {
 public:
  float _scrollInterval = 2.0f;
  HorizontalPager* _pager = nullptr;
  // A page change that the carousel did not make itself.
  Vorl::Utils::Event<int> onPageChangedManually;

  void OnPointerDown();
  void OnPointerUp();
  bool isTicking() const { return _activeRoutine.IsRunning(); }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override { StopTicking(); }

 private:
  void StartTicking();
  void StopTicking();
  engine::Routine Tick();
  bool _isAutoScrollActive = false;
  int _scrollToIndex = 0;
  engine::RoutineHandle _activeRoutine;
  uint64_t _pageToken = 0;
  int _beginToken = 0;
  int _endToken = 0;
};

// Slides a row of pages to the selected one and animates its own height to that page's.
class LineGroup : public engine::Component {
 public:
  float _swapSpeed = 1.0f;
  float _resizeSpeed = 1.0f;

  void Initialize();
  void SetPage(unsigned id);
  unsigned currentPage() const { return _currentPage; }

 protected:
  void Start() override { Initialize(); }
  void Update() override;

 private:
  std::vector<engine::RectTransform*> _pages;
  unsigned _currentPage = 0;
  engine::RectTransform* _groupRect = nullptr;
  engine::LayoutElement* _layout = nullptr;
};

}  // namespace Vorl::Widgets
