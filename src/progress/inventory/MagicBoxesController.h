#pragma once
// The timed packs (magic boxes) and their dialogs. Only what the composition root hands it so far.

#include <cstddef>

#include "engine/loop/Scene.h"

#include <string>
#include <utility>
#include <vector>
#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "shop/payments/bank/MagicBoxPackData.h"

namespace Vorl {

class Game;

class MagicBoxesController : public engine::Component {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  // Logout starts it afresh; onReset tells whoever counts its packs.
  void Reset() {
    ++resetCount;
    onReset.Invoke();
  }
  size_t resetCount = 0;
  Utils::Event<> onReset;

  // What the lobby and the facade call until the magic-boxes feature fills them: no packs, so
  // nothing is offered and no dialog opens.
  bool isBoxesAvailable() const { return boxesAvailable; }
  bool canShowAuto() const { return boxesAvailable && showAuto; }
  // Kept until the magic-boxes dialog exists: place and needUpdateTime of each request.
  void ShowMagicBoxesDialog(const std::string& fromPlace, bool needUpdateTime, bool isForce) {
    (void)isForce;
    if (boxesAvailable) dialogRequests.emplace_back(fromPlace, needUpdateTime);
  }
  bool boxesAvailable = false;
  bool showAuto = false;
  std::vector<std::pair<std::string, bool>> dialogRequests;
  // True when the league-pass packs were shown: only while the feature has such packs to offer.
  bool ShowLeaguePassDialog(const std::string& fromPlace) {
    if (!leaguePassAvailable) return false;
    leaguePassRequests.push_back(fromPlace);
    return true;
  }
  bool leaguePassAvailable = false;
  bool isLeaguepassAvailable() const { return leaguePassAvailable; }
  // Raised when league-pass packs become available, and when the last one is gone.
  Utils::Event<> leaguepassInitialized;
  Utils::Event<> leaguepassDisabled;
  Utils::Event<> magicboxesDisabled;
  // The kind is no longer offered: its buttons go at once.
  void DisableMagicboxes() {
    boxesAvailable = false;
    magicboxesDisabled.Invoke();
  }
  void DisableLeaguepass() {
    leaguePassAvailable = false;
    leaguepassDisabled.Invoke();
  }
  std::vector<std::string> leaguePassRequests;
  Utils::Event<> initialized;

  // The boxes on sale with their store data; empty until the magic-boxes feature fills it.
  std::vector<Payments::MagicBoxPackData> magicboxPacks;
  // The bought box once its purchase is verified, and a purchase that failed.
  Utils::Event<Payments::MagicBoxPackData> purchaseSuccess;
  Utils::Event<> purchaseFailed;
  // Held while the bought box's flight plays; the box is disabled once it is released.
  Merovint::Utils::WaitCallbackPtr animationCallback;
  // Buys the box through the purchase facade and, after the flight, takes it off sale.
  void PurchasePack(const std::string& sku, const std::string& fromPlc);

 private:
  engine::Routine DisableAfterFlight(std::string sku);
  Game* _game = nullptr;
};

}  // namespace Vorl
