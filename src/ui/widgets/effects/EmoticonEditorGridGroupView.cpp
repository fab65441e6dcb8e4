/*
 * Fills one group of the grid with pooled cells and passes data and state changes on to them.
 * Initialize gives back the previous cells, then takes one for each emoticon and sets it up. New
 * cells are neutral, so the owner calls a SetCellsTo method afterwards to give them a look. The
 * other methods walk _cellInstances, which keeps the order of the emoticons.
 */
#include "ui/widgets/effects/EmoticonEditorGridGroupView.h"

#include "core/utils/ui/ObjectPool.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"

namespace Vorl::Widgets {

using Vorl::Utils::Pooling::ObjectPool;

void EmoticonEditorGridGroupView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  if (!_cellTemplate) _cellTemplate = engine::TemplateParts(root).GetTemplate("_cellTemplate");
  BindDeclaredParts(engine::TemplateParts(root));
}

void EmoticonEditorGridGroupView::ReturnCells() {
  for (EmoticonEditorCellView* cell : _cellInstances) {
    // A cell destroyed elsewhere is neither disposed nor pooled; its pointer is just dropped by
    // the clear below.
    if (!cell || cell->isDestroyed()) continue;
    // Dispose comes before the return, so the object enters the pool without its press callback,
    // picture or running preview.
    cell->Dispose();
    ObjectPool::ReturnOrDestroy(cell->sceneObject());
  }
  _cellInstances.clear();
}

void EmoticonEditorGridGroupView::Initialize(const EmoticonOsaGridData& data) {
  // A list row's inner parts may arrive after the row woke.
  if (!_cellTemplate || !_container) OnCreated();
  // Returning before taking lets the pool hand the same objects out again: going from 4 emoticons
  // to 3 can reuse three of the old cells.
  ReturnCells();
  if (!_cellTemplate) return;
  // Without a container part the cells become children of the group itself.
  engine::SceneObject* container = _container ? _container : sceneObject();
  for (const EmoticonModel& emoticon : data.emoticons) {
    engine::SceneObject* made = ObjectPool::Take(_cellTemplate, container);
    auto* cell = made ? made->FindComponent<EmoticonEditorCellView>() : nullptr;
    if (!cell) continue;
    made->SetActive(true);
    // Named by its emoticon, so a scripted tap finds it on whichever row it lands.
    made->SetName("emoticonCell" + std::to_string(emoticon.id));
    cell->Setup(emoticon, data.onCellPressed, data.emoticonAnimations);
    _cellInstances.push_back(cell);
  }
}

void EmoticonEditorGridGroupView::UpdateCellData(int id, const EmoticonModel& model) {
  for (EmoticonEditorCellView* cell : _cellInstances)
    if (cell && cell->id() == id) {
      // Changes the id, availability and picture only; the lock mark and opacity stay as they are
      // until the next SetCellsTo call.
      cell->UpdateData(model);
      return;
    }
}

void EmoticonEditorGridGroupView::SetCellsToPreviewState() {
  for (EmoticonEditorCellView* cell : _cellInstances)
    if (cell) cell->SetToPreviewState();
}

void EmoticonEditorGridGroupView::SetCellsToEditSelectionState() {
  for (EmoticonEditorCellView* cell : _cellInstances)
    if (cell) cell->SetToEditSelectionState();
}

// The cells are children of the group's container and go with it; only the list forgets them.
void EmoticonEditorGridGroupView::OnDestroying() { _cellInstances.clear(); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEmoticonEditorGridGroupViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonEditorGridGroupView>("EmoticonEditorGridGroupView");
  return true;
}();
}  // namespace
