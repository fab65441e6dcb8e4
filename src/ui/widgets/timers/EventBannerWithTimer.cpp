/*
 * Fills an event banner with its end time, alert marker and press action, and passes button clicks
 * to that action. The click listener is added in OnCreated and reads _onPressed at each press, so
 * a later Initialize swaps the action without adding another listener.
 */
#include "ui/widgets/timers/EventBannerWithTimer.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::TimerBase);

namespace Vorl::UI {

void EventBannerWithTimer::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>()) {
    // The weak handle turns a click after the banner is gone into a no-op.
    auto self = weak<EventBannerWithTimer>();
    button->onClick.AddListener([self] {
      if (auto* banner = self.get()) banner->OnPressed();
    });
  }
}

void EventBannerWithTimer::Initialize(Vorl::Utils::DateTime endTime, std::function<void()> onPressed, bool showAlertIcon) {
  _onPressed = std::move(onPressed);
  if (_timer) _timer->SetEndTime(endTime);
  if (_alertIcon) _alertIcon->SetActive(showAlertIcon);
}

void EventBannerWithTimer::OnPressed() {
  if (_onPressed) _onPressed();
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kEventBannerWithTimerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::EventBannerWithTimer>("EventBannerWithTimer");
  return true;
}();
}  // namespace
