/*
 * Feeds a virtualising list from a vector of typed elements and turns its state into events.
 * Elements live in _data while the list is active; those given while it is inactive wait in
 * _buffer until OnShown hands them over. The list asks back by index, for a row's kind and to bind
 * a row, so _data has to be changed before the list is told of the change. Update polls the drag
 * and scroll state and raises the events, and LateStep measures the rows bound since the last
 * pass.
 */
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/lists/SimpleTextElement.h"

namespace Vorl::Widgets {
namespace {

// The widget may sit on the row's root or deeper; one on the root wins.
AScrollElementWidget* WidgetOf(engine::SceneObject* row) {
  if (!row) return nullptr;
  auto* widget = row->FindComponent<AScrollElementWidget>();
  return widget ? widget : row->FindComponentInChildren<AScrollElementWidget>(true);
}

}  // namespace

void VerticalScrollerViewsHolder::CollectViews() {
  // Collecting can happen again on the same holder, so the widget wired before is let go first.
  OnBeforeDestroy();
  contentSizeFitter = root ? root->FindComponent<engine::ContentSizeFitter>() : nullptr;
  // Off except while the row is measured: MarkForRebuild and UnmarkForRebuild switch it around
  // Measure.
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
  widget = WidgetOf(root);
  if (!widget) return;
  _wired = widget->weak<AScrollElementWidget>();
  // Captures the bare holder, so the link has to be cut before the holder goes; OnBeforeDestroy
  // does that.
  widget->onClicked = [this](const Data& d) { onClicked.Invoke(d); };
}

void VerticalScrollerViewsHolder::OnBeforeDestroy() {
  // Goes through the weak handle, as the widget may have been destroyed with its row and the plain
  // pointer would then dangle.
  if (AScrollElementWidget* w = _wired.get()) w->onClicked = nullptr;
  _wired = {};
}

void VerticalScrollerOsaAdapter::OnCreated() {
  _list = sceneObject()->FindComponent<engine::VirtualList>();
  if (!_list) return;
  if (auto kinds = engine::TemplateValue(sceneObject(), "elementTemplates")) {
    // "line,notice" adds two kinds; empty pieces, as in "line,,notice", are skipped.
    std::stringstream in(*kinds);
    for (std::string kind; std::getline(in, kind, ',');)
      if (!kind.empty()) _params.elementTemplates.push_back(kind);
  }
  // The list keeps both callbacks, so they hold the adapter weakly and do nothing useful once it
  // is gone: no kind, no binding.
  auto self = weak<VerticalScrollerOsaAdapter>();
  _list->SetKindProvider([self](int i) {
    auto* a = self.get();
    const Data d = a ? a->GetItem(i) : nullptr;
    // A kind without a template gets no row.
    return d && a->_params.HasTemplateFor(d->type()) ? d->type() : std::string();
  });
  _list->SetBinder([self](engine::SceneObject* row, int i) {
    if (auto* a = self.get()) a->Bind(row, i);
  });
}

bool VerticalScrollerOsaAdapter::active() const { return _list && isEnabledInTree(); }

void VerticalScrollerOsaAdapter::Bind(engine::SceneObject* row, int index) {
  // Checked before a holder is made, so an index out of range or an empty element leaves no entry
  // behind.
  if (!row || !GetItem(index)) return;
  UpdateViewsHolder(*_holders.For(row, index));
}

void VerticalScrollerOsaAdapter::UpdateViewsHolder(VerticalScrollerViewsHolder& holder) {
  // An exception from a widget's setup or from a listener ends here in the log instead of passing
  // up into the list that asked for the binding.
  try {
    const Data data = GetItem(holder.itemIndex);
    if (!data) return;
    AScrollElementWidget* widget = holder.widget;
    if (!widget) {
      Vorl::Logg::LogError("[VerticalScrollerOSA] Got UpdateViewsHolder with null widget of type " + data->type());
      return;
    }
    // Set ahead of SetupData, so the widget can already rely on its index there.
    widget->index = holder.itemIndex;
    if (_preferredWidth != 0)
      if (auto* layout = holder.root->FindComponent<engine::LayoutElement>()) layout->SetPreferredWidth(_preferredWidth);
    widget->SetupData(data);
    // A recycled row drops the forwarder of its last binding: each bound holder carries one.
    holder.onClicked.RemoveRegistration(holder.adapterForwarder);
    auto self = weak<VerticalScrollerOsaAdapter>();
    holder.adapterForwarder = holder.onClicked.Add([self](const Data& d) {
      if (auto* a = self.get()) a->onElementClicked.Invoke(d);
    });
    // Only marks the row; the measuring waits for LateStep, and rows without a fitter are left
    // out.
    if (holder.contentSizeFitter) _holders.ScheduleTwinPass(&holder);
    onElementUpdateVh.Invoke(data);
  } catch (const std::exception& e) {
    Vorl::Logg::LogCritical(e);
  }
}

VerticalScrollerOsaAdapter::Data VerticalScrollerOsaAdapter::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(_data.size())) return nullptr;
  return _data[static_cast<size_t>(index)];
}

