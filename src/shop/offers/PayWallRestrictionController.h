#pragma once
// The server-configured pay wall (module "restriction"). The room restriction runs in cycles: a
// wait, then a request that starts a restriction, then the restriction's period during which rooms
// are locked unless a pack was bought, then the wait again. The message restriction is asked for
// once per options load after its delay; its answer may hold messages the player can buy free.
// Each options load starts the countdowns afresh: the ones of the previous load are stopped first,
// so only one set ever runs.

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/loop/Routine.h"
#include "net/records/PopupRequestsRecords.h"

namespace Vorl {

class MobilePayments;
namespace Network {
class BackendConnection;
}

class PayWallRestrictionController {
 public:
  PayWallRestrictionController() = default;
  ~PayWallRestrictionController();
  PayWallRestrictionController(const PayWallRestrictionController&) = delete;
  PayWallRestrictionController& operator=(const PayWallRestrictionController&) = delete;

  // Set directly by the composition root; the purchase facade tells when the store can sell.
  Network::BackendConnection* backendConnection = nullptr;
  MobilePayments* mobilePayments = nullptr;
  void SetupDependencies(Network::BackendConnection* backend, MobilePayments* payments = nullptr) {
    backendConnection = backend;
    mobilePayments = payments;
  }

  // At every options load: stops the running countdowns and starts the module's.
  void Initialize();
  // Stops every countdown; the last answer and the flag stay.
  void Clear();
  // Logout: the countdowns stop and the account's restriction and held messages are forgotten.
  void Reset();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Opens the room restriction dialog and answers true while a restriction locks the rooms.
  bool TryToShowRoomRestrictionPopup();
  // Opens the held-messages dialog and answers true when the last answer holds messages.
  bool TryToShowMessageRestrictionPopup();
  // The room restriction's pack was bought: rooms open until the next start answer says otherwise.
  void BuyRestriction();

  float secondsLeftToShowPopup = 0;
  float secondsLeftToHideRestriction = 0;
  float secondsToShowMessageRestriction = 0;
  std::optional<Network::RestrictionStartResponse> response;
  bool isRoomRestrictionActive = false;

  // The countdowns running now (for the checks of a repeated options load).
  size_t runningCountdowns() const;

 private:
  engine::Routine RoomCycle(bool restrictionFirst);
  engine::Routine MessageCountdown();
  void StartRoomCycle(bool restrictionFirst);
  void SendRestrictionStart();
  void OnRestrictionGet(const Network::RestrictionStartResponse& answer);

  engine::RoutineHandle _roomRoutine;
  engine::RoutineHandle _messageRoutine;
  // Answers of requests sent before a Clear or after the controller is gone are dropped.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
