#pragma once
// The emoticon editor's grid: one row per group of emoticons, each row a grid group view whose
// cells follow the dialog's state.
#include <functional>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

enum class EmoticonDialogViewState { Playable = 0, Editor = 1, EditSelection = 2 };

// One row of the editor's grid.
struct EmoticonOsaGridData {
  std::vector<EmoticonModel> emoticons;
  // Cell id, whether it is available, the cell's rectangle on screen.
  std::function<void(int, bool, engine::Rect)> onCellPressed;
  EmoticonAnimations emoticonAnimations;
};

class EmoticonEditorGridGroupView;

class EmoticonsOsaListAdapter : public SimpleBaseOsaListAdapter<EmoticonOsaGridData> {
 public:
  // Puts the cells in sight into the state's look; rows bound later follow it. An empty list
  // keeps its state.
  void ActualizeViewState(EmoticonDialogViewState viewState);
  // Replaces the emoticon of that id in the first row holding it and updates its cell in sight.
  void UpdateCellData(int id, const EmoticonModel& data);
  void UpdateVisibleCellData(int id, const EmoticonModel& data);
  EmoticonDialogViewState currentState() const { return _currentState; }

 protected:
  void BindRow(engine::SceneObject* row, int index) override;

 private:
  std::vector<EmoticonEditorGridGroupView*> VisibleGroups() const;
  EmoticonDialogViewState _currentState = EmoticonDialogViewState::Playable;
};

}  // namespace Vorl::Widgets
