/*
 * Feeds a value panel with the currency of the lobby's event controller and lights it while its
 * reward hint holds. The currency subscription follows the base class's subscribe hooks, while the
 * reward and helix-try handlers live from OnShown to OnHidden. Those two handlers and each value
 * update end in CheckGetPrizeEventContestHint, which sets the shining. A flag tells a lift asked
 * for by a caller from one made for a fly, so only the second ends by itself.
 */
#include "progress/events/EventContestStatPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "progress/events/EventContestCanGetRewardHint.h"
#include "progress/events/EventContestController.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::EventContestCanGetRewardHint);

namespace Vorl {

namespace {
EventContestController* Controller() { return UI::LobbyControllers::Get().eventContest; }
}  // namespace

void EventContestStatPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

int64_t EventContestStatPanel::GetValue() {
  EventContestController* controller = Controller();
  // Without a controller the panel reads 0.
  return controller ? static_cast<int64_t>(controller->currentCurrency()) : 0;
}

void EventContestStatPanel::SubscribeToValueUpdates() {
  if (_subscribed) return;
  // Remembered so that the handler is later taken off the controller it was added to; it stays
  // null when there is none, and a later call tries again.
  _subscribed = Controller();
  if (_subscribed) _subscribed->onCurrencyChanged.Add({this, &EventContestStatPanel::OnCurrencyChanged});
}

void EventContestStatPanel::UnsubscribeFromValueUpdates() {
  // The remembered pointer is followed only while it is still the lobby's current controller.
  if (_subscribed && _subscribed == Controller()) _subscribed->onCurrencyChanged.Remove({this, &EventContestStatPanel::OnCurrencyChanged});
  _subscribed = nullptr;
}

void EventContestStatPanel::OnCurrencyChanged() { OnValueChanged(); }

void EventContestStatPanel::OnCreated() {
  UI::ValuePanelWithTimer::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventContestStatPanel::OnShown() {
  UI::ValuePanelWithTimer::OnShown();
  // Handlers of an earlier showing go first, so two showings in a row do not register twice.
  RemoveRewardHandlers();
  if (EventContestController* controller = Controller()) {
    _rewardsOf = controller;
    _rewardHandler = controller->onGetReward().Add([this] { CheckGetPrizeEventContestHint(); });
    _tryHandler = controller->helixService().onHelixTryChanged.Add([this] { CheckGetPrizeEventContestHint(); });
    if (_x2Icon) _x2Icon->SetActive(controller->IsX2Active());
  }
  // Checked once by hand, since the handlers report only later changes.
  CheckGetPrizeEventContestHint();
}

void EventContestStatPanel::OnHidden() {
  RemoveRewardHandlers();
  UI::ValuePanelWithTimer::OnHidden();
}

void EventContestStatPanel::RemoveRewardHandlers() {
  if (_rewardsOf) {
    _rewardsOf->onGetReward().RemoveRegistration(_rewardHandler);
    _rewardsOf->helixService().onHelixTryChanged.RemoveRegistration(_tryHandler);
  }
  _rewardsOf = nullptr;
  _rewardHandler = _tryHandler = 0;
}

void EventContestStatPanel::UpdateValue() {
  UI::ValuePanelWithTimer::UpdateValue();
  CheckGetPrizeEventContestHint();
}

// A layout without the hint never shines.
void EventContestStatPanel::CheckGetPrizeEventContestHint() { SetShining(_prizeHint && _prizeHint->CheckHint()); }

void EventContestStatPanel::SetShining(bool value) {
  _shining = value;
  if (_particleSystem) _particleSystem->SetActive(value);
}

void EventContestStatPanel::BringToFront() {
  UI::ValuePanelWithTimer::BringToFront();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kTopUILayer);
  _bringToFrontManually = true;
}

void EventContestStatPanel::OnWillManuallyChanged() {
  // A fly lifts the panel for itself: it falls back once the value lands unless it was up on
  // request already.
  const bool manually = _bringToFrontManually;
  BringToFront();
  // BringToFront has just set the flag to true. With a caller's lift it was true before and stays
  // so; with a fly alone it returns to false, which lets OnValueUpdatedFromSource pull the panel
  // back.
  _bringToFrontManually = manually;
}

void EventContestStatPanel::OnValueUpdatedFromSource() {
  if (!_bringToFrontManually && isInFront()) PullBack();
}

void EventContestStatPanel::OnCancelledManuallyChange() {
  // PullBack cancels the manual change itself: only a panel still up falls back here.
  if (!_bringToFrontManually && isInFront()) PullBack();
}

void EventContestStatPanel::PullBack() {
  UI::ValuePanelWithTimer::PullBack();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kDefaultLayer);
  // Cleared before the cancel below, which comes last: OnCancelledManuallyChange must find the
  // panel already down, or it would call PullBack again.
  _bringToFrontManually = false;
  CancelManualChanging();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestStatPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestStatPanel>("EventContestStatPanel");
  return true;
}();
}  // namespace
