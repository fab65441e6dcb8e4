#pragma once
// Single-template lists and grids over the engine's virtualising list: a typed item list bound to
// item views, presses passed back to the owner. The list's prefab gives the one row template
// (ListView or GridView delegate); the row root carries the item view component.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/lists/ViewsHolders.h"


namespace Vorl::Widgets {

// The shared core of the single-template adapters: the item list, the press handler of the owner,
// the list it feeds and the holders of its rows. `Pressed` is the press handler's type.
template <class T, class Pressed, class THolder = BaseItemViewsHolder>
class ListAdapterCore : public engine::Component {
 public:
  // Fresh items; the list is emptied (a second call replaces the first).
  void Initialization(Pressed onElementPressed) {
    _onElementPressed = std::move(onElementPressed);
    _data.clear();
    if (Ready()) _list->SetItemCount(ListCount());
  }
  void ClearData() {
    if (_data.empty()) return;
    _data.clear();
    if (Ready()) _list->SetItemCount(ListCount());
  }
  // Appends; it does not clear first.
  void SetData(const std::vector<T>& newItems) { InsertAtEnd(newItems); }
  // Replaces every item: the list is laid out anew from its first row, and only the rows in sight
  // are made (or taken back from the rows it had).
  void ResetItems(const std::vector<T>& items) {
    _data = items;
    if (!Ready()) return;
    if (_list->itemCount() != 0) _list->SetItemCount(0);
    _list->SetItemCount(ListCount());
  }
  // Puts items before the first one. A list showing its first row goes on showing the list's
  // start, the new rows on top; a list scrolled further keeps the rows in sight where they stand
  // and the new ones wait above them. Either way the rows in sight are not made again.
  void InsertAtStart(const std::vector<T>& items) {
    if (items.empty()) return;
    const bool atStart = !Ready() || _data.empty() || _list->atBeginning();
    _data.insert(_data.begin(), items.begin(), items.end());
    if (!Ready()) return;
    _list->InsertItems(0, static_cast<int>(items.size()));
    if (atStart && !_list->atBeginning()) _list->ScrollToIndex(0, 0, 0);
  }
  void ScrollToStart() {
    if (Ready() && count() > 0) _list->ScrollToIndex(0, 0, 0);
  }
  // The last row's end at the end of the view, however the rows' heights were estimated.
  void ScrollToEnd() {
    if (!Ready() || count() == 0) return;
    _list->ScrollToEnd();
    // Rows that size themselves are measured in the late steps after their binding: the end is
    // placed again once they have been.
    if constexpr (std::is_base_of_v<FitterViewsHolderBase, THolder>) _endPending = 2;
  }
  // Removes one item and its row; the rows after it move up.
  void RemoveItemAt(int idx) {
    if (idx < 0 || idx >= count()) return;
    _data.erase(_data.begin() + idx);
    if (Ready()) _list->RemoveItems(idx, 1);
  }
  void SmoothScrollToWidget(int idx, float time) {
    if (Ready()) _list->SmoothScrollTo(idx, time, 0, 0);
  }
  const std::vector<T>& GetData() const { return _data; }
  int count() const { return static_cast<int>(_data.size()); }
  engine::VirtualList* list() const { return _list; }

 protected:
  void OnCreated() override {
    _list = sceneObject()->template FindComponent<engine::VirtualList>();
    if (!_list) return;
    auto self = this->template weak<ListAdapterCore>();
    _list->SetBinder([self](engine::SceneObject* row, int index) {
      auto* a = self.get();
      if (a && row && index >= 0 && index < a->ListCount()) a->BindRow(row, index);
    });
    _list->SetItemCount(ListCount());
  }
  bool Ready() const { return _list != nullptr; }
  void InsertAtEnd(const std::vector<T>& items) {
    if (items.empty()) return;
    const int at = ListCount();
    _data.insert(_data.end(), items.begin(), items.end());
    if (Ready()) _list->InsertItems(at, ListCount() - at);
  }
  // The list's row count; a looping list shows more rows than items.
  virtual int ListCount() const { return count(); }
  virtual void BindRow(engine::SceneObject* row, int index) = 0;
  // The holder of a row, made with its views collected the first time the row is seen.
  THolder* HolderFor(engine::SceneObject* row, int index) { return _holders.For(row, index); }
  // Rows that size themselves are measured in a second pass after binding, once the row's own
  // bindings have given it its content size; the fitter runs for that pass only.
  void MeasureRow(THolder* holder) {
    if constexpr (std::is_base_of_v<FitterViewsHolderBase, THolder>)
      if (holder->_contentSizeFitter) _holders.ScheduleTwinPass(holder);
  }
  void LateStep() override {
    _holders.RunTwinPass();
    if (_endPending > 0 && Ready()) {
      --_endPending;
      _list->ScrollToEnd();
    }
  }

