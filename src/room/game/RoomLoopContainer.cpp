/*
 * Plays the rounds of a table: server pushes set the phase, and an endless routine acts each phase
 * out with timed waits and tells the loop listeners. The push handlers record the round id, its
 * two players and their answers; RoomLoop picks up the new phase on its next check. A lock on the
 * phase keeps it from being played twice. The round id and its open flag decide which answers
 * count, and the stored answers stop repeats until the round is completed or a new one starts.
 */
#include "room/game/RoomLoopContainer.h"

#include <charconv>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/game/RoomUserEventsContainer.h"

namespace Vorl {

namespace {

// The whole text must be a decimal number that fits: "42" gives 42, while "", "42a", "-1" and an
// overflowing number give false. `out` may already be written on failure, as with "42a", so use it
// only after true.
bool ParseUserId(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string WrongRoom(int current, int received) {
  return "Room: wrong room id. Current is " + std::to_string(current) + ", received " + std::to_string(received);
}

}  // namespace

// Catches a listener's exception so that it does not end RoomLoop and stop the rounds. The
// listeners after the failing one still miss that event.
template <class F>
void RoomLoopContainer::TellLoop(F&& call) {
  try {
    _roomLoopEvents.ForEach(call);
  } catch (const std::exception& e) {
    Logg::LogError(std::string("Room: a round listener failed: ") + e.what());
  }
}

// Marks the phase as taken. It has to come before the first listener call or wait of a phase,
// since RoomLoop enters only unlocked phases.
void RoomLoopContainer::LockPhase() {
  roundState.LockState();
  _roomState->LogVerbose(std::string("__Rounds State: ") + Records::EnumName(roundState.roundState()));
}

// Has no exit of its own and runs until it is stopped from outside. `data` is held by value so
// that the snapshot behind the timeouts lives as long as the routine.
engine::Routine RoomLoopContainer::RoomLoop(std::shared_ptr<const RoomStartState> data) {
  roundState.SetRoundState(RoundStateEnum::Unknown);
  const RoomStartState::GameSettings& settings = RoomState::SettingsOf(*data);
  while (true) {
    if (roundState.roundState() == RoundStateEnum::Begin && !roundState.isLocked) {
      LockPhase();
      TellLoop([](IRoomLoopEvents& l) { l.OnRoundStarted(); });
      // A push does not cut a wait short. With a timeoutChance of 5 seconds and the spin pushed
      // after 3, the bottle starts at 5, in the same pass, because the phases are tested one after
      // another.
      co_await engine::WaitSeconds(settings.timeoutChance);
      TellLoop([](IRoomLoopEvents& l) { l.OnChanceTimeout(); });
    }
    if (roundState.roundState() == RoundStateEnum::Spin && !roundState.isLocked) {
      LockPhase();
      TellLoop([](IRoomLoopEvents& l) { l.OnRoundSpinBottle(); });
      co_await engine::WaitSeconds(settings.timeoutSpinning);
      // No push handler sets this phase; it follows from the end of the spin. It is set before the
      // listeners are told, so they already see the new phase.
      roundState.SetRoundState(RoundStateEnum::WaitingAnswers);
      TellLoop([](IRoomLoopEvents& l) { l.OnRoundSpinEnd(); });
    }
    if (roundState.roundState() == RoundStateEnum::WaitingAnswers && !roundState.isLocked) {
      LockPhase();
      co_await _roomState->WaitAnswersAndTimeout(static_cast<float>(settings.timeoutAnswer));
      TellLoop([](IRoomLoopEvents& l) { l.OnRoundAnsweringEnd(); });
      co_await engine::WaitSeconds(settings.timeoutAfterAnswer);
      TellLoop([](IRoomLoopEvents& l) { l.OnRoundFinished(); });
      OnCompleteRound();
    }
    // Between rounds none of the branches applies; without this wait the loop would never give
    // control back.
    co_await engine::WaitForFrameEnd();
  }
}

void RoomLoopContainer::OnRoundStarted(uint64_t fromUserId, int roomId, const std::string& roundId,
                                       const std::map<std::string, uint64_t>* vorles,
                                       const std::map<uint64_t, int32_t>* increaseChanceFactors) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping round started - room isn't ready");
    return;
  }
  if (roomId != _roomState->roomId) {
    Logg::LogError(WrongRoom(_roomState->roomId, roomId));
    return;
  }
  if (vorles) {
    for (const auto& [key, count] : *vorles) {
      uint64_t userId = 0;
      // Keys that are not user ids are skipped, and so are users not found at the table.
      if (!ParseUserId(key, userId)) continue;
      if (auto player = _roomState->FindUserPlayer(userId)) player->profile->vorlesCount = count;
    }
  }
  _roomUserEventsContainer->SetIncreaseChanceFactors(increaseChanceFactors);
  _roomUserEventsContainer->CheckSpinningPlayer(fromUserId);
  // Nobody is chosen yet at the start of a round; OnRoundSpinned brings the id.
  _roomUserEventsContainer->CheckSpinnedToPlayer(0);
  ForgetAnswers();
  _roundId = roundId;
  _roundOpen = true;
  // The phase comes after the players and the round id, so the loop starts with both in place. An
  // unknown spinning user is only logged and the round still begins.
  roundState.SetRoundState(RoundStateEnum::Begin);
  if (const auto& spinning = _roomUserEventsContainer->spinningPlayer())
    _roomState->LogVerbose("Room: round stared. Selected user: " + std::to_string(fromUserId) + "(" +
                           std::to_string(spinning->userId()) + " - " + std::to_string(spinning->position) +
                           "), round id:" + roundId);
  else
    Logg::LogError("Room: Bad round start operations - not found user with id " + std::to_string(fromUserId));
}

