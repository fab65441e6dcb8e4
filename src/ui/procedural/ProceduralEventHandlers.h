#pragma once
// The procedural screens' own handlers on the router: navigation by name, the previous screen,
// the own profile, the clan (or the clan search) and the league rules page. They hold their
// subscriptions, so they end with the object.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "ui/procedural/IProceduralDestinations.h"
#include "ui/procedural/IProceduralMiniGames.h"

namespace Vorl::Procedural {

class ProceduralEventRouter;

class ProceduralEventHandlers {
 public:
  // `miniGames` answers "startMinigame Carrom"; without it carrom only logs. `destinations`
  // answers the names of other features' screens and dialogs, registered for the procedural
  // navigation while these handlers stand; without it those names open nothing.
  explicit ProceduralEventHandlers(ProceduralEventRouter& router, std::unique_ptr<IProceduralMiniGames> miniGames = nullptr,
                                   std::unique_ptr<IProceduralDestinations> destinations = nullptr);
  ~ProceduralEventHandlers();
  ProceduralEventHandlers(const ProceduralEventHandlers&) = delete;
  ProceduralEventHandlers& operator=(const ProceduralEventHandlers&) = delete;

  // Ends the subscriptions; the handlers no longer run.
  void Dispose();
  // The mini-games these handlers answer carrom with (the carrom lobby's values read them too).
  IProceduralMiniGames* miniGames() const { return _miniGames.get(); }

  static void GotoScreenHandler(const std::string& parameter);
  static void GotoPrevScreenHandler(const std::string& parameter);
  static void OpenProfileHandler(const std::string& parameter);
  static void OpenClanScreenHandler(const std::string& parameter);
  // "Bottle" opens the bottle game, "Carrom" goes to carrom (see GoToCarrom).
  void StartMinigameHandler(const std::string& parameter);
  // The tutorial's first game while it is due; else a game at once where carrom is the main
  // scene, or the stakes' lobby.
  static void GoToCarrom(IProceduralMiniGames* miniGames, const std::string& plc);
  static constexpr int kSelectGameInMeta = 100;
  static constexpr int kStartBaseTutorialGame = 301;
  static constexpr int kStartBaseTutorialGameV2 = 303;
  static void ShowLeagueHelp(const std::string& parameter);

 private:
  std::vector<RX::SubscriptionPtr> _disposable;
  std::unique_ptr<IProceduralMiniGames> _miniGames;
  std::unique_ptr<IProceduralDestinations> _destinations;
};

}  // namespace Vorl::Procedural
