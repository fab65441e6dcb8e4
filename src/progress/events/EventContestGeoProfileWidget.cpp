#include "progress/events/EventContestGeoProfileWidget.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void EventContestGeoProfileWidget::Bind() {
  if (_bound) return;
  _bound = true;
  Widgets::BindPart(_geoWidgetText, sceneObject(), "_geoWidgetText");
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<EventContestGeoProfileWidget>()] {
      auto* w = self.get();
      if (w && w->_onClick) w->_onClick(w->_groupId);
    });
}

void EventContestGeoProfileWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void EventContestGeoProfileWidget::Init(const GeoGroupShort& group, std::function<void(uint32_t)> onClick) {
  Bind();
  _groupId = group.groupId;
  _onClick = std::move(onClick);
  // The group's name comes from the server: shown as it stands.
  if (_geoWidgetText) _geoWidgetText->SetText(group.title.empty() ? group.countryCode : group.title);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kGeoWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestGeoProfileWidget>("EventContestGeoProfileWidget");
  return true;
}();
}  // namespace
