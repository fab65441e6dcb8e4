#pragma once
// Promo goods: goods the player does not own, configured by the module "inventory_promo", shown as
// locked items in the inventory's bags, whose button opens the place where they can be won.

#include <any>
#include <string>
#include <vector>

namespace Vorl {

class PlayerStats;
struct ExpiredGood;
class ExpiredGoodReadOnly;
namespace Config {
class ModulesController;
struct InventoryPromoItem;
}  // namespace Config
namespace UI {
class IInternalLinks;
}

class InventoryPromoController {
 public:
  ~InventoryPromoController();
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         UI::IInternalLinks* internalLinks = nullptr) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _internalLinks = internalLinks;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  UI::IInternalLinks* internalLinks() const { return _internalLinks; }

  // The module is on and its record came with the options.
  bool enabled() const;
  // At every options load: follows the inventory loads and the module updates while enabled.
  void Initialize();
  void Clear();
  void OnModulesUpdated(const std::vector<std::string>& modules);
  // Puts each promo item's good into its bag as a locked copy, unless the bag already holds a good
  // of that kind and id (owned goods keep their lock, level and place).
  void InjectInventoryPromoData();
  // The promo button of a locked good: opens the place its promo item names.
  void OpenTargetScreen(const ExpiredGoodReadOnly& expiredGood);
  void OpenTargetScreen(const ExpiredGood& expiredGood);
  void OpenInternalLink(const Config::InventoryPromoItem& item);
  // The link's show parameter, or none when the item's parameter is no number.
  std::any GetInternalLinkParameter(const Config::InventoryPromoItem& item) const;

  // Whether promo goods were injected at least once; never cleared.
  bool isInventoryLoaded() const { return _isInventoryLoaded; }
  // How often Initialize ran, and whether its subscriptions are in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void TryOpenInternalLinkByGoodId(const ExpiredGood& expiredGood);

  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  UI::IInternalLinks* _internalLinks = nullptr;
  bool _isInventoryLoaded = false;
};

}  // namespace Vorl
