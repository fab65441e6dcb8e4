#pragma once
// The relationship screens' grids and lists of one cell kind over the engine's virtualising
// list. A row can be bound before its cell's component exists (a prefab makes a delegate's
// components after the delegate itself): such a row is bound again at the frame's end.

#include <cstddef>
#include <vector>

#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl {

template <class T, class TBase>
class RelationsPooledCells : public TBase {
 protected:
  void BindRow(engine::SceneObject* row, int index) override {
    auto* holder = this->HolderFor(row, index);
    if (!holder->item) {
      _pending.push_back(index);
      return;
    }
    holder->item->Initialize(this->_data[static_cast<size_t>(index)], this->_onElementPressed);
  }
  void LateStep() override {
    TBase::LateStep();
    if (_pending.empty() || !this->Ready()) return;
    std::vector<int> pending;
    pending.swap(_pending);
    for (int index : pending)
      if (index < this->count()) this->_list->RefreshItem(index);
  }

 private:
  std::vector<int> _pending;
};

template <class T>
using RelationsPooledGrid = RelationsPooledCells<T, Widgets::SimpleOsaGridAdapter<T>>;
template <class T>
using RelationsPooledList = RelationsPooledCells<T, Widgets::SimpleBaseOsaListAdapter<T>>;

}  // namespace Vorl
