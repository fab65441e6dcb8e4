// The seat's paid actions with their local payment and its undo.
#include "room/screen/TablePayments.h"

#include <algorithm>
#include <limits>
#include <string>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "net/records/Profile.h"
#include "net/records/RelationsRequestsRecords.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "social/relations/RelationshipController.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {

GameConfig* TablePaymentsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

}  // namespace

bool TablePayments::KickIsGolden(const Profile& profile) { return profile.canGoldenKick; }

// The first entry of the type decides; a type not listed counts as 0.
uint64_t TablePayments::HeldProducts(const Profile& profile, ProductType type) {
  for (const Products& p : profile.products)
    if (p.type == type) return p.count;
  return 0;
}

TablePayments::TablePayments(Links links) : _links(std::move(links)) {}

PlayerStats* TablePayments::playerStats() const { return _links.playerStats ? _links.playerStats() : nullptr; }

// Without player stats this answers false, so callers treat it like a short balance.
bool TablePayments::TakeCoins(uint64_t price, Utils::RevertAction& revert) const {
  PlayerStats* stats = playerStats();
  return stats && stats->TakeCoins(price, revert);
}

void TablePayments::ShowNotEnoughMoney(int reason, uint64_t price) const {
  PlayerStats* stats = playerStats();
  const uint64_t balance = stats ? stats->money().value() : 0;
  // The comparison keeps the unsigned subtraction from wrapping: price 100 with balance 30 lacks
  // 70, with balance 120 it lacks 0. Without stats the balance counts as 0 and the whole price is
  // missing.
  const uint64_t missing = price > balance ? price - balance : 0;
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowNotEnoughMoneyDialog(reason, static_cast<int64_t>(std::min<uint64_t>(missing, std::numeric_limits<int64_t>::max())));
}

// Static, with both parameters taken by value: they live in the routine's own frame, so the undo
// still works after the caller has returned and even after the TablePayments is destroyed.
engine::Routine TablePayments::RunPaid(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> request,
                                       Utils::RevertAction revert) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await request(state);
  // The request reports through the shared state, which is read only once the await is over.
  // Success leaves the local payment in place.
  if (state->isFailed()) {
    Logg::Log("[RoomScreen] A paid request failed, its price is given back: " + state->error());
    revert.ApplyRevert();
  }
}

// Takes the payment first and looks for the controller afterwards. With one kick product held and
// a price of 50, the product goes and the coins stay; with none held, 50 coins go. When neither
// covers it, the dialog opens with `reason`, and `sendWhenShort` decides whether the request still
// goes out, then with nothing to undo.
void TablePayments::PayAndSend(int productType, int64_t coinPrice, int reason, bool sendWhenShort,
                               std::function<engine::Routine(IRoomController*, Merovint::Utils::ProgressStatePtr)> request,
                               bool unpaid) {
  Utils::RevertAction revert;
  PlayerStats* stats = playerStats();
  // A negative price becomes 0 here; cast directly it would turn into a huge unsigned amount.
  const uint64_t price = coinPrice > 0 ? static_cast<uint64_t>(coinPrice) : 0;
  const auto type = static_cast<ProductType>(productType);
  if (!unpaid) {
    if (stats && HeldProducts(stats->profile(), type) > 0) {
      stats->SubstractProduct(type, 1, revert);
    } else if (!TakeCoins(price, revert)) {
      ShowNotEnoughMoney(reason, price);
      // The server decides on what it was not paid for here; a save is not asked for at all.
      if (!sendWhenShort) return;
    }
  }
  // No controller means no request will run, so RunPaid could never give the payment back; it has
  // to be undone right here.
  IRoomController* controller = _links.controller ? _links.controller() : nullptr;
  if (!controller) {
    revert.ApplyRevert();
    return;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      RunPaid([controller, request = std::move(request)](Merovint::Utils::ProgressStatePtr s) { return request(controller, s); }, revert));
}

// Sends even when the balance is short. A golden kick is passed as unpaid, which skips both the
// product and the coins, so the config price does not matter then. Without stats the kick counts
// as an ordinary one.
void TablePayments::KiskUser(uint64_t userId) {
  Statistic::Send("room_context_kick_click", "kick", "");
  GameConfig* config = TablePaymentsConfig();
  PlayerStats* stats = playerStats();
  PayAndSend(static_cast<int>(ProductType::Kick), config ? config->kickPrice : 0, kTryKick, true,
             [userId](IRoomController* c, Merovint::Utils::ProgressStatePtr s) { return c->KickUser(s, userId); },
             stats && KickIsGolden(stats->profile()));
}

