#pragma once
// The truth-or-dare task list: a row per task with its progress and its go-to or collect button,
// or the placeholder once nothing is left to do. Showing it marks the new tasks as seen; starting
// on a task makes it the one the room shows and goes where the task is done.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}

namespace Vorl {
class DailyTask;
class DailyTasksPanelDefault;
class IToDTaskList;
}  // namespace Vorl

namespace Vorl::UI::Dialogs {

struct ToDTasksDialogParameters {
  std::string fromPlc;
  // The game's list; none shows the placeholder.
  IToDTaskList* tasks = nullptr;
};

class ToDTasksDialogView;
class ToDTasksDialog : public ADialogWith<ToDTasksDialogParameters, ToDTasksDialogView> {
 public:
  VORL_UI_MODEL(ToDTasksDialog)
  using ShowParameters = ToDTasksDialogParameters;

 protected:
  void OnParameter(const ToDTasksDialogParameters& parameters) override;
  void OnFilled(ToDTasksDialogParameters& kept) override;
};

class ToDTasksDialogView : public AnimatedAppearDialogView<ToDTasksDialog> {
 public:
  ~ToDTasksDialogView() override;
  void Fill(const ToDTasksDialogParameters& parameters);
  bool isPlaceholderShown() const;
  DailyTasksPanelDefault* tasksPanel() const { return _tasksPanel; }

 protected:
  void OnHide() override;

 private:
  void StateUpdate();
  void ShowPlaceholder();
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  void Unsubscribe();
  VORL_DECLARED_PART(DailyTasksPanelDefault, _tasksPanel);
  VORL_PART(engine::SceneObject, _scrollRect);
  VORL_PART(engine::SceneObject, _placeholder);
  // The list shown; null once it is gone.
  IToDTaskList* tasks() const { return _tasksAlive.expired() ? nullptr : _tasks; }
  IToDTaskList* _tasks = nullptr;
  std::weak_ptr<const bool> _tasksAlive;
  uint64_t _statusRegistration = 0;
};

}  // namespace Vorl::UI::Dialogs
