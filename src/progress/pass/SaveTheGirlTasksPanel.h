#pragma once
// The story's task list as the player sees it in energy mode: a row per task (its energy reward,
// progress, and the go or collect button), the tasks waiting for collection on top, and a
// placeholder when there is nothing to do.
#include <cstdint>

#include "progress/pass/DailyTaskPanels.h"
#include "ui/widgets/TaskListPanelView.h"

namespace Vorl {

// A story task's row: the task list's row, on the story's own template.
class DailyTaskSaveTheGirlItem : public DailyTaskItem {};

class SaveTheGirlTasksPanel : public DailyTasksPanel<DailyTaskItem>, public TaskListPanelView {
 public:
  void ShowTasks(DailyTaskContext* context, std::function<void(const std::shared_ptr<DailyTask>&)> onGo) override;
  void ShowTasksLeavingTargets(DailyTaskContext* context, std::function<void(const std::shared_ptr<DailyTask>&)> onGo) override;
  size_t shownTasks() const override { return items().size(); }
  void ClearTasks() override { Clear(); }
  SaveTheGirlTasksPanel() { _itemTemplate = "Widgets/hdpi/Story/DailyTaskSaveTheGirlItem"; }
  void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) override;
  bool placeHolderShown() const override;

 private:
  // Beside the panel, under its parent.
  BesidePlaceHolderParts _beside;
};

}  // namespace Vorl