void TablePayments::KickSaveUser(uint64_t userId) {
  Statistic::Send("room_context_kick_click", "save", "");
  PaySaveFromKick(userId);
}

void TablePayments::PaySaveFromKick(uint64_t userId) {
  GameConfig* config = TablePaymentsConfig();
  // A save spends the kick product too.
  PayAndSend(static_cast<int>(ProductType::Kick), config ? config->kickSavePrice : 0, kTrySaveFromKick, false,
             [userId](IRoomController* c, Merovint::Utils::ProgressStatePtr s) { return c->KickSaveUser(s, userId); });
}

void TablePayments::SendRobber(uint64_t userId) {
  // The screen may be gone by the time the player confirms.
  FeatureDialogs::RobberConfirmDialog::AskAndSend(userId, STAT_FROM_ROOM_CONTEXT_MENU,
                                                  [life = std::weak_ptr<char>(_life), this](uint64_t target) {
                                                    // `_life` is owned by this object alone and ends
                                                    // with it, so the weak pointer must be tested before
                                                    // `this` is touched.
                                                    if (!life.expired()) SendRobberComfirmed(target);
                                                  });
}

// The paid half of SendRobber, reached once the question is answered. The price is 0 when either
// the game config or its robber section is absent.
void TablePayments::SendRobberComfirmed(uint64_t userId) {
  GameConfig* config = TablePaymentsConfig();
  auto robber = config ? config->robberConfig() : nullptr;
  PayAndSend(static_cast<int>(ProductType::Robber), robber ? robber->robberPrice : 0, kTryRobber, true,
             [userId](IRoomController* c, Merovint::Utils::ProgressStatePtr s) { return c->SendRobber(s, userId); });
}

// Does not go through PayAndSend: admiring takes coins only, never a product, and the caller needs
// the answer. The paths that stop early report (false, false) before this returns; otherwise the
// callback comes when the request has finished.
void TablePayments::AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted) {
  Statistic::Send("relationship_try_admire_click", std::to_string(userId), STAT_FROM_ROOM_CONTEXT_MENU);
  // Lets every path below call `done` without checking for an empty callback.
  auto done = [onCompleted](bool success, bool advice) {
    if (onCompleted) onCompleted(success, advice);
  };
  const uint64_t price = cost > 0 ? static_cast<uint64_t>(cost) : 0;
  Utils::RevertAction revert;
  if (!TakeCoins(price, revert)) {
    ShowNotEnoughMoney(kTryAdmireStart, price);
    // Nothing was started: the card hears a failure.
    done(false, false);
    return;
  }
  RelationshipController* relationship = _links.relationship ? _links.relationship() : nullptr;
  if (!relationship) {
    revert.ApplyRevert();
    done(false, false);
    return;
  }
  // Captures nothing on purpose: a coroutine lambda's captures belong to the lambda object, which
  // is gone when this method returns, while parameters are copied into the routine's frame and
  // survive the await.
  auto run = [](RelationshipController* relationship, TablePayments* self, std::weak_ptr<char> life, uint64_t userId, int cost,
                Utils::RevertAction revert, std::function<void(bool, bool)> done) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>>();
    co_await relationship->StartAdmire(state, userId, cost);
    const auto& answer = state->result();
    // Charged once: a failed or refused start gives the coins back, a started one keeps them.
    if (state->isFailed() || !answer || !answer->success) {
      if (state->isFailed()) Logg::Log("AdmireTryStart in room onFailed: " + state->error());
      else if (!answer) Logg::Log("AdmireTryStart in room admireTask.result == null");
      // Reached for a failed request, a missing answer and an answer that refuses; each gives the
      // coins back exactly once.
      revert.ApplyRevert();
    }
    // `self` may have been destroyed during the await, so `life` is checked before its links are
    // used. A refusal that carries an answer still updates the relationship data.
    if (answer && !life.expired()) {
      // Asked for after the await, so the update goes to the room of this moment, where the player
      // may no longer be found.
      RoomState* room = self->_links.roomState ? self->_links.roomState() : nullptr;
      if (room)
        if (auto player = room->FindUserPlayer(userId); player && player->profile && player->profile->relationship)
          player->profile->relationship->UpdateRelationshipData(answer->loveHouse, answer->flirtation);
    }
    // Called even when the TablePayments is gone, so the callback has to guard whatever it
    // captured itself. The advice flag is independent of success: a refusal with advice gives
    // (false, true).
    done(answer && answer->success && !state->isFailed(), answer && answer->isWeddingAdvice);
  };
  Merovint::Utils::CoroutinesHost::StartCoroutine(run(relationship, this, std::weak_ptr<char>(_life), userId, cost, revert, done));
}

}  // namespace Vorl::Room
