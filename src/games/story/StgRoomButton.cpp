/*
 * Chooses the look of the room's button once, in Initialize, from the two quest services and the
 * configuration. Hidden-quest mode is tested first, so while it is active the daily tasks are not
 * consulted. With the improved button enabled and a quest active, the texts are the quest's title
 * and stages; otherwise they are the general ones. Nothing here subscribes to the services, so
 * Initialize has to run again to show new progress.
 */
#include "games/story/StgRoomButton.h"

#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/timers/Counters.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::Counter);

namespace {

// "{0}/{1}": the quest's completed and total stages.
template <class Task>
std::string StgRoomStages(const Task& task) {
  // Reads just the two counters, so it serves the hidden and the daily quest alike: 2 of 5 gives
  // "2/5".
  return std::to_string(task.completedStages) + "/" + std::to_string(task.totalStages);
}

}  // namespace

void StgRoomButton::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void StgRoomButton::Initialize(const DailyTaskHiddenStgService* dailyTaskHiddenStgService,
                               const DailyTaskStgService* dailyTaskStgService, std::function<void()> onPressed,
                               std::function<void()> onTasksPressed) {
  BindParts();
  _onPressed = std::move(onPressed);
  _onTasksPressed = std::move(onTasksPressed);
  const bool hidden = dailyTaskHiddenStgService && dailyTaskHiddenStgService->isActive();
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  // A missing configuration counts as not improved.
  const bool improved = config && config->improvedRoomButtonEnabled;

  // Back to the plain state first: an earlier call may have hidden the list, disabled its button
  // or set a count, and the branches below set only what differs.
  UI::Dialogs::SetShown(_questListBtnContainer, true);
  if (_questListBtn) _questListBtn->SetInteractable(true);
  if (_counter) _counter->SetCount(0);

  // Quest titles are the server's text, shown as they stand.
  if (hidden) {
    const auto& quest = dailyTaskHiddenStgService->GetActiveTask();
    if (improved && quest) {
      // The hidden quest is done in rooms, not picked from a list.
      if (_questListBtn) _questListBtn->SetInteractable(false);
      if (_mainText) _mainText->SetText(quest->title);
      if (_questListText) _questListText->SetText(StgRoomStages(*quest));
      return;
    }
    // Without the improved button, or without a quest to show, hidden mode offers no list at all.
    UI::Dialogs::SetShown(_questListBtnContainer, false);
    SetCommonTexts();
    return;
  }
  const auto quest = dailyTaskStgService ? dailyTaskStgService->GetActiveTask() : nullptr;
  if (improved && quest) {
    if (_mainText) _mainText->SetText(quest->title);
    if (_questListText) _questListText->SetText(StgRoomStages(*quest));
    // Returns before the count is set, so the counter keeps the 0 from above and the stages stand
    // in its place.
    return;
  }
  if (_counter) _counter->SetCount(dailyTaskStgService ? dailyTaskStgService->dailyTasksCompleteCount() : 0);
  SetCommonTexts();
}

void StgRoomButton::SetCommonTexts() {
  if (_mainText) _mainText->SetText(UI::Dialogs::Loc("back_to_adventure", "Back to adventure"));
  if (_questListText) _questListText->SetText(UI::Dialogs::Loc("tasks", "Task"));
}

void StgRoomButton::OnPressed() {
  if (_onPressed) _onPressed();
}

void StgRoomButton::OnTasksPressed() {
  // Repeats the button's own state, so a call that does not come through the control is refused
  // too while a hidden quest has the list disabled. A layout without the button part lets the
  // press through.
  if (_questListBtn && !_questListBtn->interactable()) return;
  if (_onTasksPressed) _onTasksPressed();
}

// These readers report what the parts now hold, with an empty text or false for a part that is
// absent.
std::string StgRoomButton::mainText() const { return _mainText ? _mainText->text() : std::string(); }
std::string StgRoomButton::questListText() const { return _questListText ? _questListText->text() : std::string(); }
bool StgRoomButton::questListShown() const { return _questListBtnContainer && _questListBtnContainer->isActive(); }
bool StgRoomButton::questListEnabled() const { return _questListBtn && _questListBtn->interactable(); }
std::string StgRoomButton::counterText() const {
  // A counter that is not active gives an empty text, whatever its label still holds.
  const bool shown = _counter && _counter->sceneObject()->isActive();
  return shown && _counter->_counterText ? _counter->_counterText->text() : std::string();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgRoomButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgRoomButton>("StgRoomButton");
  return true;
}();
}  // namespace
