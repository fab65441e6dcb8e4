#pragma once
// The timed pets offer (module "pets_offer"): whether it runs and how long it has left, its end at
// the finish time, the offer dialog once the store is ready, the purchase of a pack through the
// purchase facade (credited by the server's verification only) and what a bought pack gave.
// Main thread only.

#include "core/utils/common/RecentAsks.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "platform/PlatformStore.h"

namespace Vorl {

class PetsController;
namespace Config {
class ModulesController;
struct PetOffersConfig;
}  // namespace Config

class PetOffersController {
 public:
  PetOffersController();
  ~PetOffersController();
  PetOffersController(const PetOffersController&) = delete;
  PetOffersController& operator=(const PetOffersController&) = delete;

  void SetupDependencies(PetsController* petsController, Config::ModulesController* modulesController) {
    _petsController = petsController;
    _modulesController = modulesController;
  }
  PetsController* petsController() const { return _petsController; }
  Config::ModulesController* modulesController() const { return _modulesController; }

  // At every options load: starts afresh (one modules subscription, no routine of the last load),
  // then starts the end routine when the offer runs.
  void Initialize(std::function<void()> clearPetOffer);
  void Clear();
  // At logout: nothing of the last account's offer goes on (its end and dialog routines stop).
  void Reset();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The "pets_offer" module is on and its record is present.
  bool isEnabled() const;
  // The record is present, the module on and the offer has content.
  bool IsOfferConfigActiveAndHaveContent() const;
  // Seconds left: 0 without the offer or for a `finishTime` of 0 (an offer without end).
  int GetLeftTimer() const;
  // With at least a second left: raises onStarted and (re)starts the end routine.
  void CheckTimer();
  // Ends the offer: the record is dropped, the end routine stopped (a purchase ends the offer
  // before its time, and its finish time must not end it a second time), onCompleted raised.
  void RemoveOffer();
  // Opens the offer dialog once the store is ready (waits up to 15 s); false when no offer runs.
  // A second ask replaces a waiting one.
  bool CheckAndShowOfferDialog(const std::string& fromPlc);
  // Buys the pack through the purchase facade; `success` runs once the server has verified it.
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  // After a purchase: the pets and the food of the first content go to the pets-received dialog.
  // What the bought content (by its sku) gave: its food and the pets the server granted. An sku
  // the offer does not hold shows nothing.
  void ShowRewardedDialog(const std::string& sku);

  // The offer's record while its module is on; none otherwise.
  static std::shared_ptr<Config::PetOffersConfig> config();
  // The store's data of a pack (its price text and decimal price); none while the store does not
  // know it.
  static std::optional<platform::StoreProductMetadata> StoreProductOf(const std::string& sku);

  // The places the offer dialog was asked from, oldest first (what the start-up checks asked).
  ::Vorl::Utils::RecentAsks<std::string> checkedPlaces;
  bool endRoutineRunning() const;
  bool dialogRoutineRunning() const { return _offerCoroutine.IsRunning(); }

  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

 private:
  void OnModulesUpdate(const std::vector<std::string>& moduleTypes);
  static engine::Routine TryShowOfferDialog(std::string fromPlc);
  static engine::Routine EndRoutine(PetOffersController* self, int seconds);
  void StopRoutines();

  std::function<void()> _clearPetOffer;
  engine::RoutineHandle _timer;
  engine::RoutineHandle _offerCoroutine;
  uint64_t _modulesSubscription = 0;
  PetsController* _petsController = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