std::vector<AScrollElementWidget*> VerticalScrollerOsaAdapter::visibleWidgets() const {
  std::vector<AScrollElementWidget*> out;
  if (!_list) return out;
  for (int index : _list->VisibleIndices())
    if (AScrollElementWidget* w = WidgetOf(_list->ViewForIndex(index))) out.push_back(w);
  return out;
}

void VerticalScrollerOsaAdapter::Insert(int at, const std::vector<Data>& items, bool keepEndEdge) {
  if (items.empty()) return;
  if (!active()) {
    // Clamped to the vector that takes the items, so callers may pass -1 for an empty one.
    at = std::clamp(at, 0, static_cast<int>(_buffer.size()));
    _buffer.insert(_buffer.begin() + at, items.begin(), items.end());
    return;
  }
  at = std::clamp(at, 0, static_cast<int>(_data.size()));
  // The position runs from 1 at the top to 0 at the end. It has to be read before the insertion,
  // which changes the content it is a share of.
  const bool atEnd = _list->normalizedPosition() < 0.01;
  _data.insert(_data.begin() + at, items.begin(), items.end());
  _list->InsertItems(at, static_cast<int>(items.size()));
  // A list showing its end keeps showing it; elsewhere the rows in sight stay where they are.
  if (keepEndEdge && atEnd) {
    _list->ScrollToEnd();
    _endPending = 3;  // rows measured in the next layout passes can move the end again
  }
}

void VerticalScrollerOsaAdapter::SetData(const std::vector<Data>& newItems) {
  const std::vector<Data> copy = newItems;  // the caller may pass our own buffer
  Clear();
  Insert(active() ? count() : static_cast<int>(_buffer.size()), copy, false);
}

void VerticalScrollerOsaAdapter::ReplaceData(const std::vector<Data>& newItems) {
  // With an inactive list, or no elements before or after, there are no rows to keep, so the full
  // reset does the work.
  if (!active() || _data.empty() || newItems.empty()) return SetData(newItems);
  _data = newItems;
  _list->SetItemCount(count());
}

void VerticalScrollerOsaAdapter::Clear() {
  _data.clear();
  if (_list) _list->SetItemCount(0);
  // While inactive, the buffer holds what the next OnShown will bring back, so it must go too or
  // the cleared elements would return.
  if (!active()) _buffer.clear();
}

void VerticalScrollerOsaAdapter::AddDataToTop(const std::vector<Data>& items) { Insert(0, items, false); }
void VerticalScrollerOsaAdapter::AddDataToTop(const Data& item) { AddDataToTop(std::vector<Data>{item}); }

// With 3 elements, index 5 gives min(5, 2) = 2: the new one takes slot 2 and the old last moves to
// slot 3. A negative index gives 0.
void VerticalScrollerOsaAdapter::InsertDataAtIndex(int index, const Data& item) {
  const int n = active() ? count() : static_cast<int>(_buffer.size());
  // Past the end lands before the last element; an empty list takes it as its first.
  const int target = index < 0 ? 0 : std::max(0, std::min(index, n - 1));
  Insert(target, {item}, false);
}

void VerticalScrollerOsaAdapter::AddDataToBottom(const std::vector<Data>& items) {
  if (items.empty()) return;
  if (_isBottomElementLocked && !_data.empty()) {
    if (!active()) {
      // One before the buffer's end, so the locked element stays last there too.
      Insert(static_cast<int>(_buffer.size()) - 1, items, false);
      return;
    }
    Insert(count() - 1, items, true);
    // count() has grown by now, so this is the locked element itself, asked to stand with its top
    // at the top of the view.
    ScrollToItem(count() - 1, 0, 0);
    return;
  }
  Insert(active() ? count() : static_cast<int>(_buffer.size()), items, false);
}

