#include "progress/events/EventContestTasksPanel.h"

#include <string>

#include "data/player/DailyTaskContext.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/PrizesPanel.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

engine::Markup EventContestTaskItemView::Description(const Config::IDailyTaskData& data) {
  const Config::IDailyTaskShortData* stages = ShortDataOf(&data);
  const int32_t done = stages ? stages->GetCompletedStages() : 0;
  const int32_t total = stages ? stages->GetTotalStages() : 0;
  return engine::Markup::Format("{description} <color=#8A5625>({done}/{total})</color>",
                                {{"{description}", data.GetDescription()}, {"{done}", std::to_string(done)}, {"{total}", std::to_string(total)}});
}

void EventContestTaskItemView::OnCreated() { Bind(); }

void EventContestTaskItemView::Bind() {
  if (!_description) Widgets::BindPart(_description, sceneObject(), "_description");
  if (!_reward)
    if (engine::SceneObject* reward = sceneObject()->FindChild("_reward")) _reward = reward->FindComponent<PrizesPanel>();
  if (_rewardButton) return;
  if (engine::SceneObject* button = sceneObject()->FindChild("_rewardButton")) _rewardButton = button->FindComponent<engine::Button>();
  if (!_rewardButton) return;
  auto self = weak<EventContestTaskItemView>();
  _rewardButton->onClick.AddListener([self] {
    if (auto* view = self.get(); view && view->_task && view->_onGetRewardPressed) view->_onGetRewardPressed(*view);
  });
}

uint32_t EventContestTaskItemView::taskId() const { return _task ? TaskIdOf(_task->taskData().get()) : 0; }

void EventContestTaskItemView::Initialize(std::shared_ptr<DailyTask> task, Pressed onGetRewardPressed) {
  Bind();
  _task = std::move(task);
  _onGetRewardPressed = std::move(onGetRewardPressed);
  UpdateData();
}

void EventContestTaskItemView::UpdateData() {
  Bind();
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  if (!data) return;
  if (_description) _description->SetMarkup(Description(*data));
  auto prize = data->GetPrize();
  const bool hasReward = prize && !prize->products.empty();
  if (_reward) {
    _reward->sceneObject()->SetActive(hasReward);
    // The row shows the task's first product.
    PrizesBasic first;
    if (hasReward) first.products.push_back(prize->products.front());
    _reward->Initialize(hasReward ? &first : nullptr);
  }
  if (_rewardButton) {
    _rewardButton->SetInteractable(true);
    _rewardButton->sceneObject()->SetActive(data->GetDailyTaskStatus() == Config::DailyTaskStatus::tasksCompleted);
  }
}

void EventContestTasksPanel::OnCreated() { Bind(); }

void EventContestTasksPanel::Bind() {
  if (!_content) Widgets::BindPart(_content, sceneObject(), "_content");
  if (!_prefab) _prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
  if (!_allCompleteText) _allCompleteText = sceneObject()->FindChild("_allCompleteText");
}

bool EventContestTasksPanel::allCompleteShown() const { return _allCompleteText && _allCompleteText->isActive(); }

void EventContestTasksPanel::Initialize(const DailyTaskContext* tasks, EventContestTaskItemView::Pressed onGetRewardPressed) {
  Bind();
  for (EventContestTaskItemView* view : _itemViews) engine::SceneObject::Destroy(view->sceneObject());
  _itemViews.clear();
  if (tasks && _prefab && _content)
    for (const std::shared_ptr<DailyTask>& task : tasks->dailyTasks()) {
      engine::SceneObject* made = engine::Instantiate(_prefab, _content);
      auto* view = made ? made->FindComponent<EventContestTaskItemView>() : nullptr;
      if (!view) break;
      made->SetActive(true);
      view->Initialize(task, onGetRewardPressed);
      _itemViews.push_back(view);
    }
  if (_allCompleteText) _allCompleteText->SetActive(_itemViews.empty());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestTasksRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestTaskItemView>("EventContestTaskItemView");
  engine::ComponentRegistry::Register<Vorl::EventContestTasksPanel>("EventContestTasksPanel");
  return true;
}();
}  // namespace
