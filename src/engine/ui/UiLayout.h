#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "engine/loop/Signal.h"
#include "engine/ui/UiElements.h"

namespace engine {

// A scrolling area (a Flickable): its content moves inside its viewport.
// Normalized positions run 0..1; vertical 1 is the top, as the layers above expect.
// The finger moves it through PointerEvents: a drag that an inner handler passes on moves it
// too, and a drag along an axis it cannot scroll goes on to the nearest ancestor that takes drags.
class ScrollPane : public UiBehaviour,
                   public IDragStartReceiver,
                   public IDragReceiver,
                   public IDragEndReceiver,
                   public IScrollHandler {
 public:
  Signal<Vector2> onValueChanged;
  // The finger started or stopped dragging the content (a drag an inner area handed over counts).
  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  bool isDragging() const;
  // The content's position in its viewport, in layout units (x right, y up; 0,0 at the start).
  Vector2 contentPosition() const;
  void SetContentPosition(Vector2 p);
  // The flick speed in layout units per second; setting zero stops any inertia.
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Whether the user can scroll along each axis.
  void SetAxes(bool horizontal, bool vertical);

  RectTransform* content() const;
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  // Whether the user can scroll it at all.
  bool scrollingEnabled() const;
  void SetScrollingEnabled(bool enabled);
  Vector2 contentSize() const;
  // The scrollable extent (the content rectangle follows it).
  void SetContentSize(Vector2 size);
  Vector2 viewportSize() const;
  void StopMovement();

  void OnBeginDrag(PointerInput& eventData) override;
  void OnDrag(PointerInput& eventData) override;
  void OnEndDrag(PointerInput& eventData) override;
  void OnScroll(PointerInput& eventData) override;

  struct Links;
  ScrollPane();
  ~ScrollPane() override;

 protected:
  void OnCreated() override;

 private:
  std::unique_ptr<Links> _links;
};

// Places its children in a row, column or grid (QML Row, Column, Grid, Flow, RowLayout, ...).
// The cell size of a grid is the prefab's `cellWidth`/`cellHeight` when it gives them.
class LayoutGroup : public UiBehaviour {
 public:
  float spacing() const;
  void SetSpacing(float s);
  // A grid's vertical and horizontal spacing (the plain spacing for other layouts).
  Vector2 cellSpacing() const;
  Vector2 cellSize() const;
  // Columns of a grid (0 when it does not fix them).
  int constraintCount() const;
  // The room kept free above and below the children.
  float topPadding() const;
  void SetTopPadding(float padding);
  float bottomPadding() const;
  void SetBottomPadding(float padding);
  float leftPadding() const;
  void SetLeftPadding(float padding);
  float rightPadding() const;
  void SetRightPadding(float padding);
  // A grid's fixed column count.
  void SetConstraintCount(int count);
  // Lays the children out now instead of before the next drawing.
  void ForceRebuild();
  // Where the children sit across the group: the prefab reads its `childAlignment` (0 left,
  // 1 centre, 2 right, each in the middle).
  enum class ChildAlignment { MiddleLeft = 0, MiddleCenter = 1, MiddleRight = 2 };
  ChildAlignment childAlignment() const;
  void SetChildAlignment(ChildAlignment alignment);

 protected:
  // A grid measures itself again after each placing (see MeasureShortGrid).
  void OnCreated() override;
};

// How large an element wants to be in the layout around it (QML Layout attached properties;
// the implicit size for positioners).
class LayoutElement : public UiBehaviour {
 public:
  float preferredWidth() const;
  float preferredHeight() const;
  void SetPreferredWidth(float w);
  void SetPreferredHeight(float h);
  // The least height a layout around it gives it; a positioner takes it as the implicit height.
  float minHeight() const;
  void SetMinHeight(float h);
  bool ignoreLayout() const;
  void SetIgnoreLayout(bool ignore);
  // Whether a layout around it gives it the room its siblings leave (Layout.fillWidth/fillHeight).
  void SetFillWidth(bool fill);
  void SetFillHeight(bool fill);
};

// Keeps an element at an aspect ratio (width / height) in one of the usual ways.
class AspectRatioFitter : public UiBehaviour {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  AspectMode aspectMode() const { return _mode; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return _ratio; }
  void SetAspectRatio(float ratio);

