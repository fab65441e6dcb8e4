#pragma once
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class GameConfig;
class Tasks;

// The tasks button: what the player's task list and the daily tasks module say.
class TasksButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  TasksButtonElementData(const Tasks* tasks, const GameConfig* config) : _tasks(tasks), _config(config) {}
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::tasks; }
  bool isUserTasksNull() const;
  bool isDailyTasksEnabled() const;
  bool isUserTasksEmpty() const;
  int taskCount() const;

 private:
  const Tasks* _tasks;
  const GameConfig* _config;
};

class TasksButtonElementView : public Widgets::AButtonElementView, public virtual UI::DeclaredParts {
 public:
  // The button's own badge, or the generic badge of a side button.
  VORL_OPTIONAL_PART(engine::SceneObject, _tasksCounter);
  VORL_OPTIONAL_PART(engine::SceneObject, _counter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counterText);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::tasks; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override {
    BindParts();
    if (std::dynamic_pointer_cast<TasksButtonElementData>(data)) _baseData = std::move(data);
  }
  void UpdateButton() override;

 protected:
  void BindParts() override;
};

}  // namespace Vorl
