#pragma once
// The item-view interfaces of the lists and the holders that tie one row of a virtualising list
// to its item view. A holder is made once per row object (its views collected then) and bound
// again each time the row shows another item.
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "ui/widgets/paging/ScrollUtilities.h"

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
I* FindOnRoot(engine::SceneObject* root) {
  if (!root) return nullptr;
  for (engine::Component* c : root->components())
    if (auto* i = dynamic_cast<I*>(c)) return i;
  return nullptr;
}

// One row of a list: its root object and the index of the item it shows (-1 before binding).
class BaseItemViewsHolder {
 public:
  virtual ~BaseItemViewsHolder() = default;
  engine::SceneObject* root = nullptr;
  int itemIndex = -1;

  void Init(engine::SceneObject* rowRoot, int index) {
    root = rowRoot;
    itemIndex = index;
    CollectViews();
  }
  // When the row's root is there; again while the views it looks for are missing (a row's inner
  // components may arrive after its first binding).
  virtual void CollectViews() {}
  virtual bool HasViews() const { return true; }
  // Around the pass that measures the row by its content.
  virtual void MarkForRebuild() {}
  virtual void UnmarkForRebuild() {}
  // Sizes the row to its content (rows that size themselves).
  virtual void Measure() {}
  // Before the row goes away.
  virtual void OnBeforeDestroy() {}
};

// Holders of rows that size themselves: the fitter runs only while the list measures the row.
class FitterViewsHolderBase : public BaseItemViewsHolder {
 public:
  engine::ContentSizeFitter* _contentSizeFitter = nullptr;
  void CollectViews() override {
    _contentSizeFitter = root ? root->FindComponent<engine::ContentSizeFitter>() : nullptr;
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
  }
  void MarkForRebuild() override {
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(true);
  }
  void UnmarkForRebuild() override {
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
  }
  void Measure() override {
    if (!_contentSizeFitter) return;
    _contentSizeFitter->SetLayoutHorizontal();
    _contentSizeFitter->SetLayoutVertical();
  }
};

template <class T>
class SimpleBaseViewsHolder : public BaseItemViewsHolder {
 public:
  IItemView<T>* item = nullptr;
  void CollectViews() override { item = FindOnRoot<IItemView<T>>(root); }
  bool HasViews() const override { return item != nullptr; }
};

template <class T>
class SimpleBaseViewsHolderWithFitter : public FitterViewsHolderBase {
 public:
  IItemView<T>* item = nullptr;
  void CollectViews() override {
    item = FindOnRoot<IItemView<T>>(root);
    FitterViewsHolderBase::CollectViews();
  }
  bool HasViews() const override { return item != nullptr; }
};

template <class T, class E>
class SimpleBaseViewsHolderWithEnum : public BaseItemViewsHolder {
 public:
  IItemView<T, E>* item = nullptr;
  void CollectViews() override { item = FindOnRoot<IItemView<T, E>>(root); }
  bool HasViews() const override { return item != nullptr; }
};

template <class T, class E>
class ViewHolderWithFitterAndEnum : public FitterViewsHolderBase {
 public:
  IItemView<T, E>* item = nullptr;
  void CollectViews() override {
    item = FindOnRoot<IItemView<T, E>>(root);
    FitterViewsHolderBase::CollectViews();
  }
  bool HasViews() const override { return item != nullptr; }
};

// A cell of a grid row: a record's view, as in a list.
template <class T>
using SimpleGridViewsHolder = SimpleBaseViewsHolder<T>;

// A row of the vertical scroller: the element widget of the row's template and a forwarder of
// its clicks.
class VerticalScrollerViewsHolder : public BaseItemViewsHolder {
 public:
  // The adapter's click forwarder on onClicked (one per bound holder).
  uint64_t adapterForwarder = 0;
  using Data = std::shared_ptr<AScrollElementData>;
  AScrollElementWidget* widget = nullptr;
  Vorl::Utils::Event<Data> onClicked;
  engine::ContentSizeFitter* contentSizeFitter = nullptr;

  void CollectViews() override;
  bool HasViews() const override { return widget != nullptr; }
  void MarkForRebuild() override {
    if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
  }
  void UnmarkForRebuild() override {
    if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
  }
  void Measure() override {
    if (contentSizeFitter) contentSizeFitter->SetLayoutVertical();
  }
  void OnBeforeDestroy() override;

 private:
  engine::Weak<AScrollElementWidget> _wired;
};

// The vertical scroller's settings beyond the list's own: its row templates, named by the kind of
// element data each shows (a template's `type`). Empty: every kind the prefab's rows offer.
struct VerticalScrollerParams {
  std::vector<std::string> elementTemplates;
  bool HasTemplateFor(const std::string& type) const {
    if (elementTemplates.empty()) return true;
    for (const std::string& t : elementTemplates)
      if (t == type) return true;
    return false;
  }
};

// The holders of a list's rows, made once per row object and dropped with it.
template <class THolder>
class ViewsHolders {
 public:
  // The holder of `row`, made (and its views collected) the first time the row is seen.
  THolder* For(engine::SceneObject* row, int index) {
    for (Entry& e : _entries)
      if (e.row.get() == row) {
        e.holder->itemIndex = index;
        if (!e.holder->HasViews()) e.holder->CollectViews();
        return e.holder.get();
      }
    Prune();
    Entry e{row->weak(), std::make_unique<THolder>(), false};
    e.holder->Init(row, index);
    _entries.push_back(std::move(e));
    return _entries.back().holder.get();
  }
  // Rows bound since the last pass are measured by their content in the next one.
  void ScheduleTwinPass(THolder* holder) {
    for (Entry& e : _entries)
      if (e.holder.get() == holder) e.measure = true;
  }
  void RunTwinPass() {
    for (Entry& e : _entries) {
      if (!e.measure || !e.row) continue;
      e.measure = false;
      e.holder->MarkForRebuild();
      e.holder->Measure();
      e.holder->UnmarkForRebuild();
    }
  }
  void Clear() {
    for (Entry& e : _entries)
      if (e.row) e.holder->OnBeforeDestroy();
    _entries.clear();
  }
  ~ViewsHolders() { Clear(); }

 private:
  struct Entry {
    engine::Weak<engine::SceneObject> row;
    std::unique_ptr<THolder> holder;
    bool measure = false;
  };
  // Rows the list destroyed take their holders with them.
  void Prune() {
    std::erase_if(_entries, [](Entry& e) {
      if (e.row) return false;
      e.holder->OnBeforeDestroy();
      return true;
    });
  }
  std::vector<Entry> _entries;
};

}  // namespace Vorl::Widgets
