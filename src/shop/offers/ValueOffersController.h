#pragma once
// The value offer of the "value_offer" module: one active offer with its end in server seconds
// (counted on the server clock that runs on while the app is paused), announced by onStarted and
// onCompleted, its dialog opened once the store is ready, its packs bought through the purchase
// facade. Its end clears the module record, so the offer disappears everywhere. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class MagicBoxesController;
class PlayerStats;
struct ProductBasic;
namespace Config {
class ModulesController;
enum class ValueOfferType;
}  // namespace Config
namespace Offers {
class CompletionTimer;
}

class ValueOffersController {
 public:
  ValueOffersController();
  ~ValueOffersController();
  ValueOffersController(const ValueOffersController&) = delete;
  ValueOffersController& operator=(const ValueOffersController&) = delete;

  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         MagicBoxesController* magicBoxesController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _magicBoxesController = magicBoxesController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  MagicBoxesController* magicBoxesController() const { return _magicBoxesController; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  // Every options load; `clearValueOffer` empties the module record when the offer ends.
  void Initialize(std::function<void()> clearValueOffer);
  void Clear();

  // The module is on and its record holds an active offer.
  bool isInitializedConfigAndHasOffer() const;
  int GetLeftTimer() const;
  bool CheckActive() const { return GetLeftTimer() > 0; }
  // The active offer's type; 0 without one.
  Config::ValueOfferType GetCurrentOfferType() const;

  // Opens the offer's dialog once the store is ready (at most 15 s later); false without an offer.
  bool CheckAndShowActiveOfferDialog(const std::string& fromPlc);
  void TryShowActiveOfferDialog(const std::string& fromPlc) { CheckAndShowActiveOfferDialog(fromPlc); }
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  void AddProduct(const ProductBasic& product);
  // After a purchase: the offer ends at once.
  void RemoveOffer();

  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  // Each place the dialog is asked from.
  Utils::Event<std::string> onOfferChecked;

 private:
  void CheckTimer();
  void EndOffer();
  void OnModulesUpdated(const std::vector<std::string>& keys);
  engine::Routine ShowWhenStoreReady(std::string fromPlc);

  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  MagicBoxesController* _magicBoxesController = nullptr;
  std::function<void()> _clearValueOffer;
  std::unique_ptr<Offers::CompletionTimer> _timer;
  engine::RoutineHandle _dialogRoutine;
  uint64_t _modulesSubscription = 0;
};

}  // namespace Vorl
