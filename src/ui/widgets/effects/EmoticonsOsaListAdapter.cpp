/*
 * Binds rows of emoticons to grid group views and keeps their cells in step with the dialog's
 * state and with changed emoticons. BindRow fills a row from _data and applies _currentState;
 * ActualizeViewState changes the rows in sight at once and stores the state for rows bound later.
 * UpdateCellData changes the stored model before the views, so a later bind shows the new one too.
 */
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "ui/widgets/effects/EmoticonEditorGridGroupView.h"

namespace Vorl::Widgets {

namespace {
void Follow(EmoticonEditorGridGroupView* group, EmoticonDialogViewState state) {
  // Playable matches neither branch, so the cells keep the look they have; right after Initialize
  // that is the neutral one.
  if (state == EmoticonDialogViewState::EditSelection) group->SetCellsToEditSelectionState();
  else if (state == EmoticonDialogViewState::Editor) group->SetCellsToPreviewState();
}
}  // namespace

std::vector<EmoticonEditorGridGroupView*> EmoticonsOsaListAdapter::VisibleGroups() const {
  std::vector<EmoticonEditorGridGroupView*> groups;
  if (!Ready()) return groups;
  for (int index : _list->VisibleIndices())
    if (auto* group = FindOnRoot<EmoticonEditorGridGroupView>(_list->ViewForIndex(index))) groups.push_back(group);
  return groups;
}

void EmoticonsOsaListAdapter::BindRow(engine::SceneObject* row, int index) {
  SimpleBaseOsaListAdapter::BindRow(row, index);
  auto* group = FindOnRoot<EmoticonEditorGridGroupView>(row);
  if (!group) return;
  group->Initialize(_data[static_cast<size_t>(index)]);
  // Initialize leaves the cells neutral with previews off, so the state has to be applied after it
  // on each bind.
  Follow(group, _currentState);
}

void EmoticonsOsaListAdapter::ActualizeViewState(EmoticonDialogViewState viewState) {
  if (_data.empty()) return;
  for (EmoticonEditorGridGroupView* group : VisibleGroups()) Follow(group, viewState);
  _currentState = viewState;
}

void EmoticonsOsaListAdapter::UpdateCellData(int id, const EmoticonModel& data) {
  for (size_t r = 0; r < _data.size(); ++r)
    for (EmoticonModel& emoticon : _data[r].emoticons)
      if (emoticon.id == id) {
        // The new model may carry another id. With id 7 and data.id 12, the cell in sight is still
        // looked up as 7 and then becomes 12.
        emoticon = data;
        UpdateVisibleCellData(id, data);
        // A row the list keeps made while out of sight is not bound again when it comes back:
        // it is bound now, so it never shows the emoticon that left.
        const int index = static_cast<int>(r);
        if (Ready() && _list->ViewForIndex(index)) {
          const std::vector<int> visible = _list->VisibleIndices();
          // Rows in sight are left out because UpdateVisibleCellData has already changed their
          // cell in place.
          if (std::find(visible.begin(), visible.end(), index) == visible.end()) _list->RefreshItem(index);
        }
        return;
      }
}

// Touches only the cells and not _data, so on its own the change lasts until the row is bound
// again.
void EmoticonsOsaListAdapter::UpdateVisibleCellData(int id, const EmoticonModel& data) {
  for (EmoticonEditorGridGroupView* group : VisibleGroups()) group->UpdateCellData(id, data);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEmoticonsOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonsOsaListAdapter>("EmoticonsOsaListAdapter");
  return true;
}();
}  // namespace
