// Gallery sample of the effects: the seven-segment countdown.
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/DigitalClock.h"

namespace Vorl::UI::GallerySamples {
namespace {

WidgetSample Clock() {
  return {"Digital clock", {"Widgets/hdpi/DigitalClock"}, [](const std::vector<engine::GameObject*>& made) {
            if (auto* clock = made[0]->GetComponent<Vorl::Widgets::DigitalClock>()) clock->SetTime(27);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("DigitalClock", Clock())

}  // namespace Vorl::UI::GallerySamples
