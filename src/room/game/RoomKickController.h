#pragma once
// Kick votes, golden kicks and saves: the requests, and the pushes of the current room.

#include <cstdint>
#include <functional>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomEventsRecords.h"

namespace Vorl {

class PlayerStats;
class RoomState;
namespace Network {
class BackendConnection;
}

class RoomKickController {
 public:
  ~RoomKickController();

  std::function<void(const Network::Events::KickKicked&)> onPlayerKicked;
  std::function<void(const Network::Events::KickSaved&)> onPlayerKickSaved;
  // Golden kicks the own player has left, after a kick.
  std::function<void(int)> onGoldenKickCountChanged;

  void SetupDependencies(Network::BackendConnection* backendConnection, RoomState* roomState, PlayerStats* playerStats);
  // A failed request fails `state`, so that the caller can refund what it took in advance.
  engine::Routine KickUser(Merovint::Utils::ProgressStatePtr state, uint64_t userId);
  engine::Routine KickSaveUser(Merovint::Utils::ProgressStatePtr state, uint64_t userId);
  void UpdateGoldenKickEnabled(bool canGoldenKick);
  bool IsRoomCorrect(int roomId) const;

 private:
  void OnKicked(const Network::Events::KickKicked& event);
  void OnKickSaved(const Network::Events::KickSaved& event);

  Network::BackendConnection* _backendConnection = nullptr;
  RoomState* _roomState = nullptr;
  PlayerStats* _playerStats = nullptr;
  bool _registered = false;
};

class RoomDecorController {
 public:
  ~RoomDecorController();

  std::function<void(int)> onBackgroundChange;
  std::function<void(const ShortProfile&)> onUserBackgroundChange;

  void SetupDependencies(Network::BackendConnection* backendConnection, RoomState* roomState);
  bool IsRoomCorrect(int roomId) const;

 private:
  void OnSetBackground(const Network::Events::RoomSetBackground& event);

  Network::BackendConnection* _backendConnection = nullptr;
  RoomState* _roomState = nullptr;
  bool _registered = false;
};

}  // namespace Vorl