  engine::VirtualList* _list = nullptr;
  std::vector<T> _data;
  Pressed _onElementPressed;
  ViewsHolders<THolder> _holders;
  int _endPending = 0;
};

template <class T, class THolder = SimpleBaseViewsHolder<T>>
class BaseOsaListAdapter : public ListAdapterCore<T, std::function<void(const T&)>, THolder> {
 protected:
  // The bases bind nothing; the simple adapters do.
  void BindRow(engine::SceneObject*, int) override {}
};

template <class T, class E, class THolder = SimpleBaseViewsHolderWithEnum<T, E>>
class OsaListWithEnumAdapter : public ListAdapterCore<T, std::function<void(const T&, E)>, THolder> {
 protected:
  void BindRow(engine::SceneObject*, int) override {}
};

template <class T, class THolder = SimpleGridViewsHolder<T>>
class BaseOsaGridAdapter : public ListAdapterCore<T, std::function<void(const T&)>, THolder> {
 public:
  // Replaces one item and has its cell bound again.
  void SetDataInWidget(int idx, const T& data) {
    if (idx < 0 || idx >= this->count()) return;
    this->_data[static_cast<size_t>(idx)] = data;
    if (this->Ready()) this->_list->RefreshItem(idx);
  }

 protected:
  void BindRow(engine::SceneObject*, int) override {}
};

template <class T, class THolder = SimpleBaseViewsHolder<T>>
class SimpleBaseOsaListAdapter : public BaseOsaListAdapter<T, THolder> {
 public:
  bool isEmpty() const { return this->count() == 0; }
  void InsertItemsAtEnd(const std::vector<T>& items) { this->InsertAtEnd(items); }

 protected:
  void BindRow(engine::SceneObject* row, int index) override {
    THolder* holder = this->HolderFor(row, index);
    if (holder->item) holder->item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
    this->MeasureRow(holder);
  }
};

// Rows that size themselves by their content: each is measured as it is bound.
template <class T>
class SimpleBaseOsaListAdapterWithFitter : public SimpleBaseOsaListAdapter<T, SimpleBaseViewsHolderWithFitter<T>> {};

template <class T, class E, class THolder = SimpleBaseViewsHolderWithEnum<T, E>>
class SimpleBaseOsaWithActionAdapter : public OsaListWithEnumAdapter<T, E, THolder> {
 public:
  bool isEmpty() const { return this->count() == 0; }

 protected:
  void BindRow(engine::SceneObject* row, int index) override {
    THolder* holder = this->HolderFor(row, index);
    if (holder->item) holder->item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
    this->MeasureRow(holder);
  }
};

template <class T, class E>
class ListAdapterWithFitterAndEnum : public SimpleBaseOsaWithActionAdapter<T, E, ViewHolderWithFitterAndEnum<T, E>> {};

template <class T>
class SimpleOsaGridAdapter : public BaseOsaGridAdapter<T> {
 protected:
  void BindRow(engine::SceneObject* row, int index) override {
    SimpleGridViewsHolder<T>* holder = this->HolderFor(row, index);
    if (holder->item) holder->item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
  }
};

// A picker whose items repeat without end; the item of the row at the selection position of the
// rows in sight is the selected value.
template <class T>
class SimpleOsaLoopedAdapter : public BaseOsaListAdapter<T, BaseItemViewsHolder> {
 public:
  // How many times the items repeat: enough that nobody scrolls off either end.
  static constexpr int kLoopRepeats = 1000;

