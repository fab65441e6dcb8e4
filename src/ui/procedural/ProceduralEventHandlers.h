#pragma once
// The procedural screens' own handlers on the router: navigation by name, the previous screen,
// the own profile, the clan (or the clan search) and the league rules page. They hold their
// subscriptions, so they end with the object.

#include <vector>

#include "core/reactive/Subscription.h"

namespace Vorl::Procedural {

class ProceduralEventRouter;

class ProceduralEventHandlers {
 public:
  explicit ProceduralEventHandlers(ProceduralEventRouter& router);
  ~ProceduralEventHandlers();
  ProceduralEventHandlers(const ProceduralEventHandlers&) = delete;
  ProceduralEventHandlers& operator=(const ProceduralEventHandlers&) = delete;

  // Ends the subscriptions; the handlers no longer run.
  void Dispose();

  static void GotoScreenHandler(const std::string& parameter);
  static void GotoPrevScreenHandler(const std::string& parameter);
  static void OpenProfileHandler(const std::string& parameter);
  static void OpenClanScreenHandler(const std::string& parameter);
  // "Bottle" opens the bottle game; carrom has no way in from here yet (logged).
  static void StartMinigameHandler(const std::string& parameter);
  static void ShowLeagueHelp(const std::string& parameter);

 private:
  std::vector<RX::SubscriptionPtr> _disposable;
};

}  // namespace Vorl::Procedural
