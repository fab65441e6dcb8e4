#pragma once
// The personal nice offers (gold rush, room master, super style): the offers the server granted,
// each with its end on the device clock, one completion timer per type, the dialog for a type that
// arrives by push for the first time, and the server's not-enough-money trigger. Main thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/NiceOfferRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct NiceOffersAdded;
}
}  // namespace Network
namespace Offers {
class CompletionTimer;
}

class NiceOffersController {
 public:
  using NiceOfferType = Config::NiceOfferType;

  NiceOffersController();
  ~NiceOffersController();
  NiceOffersController(const NiceOffersController&) = delete;
  NiceOffersController& operator=(const NiceOffersController&) = delete;

  Network::BackendConnection* backendConnection = nullptr;
  void SetupDependencies(Network::BackendConnection* connection) { backendConnection = connection; }

  // Every options load that carries the nice-offers record: adopts its offers and (re)starts the
  // timers of their types. The push listener is registered once, however often this runs.
  void Initialize(std::vector<Config::NiceOffersActive> niceOffersActive);
  // Stops listening for pushes.
  void Clear();
  // Logout: the last account's offers, timers and dialog type are forgotten.
  void Reset();

  // Seconds left of the first held offer of the type (never below 0); `none` has none.
  int GetLeftTimer(NiceOfferType type) const;
  // For `none`: any of the three types has time left.
  bool CheckActive(NiceOfferType type) const;
  // After a purchase: the first held offer of the type goes, and a running timer ends it.
  void RemoveOffer(NiceOfferType type);
  // The player ran out of coins: the server is told, without waiting for its answer.
  void TriggerOffer();

  NiceOfferType GetNiceOfferType() const { return currentNiceOfferType; }
  void SetNiceOfferType(NiceOfferType value) { currentNiceOfferType = value; }
  // The type the nice-offers dialog shows.
  NiceOfferType currentNiceOfferType = NiceOfferType::goldRush;

  Utils::Event<NiceOfferType> onStarted;
  Utils::Event<NiceOfferType> onCompleted;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  size_t triggerCount = 0;

 private:
  void CheckTimers();
  void OnNiceOffersReceived(const Network::Events::NiceOffersAdded& event);
  void TryShowNiceOfferDialog();
  const Config::NiceOffersActive* FirstOf(NiceOfferType type) const;

  std::vector<std::shared_ptr<Config::NiceOffersActive>> _offers;
  // A type once given a timer keeps its entry (its timer stopped when the offer ends): a later push
  // of that type opens no dialog.
  std::map<NiceOfferType, std::unique_ptr<Offers::CompletionTimer>> _timers;
  bool _listening = false;
};

}  // namespace Vorl