void RoomLoopContainer::OnRoundSpinned(int roomId, const std::string& roundId, uint64_t fromUserId, uint64_t toUserId,
                                       int mutualVorlAnimationId, int moveCenterAnimationId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping round spinned - room isn't ready");
    return;
  }
  if (roomId != _roomState->roomId) {
    Logg::LogError(WrongRoom(_roomState->roomId, roomId));
    return;
  }
  _roomUserEventsContainer->mutualVorlAnimationId = mutualVorlAnimationId;
  _roomUserEventsContainer->moveCenterAnimationId = moveCenterAnimationId;
  _roomUserEventsContainer->CheckSpinningPlayer(fromUserId);
  _roomUserEventsContainer->CheckSpinnedToPlayer(toUserId);
  // Id and open flag are set here as well, so a player who entered after the start of the round
  // can join it at the spin.
  _roundId = roundId;
  _roundOpen = true;
  roundState.SetRoundState(RoundStateEnum::Spin);
  if (!_roomUserEventsContainer->spinningPlayer())
    Logg::LogError("Room: Bad round start operations - not found spinned user with id " + std::to_string(fromUserId));
  if (const auto& chosen = _roomUserEventsContainer->spinnedToPlayer())
    _roomState->LogVerbose("Room: round spinned. Spinned to user: " + std::to_string(toUserId) + "(" +
                           std::to_string(chosen->userId()) + " - " + std::to_string(chosen->position) +
                           "), round id:" + roundId);
  else
    Logg::LogError("Room: Bad round start operations - not found spinned to user with id " + std::to_string(toUserId));
}

