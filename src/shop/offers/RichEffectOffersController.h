#pragma once
// The timed offer of rich room effects (module "rich_effects"): store packs that each give a list
// of effects. While the offer runs (until its server end time) it opens its dialog, sells its
// packs through the store and grants the bought effects; one purchase ends the whole offer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
struct EffectsList;
namespace Config {
class ModulesController;
struct RichEffectsRealOffersConfig;
}  // namespace Config
namespace Offers {
class CompletionTimer;
}

class RichEffectOffersController {
 public:
  RichEffectOffersController();
  ~RichEffectOffersController();
  RichEffectOffersController(const RichEffectOffersController&) = delete;
  RichEffectOffersController& operator=(const RichEffectOffersController&) = delete;

  void SetupDependencies(Config::ModulesController* modulesController, PlayerStats* playerStats) {
    _modulesController = modulesController;
    _playerStats = playerStats;
  }
  Config::ModulesController* modulesController() const { return _modulesController; }
  PlayerStats* playerStats() const { return _playerStats; }
  // Every options load; `clearRichEffectOffers` drops the module's offer when it ends.
  void Initialize(std::function<void()> clearRichEffectOffers);
  void Clear();

  // The module is on and carries an offer with its packs.
  bool isEnabled() const;
  // ... and the packs are there and the offer has a kind.
  bool IsOfferEnabledAndHaveData() const;
  std::shared_ptr<Config::RichEffectsRealOffersConfig> offer() const;
  // Seconds to the offer's end on the server clock; 0 without one.
  int GetLeftTimer() const;
  // Opens the dialog once the store can sell; false when there is no offer.
  bool CheckShowRichEffectOffersDialog(const std::string& fromPlc);
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  // After a bought pack: its effects go to the player and the offer ends.
  void CompletePurchasing(const EffectsList& effectItem);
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
  void OnModulesUpdated(const std::vector<std::string>& keys);
  engine::Routine ShowWhenStoreReady(std::string fromPlc);

  Config::ModulesController* _modulesController = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::function<void()> _clearRichEffectOffers;
  std::unique_ptr<Offers::CompletionTimer> _timer;
  engine::RoutineHandle _dialogRoutine;
  uint64_t _modulesSubscription = 0;
};

}  // namespace Vorl
