/*
 * The panel clones its template for each task and gives every row the task and two callbacks: the
 * owner's, for taking the reward, and one that leads back to OnTargetUiPressed. UpdateTaskData
 * sends a row through the fly, the slide out, the refresh and the slide in; RemoveTask slides a
 * row out and hides it. Delayed callbacks hold weak handles, because a row or the panel may be
 * destroyed before they run. Parts of the layout are optional, so the steps test for them and go
 * on without them.
 */
#include "progress/events/EventContestTasksPanel.h"

#include <string>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/player/DailyTaskContext.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/PrizesPanel.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::PrizesPanel);

namespace Vorl {

engine::Markup EventContestTaskItemView::Description(const Config::IDailyTaskData& data) {
  // Data without stages shows as (0/0); with two of five stages done the line ends in (2/5).
  const Config::IDailyTaskShortData* stages = ShortDataOf(&data);
  const int32_t done = stages ? stages->GetCompletedStages() : 0;
  const int32_t total = stages ? stages->GetTotalStages() : 0;
  return engine::Markup::Format("{description} <color=#8A5625>({done}/{total})</color>",
                                {{"{description}", data.GetDescription()}, {"{done}", std::to_string(done)}, {"{total}", std::to_string(total)}});
}

void EventContestTaskItemView::OnCreated() { Bind(); }

// Called from OnCreated and again from Initialize and UpdateData, so the parts are looked up
// whichever of them runs first.
void EventContestTaskItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventContestTaskItemView::OnGetRewardPressed() {
  if (!_task || !_onGetRewardPressed) return;
  // The owner takes the reward through the request helper, which switches the button off at the
  // press until the row is refreshed.
  Statistic::Send("tasks_popup_click", "reward_button", std::to_string(taskId()));
  _onGetRewardPressed(*this);
}

void EventContestTaskItemView::OnPlayPressed() {
  if (_task && _openTargetUi) _openTargetUi(_task);
}

// 0 stands for a row without a task.
uint32_t EventContestTaskItemView::taskId() const { return _task ? TaskIdOf(_task->taskData().get()) : 0; }

void EventContestTaskItemView::Initialize(std::shared_ptr<DailyTask> task, Pressed onGetRewardPressed, OpenTargetUi openTargetUi) {
  Bind();
  _task = std::move(task);
  _onGetRewardPressed = std::move(onGetRewardPressed);
  _openTargetUi = std::move(openTargetUi);
  UpdateData();
}

// A row without task data keeps what it showed before.
void EventContestTaskItemView::UpdateData() {
  Bind();
  if (!_task || !_task->taskData()) return;
  InitReward();
  SetText();
  SetButtonsState();
}

void EventContestTaskItemView::InitReward() {
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  auto prize = data ? data->GetPrize() : nullptr;
  // A prize that holds no products hides the reward part just as a missing prize does.
  const bool hasReward = prize && !prize->products.empty();
  if (!_reward) return;
  _reward->sceneObject()->SetActive(hasReward);
  // The row shows the task's first product.
  PrizesBasic first;
  if (hasReward) first.products.push_back(prize->products.front());
  // The prize passed here is a local, so the pointer is good only for the length of this call.
  _reward->Initialize(hasReward ? &first : nullptr);
}

void EventContestTaskItemView::SetText() {
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  if (_description && data) _description->SetMarkup(Description(*data));
}

void EventContestTaskItemView::SetButtonsState() {
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  // Missing data counts as a collected reward, which hides both buttons. Otherwise tasksCompleted
  // shows the reward button, inProgress the play button, and no status shows both.
  const Config::DailyTaskStatus status = data ? data->GetDailyTaskStatus() : Config::DailyTaskStatus::rewardCollected;
  if (_rewardButton) {
    // Undoes the switch-off made at the press, so a refreshed row can be pressed again.
    _rewardButton->SetInteractable(true);
    _rewardButton->sceneObject()->SetActive(status == Config::DailyTaskStatus::tasksCompleted);
  }
  if (_playButton) _playButton->sceneObject()->SetActive(status == Config::DailyTaskStatus::inProgress);
}

void EventContestTaskItemView::PlayRewardAnimation() {
  const Config::IDailyTaskData* data = _task ? _task->taskData().get() : nullptr;
  auto prize = data ? data->GetPrize() : nullptr;
  // Without a product there is nothing to fly, and the row does not slide or refresh here either.
  if (!prize || prize->products.empty()) return;
  using Widgets::FlyingPrizesAnimator;
  FlyingPrizesAnimator* prizes = FlyingPrizesAnimator::hasInstance() ? FlyingPrizesAnimator::instance()
                                                                     : engine::Scene::FindFirstOfType<FlyingPrizesAnimator>();
  // The row may be gone by the time the prizes land or the slide ends, so each step asks the weak
  // handle again.
  auto self = weak<EventContestTaskItemView>();
  auto slide = [self] {
    if (auto* view = self.get())
      view->PlayMoveOutAnimation([self] {
        if (auto* shown = self.get()) shown->PlayMoveInAnimation();
      });
  };
  // With no animator in the scene the row still slides, because the refresh of its state hangs on
  // that slide.
  if (!prizes) {
    slide();
    return;
  }
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const std::string url =
      config ? config->GetProductImageUrl(static_cast<int>(ProductType::EventCurrency), ProductSize::small) : std::string();
  // The flight starts at the icon of the first product view if there is one, else at the reward
  // part; with neither, from is null.
  engine::RectTransform* from = _reward ? engine::RectTransform::Of(_reward->sceneObject()) : nullptr;
  if (_reward && !_reward->productViews().empty())
    if (auto* view = _reward->productViews().front()->FindComponent<UI::ProductView>())
      if (engine::RectTransform* icon = view->iconRectTransform()) from = icon;
  prizes->Animate(url, "eventCurrency", from, static_cast<int64_t>(prize->products.front().count), nullptr);
  // The slide is handed over as a callback, so the row moves when the animator calls it and not at
  // once.
  prizes->Flush(nullptr, slide);
}

// The row is only hidden, not destroyed: _itemViews keeps pointing at it until the next
// Initialize.
void EventContestTaskItemView::PlayRemoveAnimation() {
  auto self = weak<EventContestTaskItemView>();
  PlayMoveOutAnimation([self] {
    if (auto* view = self.get()) view->sceneObject()->SetActive(false);
  });
}

void EventContestTaskItemView::PlayMoveOutAnimation(std::function<void()> onCompleted) {
  engine::RectTransform* rect = _animatedContainer ? engine::RectTransform::Of(_animatedContainer) : nullptr;
  if (!rect) {
    // Without a container to move, the callback runs at once, so the refresh or the hiding that
    // waits for it still happens.
    if (onCompleted) onCompleted();
    return;
  }
  // The target is one full width to the left: a container 600 wide ends at x = -600, and
  // PlayMoveInAnimation brings it back to 0.
  engine::Tweens::MoveX(rect, -rect->rect().width, Duration).SetEase(engine::Ease::OutQuart).SetLink(this).OnComplete(std::move(onCompleted));
}

// The refresh does not depend on the container: a layout without one skips only the movement.
void EventContestTaskItemView::PlayMoveInAnimation() {
  // The row shows its new state as it slides back.
  UpdateData();
  engine::RectTransform* rect = _animatedContainer ? engine::RectTransform::Of(_animatedContainer) : nullptr;
  if (rect) engine::Tweens::MoveX(rect, 0, Duration).SetEase(engine::Ease::OutBounce).SetLink(this);
}

void EventContestTasksPanel::OnCreated() { Bind(); }

void EventContestTasksPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Looked up once and kept, as Bind runs on creation and on each fill.
  if (!_prefab) _prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
}

