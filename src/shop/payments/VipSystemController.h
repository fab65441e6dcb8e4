#pragma once
// The player's VIP level, points and benefits, mirrored from the "vip_system" module record the
// server sends and patches by push. The one source the profile, room, lobby, inventory and VIP
// screens ask. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/ProfileConfigRecords.h"
#include "data/player/InventoryItemActions.h"
#include "data/player/VipLevelSource.h"

namespace Vorl {

class PlayerStats;
struct ColorGradient;
namespace Config {
struct VipSystemConfig;
struct VipSystemLevel;
struct VipBenefit;
}  // namespace Config
namespace Network {
class BackendConnection;
}
namespace Payments {
class VipSystemBackendService;
}

class VipSystemController : public IVipItemColors, public IVipLevelSource {
 public:
  VipSystemController();
  ~VipSystemController() override;
  VipSystemController(const VipSystemController&) = delete;
  VipSystemController& operator=(const VipSystemController&) = delete;

  // Keeps the player state and makes the service that listens for the level pushes.
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection);
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  // At every options load: follows the service's events while the system is enabled.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The module is on, unless its record lists no level at all.
  bool isEnabled() const;
  int currentLevelNumber() const override;
  Utils::Event<>& levelUpdated() override { return onLevelUpdated; }
  uint64_t currentPoints() const;
  // Unix seconds until which the level holds; 0 when disabled.
  uint64_t endDate() const;
  int GetSaleLeftTimer() const;
  const std::vector<Config::VipSystemLevel>* levels() const;
  const Config::VipSystemLevel* GetCurrentLevel() const;
  const Config::VipSystemLevel* GetLastLevel() const;
  bool IsBenefitActive(BenefitType type) const;
  const Config::VipSystemLevel* GetLevelByItemId(const std::string& id) const;
  ColorGradient GetNameColorByItemId(const std::string& id) const override;
  const ColorGradient* GetMessageColorByItemId(const std::string& id) const override;
  bool IsShowHint() const;
  bool IsNewLevelHint() const;
  // The VIP screen showed its new-level hint: the server is told.
  void SendNewLevelHintEnabled();
  // The free coins dialog's way to VIP: the VIP levels screen, and the dialog again on leaving it.
  void OpenVipSystemFromFreeCoinsScreen();

  // The prizes of the levels reached, each level's once; reloads the profile when a reached level
  // changes how the player looks, then calls `onProfileUpdated`.
  void AddRewards(const std::vector<const Config::VipSystemLevel*>& reached, std::function<void()> onProfileUpdated);

  Utils::Event<> onLevelUpdated;
  Utils::Event<> onPointsUpdated;

  Payments::VipSystemBackendService* service() const { return _vipSystemBackendService.get(); }

 private:
  void OnLevelUpdated(const uint32_t& from, const uint32_t& to);
  void OnPointsUpdated();
  const Config::VipSystemConfig* Record() const;

  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<Payments::VipSystemBackendService> _vipSystemBackendService;
  uint64_t _levelSubscription = 0;
  uint64_t _pointsSubscription = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
