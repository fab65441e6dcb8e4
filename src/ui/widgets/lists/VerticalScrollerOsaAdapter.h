#pragma once
#include <limits>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/lists/ViewsHolders.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace engine {
class VirtualList;
}

namespace Vorl::Widgets {

// The multi-template vertical list of chats and element lists over the engine's virtualising
// list: each element's `type` picks the row template of the same kind (the prefab's delegate
// choice), rows are recycled while scrolling, elements given while the list is inactive are kept
// and shown when it becomes active (near the place the user left), and the last element can be
// held at the bottom.
class VerticalScrollerOsaAdapter : public engine::Component {
 public:
  using Data = std::shared_ptr<AScrollElementData>;

  Vorl::Utils::Event<Data> onElementClicked;
  Vorl::Utils::Event<Data> onElementUpdateVh;
  Vorl::Utils::Event<float> onScrollingAbs;
  Vorl::Utils::Event<float> onScrollingNormalized;
  Vorl::Utils::Event<> onTopReached;
  Vorl::Utils::Event<> onBottomReached;
  Vorl::Utils::Event<> onLastPageReached;
  Vorl::Utils::Event<> onStartDrag;
  Vorl::Utils::Event<> onEndDrag;

  // The row templates, one per element kind; the prefab lists their kinds on the list item
  // (`elementTemplates: "line,notice"`). An element of a kind without a template gets no row.
  VerticalScrollerParams _params;

  const std::vector<Data>& data() const { return _data; }
  const std::vector<std::string>& elementsTemplates() const { return _params.elementTemplates; }
  // The widgets of the rows in sight, from the top.
  std::vector<AScrollElementWidget*> visibleWidgets() const;

  void SetData(const std::vector<Data>& newItems);
  // Replaces every element as SetData does, but a shown list with rows keeps the rows it has,
  // bound again where they stand, and makes only those it gains (a list filtered keystroke by
  // keystroke is not laid out anew each time). The list stays where it was scrolled.
  void ReplaceData(const std::vector<Data>& newItems);
  void Clear();
  void AddDataToTop(const std::vector<Data>& items);
  void AddDataToTop(const Data& item);
  void InsertDataAtIndex(int index, const Data& item);
  void AddDataToBottom(const std::vector<Data>& items);
  void AddDataToBottom(const Data& item);
  bool IsBottomReached() const;
  void SetBottomElementLocked(bool isLocked) { _isBottomElementLocked = isLocked; }
  bool isBottomElementLocked() const { return _isBottomElementLocked; }
  void UpdateDataInWidget(int idx);
  void SetDataInWidget(int idx, const Data& data);
  void RemoveElement(int idx);
  void NotifyListChangedExternally();
  // The first widget in sight at visible position `offset` or later whose exact type is `type`.
  AScrollElementWidget* FindVisibleWidget(std::type_index type, int offset = 0) const;
  template <class T>
  T* FindVisibleWidget(int offset = 0) const {
    return static_cast<T*>(FindVisibleWidget(std::type_index(typeid(T)), offset));
  }
  void ScrollToTop();
  void ScrollToVisibleWidget(const Data& data);
  void SmoothScrollToWidget(int idx, float time);
  // Places a row's pivot (0 its top, 1 its bottom) at an offset of the viewport (0 top, 1 bottom).
  void ScrollToItem(int idx, float viewportOffset, float itemPivot);
  void SmoothScrollToItem(int idx, float time, float viewportOffset, float itemPivot);
  double normalizedPosition() const;
  void SetNormalizedPosition(double position);
  float contentHeight() const;
  // Asks the list to lay its rows out again on this pass.
  void ScheduleForceRebuildLayout();
  // Rows with a layout element get this preferred width; 0 leaves them as they are.
  void SetElementsPreferredWidth(float width);

  // Appends, following the end when the list was at it (the view of a live chat).
  void InsertItemsAtEnd(const std::vector<Data>& items, bool keepEndEdge = true);
  void InsertItemsAtStart(const std::vector<Data>& items) { AddDataToTop(items); }
  void RemoveItem(int index) { RemoveElement(index); }
  void ClearData() { Clear(); }
  void ScrollToEnd();
  // The element at an index; none for an index outside the list (-1 included).
  Data GetItem(int index) const;
  int count() const { return static_cast<int>(_data.size()); }
  size_t buffered() const { return _buffer.size(); }
  engine::VirtualList* list() const { return _list; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void LateStep() override;

 private:
  void Bind(engine::SceneObject* row, int index);
  void UpdateViewsHolder(VerticalScrollerViewsHolder& holder);
  void Insert(int at, const std::vector<Data>& items, bool keepEndEdge);
  void OnScrollPositionChanged(double p);
  bool active() const;

  engine::VirtualList* _list = nullptr;
  ViewsHolders<VerticalScrollerViewsHolder> _holders;
  std::vector<Data> _data;
  std::vector<Data> _buffer;
  bool _topReachedFired = false;
  bool _bottomReachedFired = false;
  bool _lastPageReachedFired = false;
  bool _isBottomElementLocked = false;
  bool _wasDragging = false;
  int _endPending = 0;
  float _preferredWidth = 0;
  double _lastPosition = std::numeric_limits<double>::quiet_NaN();
  int _lastCount = -1;
};

}  // namespace Vorl::Widgets
