#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"

namespace Vorl {

class PetsController;
namespace Config {
class ModulesController;
struct PetOffersConfig;
}  // namespace Config

class PetOffersController {
 public:
  void SetupDependencies(PetsController* petsController, Config::ModulesController* modulesController) {
    _petsController = petsController;
    _modulesController = modulesController;
  }
  PetsController* petsController() const { return _petsController; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize(std::function<void()> onDisabled) {
    Clear();
    _onDisabled = std::move(onDisabled);
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Starts the pet offer's routine and answers true when one runs; none does until the pets
  // feature fills `hasOffer`, so the start-up checks go on without a pause.
  bool CheckAndShowOfferDialog(const std::string& fromPlc) {
    checkedPlaces.push_back(fromPlc);
    return hasOffer;
  }
  bool hasOffer = false;
  std::vector<std::string> checkedPlaces;
  // Seconds left of the pet offer, and its start and end; no pet offer runs until the pets
  // feature counts it.
  int GetLeftTimer() const;
  // The offer's record while its module is on; none otherwise.
  static std::shared_ptr<Config::PetOffersConfig> config();
  // Buys the pack through the purchase facade; the pets' feature grants what it brings.
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  // After a purchase the offer ends at once: its record is dropped and onCompleted raised.
  void RemoveOffer();
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;
 private:
  std::function<void()> _onDisabled;
  PetsController* _petsController = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
