/*
 * Passes calls to the ward list adapter found among the panel's children. The calls that fill or
 * set up the list repeat the search first; while no list is found, calls do nothing and the count
 * is 0.
 */
#include "progress/mentors/WardsStatScrollPanel.h"

#include "engine/ui/Prefab.h"

namespace Vorl {

void WardsStatScrollPanel::OnCreated() {
  // A list already set is kept and no search is made.
  if (!_osaList) _osaList = sceneObject()->FindComponentInChildren<Widgets::WardsOsaListAdapter>(true);
}

void WardsStatScrollPanel::Initialization(Widgets::WardsOsaListAdapter::Pressed onElementPressed,
                                          std::function<void()> onBottomReached,
                                          Widgets::WardsOsaListAdapter::Shown onNewWardShown) {
  // The list may be made after the panel woke.
  OnCreated();
  if (_osaList) _osaList->Initialization(std::move(onElementPressed), std::move(onBottomReached), std::move(onNewWardShown));
}

void WardsStatScrollPanel::InsertAtEnd(const std::vector<Widgets::WardItem>& items) {
  OnCreated();
  if (_osaList) _osaList->InsertAtEnd(items);
}

void WardsStatScrollPanel::ShowWards(const std::vector<Widgets::WardItem>& items, bool scroll) {
  OnCreated();
  if (!_osaList) return;
  if (items.empty()) {
    _osaList->ClearData();
    return;
  }
  // The index must be read before ClearData empties the list. If 20 rows are replaced by 40, the
  // scroll goes to index 19; an empty list gives 0.
  const int last = _osaList->count() > 0 ? _osaList->count() - 1 : 0;
  _osaList->ClearData();
  _osaList->InsertAtEnd(items);
  if (scroll) _osaList->ScrollTo(last);
}

int WardsStatScrollPanel::count() const { return _osaList ? _osaList->count() : 0; }

void WardsStatScrollPanel::ScrollTo(int index) {
  if (_osaList) _osaList->ScrollTo(index);
}

void WardsStatScrollPanel::OnHidden() {
  // Clear drops the tracked new wards but not the rows, which ClearData removes.
  if (_osaList) _osaList->Clear();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kWardsStatScrollPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WardsStatScrollPanel>("WardsStatScrollPanel");
  return true;
}();
}  // namespace
