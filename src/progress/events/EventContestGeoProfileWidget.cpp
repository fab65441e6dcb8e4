/*
 * Fills a profile's group entry from a short group record and the event's configuration, or hides
 * the whole object when one of them is missing; a tap hands the stored group id to the caller's
 * callback.
 */
#include "progress/events/EventContestGeoProfileWidget.h"

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestGeoScreen.h"
#include "progress/events/EventContestResourcesProvider.h"

namespace Vorl {

void EventContestGeoProfileWidget::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventContestGeoProfileWidget::OnWidgetPressed() {
  if (_onClick) _onClick(_groupId);
}

void EventContestGeoProfileWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void EventContestGeoProfileWidget::Init(const GeoGroupShort* group, std::function<void(uint32_t)> onClick) {
  // OnCreated binds as well; binding here covers an Init that comes first.
  Bind();
  auto record = GameConfig::hasInstance() && GameConfig::ModuleEnabled<Config::EventContestConfig>()
                    ? GameConfig::ModuleConfig<Config::EventContestConfig>()
                    : nullptr;
  if (!group || !record || !record->geo) {
    // Dropping the callback keeps the hidden widget from answering with the group of an earlier
    // Init.
    _onClick = {};
    sceneObject()->SetActive(false);
    return;
  }
  _groupId = group->groupId;
  _onClick = std::move(onClick);
  // The event's and the group's names come from the server: shown as they stand.
  if (_eventTitle) _eventTitle->SetText(record->name);
  // With an empty title and the code "PL", the text is "PL".
  if (_groupTitle) _groupTitle->SetText(group->title.empty() ? group->countryCode : group->title);
  ShowEventGeoPicture(_flag, EventContestResourcesProvider::GetGeoFlagIcon(group->countryCode, GeoFlagSize::small));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kGeoWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestGeoProfileWidget>("EventContestGeoProfileWidget");
  return true;
}();
}  // namespace
