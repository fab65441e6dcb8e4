#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"

namespace Vorl {

class EventContestController;
class PlayerStats;
namespace Config {
class ModulesController;
struct EventContestOfferPack;
struct EventContestSingleOfferConfig;
}  // namespace Config
struct ProductBasic;

class EventContestOffersController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         EventContestController* eventContestController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _eventContestController = eventContestController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  EventContestController* eventContestController() const { return _eventContestController; }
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

  // Requests the contest's single offer (none until the event-contest feature).
  void CheckAndShowOfferDialog(const std::string& fromPlc) { checkedPlaces.push_back(fromPlc); }
  std::vector<std::string> checkedPlaces;

  // The event's single offer: its module is on and its record present.
  bool isSingleOfferEnabled() const { return singleOfferConfig() != nullptr; }
  static std::shared_ptr<Config::EventContestSingleOfferConfig> singleOfferConfig();
  // The packs of the single offer; none without it.
  std::optional<std::vector<Config::EventContestOfferPack>> GetPacks() const;
  // Seconds left until the event's end; 0 when it is not on.
  int GetLeftTimer() const;
  // A product of a bought pack, mirrored on the player as every purchase's products are.
  void AddProduct(const ProductBasic& product);
  void PurchasePack(const std::string& skuId, std::function<void()> success, std::function<void(const std::string&)> failed,
                    const std::string& fromPlc);
  // Clears the offer's records and tells the readers.
  void RemoveOffer();
  Utils::Event<> onCompleted;

 private:
  std::function<void()> _onDisabled;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  EventContestController* _eventContestController = nullptr;
};

}  // namespace Vorl
