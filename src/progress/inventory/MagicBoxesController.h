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

#include "progress/inventory/MagicBoxData.h"

namespace Vorl {

class Game;
namespace Network {
class BackendConnection;
namespace Events {
struct MagicboxPurchased;
}
}  // namespace Network

// Whether the buttons that sell one kind of pack take presses: off while that kind's purchase
// runs. Every assignment tells its followers, an equal one too.
class ButtonState {
 public:
  explicit ButtonState(PackFilter filter) : packFilter(filter) {}
  const PackFilter packFilter;
  bool isActive() const { return _isActive; }
  void SetActive(bool value) {
    _isActive = value;
    onStateChanged.Invoke(value);
  }
  Utils::Event<bool> onStateChanged;

 private:
  bool _isActive = true;
};

class MagicBoxesController : public engine::Component {
 public:
  MagicBoxesController();
  ~MagicBoxesController() override;
  // `backendConnection` reloads the packs after a purchase the server tells of.
  void SetupDependencies(Game* game, Network::BackendConnection* backendConnection = nullptr);
  Game* game() const { return _game; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  // Logout starts it afresh: the buttons go inactive, the gate opens, the after-flight disable and
  // the pack reload stop; onReset tells whoever counts its packs.
  void Reset();
  ButtonState magicboxButtonState{PackFilter::magicbox};
  ButtonState leaguepassButtonState{PackFilter::leaguepass};
  // The league passes on sale, beside the magic boxes.
  std::vector<Payments::MagicBoxPackData> leaguepassPacks;
  // The server tells of a bought pack: its kind goes (unless a purchase's flight still plays,
  // whose end takes it), and the packs load again once the flight is over.
  void OnBoxPurchasedReceived(const Network::Events::MagicboxPurchased& data);
  // The longest a purchase's flight holds the gate: a flight that never reports its end does not
  // keep the pack on sale or the reload waiting for ever.
  static constexpr double kFlightTimeoutSeconds = 10;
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
  // Held from a purchase until its flight has played; open while no purchase runs.
  Merovint::Utils::WaitCallbackPtr animationCallback;
  bool isAnimationWaiting() const { return animationCallback && animationCallback->keepWaiting(); }
  // Buys the box through the purchase facade and, after the flight, takes it off sale.
  void PurchasePack(const std::string& sku, const std::string& fromPlc);

 private:
  engine::Routine DisableAfterFlight(std::string sku, Merovint::Utils::WaitCallbackPtr gate);
  engine::Routine ReloadAfterFlight(Merovint::Utils::WaitCallbackPtr gate);
  void RestoreButtons();
  Game* _game = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  engine::RoutineHandle _afterFlight;
  engine::RoutineHandle _reload;
};

}  // namespace Vorl
