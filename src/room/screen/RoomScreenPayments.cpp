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
#include "social/relations/RelationshipController.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

enum NotEnoughMoneyReason { kTryKick = 0, kTrySaveFromKick = 1, kTryIncreaseChances = 2, kTryRobber = 8, kTryAdmireStart = 18 };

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

uint64_t HeldProducts(const Profile& profile, ProductType type) {
  for (const Products& p : profile.products)
    if (p.type == type) return p.count;
  return 0;
}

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
  if (HeldProducts(stats->profile(), ProductType::Chance) >= chanceProducts)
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

bool RoomScreen::TakeCoins(uint64_t price, Utils::RevertAction& revert) {
  PlayerStats* stats = playerStats();
  return stats && stats->TakeCoins(price, revert);
}

void RoomScreen::ShowNotEnoughMoney(int reason, uint64_t price) {
  PlayerStats* stats = playerStats();
  const uint64_t balance = stats ? stats->money().value() : 0;
  const uint64_t missing = price > balance ? price - balance : 0;
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowNotEnoughMoneyDialog(reason, static_cast<int64_t>(std::min<uint64_t>(missing, std::numeric_limits<int64_t>::max())));
}

engine::Routine RoomScreen::RunPaid(std::function<engine::Routine(UI::ProgressStatePtr)> request, Utils::RevertAction revert) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await request(state);
  if (state->isFailed()) {
    Logg::Log("[RoomScreen] A paid request failed, its price is given back: " + state->error());
    revert.ApplyRevert();
  }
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
      if (!TakeCoins(price.first.count, revert)) {
        ShowNotEnoughMoney(kTryIncreaseChances, price.first.count);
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
    Merovint::Utils::CoroutinesHost::StartCoroutine(RunPaid(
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

void RoomScreen::PayAndSend(int productType, int64_t coinPrice, int reason, bool sendWhenShort,
                            std::function<engine::Routine(UI::ProgressStatePtr)> request) {
  Utils::RevertAction revert;
  PlayerStats* stats = playerStats();
  const uint64_t price = coinPrice > 0 ? static_cast<uint64_t>(coinPrice) : 0;
  const auto type = static_cast<ProductType>(productType);
  if (stats && HeldProducts(stats->profile(), type) > 0) {
    stats->SubstractProduct(type, 1, revert);
  } else if (!TakeCoins(price, revert)) {
    ShowNotEnoughMoney(reason, price);
    // The server decides on what it was not paid for here; a save is not asked for at all.
    if (!sendWhenShort) return;
  }
  if (!_currentRoomController) {
    revert.ApplyRevert();
    return;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine(RunPaid(std::move(request), revert));
}

void RoomScreen::KiskUser(uint64_t userId) {
  Statistic::Send("room_context_kick_click", "kick", "");
  GameConfig* config = Config();
  IRoomController* c = _currentRoomController;
  PayAndSend(static_cast<int>(ProductType::Kick), config ? config->kickPrice : 0, kTryKick, true,
             [c, userId](UI::ProgressStatePtr s) { return c->KickUser(s, userId); });
}

void RoomScreen::KickSaveUser(uint64_t userId) {
  Statistic::Send("room_context_kick_click", "save", "");
  PaySaveFromKick(userId);
}

void RoomScreen::PaySaveFromKick(uint64_t userId) {
  GameConfig* config = Config();
  IRoomController* c = _currentRoomController;
  // A save spends the kick product too.
  PayAndSend(static_cast<int>(ProductType::Kick), config ? config->kickSavePrice : 0, kTrySaveFromKick, false,
             [c, userId](UI::ProgressStatePtr s) { return c->KickSaveUser(s, userId); });
}

void RoomScreen::SendRobber(uint64_t userId) {
  // The room screen may be gone by the time the player confirms.
  FeatureDialogs::RobberConfirmDialog::AskAndSend(userId, STAT_FROM_ROOM_CONTEXT_MENU,
                                                  [life = std::weak_ptr<char>(_life), this](uint64_t target) {
                                                    if (!life.expired()) SendRobberComfirmed(target);
                                                  });
}

void RoomScreen::SendRobberComfirmed(uint64_t userId) {
  GameConfig* config = Config();
  auto robber = config ? config->robberConfig() : nullptr;
  IRoomController* c = _currentRoomController;
  PayAndSend(static_cast<int>(ProductType::Robber), robber ? robber->robberPrice : 0, kTryRobber, true,
             [c, userId](UI::ProgressStatePtr s) { return c->SendRobber(s, userId); });
}

void RoomScreen::AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted) {
  Statistic::Send("relationship_try_admire_click", std::to_string(userId), STAT_FROM_ROOM_CONTEXT_MENU);
  auto done = [onCompleted](bool success, bool advice) {
    if (onCompleted) onCompleted(success, advice);
  };
  const uint64_t price = cost > 0 ? static_cast<uint64_t>(cost) : 0;
  Utils::RevertAction revert;
  const RoomCollaborators* g = app();
  if (!TakeCoins(price, revert)) {
    ShowNotEnoughMoney(kTryAdmireStart, price);
    // Nothing was started: the card hears a failure.
    done(false, false);
    return;
  }
  if (!g || !g->relationshipController) {
    revert.ApplyRevert();
    done(false, false);
    return;
  }
  RelationshipController* relationship = g->relationshipController;
  std::weak_ptr<char> life = _life;
  auto run = [](RelationshipController* relationship, RoomScreen* self, std::weak_ptr<char> life, uint64_t userId, int cost,
                Utils::RevertAction revert, std::function<void(bool, bool)> done) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>>();
    co_await relationship->StartAdmire(state, userId, cost);
    const auto& answer = state->result();
    // Charged once: a failed or refused start gives the coins back, a started one keeps them.
    if (state->isFailed() || !answer || !answer->success) {
      if (state->isFailed()) Logg::Log("AdmireTryStart in room onFailed: " + state->error());
      else if (!answer) Logg::Log("AdmireTryStart in room admireTask.result == null");
      revert.ApplyRevert();
    }
    if (answer && !life.expired()) {
      if (RoomState* room = self->roomState())
        if (auto player = room->FindUserPlayer(userId); player && player->profile && player->profile->relationship)
          player->profile->relationship->UpdateRelationshipData(answer->loveHouse, answer->flirtation);
    }
    done(answer && answer->success && !state->isFailed(), answer && answer->isWeddingAdvice);
  };
  Merovint::Utils::CoroutinesHost::StartCoroutine(run(relationship, this, life, userId, cost, revert, done));
}

}  // namespace Vorl::Room
