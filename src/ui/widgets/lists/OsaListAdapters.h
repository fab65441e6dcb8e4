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


namespace Vorl::Widgets {

// Item views: `IItemView<T>` reports presses with the item, `IItemView<T, E>` with the item and
// which of its buttons (E, an enumeration) was pressed.
template <class T, class E = void>
class IItemView {
 public:
  virtual ~IItemView() = default;
  virtual void Initialize(const T& data, std::function<void(const T&, E)> itemPressed) = 0;
};

template <class T>
class IItemView<T, void> {
 public:
  virtual ~IItemView() = default;
  virtual void Initialize(const T& data, std::function<void(const T&)> itemPressed) = 0;
};

template <class T>
class IItemViewWithGetter : public IItemView<T> {
 public:
  virtual T GetData() const = 0;
};

// The component of a row root that implements an interface; none without one.
template <class I>
I* FindOnRoot(engine::GameObject* root) {
  if (!root) return nullptr;
  for (engine::Component* c : root->components())
    if (auto* i = dynamic_cast<I*>(c)) return i;
  return nullptr;
}

// The shared core of the single-template adapters: the item list, the press handler of the owner
// and the list it feeds. `Pressed` is the press handler's type.
template <class T, class Pressed>
class OsaAdapterCore : public engine::Component {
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
  void SmoothScrollToWidget(int idx, float time) {
    if (Ready()) _list->SmoothScrollTo(idx, time, 0, 0);
  }
  const std::vector<T>& GetData() const { return _data; }
  int count() const { return static_cast<int>(_data.size()); }
  engine::VirtualList* list() const { return _list; }

 protected:
  void Awake() override {
    _list = gameObject()->template GetComponent<engine::VirtualList>();
    if (!_list) return;
    auto self = this->template weak<OsaAdapterCore>();
    _list->SetBinder([self](engine::GameObject* row, int index) {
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
  virtual void BindRow(engine::GameObject* row, int index) = 0;

  engine::VirtualList* _list = nullptr;
  std::vector<T> _data;
  Pressed _onElementPressed;
};

template <class T>
class BaseOsaListAdapter : public OsaAdapterCore<T, std::function<void(const T&)>> {
 protected:
  // The bases bind nothing; the simple adapters do.
  void BindRow(engine::GameObject*, int) override {}
};

template <class T, class E>
class OsaListWithEnumAdapter : public OsaAdapterCore<T, std::function<void(const T&, E)>> {
 protected:
  void BindRow(engine::GameObject*, int) override {}
};

template <class T>
class BaseOsaGridAdapter : public OsaAdapterCore<T, std::function<void(const T&)>> {
 public:
  // Replaces one item and has its cell bound again.
  void SetDataInWidget(int idx, const T& data) {
    if (idx < 0 || idx >= this->count()) return;
    this->_data[static_cast<size_t>(idx)] = data;
    if (this->Ready()) this->_list->RefreshItem(idx);
  }

 protected:
  void BindRow(engine::GameObject*, int) override {}
};

template <class T>
class SimpleBaseOsaListAdapter : public BaseOsaListAdapter<T> {
 public:
  bool isEmpty() const { return this->count() == 0; }
  void InsertItemsAtEnd(const std::vector<T>& items) { this->InsertAtEnd(items); }

 protected:
  void BindRow(engine::GameObject* row, int index) override {
    if (auto* item = FindOnRoot<IItemView<T>>(row)) item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
  }
};

// Rows that size themselves by their content: the list measures each row as it binds it.
template <class T>
class SimpleBaseOsaListAdapterWithFitter : public SimpleBaseOsaListAdapter<T> {};

template <class T, class E>
class SimpleBaseOsaWithActionAdapter : public OsaListWithEnumAdapter<T, E> {
 public:
  bool isEmpty() const { return this->count() == 0; }

 protected:
  void BindRow(engine::GameObject* row, int index) override {
    if (auto* item = FindOnRoot<IItemView<T, E>>(row)) item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
  }
};

template <class T, class E>
class ListAdapterWithFitterAndEnum : public SimpleBaseOsaWithActionAdapter<T, E> {};

template <class T>
class SimpleOsaGridAdapter : public BaseOsaGridAdapter<T> {
 protected:
  void BindRow(engine::GameObject* row, int index) override {
    if (auto* item = FindOnRoot<IItemView<T>>(row)) item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
  }
};

// A picker whose items repeat without end; the item of the row at the selection position of the
// rows in sight is the selected value.
template <class T>
class SimpleOsaLoopedAdapter : public BaseOsaListAdapter<T> {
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
    _lastSelectedRow = -1;
  }
  // The item a row of the list shows.
  const T* ItemAt(int row) const {
    if (this->_data.empty() || row < 0) return nullptr;
    return &this->_data[static_cast<size_t>(row % this->count())];
  }

 protected:
  int ListCount() const override { return this->_data.empty() ? 0 : this->count() * kLoopRepeats; }
  void BindRow(engine::GameObject* row, int index) override {
    if (auto* item = FindOnRoot<IItemViewWithGetter<T>>(row))
      if (const T* data = ItemAt(index)) item->Initialize(*data, this->_onElementPressed);
  }
  void Update() override {
    if (!this->Ready() || this->_data.empty()) return;
    const std::vector<int> visible = this->_list->VisibleIndices();
    const int at = selectedViewHolderIndex();
    if (at < 0 || at >= static_cast<int>(visible.size())) return;
    const int row = visible[static_cast<size_t>(at)];
    if (row == _lastSelectedRow) return;
    _lastSelectedRow = row;
    if (auto* item = FindOnRoot<IItemViewWithGetter<T>>(this->_list->ViewForIndex(row))) selectedValue.SetValue(item->GetData());
  }

 private:
  int _lastSelectedRow = -1;
};

// Panels that wrap a list adapter: an empty-list stub, a loading spinner and a search stub.
template <class TAdapter, class T>
class BaseOsaListAdapterPanel : public engine::Component {
 public:
  TAdapter* _osaList = nullptr;

  virtual void Initialization(std::function<void(const T&)> onElementPressed) {
    if (_osaList) _osaList->Initialization(std::move(onElementPressed));
  }
  virtual void InsertItemsAtEnd(const std::vector<T>& items) {
    if (_osaList) _osaList->InsertItemsAtEnd(items);
  }

 protected:
  void Awake() override {
    if (!_osaList) _osaList = gameObject()->template GetComponentInChildren<TAdapter>(true);
  }
};

template <class TAdapter, class T>
class OsaListWithEmptyPanel : public BaseOsaListAdapterPanel<TAdapter, T> {
 public:
  engine::GameObject* _emptyStubPanel = nullptr;
  Vorl::UI::LoadingSpinner* _loadingSpinner = nullptr;

  virtual void SetData(const std::vector<T>* data) {
    const bool empty = !data || data->empty();
    if (!empty && this->_osaList) this->_osaList->SetData(*data);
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
  engine::GameObject* _searchStubPanel = nullptr;
  void SetSearchStubActive(bool isActive) {
    if (_searchStubPanel) _searchStubPanel->SetActive(isActive);
  }
};

}  // namespace Vorl::Widgets