 protected:
  void LateStep() override { Apply(); }

 private:
  void Apply();
  AspectMode _mode = AspectMode::None;
  float _ratio = 1.0f;
};

// A virtualising list (a ListView): only the rows in sight exist. Each row is an item view made
// from the prefab's delegate (a DelegateChooser picks one per kind) and wrapped as a scene object
// with its parts; rows scrolled out are pooled and bound again to another index.
//
//   list->SetKindProvider([&](int i) { return rows[i].kind; });   // "text", "gift", ...
//   list->SetBinder([&](SceneObject* row, int i) { ... fill the row's parts ... });
//   list->SetItemCount(rows.size());
class VirtualList : public UiBehaviour,
                    public IDragStartReceiver,
                    public IDragReceiver,
                    public IDragEndReceiver,
                    public IScrollHandler {
 public:
  using KindProvider = std::function<std::string(int index)>;
  using Binder = std::function<void(SceneObject* itemView, int index)>;

  VirtualList();
  ~VirtualList() override;
  void SetKindProvider(KindProvider provider);
  void SetBinder(Binder binder);
  // A new count keeps the rows that stay (bound again) and makes only the new ones.
  void SetItemCount(int count);
  int itemCount() const;
  // Inserts or removes rows at an index; the rows in sight stay where they are.
  void InsertItems(int index, int count);
  void RemoveItems(int index, int count);
  void ScrollToEnd();
  // Scrolls the content by layout units (positive: towards the end), within its bounds.
  void ScrollBy(float units);
  bool atBeginning() const;
  bool atEnd() const;
  // Binds every row in sight again (the data behind them changed).
  void RefreshItems();
  // Binds the row of one index again when it is in sight.
  void RefreshItem(int index);
  void ScrollToIndex(int index);
  // The row views in existence right now (in sight or cached near it).
  int createdItemViews() const;
  // The view bound to an index, when it exists.
  SceneObject* ViewForIndex(int index) const;

  // Where the content stands: 1 at its start, 0 at its end. Content that fits in sight has
  // nowhere to go and counts as at its end (0).
  double normalizedPosition() const;
  void SetNormalizedPosition(double position);
  // Places the point `itemPivot` of a row (0 its start edge, 1 its end edge) at `viewportOffset`
  // of the viewport (0 its start, 1 its end), as far as the content's bounds allow.
  void ScrollToIndex(int index, float viewportOffset, float itemPivot);
  // The same over `duration` seconds of the engine clock; `done` runs on arrival. While another
  // smooth scroll runs nothing starts (false) unless `overrideCurrent`.
  bool SmoothScrollTo(int index, float duration, float viewportOffset, float itemPivot, std::function<void()> done = {},
                      bool overrideCurrent = false);
  bool isSmoothScrolling() const;
  // The indices of the rows in sight, from the start of the content.
  std::vector<int> VisibleIndices() const;
  float contentHeight() const;
  float viewportHeight() const;
  bool isDragging() const;
  // Lays every row out again now, each measured by its content.
  void ForceLayout();
  // The finger moves the list through PointerEvents, as a ScrollPane.
  void OnBeginDrag(PointerInput& eventData) override;
  void OnDrag(PointerInput& eventData) override;
  void OnEndDrag(PointerInput& eventData) override;
  void OnScroll(PointerInput& eventData) override;

  struct Impl;

 protected:
  void OnCreated() override;
  void LateStep() override;

 private:
  // Rows kept in the view's pool beyond as many as are in use.
  static constexpr int kSparePooledRows = 6;
  bool Ready(void* row) const;
  // Whether every row in use below that index shows the kind its index has now.
  bool RowsInUseKeepTheirKinds(int below) const;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
