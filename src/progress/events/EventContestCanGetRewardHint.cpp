/*
 * Works out the badge's text and visibility from the controller's present state and applies both.
 * Decide touches no widget, so the rule can be asked without a badge, while CheckHint runs it on
 * the lobby's controller. Nothing here listens for changes: the badge keeps its last state until
 * CheckHint is called again.
 */
#include "progress/events/EventContestCanGetRewardHint.h"

#include "core/utils/text/LocalizationData.h"
#include "data/player/DailyTaskContext.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestController.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

EventContestCanGetRewardHint::Badge EventContestCanGetRewardHint::Decide(EventContestController* controller) {
  auto record = controller ? controller->config() : nullptr;
  if (!record) return {GetRewardKey, false};
  // A progressive quest is settled inside this branch: available points win over finished tasks,
  // and the helix and box checks are not reached.
  if (record->isProgressiveQuest) {
    if (controller->isHaveAvailablePoints()) return {GetRewardKey, true};
    bool finished = false;
    if (const DailyTaskContext* tasks = controller->dailyTaskContext())
      for (const auto& task : tasks->dailyTasks())
        if (task && task->status() == Config::DailyTaskStatus::tasksCompleted) finished = true;
    return {TaskFinishedKey, finished};
  }
  // A helix event without an active free try falls through to the first box's price.
  if (record->helix && controller->helixService().isFreeTryActive()) return {HelixTryFreeAvailable, true};
  return {GetRewardKey, controller->CheckCanOpenBox(EventBoxType::First)};
}

void EventContestCanGetRewardHint::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

bool EventContestCanGetRewardHint::CheckHint() {
  const Badge badge = Decide(UI::LobbyControllers::Get().eventContest);
  SetText(badge.key);
  SetActive(badge.shown);
  return badge.shown;
}

void EventContestCanGetRewardHint::SetText(const std::string& key) {
  _key = key;
  if (_text) _text->SetText(LocalizationData::instance().GetString(key, "get prize"));
}

// This switches off the badge's own object, so a hidden badge needs a CheckHint call from
// elsewhere to return.
void EventContestCanGetRewardHint::SetActive(bool value) { sceneObject()->SetActive(value); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestCanGetRewardHintRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestCanGetRewardHint>("EventContestCanGetRewardHint");
  return true;
}();
}  // namespace
