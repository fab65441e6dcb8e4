#pragma once
// The player's own task list next to the task button that opened it: one card a task, the take
// button of a finished task and the skip of a cancellable one. A taken or skipped task's card
// slides out and the cards below move up; the server's new tasks slide in at the bottom. A
// refused take or skip puts the task back (it slides in again) and says why.

#include <any>
#include <string>
#include <vector>

#include "dialogs/progress/TaskListCards.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class ScrollPane;
class SceneObject;
}
namespace Vorl {
class PlayerStats;
class UserTaskWidget;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class TasksListDialogView;

class TasksListDialog : public UI::ADialogWith<engine::SceneObject*, TasksListDialogView> {
 public:
  VORL_UI_MODEL(TasksListDialog)
  std::string fromTasksPlace = "fromTasks";
  // Shown with the opener's button object, the list hangs next to it; without, in the middle.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, engine::SceneObject* const* given) override;

  PlayerStats* player() const;
  // Finishes the task on the server; the task leaves the list at once and a refusal brings it
  // back and is told.
  void TakeReward(uint32_t taskId);
  void SkipTask(uint32_t taskId);
  void OpenLeagueRulesScreen();
  void OpenMyLeagueScreen();
  void OpenHelpDialog(const Subtask& subtask);
};

class TasksListDialogView : public UI::AnimatedAppearDialogView<TasksListDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;

  void Setup();
  void SubscribeToTasksUpdates();
  void UnsubscribeFromTasksUpdates();
  void OnTasksUpdated();
  void OnSkipTask(const TaskReadOnly& task);
  void OnTakeReward(const TaskReadOnly& task);
  void OnLeagueRulesPressed();
  void OnMyLeaguePressed();
  void OnHelpForSubtask(const Subtask& subtask);
  // The opener's button: the list's back panel is placed beside it, the button stays above the
  // dialog's shade and a press of it closes the list.
  void SetReferenceCanvas(engine::SceneObject* canvas);
  // The reference of the next showing (none: the view itself).
  void SetReference(engine::SceneObject* canvas) { _pendingReference = canvas; }
  void SetReferenceSelf();
  // Places the back panel: centred on the reference's middle, at most `_maxScrollHeight` tall (the
  // list scrolls beyond it), and never closer than `_dialogBackTopOffset` to the view's top.
  void UpdateContentRect();
  void OnTaskButtonClicked();

  const TaskListCards& cards() const { return _cards; }
  bool scrolling() const;
  float _dialogBackTopOffset = 120;
  float _maxScrollHeight = 640;
  // Gaps above the first card, between cards and below the last; the slides' and the vertical
  // moves' times, in seconds.
  float _topOffset = 10;
  float _tasksOffset = 10;
  float _bottomOffset = 10;
  float _animationHorTime = 0.4f;
  float _animationVertTime = 0.4f;
  // The card object showing the task, or null.
  UserTaskWidget* GetTaskWidget(uint32_t taskId) const;

 protected:
  void OnDestroying() override;

 private:
  std::vector<TaskListCards::Entry> Entries() const;
  UserTaskWidget* MakeCard();
  // Puts every card object where the cards' data says; a card made for a task reads it.
  void Mirror();
  void Rebind();
  const Task* FindTask(uint32_t taskId) const;

  VORL_OPTIONAL_PART(engine::SceneObject, _tasksTransform);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogBackTransform);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);
  engine::OpacityGroup* _placeholderGroup = nullptr;
  engine::SceneObject* _cardTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _scrollbar);
  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _scrollRect);
  engine::SceneObject* _referenceCanvas = nullptr;
  engine::Button* _referenceButton = nullptr;
  int _referenceClick = 0;
  float _relativeRectMidY = 0;
  engine::SceneObject* _pendingReference = nullptr;
  float _placingFor = 0;
  static constexpr float kPopInTime = 0.5f;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());

  TaskListCards _cards;
  // Card objects by the task they show (the sliding-out one included), and spare ones.
  std::vector<std::pair<uint32_t, UserTaskWidget*>> _tasksWidgets;
  std::vector<UserTaskWidget*> _tasksWidgetsPool;
  uint64_t _tasksUpdatedRegistration = 0;
  bool _subscribed = false;
  bool _updatePending = false;
  // Some shown task has no card object yet (they are made a few a frame: four fill the panel).
  bool _cardsMissing = false;
  static constexpr int kCardsMadePerFrame = 4;
};

}  // namespace Vorl::FeatureDialogs
