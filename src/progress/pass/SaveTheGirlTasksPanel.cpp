/*
 * Fills a daily task panel or swaps it for its placeholder; both ShowTasks variants go through
 * Initialize and differ only in what happens when a task's target is requested.
 */
#include "progress/pass/SaveTheGirlTasksPanel.h"

#include "progress/pass/DailyTaskTargetsUi.h"

#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

void SaveTheGirlTasksPanel::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) {
  // The placeholder stands beside the panel, which hides when there is nothing to list.
  if (engine::SceneObject* parent = sceneObject()->parent()) _beside.BindDeclaredParts(engine::TemplateParts(parent));
  // Hidden first because an earlier call may have left it shown, and the early return below does
  // not touch it.
  UI::Dialogs::SetShown(_beside._placeHolder.get(), false);
  DailyTasksPanel<DailyTaskItem>::Initialize(context, std::move(openTargetUi));
  // Checked after the base call, which gets the new context; a null context, a collected reward or
  // an empty list each leads to the placeholder.
  if (context && status() != DailyTaskStatus::rewardCollected && !items().empty()) return;
  SetActive(false);
  UI::Dialogs::SetShown(_beside._placeHolder.get(), true);
}

void SaveTheGirlTasksPanel::ShowTasks(DailyTaskContext* context, std::function<void(const std::shared_ptr<DailyTask>&)> onGo) {
  Initialize(context, [onGo = std::move(onGo)](const std::shared_ptr<DailyTask>& task) {
    if (!task) return;
    if (onGo) onGo(task);
    // Runs after onGo, so the caller's work comes before the target opens.
    DailyTaskTargetsUi::OpenTargetUi(*task, nullptr);
  });
}

void SaveTheGirlTasksPanel::ShowTasksLeavingTargets(DailyTaskContext* context,
                                                    std::function<void(const std::shared_ptr<DailyTask>&)> onGo) {
  // Opens nothing itself: without onGo the request has no effect.
  Initialize(context, [onGo = std::move(onGo)](const std::shared_ptr<DailyTask>& task) {
    if (task && onGo) onGo(task);
  });
}

bool SaveTheGirlTasksPanel::placeHolderShown() const { return PassViews::IsShown(_beside._placeHolder.get()); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgTasksPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DailyTaskSaveTheGirlItem>("DailyTaskSaveTheGirlItem");
  engine::ComponentRegistry::Register<Vorl::SaveTheGirlTasksPanel>("SaveTheGirlTasksPanel");
  return true;
}();
}  // namespace
