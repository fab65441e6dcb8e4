#pragma once
#include <functional>

#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"

namespace engine {
class SceneObject;
}

namespace Vorl::Widgets {
class TimerBase;
}

namespace Vorl::UI {

// An event banner with its countdown and alert marker.
class EventBannerWithTimer : public Vorl::Utils::ValidateComponent {
 public:
  Vorl::Widgets::TimerBase* _timer = nullptr;
  engine::SceneObject* _alertIcon = nullptr;

  void Initialize(Vorl::Utils::DateTime endTime, std::function<void()> onPressed, bool showAlertIcon);
  // Bound to the banner's button.
  void OnPressed();

 protected:
  void OnCreated() override;

 private:
  std::function<void()> _onPressed;
};

}  // namespace Vorl::UI
