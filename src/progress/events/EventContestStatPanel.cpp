#include "progress/events/EventContestStatPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "progress/events/EventContestController.h"
#include "ui/framework/LobbyControllers.h"

namespace Vorl {

namespace {
EventContestController* Controller() { return UI::LobbyControllers::Get().eventContest; }
}  // namespace

void EventContestStatPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

int64_t EventContestStatPanel::GetValue() {
  EventContestController* controller = Controller();
  return controller ? static_cast<int64_t>(controller->currentCurrency()) : 0;
}

void EventContestStatPanel::SubscribeToValueUpdates() {
  if (_subscribed) return;
  _subscribed = Controller();
  if (_subscribed) _subscribed->onCurrencyChanged.Add({this, &EventContestStatPanel::OnCurrencyChanged});
}

void EventContestStatPanel::UnsubscribeFromValueUpdates() {
  if (_subscribed && _subscribed == Controller()) _subscribed->onCurrencyChanged.Remove({this, &EventContestStatPanel::OnCurrencyChanged});
  _subscribed = nullptr;
}

void EventContestStatPanel::OnCurrencyChanged() { OnValueChanged(); }

void EventContestStatPanel::BringToFront() {
  UI::ValuePanelWithTimer::BringToFront();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kTopUILayer);
}

void EventContestStatPanel::PullBack() {
  UI::ValuePanelWithTimer::PullBack();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kDefaultLayer);
  CancelManualChanging();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestStatPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestStatPanel>("EventContestStatPanel");
  return true;
}();
}  // namespace