bool EventContestTasksPanel::allCompleteShown() const { return _allCompleteText && _allCompleteText->isActive(); }

// The first row with the id wins; null when no row has it.
EventContestTaskItemView* EventContestTasksPanel::FindRow(uint32_t taskId) const {
  for (EventContestTaskItemView* view : _itemViews)
    if (view->taskId() == taskId) return view;
  return nullptr;
}

void EventContestTasksPanel::UpdateTaskData(uint32_t taskId) {
  if (EventContestTaskItemView* row = FindRow(taskId)) row->PlayRewardAnimation();
}

void EventContestTasksPanel::RemoveTask(uint32_t taskId) {
  if (EventContestTaskItemView* row = FindRow(taskId)) row->PlayRemoveAnimation();
}

void EventContestTasksPanel::OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) {
  const Config::IDailyTaskData* data = task ? task->taskData().get() : nullptr;
  if (!data) return;
  // A copy is changed for the statistics, where "shop.offers" would be sent as "shop_offers"; the
  // opening below works from the task itself.
  std::string target = data->GetTargetUi();
  for (char& c : target)
    if (c == '.') c = '_';
  Statistic::Send("tasks_popup_click", "start_button", std::to_string(TaskIdOf(data)), target);
  DailyTaskTargetsUi::OpenTargetUi(*task, nullptr);
  // The dialog closes last, after the target has been opened.
  if (_onHideDialog) _onHideDialog();
}

void EventContestTasksPanel::Initialize(const DailyTaskContext* tasks, EventContestTaskItemView::Pressed onGetRewardPressed,
                                        std::function<void()> onHideDialog) {
  Bind();
  _onHideDialog = std::move(onHideDialog);
  auto self = weak<EventContestTasksPanel>();
  // The rows keep this callback, so it holds the panel weakly and a press after the panel is gone
  // does nothing.
  const EventContestTaskItemView::OpenTargetUi openTarget = [self](const std::shared_ptr<DailyTask>& task) {
    if (auto* panel = self.get()) panel->OnTargetUiPressed(task);
  };
  // The old rows are destroyed before the list is cleared, since the list is the only record of
  // them here.
  for (EventContestTaskItemView* view : _itemViews) engine::SceneObject::Destroy(view->sceneObject());
  _itemViews.clear();
  if (tasks && _prefab && _content)
    for (const std::shared_ptr<DailyTask>& task : tasks->dailyTasks()) {
      engine::SceneObject* made = engine::Instantiate(_prefab, _content);
      auto* view = made ? made->FindComponent<EventContestTaskItemView>() : nullptr;
      if (!view) break;
      made->SetActive(true);
      // Each row gets its own copy of both callbacks, so neither may be moved from inside the
      // loop.
      view->Initialize(task, onGetRewardPressed, openTarget);
      _itemViews.push_back(view);
    }
  // Judged by the rows made: an empty list and a null one both bring up the text.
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
