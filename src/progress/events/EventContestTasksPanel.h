#pragma once
// The progress event's tasks: a row per task with its description and stage count, its reward, and
// a play button that leads to where the task is done or, once it is done, a button that takes the
// reward. A taken reward flies to the currency panel and its row slides out and back in with its
// new state; a task that leaves the list slides out. A list without tasks shows only its
// "all done" text.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class DailyTask;
class PrizesPanel;
class DailyTaskContext;
namespace Config {
class IDailyTaskData;
}

class EventContestTaskItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Pressed = std::function<void(EventContestTaskItemView&)>;
  using OpenTargetUi = std::function<void(const std::shared_ptr<DailyTask>&)>;
  static constexpr float Duration = 1.0f;
  // The task's description (the server's text, shown as typed) and its stages in our colour.
  static engine::Markup Description(const Config::IDailyTaskData& data);

  void Initialize(std::shared_ptr<DailyTask> task, Pressed onGetRewardPressed, OpenTargetUi openTargetUi = {});
  void UpdateData();
  void InitReward();
  void SetText();
  void SetButtonsState();
  void OnPlayPressed();
  // The reward flies to the currency panel, then the row slides out and back in with its state.
  void PlayRewardAnimation();
  // The row slides out, then hides.
  void PlayRemoveAnimation();
  void PlayMoveOutAnimation(std::function<void()> onCompleted);
  void PlayMoveInAnimation();
  uint32_t taskId() const;
  const std::shared_ptr<DailyTask>& task() const { return _task; }
  engine::Button* rewardButton() const { return _rewardButton; }
  engine::Button* playButton() const { return _playButton; }
  engine::Text* description() const { return _description; }
  PrizesPanel* reward() const { return _reward; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnGetRewardPressed();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(PrizesPanel, _reward);
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  VORL_OPTIONAL_BUTTON(_playButton, OnPlayPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _animatedContainer);
  std::shared_ptr<DailyTask> _task;
  Pressed _onGetRewardPressed;
  OpenTargetUi _openTargetUi;
};

class EventContestTasksPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A row per task of the list, in its order; a second fill replaces the first. `onHideDialog`
  // closes the owning dialog once a row's play button has opened the task's place.
  void Initialize(const DailyTaskContext* tasks, EventContestTaskItemView::Pressed onGetRewardPressed,
                  std::function<void()> onHideDialog = {});
  // The row of that task plays its reward animation, or slides out; no row, nothing.
  void UpdateTaskData(uint32_t taskId);
  void RemoveTask(uint32_t taskId);
  void OnTargetUiPressed(const std::shared_ptr<DailyTask>& task);
  const std::vector<EventContestTaskItemView*>& itemViews() const { return _itemViews; }
  bool allCompleteShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  EventContestTaskItemView* FindRow(uint32_t taskId) const;
  std::function<void()> _onHideDialog;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _prefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _allCompleteText);
  std::vector<EventContestTaskItemView*> _itemViews;
};

}  // namespace Vorl
