#pragma once
// The event contest's country group on a profile: the event's name, the group's name and flag; a
// tap opens the group. Without a group, or without a country-group event, it hides.

#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/ProfileConfigRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class EventContestGeoProfileWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool active);
  // `onClick` gets the group id.
  void Init(const GeoGroupShort* group, std::function<void(uint32_t)> onClick);
  void Init(const GeoGroupShort& group, std::function<void(uint32_t)> onClick) { Init(&group, std::move(onClick)); }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _eventTitle);
  VORL_OPTIONAL_PART(engine::Text, _groupTitle);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag);
  // The widget's own button where the layout names none.
  VORL_BUTTON_OR_OWN(_widgetBtn, OnWidgetPressed());
  void OnWidgetPressed();
  uint32_t _groupId = 0;
  std::function<void(uint32_t)> _onClick;
};

}  // namespace Vorl