  Vorl::RX::ReactiveProperty<T> selectedValue;

  // Which position among the rows in sight counts as selected.
  virtual int selectedViewHolderIndex() const = 0;

  void ResetDataTo(const std::vector<T>& newData) {
    this->_data = newData;
    if (!this->Ready()) return;
    this->_list->SetItemCount(ListCount());
    // Start in the middle of the repeats, on the first item.
    if (!this->_data.empty()) this->_list->ScrollToIndex((kLoopRepeats / 2) * this->count(), 0, 0);
    _lastSelectedViewHolder = nullptr;
  }
  // The item a row of the list shows.
  const T* ItemAt(int row) const {
    if (this->_data.empty() || row < 0) return nullptr;
    return &this->_data[static_cast<size_t>(row % this->count())];
  }

 protected:
  int ListCount() const override { return this->_data.empty() ? 0 : this->count() * kLoopRepeats; }
  void BindRow(engine::SceneObject* row, int index) override {
    this->HolderFor(row, index);
    if (auto* item = FindOnRoot<IItemViewWithGetter<T>>(row))
      if (const T* data = ItemAt(index)) item->Initialize(*data, this->_onElementPressed);
  }
  void Update() override {
    if (!this->Ready() || this->_data.empty()) return;
    const std::vector<int> visible = this->_list->VisibleIndices();
    const int at = selectedViewHolderIndex();
    if (at < 0 || at >= static_cast<int>(visible.size())) return;
    const int row = visible[static_cast<size_t>(at)];
    engine::SceneObject* view = this->_list->ViewForIndex(row);
    if (!view) return;
    BaseItemViewsHolder* holder = this->HolderFor(view, row);
    // A recycled holder that reaches the position with another item counts as another holder.
    if (holder == _lastSelectedViewHolder && row == _lastSelectedIndex) return;
    _lastSelectedViewHolder = holder;
    _lastSelectedIndex = row;
    if (auto* item = FindOnRoot<IItemViewWithGetter<T>>(view)) selectedValue.SetValue(item->GetData());
  }

 private:
  BaseItemViewsHolder* _lastSelectedViewHolder = nullptr;
  int _lastSelectedIndex = -1;
};

// Panels that wrap a list adapter: an empty-list stub, a loading spinner and a search stub.
template <class TAdapter, class T>
class BaseOsaListAdapterPanel : public engine::Component {
 public:
  TAdapter* _osaList = nullptr;

  virtual void Initialization(std::function<void(const T&)> onElementPressed) {
    if (auto* list = List()) list->Initialization(std::move(onElementPressed));
  }
  virtual void InsertItemsAtEnd(const std::vector<T>& items) {
    if (auto* list = List()) list->InsertItemsAtEnd(items);
  }

 protected:
  // The list below the panel. In a prefab the list's component is added after the panel's wakes,
  // so it is found on first use.
  TAdapter* List() {
    if (!_osaList) _osaList = sceneObject()->template FindComponentInChildren<TAdapter>(true);
    return _osaList;
  }
};

template <class TAdapter, class T>
class OsaListWithEmptyPanel : public BaseOsaListAdapterPanel<TAdapter, T> {
 public:
  engine::SceneObject* _emptyStubPanel = nullptr;
  Vorl::UI::LoadingSpinner* _loadingSpinner = nullptr;

  virtual void SetData(const std::vector<T>* data) {
    const bool empty = !data || data->empty();
    if (!empty)
      if (auto* list = this->List()) list->SetData(*data);
    if (_emptyStubPanel) _emptyStubPanel->SetActive(empty);
    HideSpinner();
  }
  void ShowSpinner() {
    if (_loadingSpinner) _loadingSpinner->Show();
  }
  void HideSpinner() {
    if (_loadingSpinner) _loadingSpinner->Hide();
  }
};

template <class TAdapter, class T>
class OsaListWithSearchPanel : public OsaListWithEmptyPanel<TAdapter, T> {
 public:
  engine::SceneObject* _searchStubPanel = nullptr;
  void SetSearchStubActive(bool isActive) {
    if (_searchStubPanel) _searchStubPanel->SetActive(isActive);
  }
};

}  // namespace Vorl::Widgets
