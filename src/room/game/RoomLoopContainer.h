#pragma once
// The round's phase transitions driven by the server's round events, and the loop routine that
// paces the phases with the room's four timeouts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "room/game/RoomListeners.h"
#include "room/game/RoundState.h"

namespace Vorl {

class RoomState;
class RoomUserEventsContainer;

class RoomLoopContainer {
 public:
  RoomLoopContainer(RoomState* roomState, RoomUserEventsContainer* userEvents, const bool* isTutorial)
      : roundState(isTutorial), _roomState(roomState), _roomUserEventsContainer(userEvents) {}

  void AddRoomLoopEventsDelegate(IRoomLoopEvents* listener) { _roomLoopEvents.Add(listener); }
  void RemoveRoomLoopEventsDelegate(IRoomLoopEvents* listener) { _roomLoopEvents.Remove(listener); }

  // Started and stopped by the room state only; never ends by itself.
  engine::Routine RoomLoop(std::shared_ptr<const RoomStartState> data);

  void OnRoundStarted(uint64_t fromUserId, int roomId, const std::string& roundId,
                      const std::map<std::string, uint64_t>* vorles, const std::map<uint64_t, int32_t>* increaseChanceFactors);
  void OnRoundSpinned(int roomId, const std::string& roundId, uint64_t fromUserId, uint64_t toUserId,
                      int mutualVorlAnimationId, int moveCenterAnimationId);
  // `answer` is the wire value: 2 is yes, 1 is no.
  void OnPlayerAnswered(int answer, int answerBefore, uint64_t fromUserId, uint64_t receiverId, uint64_t senderId,
                        uint64_t toUserId, int roomId, const std::string& roundId);
  void OnCompleteRound();

  const std::string& roundId() const { return _roundId; }

  RoundState roundState;

 private:
  void LockPhase();
  // Loop listeners are told from the loop routine; one that fails is logged so that the room's
  // rounds go on for the other listeners' sake.
  template <class F>
  void TellLoop(F&& call);

  std::string _roundId;
  RoomState* _roomState;
  RoomUserEventsContainer* _roomUserEventsContainer;
  ListenerSet<IRoomLoopEvents> _roomLoopEvents;
};

}  // namespace Vorl
