#pragma once
// The round's phase transitions driven by the server's round events, and the loop routine that
// paces the phases with the room's four timeouts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "data/player/RoomListeners.h"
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
  // A new table (a snapshot, or leaving the room): the round in play there, if any, becomes the
  // current round; the round players of the old seats are forgotten.
  void ResetRound(const std::string& roundInPlay);

  const std::string& roundId() const { return _roundId; }

  RoundState roundState;

 private:
  void LockPhase();
  // Loop listeners are told from the loop routine; one that fails is logged so that the room's
  // rounds go on for the other listeners' sake.
  template <class F>
  void TellLoop(F&& call);

  // Answers only count for the current round while it is open: a late or repeated push of a
  // finished round must neither count a vorl again nor bring back that round's players.
  bool IsAnswerOfCurrentRound(const std::string& roundId) const;
  void ForgetAnswers();

  std::string _roundId;
  // The answers taken in `_answersRoundId`, by user id: a player who left the table and came back
  // sits there as a new player object, and his repeated answer must not count a vorl again.
  std::string _answersRoundId;
  std::map<uint64_t, PlayerAnswer> _roundAnswers;
  // False once the current round is over; answers of it are then stale.
  bool _roundOpen = false;
  RoomState* _roomState;
  RoomUserEventsContainer* _roomUserEventsContainer;
  ListenerSet<IRoomLoopEvents> _roomLoopEvents;
};

}  // namespace Vorl