// Keeps a locked element last as the form for several does, but does not scroll to it; the view
// follows only if it already stood at the end.
void VerticalScrollerOsaAdapter::AddDataToBottom(const Data& item) {
  if (_isBottomElementLocked && !_data.empty()) {
    if (!active()) Insert(static_cast<int>(_buffer.size()) - 1, {item}, false);
    else Insert(count() - 1, {item}, true);
    return;
  }
  Insert(active() ? count() : static_cast<int>(_buffer.size()), {item}, false);
}

void VerticalScrollerOsaAdapter::InsertItemsAtEnd(const std::vector<Data>& items, bool keepEndEdge) {
  if (!active()) {
    Insert(static_cast<int>(_buffer.size()), items, false);
    return;
  }
  int at = count();
  if (_isBottomElementLocked && !_data.empty()) at = count() - 1;
  // Asked before the insertion moves the end; an empty list counts as being at its end. Insert
  // gets false below, since following the end is decided here.
  const bool wasAtEnd = _data.empty() || _list->atEnd();
  Insert(at, items, false);
  if (keepEndEdge && wasAtEnd) {
    _list->ScrollToEnd();
    _endPending = 3;
  }
}

// Stricter than the 0.01 of onBottomReached: at 0.008 the event's zone is entered, yet this is
// still false.
bool VerticalScrollerOsaAdapter::IsBottomReached() const { return normalizedPosition() < 0.005; }

// Puts the same element back in its place, which rebuilds its row after the element was changed
// from outside.
void VerticalScrollerOsaAdapter::UpdateDataInWidget(int idx) {
  if (Data d = GetItem(idx)) SetDataInWidget(idx, d);
}

void VerticalScrollerOsaAdapter::SetDataInWidget(int idx, const Data& data) {
  if (idx < 0 || idx >= count() || !data) return;
  _data[static_cast<size_t>(idx)] = data;
  if (!_list) return;
  // Removed and inserted again, so its row is rebuilt and measured anew.
  _list->RemoveItems(idx, 1);
  _list->InsertItems(idx, 1);
}

void VerticalScrollerOsaAdapter::RemoveElement(int idx) {
  if (idx < 0 || idx >= count()) return;
  _data.erase(_data.begin() + idx);
  if (_list) _list->RemoveItems(idx, 1);
}

void VerticalScrollerOsaAdapter::NotifyListChangedExternally() {
  if (!_list) return;
  if (_list->itemCount() != count()) _list->SetItemCount(count());
  _list->RefreshItems();
}

// Offset counts the widgets in sight, not list indices, and a negative one counts as 0. typeid
// gives the exact class, so a derived widget does not match; the template form's static_cast
// relies on that.
AScrollElementWidget* VerticalScrollerOsaAdapter::FindVisibleWidget(std::type_index type, int offset) const {
  const auto widgets = visibleWidgets();
  for (size_t i = static_cast<size_t>(std::max(0, offset)); i < widgets.size(); ++i)
    if (const AScrollElementWidget* widget = widgets[i]; std::type_index(typeid(*widget)) == type) return widgets[i];
  return nullptr;
}

void VerticalScrollerOsaAdapter::ScrollToItem(int idx, float viewportOffset, float itemPivot) {
  if (_list) _list->ScrollToIndex(idx, viewportOffset, itemPivot);
}

void VerticalScrollerOsaAdapter::SmoothScrollToItem(int idx, float time, float viewportOffset, float itemPivot) {
  if (_list) _list->SmoothScrollTo(idx, time, viewportOffset, itemPivot);
}

void VerticalScrollerOsaAdapter::ScrollToTop() {
  if (count() > 0) ScrollToItem(0, 0, 0);
}

void VerticalScrollerOsaAdapter::ScrollToVisibleWidget(const Data& data) {
  // Compares pointers, so a separate element with equal content is not found. A hit is placed with
  // its top 35% down the view.
  auto it = std::find(_data.begin(), _data.end(), data);
  if (it != _data.end()) ScrollToItem(static_cast<int>(it - _data.begin()), 0.35f, 0);
}

void VerticalScrollerOsaAdapter::SmoothScrollToWidget(int idx, float time) { SmoothScrollToItem(idx, time, 0.35f, 0); }

double VerticalScrollerOsaAdapter::normalizedPosition() const { return _list ? _list->normalizedPosition() : 0.0; }
void VerticalScrollerOsaAdapter::SetNormalizedPosition(double position) {
  if (_list) _list->SetNormalizedPosition(position);
}
float VerticalScrollerOsaAdapter::contentHeight() const { return _list ? _list->contentHeight() : 0.0f; }

