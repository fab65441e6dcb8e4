#pragma once
// The paid actions on a seated player: a kick, a save from a kick, a robber and admiring. Each
// takes its price locally at once (one product of its kind when the player holds one, else
// coins) and keeps the undo; a request that fails, or that finds no room controller to go
// through, gives it back, and the server's user status settles the balance either way. The
// bottle room's screen and the spy room's share one of these per screen.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/reactive/ProgressState.h"
#include "core/utils/common/RevertAction.h"
#include "engine/loop/Routine.h"
#include "net/records/ProductType.h"

namespace Vorl {
class IRoomController;
class Profile;
class PlayerStats;
class RelationshipController;
class RoomState;
}  // namespace Vorl

namespace Vorl::Room {

class TablePayments {
 public:
  static constexpr const char* STAT_FROM_ROOM_CONTEXT_MENU = "fromRoomContextMenu";
  enum NotEnoughMoneyReason { kTryKick = 0, kTrySaveFromKick = 1, kTryIncreaseChances = 2, kTryRobber = 8, kTryAdmireStart = 18 };

  // What the payments reach, asked anew at each use; a getter may answer none.
  struct Links {
    std::function<IRoomController*()> controller;
    std::function<PlayerStats*()> playerStats;
    std::function<RoomState*()> roomState;
    std::function<RelationshipController*()> relationship;
  };

  explicit TablePayments(Links links);
  TablePayments(const TablePayments&) = delete;
  TablePayments& operator=(const TablePayments&) = delete;

  void KiskUser(uint64_t userId);
  void KickSaveUser(uint64_t userId);
  // The save's payment and request without the card's statistic (the kick dialog's save).
  void PaySaveFromKick(uint64_t userId);
  // Asks first with the robber confirmation, unless the player chose not to be asked again.
  void SendRobber(uint64_t userId);
  void SendRobberComfirmed(uint64_t userId);
  // Starts admiring the player for `cost` coins; `onCompleted(success, isWeddingAdvice)`.
  void AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted);

  // Takes `price` coins locally when the player has them and puts the undo into `revert`; false
  // (nothing taken) when the balance is short.
  bool TakeCoins(uint64_t price, Utils::RevertAction& revert) const;
  // The not-enough-coins dialog with the reason and what `price` lacks of the balance.
  void ShowNotEnoughMoney(int reason, uint64_t price) const;
  // While the player may kick golden, the server spends a golden kick on a kick: it takes no
  // kick and no coins.
  static bool KickIsGolden(const Profile& profile);
  // How many products of `type` the profile holds.
  static uint64_t HeldProducts(const Profile& profile, ProductType type);
  // Runs `request`; its failure applies `revert`.
  static engine::Routine RunPaid(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> request,
                                 Utils::RevertAction revert);

 private:
  // `unpaid`: the server pays the action itself (a golden kick), so nothing is taken here.
  void PayAndSend(int productType, int64_t coinPrice, int reason, bool sendWhenShort,
                  std::function<engine::Routine(IRoomController*, Merovint::Utils::ProgressStatePtr)> request,
                  bool unpaid = false);
  PlayerStats* playerStats() const;
  Links _links;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::Room
