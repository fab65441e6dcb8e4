#pragma once
// One row group of the emoticon editor's grid: cells taken from a pool for the group's emoticons.
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Widgets {

struct EmoticonOsaGridData;
class EmoticonEditorCellView;
}  // namespace Vorl::Widgets

namespace Vorl {
struct EmoticonModel;
}

namespace Vorl::Widgets {

class EmoticonEditorGridGroupView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::SceneObject* _cellTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _container);

  // Returns the cells shown so far to the pool and shows the group's emoticons in order.
  virtual void Initialize(const EmoticonOsaGridData& data);
  void UpdateCellData(int id, const EmoticonModel& model);
  void SetCellsToPreviewState();
  void SetCellsToEditSelectionState();
  const std::vector<EmoticonEditorCellView*>& cells() const { return _cellInstances; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void ReturnCells();
  std::vector<EmoticonEditorCellView*> _cellInstances;
};

}  // namespace Vorl::Widgets