void VerticalScrollerOsaAdapter::ScheduleForceRebuildLayout() {
  if (_list) _list->ForceLayout();
}

void VerticalScrollerOsaAdapter::SetElementsPreferredWidth(float width) {
  if (width == 0) return;
  _preferredWidth = width;
  // Binding the rows again is what applies the width, in UpdateViewsHolder.
  if (_list) _list->RefreshItems();
}

void VerticalScrollerOsaAdapter::ScrollToEnd() {
  if (_list) _list->ScrollToEnd();
}

void VerticalScrollerOsaAdapter::OnHidden() {
  // Kept for the next enable; the shown list keeps them too.
  _buffer.insert(_buffer.end(), _data.begin(), _data.end());
}

void VerticalScrollerOsaAdapter::OnShown() {
  if (!_list) return;
  // Read before SetData, which empties the list and loses the old position.
  const double p = _list->normalizedPosition();
  const std::vector<Data> buffered = std::move(_buffer);
  _buffer.clear();
  SetData(buffered);
  // Empty if nothing was waiting, or if the list is still not active and SetData has put the
  // elements back into the buffer.
  if (_data.empty()) return;
  // Roughly where the user left: the element at the same share of the list.
  const float share = static_cast<float>(1.0 - p) * static_cast<float>(_data.size());
  // With 40 elements and p = 0.75 the share is 0.25 * 40 = 10, so element 10. At p = 0 it is 40,
  // one past the last, hence the clamp to 39.
  const int index = std::clamp(static_cast<int>(std::nearbyint(share)), 0, count() - 1);
  ScrollToItem(index, 0, 0);
}

void VerticalScrollerOsaAdapter::LateStep() { _holders.RunTwinPass(); }

void VerticalScrollerOsaAdapter::Update() {
  if (!_list) return;
  if (_endPending > 0 && !_data.empty()) {
    --_endPending;
    _list->ScrollToEnd();
  }
  const bool dragging = _list->isDragging();
  if (dragging != _wasDragging) {
    _wasDragging = dragging;
    if (dragging) onStartDrag.Invoke();
    else onEndDrag.Invoke();
  }
  const double p = _list->normalizedPosition();
  // _lastPosition starts as NaN, which differs from everything, so the first pass gets through.
  // The count is compared too, as elements can come or go with the position unchanged.
  if (p != _lastPosition || count() != _lastCount) {
    _lastPosition = p;
    _lastCount = count();
    OnScrollPositionChanged(p);
  }
}

void VerticalScrollerOsaAdapter::OnScrollPositionChanged(double p) {
  const bool any = !_data.empty();
  if (p > 0.99 && any) {
    // The event fires once on entering the zone and is armed again on leaving it. While the
    // position stays inside, the method ends here, before the page check and the scrolling events.
    if (_topReachedFired) return;
    _topReachedFired = true;
    onTopReached.Invoke();
  } else {
    _topReachedFired = false;
  }
  if (p < 0.01 && any) {
    if (_bottomReachedFired) return;
    _bottomReachedFired = true;
    onBottomReached.Invoke();
  } else {
    _bottomReachedFired = false;
  }
  const std::vector<int> visible = _list->VisibleIndices();
  if (!visible.empty()) {
    // Fires when fewer elements remain below than about a view's worth. With rows 10 to 15 of 20
    // in sight, span is 5 and remaining 4, so it fires; with 21 elements both are 5 and the flag
    // stays as it was, which avoids flicker at the border.
    const int span = visible.back() - visible.front();
    const int remaining = count() - visible.back() - 1;
    if (remaining < span && !_lastPageReachedFired) {
      _lastPageReachedFired = true;
      onLastPageReached.Invoke();
    } else if (remaining > span) {
      _lastPageReachedFired = false;
    }
  }
  onScrollingNormalized.Invoke(static_cast<float>(p));
  // Counted from the end, like p: a content height of 2000 at p = 0.25 reports 500.
  onScrollingAbs.Invoke(_list->contentHeight() * static_cast<float>(p));
}

}  // namespace Vorl::Widgets

namespace {
// The initialiser runs for its side effect, the registration by name; the bool only gives it
// something to initialise.
[[maybe_unused]] const bool kVerticalScrollerOsaAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::VerticalScrollerOsaAdapter>("VerticalScrollerOsaAdapter");
  // The plain row widget is registered with the list that uses it, so every program that has the
  // list has its rows.
  engine::ComponentRegistry::Register<Vorl::Widgets::SimpleTextElementWidget>("SimpleTextElementWidget");
  return true;
}();
}  // namespace
