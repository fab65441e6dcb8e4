#pragma once
// The timed packs (magic boxes) and the league passes: which are on sale, when the magic-boxes
// dialog opens by itself in the lobby and in a room, their purchase and the reload after it.

#include "core/utils/common/RecentAsks.h"
#include <cstddef>
#include <optional>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Scene.h"

#include <string>
#include <utility>
#include <vector>
#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "data/config/MagicBoxPackData.h"

#include "ui/framework/MagicBoxData.h"

namespace Vorl {

class Game;
class IStorePurchase;
class PlayerStats;
namespace Network {
class BackendConnection;
namespace Events {
struct MagicboxPurchased;
}
}  // namespace Network

// The kinds of magic box, as the packs' `type` names them. The lobby and the rooms treat the first
// two apart (they show at every check); the others wait for the show delay.
enum class MagicBoxTypes { p_nvc_m = 0, p_nvc_m_e = 1, p_rnw = 2, p_rs = 3, p_lp = 4 };
const char* MagicBoxTypeName(MagicBoxTypes type);
inline bool IsMagicBoxType(const std::string& type, MagicBoxTypes kind) { return type == MagicBoxTypeName(kind); }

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
  // `backendConnection` reloads the packs after a purchase the server tells of; `mobilePayments`
  // gives the packs with their store data.
  // `playerStats` gives the league a pass is measured against, and refreshes it after a bought pass.
  void SetupDependencies(Game* game, Network::BackendConnection* backendConnection = nullptr,
                         IStorePurchase* mobilePayments = nullptr, PlayerStats* playerStats = nullptr);
  Game* game() const { return _game; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IStorePurchase* mobilePayments() const { return _mobilePayments; }
  // Takes the packs the configuration and the store know, once the store is up: the magic boxes
  // (available while the first one's timeout runs) and the league passes. Started by packsReset.
  engine::Routine Initialize(Merovint::Utils::ProgressStatePtr state);
  // Raised when the configuration's packs are replaced (a ping with packs, the reload, a value
  // offer's update); a new initialisation follows on the task host.
  Utils::Event<> packsReset;
  bool isInitialized() const { return _isInitialized; }
  // The stored time of the last counted show of the magic-boxes dialog (server seconds).
  uint64_t lastShowTime = 0;
  static constexpr const char* kLastShowTimeKey = "magicBoxLastShowingTime";
  void UpdateLastShowingTime();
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

  // Available: initialised with a first magic box whose time runs (`boxesAvailable`), and with
  // league passes (`leaguePassAvailable`); each kind goes when its time runs out, it is bought
  // or the server tells of its purchase.
  bool isBoxesAvailable() const { return boxesAvailable; }
  bool boxesAvailable = false;
  bool leaguePassAvailable = false;
  bool isLeaguepassAvailable() const { return leaguePassAvailable; }
  // The least time between two automatic shows, in the lobby and in a room (server seconds).
  uint64_t _autoShowingDelay = 7200;
  uint64_t _autoShowingInRoomDelay = 7200;
  // Whether the lobby may open the boxes by itself: the boxes of the first two types at every
  // check, the others once the lobby's delay has passed since the last counted show.
  bool canShowAuto() const;
  // Whether a room may open them by itself now: the room screen is shown and the room's delay has
  // passed since the later of the last counted show and the last show in a room.
  bool canShowAutoInRoom() const;
  // The server seconds of the last show in a room (not stored: a new start may show once more).
  uint64_t lastInRoomShowTime = 0;
  // While a room's show is not due it looks again this often, and it rests this long after a show.
  static constexpr double kInRoomPollSeconds = 30;
  // A pack that runs out within this many seconds is not offered in rooms by themselves.
  static constexpr int64_t kInRoomLastHourSeconds = 3600;
  // Asks for the magic-boxes dialog with the boxes (at the next frame, never twice while it is
  // shown or waiting); refused with a log line when the boxes are not on sale, and on the dating
  // routes unless forced. A request with `needUpdateTime` counts as the show the lobby's delay is
  // measured from.
  void ShowMagicBoxesDialog(const std::string& fromPlace, bool needUpdateTime, bool isForce);
  // The league passes the player can still use (a level above the current league) in the
  // magic-boxes dialog; outside an active league the notice why they cannot be bought. True when
  // the passes were shown.
  bool ShowLeaguePassDialog(const std::string& fromPlace);
  // Each request placed, with its place and whether it counts as a show (what the requests were).
  ::Vorl::Utils::RecentAsks<std::pair<std::string, bool>> dialogRequests;
  ::Vorl::Utils::RecentAsks<std::string> leaguePassRequests;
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
  // The pack on sale with that store id, magic boxes first, then league passes; none when neither
  // kind holds it.
  std::optional<Payments::MagicBoxPackData> GetPackDataBySku(const std::string& sku) const;

 private:
  engine::Routine DisableAfterFlight(std::string sku, Merovint::Utils::WaitCallbackPtr gate);
  engine::Routine ReloadAfterFlight(Merovint::Utils::WaitCallbackPtr gate);
  // Asks the server for the packs again and hands them to the configuration, which starts a new
  // initialisation; a failure keeps the packs as they are.
  engine::Routine ReinitializeMagicboxPacks();
  void RestoreButtons();
  Game* _game = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  engine::Routine DisableTimer(int64_t seconds);
  engine::Routine AutoShowDialogInRoom();
  // Engine seconds at which the first box's time on sale ends.
  double _boxesEndTime = 0;
  PlayerStats* _playerStats = nullptr;
  engine::RoutineHandle _inRoomShow;
  static engine::Routine Purchase(engine::Weak<MagicBoxesController> self, IStorePurchase* payments,
                                  Payments::MagicBoxPackData purchasingBox, std::string place,
                                  Merovint::Utils::WaitCallbackPtr gate);
  void StartInitialize();
  IStorePurchase* _mobilePayments = nullptr;
  bool _isInitialized = false;
  engine::RoutineHandle _afterFlight;
  engine::RoutineHandle _reload;
  engine::RoutineHandle _disableTimer;
  engine::RoutineHandle _initialize;
};

}  // namespace Vorl
