#pragma once
// A panel that shows one item view per data record and keeps the views of earlier fillings for
// reuse, oldest returned first. Views are never destroyed by the panel.
#include <functional>
#include <memory>
#include <vector>

#include "core/utils/ui/PoolItemDataBase.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Widgets {

// The press a pooled item reports; features derive what they report from it.
struct DataActionBase {
  virtual ~DataActionBase() = default;
};

using PoolItemDataBase = Vorl::PoolItemDataBase;

using PoolPressed = std::function<void(const std::shared_ptr<DataActionBase>&)>;

template <class T>
class PoolItemBase : public engine::Component {
 public:
  virtual void Initialize(const std::shared_ptr<T>& data, PoolPressed onPressed) = 0;
  virtual void SetToDefaultState() { SetActive(true); }
  void SetActive(bool value) { sceneObject()->SetActive(value); }
};

template <class TItem, class TData>
class PoolPanelBase : public engine::Component {
 public:
  using DataList = std::vector<std::shared_ptr<TData>>;

  // Settings: the parent of new views and the view they copy.
  engine::SceneObject* _content = nullptr;
  TItem* _template = nullptr;

  virtual void Initialize(const DataList* dataList, PoolPressed onPressed) {
    MoveToPool();
    if (dataList && !dataList->empty()) CreateItems(*dataList, onPressed);
    SetActive(true);
    HideItems();
  }
  virtual TItem* InitializeItem(const std::shared_ptr<TData>& data, PoolPressed onPressed) {
    TItem* view = GetItem();
    if (view) view->Initialize(data, std::move(onPressed));
    return view;
  }
  void SetActive(bool value) { sceneObject()->SetActive(value); }

  const std::vector<engine::Weak<TItem>>& items() const { return _items; }
  const std::vector<engine::Weak<TItem>>& pool() const { return _pool; }

 protected:
  TItem* GetItem() {
    while (!_pool.empty()) {
      TItem* view = _pool.front().get();
      _pool.erase(_pool.begin());
      if (view) return view;  // a view destroyed from outside is skipped
    }
    if (!_template) return nullptr;
    engine::SceneObject* made = engine::Instantiate(_template->sceneObject(), _content ? _content : sceneObject());
    return made ? made->FindComponent<TItem>() : nullptr;
  }
  void MoveToPool() {
    for (auto& weakView : _items)
      if (TItem* view = weakView.get()) {
        view->SetActive(false);
        _pool.push_back(weakView);
      }
    _items.clear();
  }
  void CreateItems(const DataList& dataList, const PoolPressed& onPressed) {
    for (const auto& data : dataList)
      if (TItem* view = InitializeItem(data, onPressed)) {
        view->SetToDefaultState();
        _items.push_back(view->template weak<TItem>());
      }
  }
  void HideItems() {
    for (auto& weakView : _pool)
      if (TItem* view = weakView.get()) view->SetActive(false);
  }

  std::vector<engine::Weak<TItem>> _pool;
  std::vector<engine::Weak<TItem>> _items;
};

}  // namespace Vorl::Widgets
