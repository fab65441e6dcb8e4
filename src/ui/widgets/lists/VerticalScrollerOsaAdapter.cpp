#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/lists/SimpleTextElement.h"

namespace Vorl::Widgets {

void VerticalScrollerOsaAdapter::Awake() {
  _list = gameObject()->GetComponent<engine::VirtualList>();
  if (!_list) return;
  auto self = weak<VerticalScrollerOsaAdapter>();
  _list->SetKindProvider([self](int i) {
    auto* a = self.get();
    const Data d = a ? a->GetItem(i) : nullptr;
    return d ? d->type() : std::string();
  });
  _list->SetBinder([self](engine::GameObject* row, int i) {
    if (auto* a = self.get()) a->Bind(row, i);
  });
}

void VerticalScrollerOsaAdapter::Bind(engine::GameObject* row, int index) {
  const Data data = GetItem(index);
  if (!data || !row) return;
  auto* widget = row->GetComponent<AScrollElementWidget>();
  if (!widget) widget = row->GetComponentInChildren<AScrollElementWidget>(true);
  if (!widget) return;
  widget->index = index;
  auto self = weak<VerticalScrollerOsaAdapter>();
  widget->onClicked = [self](const Data& d) {
    if (auto* a = self.get()) a->onElementClicked.Invoke(d);
  };
  widget->SetupData(data);
  onElementUpdateVh.Invoke(data);
}

VerticalScrollerOsaAdapter::Data VerticalScrollerOsaAdapter::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(_data.size())) return nullptr;
  return _data[static_cast<size_t>(index)];
}

void VerticalScrollerOsaAdapter::Insert(int at, const std::vector<Data>& items, bool keepEndEdge) {
  if (items.empty()) return;
  if (!gameObject()->activeInHierarchy() || !_list) {
    // Kept until the list is shown; a hidden list has no rows to update.
    _buffer.insert(_buffer.end(), items.begin(), items.end());
    return;
  }
  const bool wasAtEnd = _list->itemCount() == 0 || _list->atEnd();
  if (_isBottomElementLocked && !_data.empty() && at == static_cast<int>(_data.size())) {
    // The locked last element stays last: new elements go in before it.
    at = static_cast<int>(_data.size()) - 1;
  }
  _data.insert(_data.begin() + at, items.begin(), items.end());
  _list->InsertItems(at, static_cast<int>(items.size()));
  if (keepEndEdge && wasAtEnd) {
    _list->ScrollToEnd();
    // Rows measured in the next layout pass can move the end again.
    _endPending = 3;
  }
  _bottomReachedFired = false;
}

void VerticalScrollerOsaAdapter::InsertItemsAtEnd(const std::vector<Data>& items, bool keepEndEdge) {
  Insert(static_cast<int>(_data.size()), items, keepEndEdge);
}

void VerticalScrollerOsaAdapter::InsertItemsAtStart(const std::vector<Data>& items) {
  Insert(0, items, false);
  _topReachedFired = false;
}

void VerticalScrollerOsaAdapter::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(_data.size())) return;
  _data.erase(_data.begin() + index);
  if (_list) _list->RemoveItems(index, 1);
}

void VerticalScrollerOsaAdapter::ClearData() {
  _data.clear();
  _buffer.clear();
  if (_list) _list->SetItemCount(0);
}

void VerticalScrollerOsaAdapter::ScrollToEnd() {
  if (_list) _list->ScrollToEnd();
}

void VerticalScrollerOsaAdapter::OnEnable() {
  if (_buffer.empty()) return;
  auto buffered = std::move(_buffer);
  _buffer.clear();
  InsertItemsAtEnd(buffered, true);
}

void VerticalScrollerOsaAdapter::Update() {
  if (!_list || _data.empty()) return;
  if (_endPending > 0) {
    --_endPending;
    _list->ScrollToEnd();
  }
  const bool top = _list->atBeginning();
  const bool bottom = _list->atEnd();
  if (top && !_topReachedFired) {
    _topReachedFired = true;
    onTopReached.Invoke();
  } else if (!top) {
    _topReachedFired = false;
  }
  if (bottom && !_bottomReachedFired) {
    _bottomReachedFired = true;
    onBottomReached.Invoke();
  } else if (!bottom) {
    _bottomReachedFired = false;
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::VerticalScrollerOsaAdapter>("VerticalScrollerOsaAdapter");
  // The plain row widget is registered with the list that uses it, so every program that has the
  // list has its rows.
  engine::ComponentRegistry::Register<Vorl::Widgets::SimpleTextElementWidget>("SimpleTextElementWidget");
  return true;
}();
}  // namespace
