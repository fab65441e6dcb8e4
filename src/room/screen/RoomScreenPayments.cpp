// The table's paid actions: a chance increase, a kick, a save from a kick, a robber and admiring.
// Each takes its price locally at once and keeps the undo; a request that fails gives it back,
// and the server's user status settles the balance either way.
#include <limits>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/RevertAction.h"
#include "data/config/GameConfig.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RelationsRequestsRecords.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/TablePayments.h"
#include "social/relations/RelationshipController.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

uint64_t SaturatingMul(uint64_t a, uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kMax / b ? kMax : a * b;
}
// 2^power, held at the largest count past 63.
uint64_t PowerOfTwo(int power) {
  if (power < 0) return 0;
  return power >= 64 ? kMax : uint64_t{1} << power;
}

GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

}  // namespace

RoomScreen::Price RoomScreen::GetCurrentIncrementChancePrice(int step) const {
  PlayerStats* stats = playerStats();
  if (!stats || stats->profile().userId == 0) return {Products(ProductType::Coins, 0), 1};
  RoomState* room = roomState();
  const int factor = room ? room->roomUserEventsContainer().GetIncreaseChanceFactor(stats->profile().userId) : 1;
  // Prices are counts: a factor below zero or a step below zero prices nothing, and every product
  // is worked out in 64 bits, held at the largest count instead of wrapping.
  const uint64_t f = factor > 0 ? static_cast<uint64_t>(factor) : 0;
  const int s = step > 0 ? step : 0;
  const uint64_t chanceProducts = SaturatingMul(PowerOfTwo(s), f);
  if (TablePayments::HeldProducts(stats->profile(), ProductType::Chance) >= chanceProducts)
    return {Products(ProductType::Chance, chanceProducts), factor};
  GameConfig* config = Config();
  // No table, or a table without entries, prices every step at nothing: there is no last entry
  // to double.
  if (!config || config->incrementChancesData.empty()) return {Products(ProductType::Coins, 0), factor};
  const auto& table = config->incrementChancesData;
  const size_t size = table.size();
  auto entry = [&](size_t i) { return table[i] > 0 ? static_cast<uint64_t>(table[i]) : 0; };
  if (static_cast<size_t>(s) < size) return {Products(ProductType::Coins, SaturatingMul(entry(static_cast<size_t>(s)), f)), factor};
  // Past the table each step doubles the last entry's price.
  const uint64_t last = SaturatingMul(entry(size - 1), f);
  return {Products(ProductType::Coins, SaturatingMul(PowerOfTwo(s - static_cast<int>(size) + 1), last)), factor};
}

TablePayments& RoomScreen::payments() {
  if (!_payments)
    _payments = std::make_unique<TablePayments>(TablePayments::Links{
        [this] { return _currentRoomController; }, [this] { return playerStats(); }, [this] { return roomState(); },
        [this]() -> RelationshipController* {
          const RoomCollaborators* g = app();
          return g ? g->relationshipController : nullptr;
        }});
  return *_payments;
}

RoomScreen::Price RoomScreen::TryIncreaseChances(int step, std::function<void(bool)> ended) {
  const Price price = GetCurrentIncrementChancePrice(step);
  Utils::RevertAction revert;
  RoomState* room = roomState();
  auto unpaid = [&ended]() -> Price {
    if (ended) ended(false);
    return {Products(), 0};
  };
  if (!(room && room->isTutorial)) {
    if (price.first.type == ProductType::Coins) {
      if (!payments().TakeCoins(price.first.count, revert)) {
        payments().ShowNotEnoughMoney(TablePayments::kTryIncreaseChances, price.first.count);
        return unpaid();
      }
    } else if (price.first.type == ProductType::Chance) {
      if (PlayerStats* stats = playerStats()) stats->SubstractProduct(ProductType::Chance, price.first.count, revert);
    } else {
      return unpaid();
    }
  }
  if (_currentRoomController) {
    IRoomController* controller = _currentRoomController;
    Merovint::Utils::CoroutinesHost::StartCoroutine(TablePayments::RunPaid(
        [controller, ended](UI::ProgressStatePtr s) -> engine::Routine {
          co_await controller->IncrementChance(s);
          if (ended) ended(s->isSuccess());
        },
        revert));
  } else {
    // Nothing was sent, so nothing may be kept.
    revert.ApplyRevert();
    if (ended) ended(false);
  }
  return GetCurrentIncrementChancePrice(step + 1);
}

void RoomScreen::KiskUser(uint64_t userId) { payments().KiskUser(userId); }
void RoomScreen::KickSaveUser(uint64_t userId) { payments().KickSaveUser(userId); }
void RoomScreen::PaySaveFromKick(uint64_t userId) { payments().PaySaveFromKick(userId); }
void RoomScreen::SendRobber(uint64_t userId) { payments().SendRobber(userId); }
void RoomScreen::SendRobberComfirmed(uint64_t userId) { payments().SendRobberComfirmed(userId); }
void RoomScreen::AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted) {
  payments().AdmireTryStart(cost, userId, std::move(onCompleted));
}

}  // namespace Vorl::Room
