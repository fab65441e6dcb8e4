#pragma once
// Raises the room's plain table events from the room's listener calls. One for the whole app,
// made by the room state's read-only view.

#include "data/player/RoomView.h"
#include "data/player/RoomListeners.h"

namespace Vorl {

class RoomEventsDelegateAdaptor : public RoomTableEvents, public IRoomLoopEvents, public IRoomTransportEvents {
 public:
  void OnRoundStarted() override { RoundStarted.Invoke(); }
  void OnChanceTimeout() override { ChanceTimeout.Invoke(); }
  void OnRoundSpinBottle() override { RoundSpinBottle.Invoke(); }
  void OnRoundSpinEnd() override { RoundSpinEnd.Invoke(); }
  void OnRoundFinished() override { RoundFinished.Invoke(); }
  void OnRoundAnsweringEnd() override { RoundAnsweringEnd.Invoke(); }
  void OnRoundPlayerAnswered(int, PlayerAnswer) override { PlayerAnswered.Invoke(); }

  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&,
                   int) override {
    RoomEnter.Invoke();
  }
  void OnRoomExit() override { RoomExit.Invoke(); }
  void OnUserEnter(int, const std::shared_ptr<Player>&) override {}
  void OnUserExit(int, const std::shared_ptr<Player>&) override {}

  void OnUserUpdated(int) {}
  void OnPlayerEnterQueueToJoinAFriend() {}
  void OnPlayerExitQueueToJoinAFriend() {}
};

}  // namespace Vorl
