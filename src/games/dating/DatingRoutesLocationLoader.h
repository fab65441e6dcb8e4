#pragma once
// The date tab's location: one layout per location, picked by the location's id and made in the
// loader's container. The lines and the pointing hand are shared by every location and handed to
// the panel of the layout made; the same location loaded again keeps its layout.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/dating/DatingRoutesLocationScene.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

// A location's layout kind; the name of a kind is the location id it is made for.
enum class DatingRoutesLocationType {
  restaurant = 0,
  // The restaurant of this edition of the app.
  restaurant_vorl = 1,
  restaurant_anime = 2,
  restaurant_for_woman = 3,
  beach = 4,
  club_for_woman = 5,
  terrace_for_woman = 6,
};
const char* DatingRoutesLocationTypeName(DatingRoutesLocationType type);
std::optional<DatingRoutesLocationType> DatingRoutesLocationTypeOf(const std::string& locationId);

class IAdverts;
// The bow's animation ends with its interstitial advert (the facade decides whether one shows);
// true when it was asked for.
bool DatingRoutesTryShowStaticAds(IAdverts* adverts, const Config::DatingRoutesAnimation& animation);
constexpr const char* kDatingBowVorlAdPoint = "interstitial_dating_routes_annie_bow_vorl";

class DatingRoutesLocationLoader {
 public:
  static constexpr int kCharacterPlaces = 3;
  struct DatingRoutesLocationComponent {
    DatingRoutesLocationType type;
    // The layout's prefab.
    std::string location;
  };
  // The app's layouts, one for every kind.
  static std::vector<DatingRoutesLocationComponent> AppLocations();

  // `panel` is drawn into each layout made; the shared parts stay where they are.
  void Bind(engine::SceneObject* container, std::vector<DatingRoutesLocationComponent> locations,
            const DatingRoutesLocationPanel::Parts& shared, DatingRoutesLocationPanel* panel);
  // Loads the location's layout unless it is loaded already and shows the location on the panel of
  // the layout made; true when one was made. A location no layout is made for is logged and
  // leaves the loaded one in place.
  bool Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller,
                  DatingRoutesLocationPanel::AnimationComplete onAnimationComplete);
  void SetHelpersComponents();
  void SetActive(bool value);
  DatingRoutesLocationPanel* currentLocation() const { return _currentLocation; }
  const std::string& currentLocationId() const { return _currentLocationId; }
  // The layout made for the current location (null before the first).
  engine::SceneObject* currentLayout() const { return _layout; }
  // Runs with each layout made, before the panel shows the location in it.
  std::function<void(engine::SceneObject* layout)> onLayoutLoaded;
  int loadedCount() const { return _loaded; }

 private:
  engine::SceneObject* _container = nullptr;
  std::vector<DatingRoutesLocationComponent> _locations;
  DatingRoutesLocationPanel::Parts _shared;
  DatingRoutesLocationPanel* _currentLocation = nullptr;
  std::string _currentLocationId;
  engine::SceneObject* _layout = nullptr;
  int _loaded = 0;
};

}  // namespace Vorl
