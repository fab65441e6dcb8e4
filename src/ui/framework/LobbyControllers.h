#pragma once

namespace Vorl {
class SalesController;
class EventContestController;
class SalesSliderController;
class DatingRoutesController;
class SaveTheGirlController;
}  // namespace Vorl

namespace Vorl::UI {

// The feature controllers the lobby's panels and widgets read. They belong to the composition
// root, which sits above this layer and fills these once it made them (tests set their own); an
// unset one reads as a feature that is off.
struct LobbyControllers {
  SalesController* sales = nullptr;
  EventContestController* eventContest = nullptr;
  SalesSliderController* salesSlider = nullptr;
  DatingRoutesController* datingRoutes = nullptr;
  SaveTheGirlController* saveTheGirl = nullptr;

  static LobbyControllers& Get();
  static void Reset() { Get() = LobbyControllers{}; }
};

}  // namespace Vorl::UI
