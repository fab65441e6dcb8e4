#pragma once
// The forcing offers ("forcing_offers" module): discounted store packs with a deadline on the device
// clock, their dialog opened when the offer arrives by push and again when its time runs out, and
// the server told once per run that the deadline passed. Owned by the offers registry.
// Main thread only.

#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/text/DateTime.h"

namespace Vorl {
namespace Network {
class BackendConnection;
namespace Events {
struct ForcingOffersUpdate;
}
}  // namespace Network
}  // namespace Vorl

namespace Vorl::Offers {

class CompletionTimer;

class ForcingOffersController {
 public:
  // Registers the push handler for as long as the controller lives.
  ForcingOffersController();
  ~ForcingOffersController();
  ForcingOffersController(const ForcingOffersController&) = delete;
  ForcingOffersController& operator=(const ForcingOffersController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  // Every options load (false) and every push (true).
  void Initialize(bool fromSocket);
  // After a purchase: the offer ends at once, without telling the server.
  void Reset();

  bool isActive = false;
  // Unix seconds of the deadline on the device clock (0: none).
  int64_t finishTime = 0;
  bool lastShow = false;
  // Off for the registry's instance.
  bool verboseLogging = false;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

  // Set once the dialog has shown the offer's last showing; the timer's own reopening then stays
  // off for the rest of the run.
  static bool dialogLastShown;
  // The offer's timer may open the dialog by itself: not after its last showing, nor over itself.
  static bool CanAutoShow();

 private:
  void OnUpdate(const Network::Events::ForcingOffersUpdate& event);
  void OnTimerEnd();

  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<CompletionTimer> _timer;
};

}  // namespace Vorl::Offers
