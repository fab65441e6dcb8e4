/*
 * Turns a location id into a layout kind, makes that kind's prefab in the container and hands it
 * to one panel that is reused from layout to layout. Bind must come first, since Initialize does
 * nothing without a panel. The new layout is made before the old one is touched, and the current
 * id changes last, so a failed load can be tried again with the same id.
 */
#include "games/dating/DatingRoutesLocationLoader.h"

#include "core/utils/log/Logg.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/player/IAdverts.h"
#include "engine/ui/Prefab.h"

namespace Vorl {

namespace {

// One table serves both lookups and the prefab paths, so a new kind needs a row here to be found
// by id and to get a layout.
struct DatingLocationTypeNameRow {
  DatingRoutesLocationType type;
  const char* name;
};
constexpr DatingLocationTypeNameRow kDatingLocationTypeNames[] = {
    {DatingRoutesLocationType::restaurant, "restaurant"},
    {DatingRoutesLocationType::restaurant_vorl, "restaurant_vorl"},
    {DatingRoutesLocationType::restaurant_anime, "restaurant_anime"},
    {DatingRoutesLocationType::restaurant_for_woman, "restaurant_for_woman"},
    {DatingRoutesLocationType::beach, "beach"},
    {DatingRoutesLocationType::club_for_woman, "club_for_woman"},
    {DatingRoutesLocationType::terrace_for_woman, "terrace_for_woman"},
};

}  // namespace

const char* DatingRoutesLocationTypeName(DatingRoutesLocationType type) {
  for (const auto& row : kDatingLocationTypeNames)
    if (row.type == type) return row.name;
  return "";
}

std::optional<DatingRoutesLocationType> DatingRoutesLocationTypeOf(const std::string& locationId) {
  for (const auto& row : kDatingLocationTypeNames)
    if (locationId == row.name) return row.type;
  return std::nullopt;
}

const char* DatingRoutesAnimationTypeName(DatingRoutesAnimationType type) {
  return type == DatingRoutesAnimationType::MiraBowVorl ? "MiraBowVorl" : "BottleSpin";
}

// The record holds its type as text, so it is compared with the enum's name; true means the advert
// was requested, not that it was shown.
bool DatingRoutesTryShowStaticAds(IAdverts* adverts, const Config::DatingRoutesAnimation& animation) {
  if (!adverts || animation.type != DatingRoutesAnimationTypeName(DatingRoutesAnimationType::MiraBowVorl)) return false;
  adverts->ShowInterstitial(kDatingBowVorlAdPoint);
  return true;
}

// The prefab is named after the location id, so beach gives
// "Widgets/hdpi/DatingRoutesLocations/beach".
std::vector<DatingRoutesLocationLoader::DatingRoutesLocationComponent> DatingRoutesLocationLoader::AppLocations() {
  std::vector<DatingRoutesLocationComponent> locations;
  for (const auto& row : kDatingLocationTypeNames)
    locations.push_back({row.type, std::string("Widgets/hdpi/DatingRoutesLocations/") + row.name});
  return locations;
}

void DatingRoutesLocationLoader::Bind(engine::SceneObject* container, std::vector<DatingRoutesLocationComponent> locations,
                                      const DatingRoutesLocationPanel::Parts& shared, DatingRoutesLocationPanel* panel) {
  _container = container;
  _locations = std::move(locations);
  _shared = shared;
  _currentLocation = panel;
}

// A false result also covers the location already loaded; in that case the panel is not
// initialized again and the new callback is dropped.
bool DatingRoutesLocationLoader::Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller,
                                            DatingRoutesLocationPanel::AnimationComplete onAnimationComplete) {
  if (!location || !_currentLocation || location->id == _currentLocationId) return false;
  const std::optional<DatingRoutesLocationType> type = DatingRoutesLocationTypeOf(location->id);
  const DatingRoutesLocationComponent* entry = nullptr;
  // An id outside the table has no type, so no candidate matches and the entry stays null.
  for (const auto& candidate : _locations)
    if (type && candidate.type == *type) entry = &candidate;
  if (!entry) {
    Logg::LogError("Can't find dating routes location component with locationId=" + location->id);
    return false;
  }
  engine::SceneObject* layout = nullptr;
  try {
    layout = engine::Prefabs::Instantiate(entry->location, _container);
  } catch (const engine::PrefabError& error) {
    Logg::LogError(std::string("[DatingRoutesLocationLoader] ") + error.what());
    return false;
  }
  // The last layout goes only once the new one stands, so a failed one leaves the location shown.
  _currentLocation->BindLayout(nullptr);
  // Iterates over a copy, since destroying a child can change the container's own list. Every
  // child except the new layout goes, so nothing lasting should be kept in this container.
  if (_container)
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_container->children()))
      if (child != layout) engine::SceneObject::Destroy(child);
  _layout = layout;
  ++_loaded;
  _currentLocation->BindLayout(layout);
  // The shared parts are bound before the callback and the panel's Initialize, so both run with
  // the new root in place.
  SetHelpersComponents();
  if (onLayoutLoaded) onLayoutLoaded(layout);
  _currentLocation->Initialize(location, controller, std::move(onAnimationComplete));
  // During onLayoutLoaded the id is still that of the previous location, while currentLayout()
  // already gives the new layout.
  _currentLocationId = location->id;
  return true;
}

// Works on a copy, so the stored shared parts keep the root they were bound with.
void DatingRoutesLocationLoader::SetHelpersComponents() {
  if (!_currentLocation) return;
  DatingRoutesLocationPanel::Parts parts = _shared;
  parts.root = _layout;
  _currentLocation->Bind(parts);
}

void DatingRoutesLocationLoader::SetActive(bool value) {
  if (_container) _container->SetActive(value);
}

}  // namespace Vorl
