/*
 * Keeps the super-VIP sale's window and picks the sale or the ordinary packs by it. Initialize
 * stores the end as device time and starts up to two timers, which only raise onStarted and
 * onCompleted. IsActiveSale does not depend on them: it compares the server time with the window
 * at each call.
 */
#include "shop/payments/VipController.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/ServerTime.h"
#include "shop/payments/MobilePayments.h"

namespace Vorl {

namespace {
using VipControllerHost = Merovint::Utils::CoroutinesHost;

bool SaleModuleOn() { return GameConfig::hasInstance() && GameConfig::instance()->superVipSaleEnabled(); }
}  // namespace

VipController::~VipController() { Reset(); }

void VipController::Initialize() {
  ++initializeCount;
  if (!SaleModuleOn()) return;
  // Stops the timers of an earlier load, which would otherwise raise the events a second time.
  Reset();
  _saleConfig = GameConfig::instance()->superVipSaleConfig();
  if (!_saleConfig) return;
  const uint64_t now = Network::ServerTime::time();
  // The sale ends on the server's clock: its countdowns, which count on the device's, end that many
  // seconds from now, whatever the two clocks read.
  finishTime = Utils::DateTime::Now().AddSeconds(_saleConfig->finishTime > now ? static_cast<int64_t>(_saleConfig->finishTime - now) : 0);
  // With now 1000, start 1060 and finish 4600 the timers wait 60 and 3600 seconds. Inside the
  // window only the finish timer starts, after it neither does. The comparisons also keep the
  // unsigned differences from wrapping.
  if (now < _saleConfig->startTime) _startTimer = VipControllerHost::StartCoroutine(EdgeTimer(_saleConfig->startTime - now, true));
  if (now < _saleConfig->finishTime) _finishTimer = VipControllerHost::StartCoroutine(EdgeTimer(_saleConfig->finishTime - now, false));
  if (verboseLogging) Logg::Log("[VipController] Initialize!!!");
}

void VipController::Reset() {
  finishTime = Utils::DateTime{};
  VipControllerHost::StopCoroutine(_startTimer);
  VipControllerHost::StopCoroutine(_finishTimer);
  _startTimer = {};
  _finishTimer = {};
}

// `seconds` is a span counted from the call, not a point in time.
engine::Routine VipController::EdgeTimer(uint64_t seconds, bool start) {
  co_await engine::WaitSeconds(static_cast<double>(seconds));
  if (start) {
    onStarted.Invoke();
    if (verboseLogging) Logg::Log("[VipController] StartTimer completed");
  } else {
    onCompleted.Invoke();
    if (verboseLogging) Logg::Log("[VipController] FinishTimer completed");
  }
}

bool VipController::IsActiveSale() const {
  if (!SaleModuleOn() || !_saleConfig) return false;
  if (_playerStats && _playerStats->isSuperVip()) return false;
  const uint64_t now = Network::ServerTime::time();
  return _saleConfig->startTime < now && now < _saleConfig->finishTime;
}

Payments::VipPackData VipController::GetTrialPackData() const {
  if (!_mobilePayments) return {};
  return IsActiveSale() ? _mobilePayments->GetSuperVipSaleTrialPackData() : _mobilePayments->GetSuperVipTrialPackData();
}

std::vector<Payments::VipPackData> VipController::GetSuperVipPacksData() const {
  if (!_mobilePayments) return {};
  return IsActiveSale() ? _mobilePayments->GetSuperVipSalePacksData() : _mobilePayments->GetSuperVipPacksData();
}

}  // namespace Vorl
