#pragma once
// The triple offer of the dating routes ("dating_sim_triple_offer"): items free or paid, each tied
// to a photo piece. It ends when its seconds run out or when every item was received (after the
// dialog's last-item animation). Its seconds are counted on the frame clock from the moment its
// record arrived: the options load, or the module update that brought it. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Config {
class ModulesController;
struct TripleOfferItem;
struct TripleOfferConfig;
}  // namespace Config
namespace Network {
class BackendConnection;
}
namespace Offers {
class CompletionTimer;
}

class TripleOfferController {
 public:
  TripleOfferController();
  ~TripleOfferController();
  TripleOfferController(const TripleOfferController&) = delete;
  TripleOfferController& operator=(const TripleOfferController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, Config::ModulesController* modulesController) {
    _backendConnection = backendConnection;
    _modulesController = modulesController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize(std::function<void()> clearTripleOffer);
  void Clear();

  // The module is on and has its record.
  bool isOfferEnabled() const;
  int GetLeftTimer() const;
  // Opens the dialog at once while the offer is enabled; true when it did.
  bool CheckAndShowOfferDialog(const std::string& fromPlc);
  // Claims a free item: `completed` only when the server granted it, `failed` with the error text
  // when the request failed or the server refused.
  void GetOfferReward(const Config::TripleOfferItem& offerItem, std::function<void()> completed,
                      std::function<void(const std::string&)> failed);
  // Marks the item of the record with that photo piece received; the last one ends the offer once
  // the dialog continues `animationCallback`.
  void SetOfferReceived(const Config::TripleOfferItem& tripleOfferItem);
  void RemoveOffer();

  Merovint::Utils::WaitCallbackPtr animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  // Each place the dialog is asked from.
  Utils::Event<std::string> onOfferChecked;

 private:
  void CheckTimer();
  void StampArrival();
  void OnModulesUpdated(const std::vector<std::string>& keys);
  engine::Routine RemoveAfterAnimation(Merovint::Utils::WaitCallbackPtr callback);

  Network::BackendConnection* _backendConnection = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  std::function<void()> _clearTripleOffer;
  std::unique_ptr<Offers::CompletionTimer> _timer;
  engine::RoutineHandle _removeRoutine;
  uint64_t _modulesSubscription = 0;
  // The record the seconds belong to and the frame-clock reading when it arrived.
  const Config::TripleOfferConfig* _stampedRecord = nullptr;
  int64_t _arrival = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
