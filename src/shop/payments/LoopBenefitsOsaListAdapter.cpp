/*
 * Makes a short list look endless by showing its items many times over. ItemAt maps each row back
 * to an item by remainder. LoopStart only stores a velocity; Update does the moving, frame by
 * frame, and jumps back to the middle when either end comes near.
 */
#include "shop/payments/LoopBenefitsOsaListAdapter.h"

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

void LoopBenefitsOsaListAdapter::LoopStart(float speed, bool direction) {
  const float v = direction ? speed : -speed;
  _velocity = {v, v};
}

void LoopBenefitsOsaListAdapter::LoopStop() { _velocity = {}; }

bool LoopBenefitsOsaListAdapter::InsertItem(int, const LoopBenefitData&) {
  Vorl::Logg::LogError("[LoopBenefitsOsaListAdapter] Inserting at an index is not supported");
  return false;
}

const LoopBenefitData* LoopBenefitsOsaListAdapter::ItemAt(int row) const {
  // The empty test comes first, as the remainder below would divide by zero; with 5 items row 12
  // shows item 2.
  if (_data.empty() || row < 0) return nullptr;
  return &_data[static_cast<size_t>(row % count())];
}

void LoopBenefitsOsaListAdapter::BindRow(engine::SceneObject* row, int index) {
  if (auto* item = FindOnRoot<IItemView<LoopBenefitData>>(row))
    if (const LoopBenefitData* data = ItemAt(index)) item->Initialize(*data, _onElementPressed);
}

void LoopBenefitsOsaListAdapter::Update() {
  if (!Ready() || _data.empty()) return;
  // Fresh items start in the middle of the repeats, so the list runs either way.
  if (_shownCount != count()) {
    _shownCount = count();
    _list->RefreshItems();
    _list->ScrollToIndex((kLoopRepeats / 2) * count(), 0, 0);
  }
  const float v = _velocity.x;
  if (v == 0) return;
  _list->ScrollBy(v * engine::Time::deltaTime());
  // Within one round of either end the list jumps back to the same picture in the middle.
  const std::vector<int> visible = _list->VisibleIndices();
  if (visible.empty()) return;
  const int first = visible.front();
  // With 6 items there are 6000 rows: once row 5994 is visible and row 5990 is first, the list
  // jumps to 3000 + 2, and row 3002 shows the same item as row 5990.
  if (first < count() || visible.back() >= ListCount() - count())
    _list->ScrollToIndex((kLoopRepeats / 2) * count() + first % count(), 0, 0);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kLoopBenefitsOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::LoopBenefitsOsaListAdapter>("LoopBenefitsOsaListAdapter");
  return true;
}();
}  // namespace
