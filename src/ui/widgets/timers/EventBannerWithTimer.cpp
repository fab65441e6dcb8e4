#include "ui/widgets/timers/EventBannerWithTimer.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::UI {

void EventBannerWithTimer::OnCreated() {
  engine::SceneObject* root = sceneObject();
  if (!_timer)
    if (engine::SceneObject* o = engine::TemplateParts(root).FindObject("_timer")) _timer = o->FindComponent<Widgets::TimerBase>();
  Widgets::BindPart(_alertIcon, root, "_alertIcon");
  if (auto* button = root->FindComponent<engine::Button>()) {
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