// Checks the round first, then repeats, then the sender's seat and the value; an answer is stored
// and announced only after passing all of them.
void RoomLoopContainer::OnPlayerAnswered(int answer, int, uint64_t fromUserId, uint64_t receiverId, uint64_t senderId,
                                         uint64_t toUserId, int, const std::string& roundId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping user answered - room isn't ready");
    return;
  }
  if (!IsAnswerOfCurrentRound(roundId)) {
    Logg::LogError("Room: answer of round " + roundId + " from " + std::to_string(senderId) + " dropped; current round " +
                   _roundId + (_roundOpen ? "" : " is over"));
    return;
  }
  std::shared_ptr<Player> sender = _roomState->FindUserPlayer(senderId);
  const bool roundPlayer = sender && (sender == _roomUserEventsContainer->spinningPlayer() ||
                                      sender == _roomUserEventsContainer->spinnedToPlayer());
  // Repeats are found by the answers stored for this round or by the player's own answer. Letting
  // one through would raise the receiver's vorlesCount twice.
  if ((roundId == _answersRoundId && _roundAnswers.count(senderId)) || (roundPlayer && sender->answer != PlayerAnswer::Nothing)) {
    Logg::LogError("Room: player " + std::to_string(senderId) + " already answered in round " + roundId + "; repeat dropped");
    return;
  }
  _roomUserEventsContainer->CheckSpinningPlayer(fromUserId);
  _roomUserEventsContainer->CheckSpinnedToPlayer(toUserId);
  _roundId = roundId;
  _roundOpen = true;
  // Tested against the pair as it stands after the two checks above, which may have changed it.
  if (!sender || (sender != _roomUserEventsContainer->spinningPlayer() && sender != _roomUserEventsContainer->spinnedToPlayer())) {
    Logg::LogError("Room: wrong room answer ids. fromUserId:" + std::to_string(fromUserId) + ", senderId:" +
                   std::to_string(senderId) + ", toUserId:" + std::to_string(toUserId));
    return;
  }
  // Only the two values the server sends are answers; anything else must never count as a vorl.
  PlayerAnswer value;
  // 2 is Yes and 1 is No; 0 or 3 is logged and nothing is stored, so it does not block a later
  // valid answer.
  if (answer == 2) value = PlayerAnswer::Yes;
  else if (answer == 1) value = PlayerAnswer::No;
  else {
    Logg::LogError("Room: unknown answer value " + std::to_string(answer) + " from " + std::to_string(senderId));
    return;
  }
  // The stored answers belong to one round; the first accepted answer of another round drops them.
  if (roundId != _answersRoundId) {
    _roundAnswers.clear();
    _answersRoundId = roundId;
  }
  _roundAnswers[senderId] = value;
  sender->OnAnswered(value);
  _roomLoopEvents.ForEach([&](IRoomLoopEvents& l) { l.OnRoundPlayerAnswered(sender->position, value); });
  if (value == PlayerAnswer::Yes) {
    // A local count until the server's next one: 10 becomes 11 here, and OnRoundStarted overwrites
    // it if the push brings a number for this user.
    if (auto receiver = _roomState->FindUserPlayer(receiverId)) ++receiver->profile->vorlesCount;
  }
  _roomState->LogVerbose("Room: player " + std::to_string(senderId) + " answered:" + Records::EnumName(value));
}

void RoomLoopContainer::OnCompleteRound() {
  _roomState->LogVerbose("__Reset__");
  _roomUserEventsContainer->TryResetAnswers();
  _roomUserEventsContainer->ResetPlayers();
  ForgetAnswers();
  // Only the flag is lowered and _roundId is kept: with an empty id, IsAnswerOfCurrentRound would
  // accept late answers of the finished round.
  _roundOpen = false;
  roundState.SetRoundState(RoundStateEnum::WaitingNextRound);
  _roomState->LogVerbose("Room: round " + _roundId + " completed");
}

bool RoomLoopContainer::IsAnswerOfCurrentRound(const std::string& roundId) const {
  // Without a known round (a table just entered mid-round) the answer tells which round is on.
  if (_roundId.empty()) return true;
  // Once an answer of "r7" has been taken without a known round, "r7" is current and an answer of
  // "r8" is refused.
  return _roundOpen && roundId == _roundId;
}

void RoomLoopContainer::ForgetAnswers() {
  _roundAnswers.clear();
  _answersRoundId.clear();
}

// Takes the round named by a snapshot, or an empty id if none is on. With answers stored for "r5",
// "r5" keeps them, while "r6" or "" clears them. The phase is not changed here.
void RoomLoopContainer::ResetRound(const std::string& roundInPlay) {
  _roomUserEventsContainer->ResetPlayers();
  // A new snapshot of the round in play keeps what its players answered.
  if (roundInPlay.empty() || roundInPlay != _answersRoundId) ForgetAnswers();
  _roundId = roundInPlay;
  _roundOpen = !roundInPlay.empty();
}

}  // namespace Vorl
