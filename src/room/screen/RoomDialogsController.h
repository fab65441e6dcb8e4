#pragma once
// The dialog that tells the player of a kick from the seat: a kick of the seat that holds the
// signed-in player shows it with the kicker's profile (none when the kicker's seat is free).
// Its seat list follows the transport events, as the room notices' does.

#include <functional>
#include <memory>

#include "room/screen/RoomPopups.h"

namespace Vorl::Room {

class RoomDialogsController : public IRoomKickEvents, public IRoomTransportEvents {
 public:
  // Shows the kick dialog with the kicker's profile (none when that seat is free) and the flag.
  using ShowKickedDialog = std::function<void(std::shared_ptr<const Profile> sender, bool isGoldenKick)>;

  RoomDialogsController(RoomState* roomState, PlayerStats* playerStats, ShowKickedDialog showKickedDialog);
  ~RoomDialogsController() override;
  RoomDialogsController(const RoomDialogsController&) = delete;
  RoomDialogsController& operator=(const RoomDialogsController&) = delete;
  void Dispose();

  const std::vector<std::shared_ptr<Player>>& players() const { return _players.players(); }

  // ---- Kicks
  void OnUserKick(int senderId, int receiverId, bool isGoldenKick) override;
  void OnUserKickSaved(int) override {}

  // ---- Transport
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int, int, int, int, int, bool, const std::string&,
                   int) override {
    _players.OnRoomEnter(players);
  }
  void OnRoomExit() override {}
  void OnUserEnter(int position, const std::shared_ptr<Player>& player) override { _players.OnUserEnter(position, player); }
  void OnUserExit(int position, const std::shared_ptr<Player>&) override { _players.OnUserExit(position); }

 private:
  // The room state may go first (the app shutting down): a gone one is not touched.
  engine::Weak<RoomState> _roomState;
  PlayerStats* _playerStats;
  ShowKickedDialog _showKickedDialog;
  RoomSeatCopy _players;
  bool _registered = false;
};

}  // namespace Vorl::Room
