#pragma once
// The super-VIP sale's window (module "super_vip_sale", on the server clock): whether the sale
// runs for the own player now, and which super-VIP packs and trial pack the client offers
// meanwhile. Each options load starts its edge timers afresh.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/text/DateTime.h"
#include "engine/loop/Routine.h"
#include "shop/payments/vip/VipPackData.h"

namespace Vorl {

class MobilePayments;
class PlayerStats;
namespace Config {
struct SuperVipSaleConfig;
}

class VipController {
 public:
  VipController() = default;
  ~VipController();
  VipController(const VipController&) = delete;
  VipController& operator=(const VipController&) = delete;

  void SetupDependencies(const PlayerStats* playerStats, const MobilePayments* mobilePayments) {
    _playerStats = playerStats;
    _mobilePayments = mobilePayments;
  }

  // At every options load; a disabled module leaves the previous window alone.
  void Initialize();
  // The end back to the zero date-time and both timers stopped; the kept record stays.
  void Reset();

  // How often Initialize ran.
  size_t initializeCount = 0;
  bool verboseLogging = true;

  // The sale's end as a local date-time on the device's clock (the VIP promo's countdown).
  Utils::DateTime finishTime{};
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

  // Strictly inside the window, the module on and the player not super-VIP already.
  bool IsActiveSale() const;
  Payments::VipPackData GetTrialPackData() const;
  std::vector<Payments::VipPackData> GetSuperVipPacksData() const;

 private:
  engine::Routine EdgeTimer(uint64_t at, bool start);

  const PlayerStats* _playerStats = nullptr;
  const MobilePayments* _mobilePayments = nullptr;
  std::shared_ptr<Config::SuperVipSaleConfig> _saleConfig;
  engine::RoutineHandle _startTimer;
  engine::RoutineHandle _finishTimer;
};

}  // namespace Vorl
