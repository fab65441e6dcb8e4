#pragma once
#include <functional>

#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl::Widgets {
class TimerBase;
}

namespace Vorl::UI {

// An event banner with its countdown and alert marker.
class EventBannerWithTimer : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Vorl::Widgets::TimerBase, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);

  void Initialize(Vorl::Utils::DateTime endTime, std::function<void()> onPressed, bool showAlertIcon);
  // Bound to the banner's button.
  void OnPressed();

 protected:
  void OnCreated() override;

 private:
  std::function<void()> _onPressed;
};

}  // namespace Vorl::UI
