// The truth-or-dare round loop of the room: it lives beside the room state, whose seats and
// round players it sets.
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "games/room_games/PartyLoopContainers.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/game/RoomUserEventsContainer.h"

namespace Vorl {

namespace {
std::string ToDWrongRoomText(int current, int received) {
  return "Room: wrong room id. Current is " + std::to_string(current) + ", received " + std::to_string(received);
}
}  // namespace

// SpinWait uses this object after its pause, so a running wait must be stopped before the object
// goes away.
ToDLoopContainer::~ToDLoopContainer() { TryStopSpinCoroutine(); }

// The room's logging flag is copied at every step, so switching it during a round takes effect
// from the next step.
void ToDLoopContainer::SetStep(ToDRoundLoopStateEnum step) {
  _roundState.verboseLogging = _roomState->verboseLogging;
  _roundState.SetRoundState(step);
}

bool ToDLoopContainer::RoomIsRight(int roomId) const {
  if (roomId == _roomState->roomId) return true;
  Logg::LogError(ToDWrongRoomText(_roomState->roomId, roomId));
  return false;
}

// ---- Connection

void ToDLoopContainer::OnConnected(std::shared_ptr<ToDState> state) {
  if (!state) return;
  _state = std::move(state);
  _isConnected = true;
  SetupSeatRoles(*_state);
  // Being connected and being ready can come in either order. Whichever comes second plays the
  // stored state; until then the loop shows waiting.
  if (_isReady) SetupCurrentState(*_state);
  else OnWaiting();
}

// A null state keeps the one received earlier through OnConnected, so the room can become ready
// without bringing a new snapshot.
void ToDLoopContainer::SetupReadyState(const std::shared_ptr<ToDState>& state) {
  if (state) _state = state;
  if (_state) SetupSeatRoles(*_state);
  _isReady = true;
  if (_isConnected && _state) SetupCurrentState(*_state);
  else OnWaiting();
}

void ToDLoopContainer::ResetConnect() {
  _isReady = false;
  _isConnected = false;
  // The left room's round ends here: its open votings do not come into the next room's chat, its
  // task is not answered there and its own answer's wait sends nothing into the next one.
  if (_state) {
    _state->LeaveRound();
    if (_state->onConnectReset) _state->onConnectReset();
  }
  // Forgetting the counted round lets a dare be counted again after the reset, whatever its round
  // id is.
  _dareCountedRound.clear();
  // The wait is stopped before the step goes back to waiting. Left running, it would later move
  // the loop on to WaitingForChoice in the middle of nothing.
  TryStopSpinCoroutine();
  OnWaiting();
}

void ToDLoopContainer::TryStopSpinCoroutine() {
  if (_spinWait.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_spinWait);
  _spinWait = {};
}

// This game has only a chosen player, so the spinner's role is given the id 0 and the target comes
// from the state.
void ToDLoopContainer::SetupSeatRoles(const ToDState& state) {
  _userEvents->CheckSpinningPlayer(0);
  _userEvents->CheckSpinnedToPlayer(state.toUserId);
}

// Replays a snapshot through the same handlers that serve the single steps, so their checks of
// room readiness, room id and player apply here too. An enabled tutorial round goes first and
// hides whatever stage the state holds.
void ToDLoopContainer::SetupCurrentState(const ToDState& state) {
  if (state.isTutorialRoundEnabled()) {
    OnTutorialRoundSpinned(_roomState->OwnUserId());
    return;
  }
  switch (state.state) {
    case ToDRoundStateEnum::Waiting: OnWaiting(); break;
    case ToDRoundStateEnum::Started: OnRoundStarted(state.targetGender, state.roomId, state.roundId); break;
    case ToDRoundStateEnum::Spinned: OnRoundSpinned(state.roomId, state.roundId, state.toUserId); break;
    case ToDRoundStateEnum::Choiced: OnRoundChoiced(state.choice, state.toUserId, state.roundId); break;
    // Doing and Voted lead to the same step, so a player who joins at either stage lands at the
    // start of the vote.
    case ToDRoundStateEnum::Doing:
    case ToDRoundStateEnum::Voted: OnRoundDoingEnd(); break;
    case ToDRoundStateEnum::Result: OnRoundResult(); break;
    default: Logg::LogWarning("[ToDLoopContianer] A stage it does not know: " + Records::EnumText(state.state)); break;
  }
}

// ---- Steps

void ToDLoopContainer::OnWaiting() {
  SetStep(ToDRoundLoopStateEnum::Waiting);
  TellLoop([](IToDLoopEvents& l) { l.OnWaiting(); });
}

void ToDLoopContainer::OnRoundStarted(Gender targetGender, int roomId, const std::string& roundId) {
  Logg::Log("[ToDLoopContianer] __Reset__");
  // The old round is cleaned up before any check, so even a start that is skipped below leaves no
  // old players behind and puts the loop in Waiting. Answers go first, because ResetPlayers drops
  // the pointers that TryResetAnswers needs.
  _userEvents->TryResetAnswers();
  _userEvents->ResetPlayers();
  SetStep(ToDRoundLoopStateEnum::Waiting);
  _roomState->LogVerbose("Room: round " + roundId + " completed");
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping round started - room isn't ready");
    return;
  }
  if (!RoomIsRight(roomId)) return;
  _userEvents->CheckSpinningPlayer(0);
  _userEvents->CheckSpinnedToPlayer(0);
  // Until the loop is ready the roles are set but no step is announced; SetupReadyState plays the
  // stored state later.
  if (_isReady) {
    SetStep(ToDRoundLoopStateEnum::Started);
    TellLoop([](IToDLoopEvents& l) { l.OnRoundStarted(); });
  }
  _roomState->LogVerbose("Room: round stared. Target gender: " + Records::EnumText(targetGender) + ", round id:" + roundId);
}

void ToDLoopContainer::OnRoundSpinned(int roomId, const std::string& roundId, uint64_t toUserId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping round spinned - room isn't ready");
    return;
  }
  if (!RoomIsRight(roomId)) return;
  SpinTo(toUserId, ", round id:" + roundId);
}

void ToDLoopContainer::OnTutorialRoundSpinned(uint64_t toUserId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping round spinned - room isn't ready");
    return;
  }
  // The tutorial's target is the signed-in player: the mirrored round names them, so the own
  // choice and its hints show.
  if (_state) _state->toUserId = toUserId;
  SpinTo(toUserId, "");
}

// The chosen player is set before the spin starts, so the loop's listeners can already read the
// target when the bottle moves. If the id finds nobody, the spin has still begun and only the
// error is logged.
void ToDLoopContainer::SpinTo(uint64_t toUserId, const std::string& logTail) {
  _userEvents->CheckSpinningPlayer(0);
  _userEvents->CheckSpinnedToPlayer(toUserId);
  OnStartSpin();
  const std::shared_ptr<Player>& chosen = _userEvents->spinnedToPlayer();
  if (!chosen) {
    Logg::LogError("Room: Bad round start operations - not found spinned to user with id " + std::to_string(toUserId));
    return;
  }
  _roomState->LogVerbose("Room: round spinned. Spinned to user: " + std::to_string(toUserId) + "(" +
                         std::to_string(chosen->userId()) + " - " + std::to_string(chosen->position) + ")" + logTail);
}

void ToDLoopContainer::OnStartSpin() {
  if (!_isReady) return;
  SetStep(ToDRoundLoopStateEnum::Spinned);
  TellLoop([](IToDLoopEvents& l) { l.OnRoundSpinBottle(TIMEOUT_SPINNING); });
  // A repeated spin replaces the earlier wait. Otherwise both would end on their own and the
  // choice would be opened twice.
  TryStopSpinCoroutine();
  _spinWait = Merovint::Utils::CoroutinesHost::StartCoroutine(SpinWait());
}

engine::Routine ToDLoopContainer::SpinWait() {
  // Stopping the coroutine during this pause is what keeps the choice from opening after a reset
  // or a newer spin.
  co_await engine::WaitSeconds(TIMEOUT_SPINNING);
  SetStep(ToDRoundLoopStateEnum::WaitingForChoice);
  TellLoop([](IToDLoopEvents& l) { l.OnRoundSpinEndStartChoice(TIMEOUT_SPINNING); });
}

void ToDLoopContainer::OnRoundChoiced(ToDTypeEnum todChoice, uint64_t toUserId, const std::string& roundId) {
  if (!_roomState->isRoomReady) {
    _roomState->LogVerbose("Room: skipping user answered - room isn't ready");
    return;
  }
  _userEvents->CheckSpinningPlayer(0);
  _userEvents->CheckSpinnedToPlayer(toUserId);
  std::shared_ptr<Player> player = _roomState->FindUserPlayer(toUserId);
  // The null test has to stand beside the comparison: with an unknown id both pointers are empty
  // and equal, and the code below would use a null player.
  if (!player || player != _userEvents->spinnedToPlayer()) {
    Logg::LogError("Room: wrong room answer ids. toUserId:" + std::to_string(toUserId));
    return;
  }
  player->OnChoisedTod(todChoice);
  // A dare earns its point once a round: a snapshot replayed in the same round (a reconnect, the
  // room view entering again) shows the choice without counting it again.
  const bool counted = !roundId.empty() && roundId == _dareCountedRound;
  // With 4 points, a dare in round "a" gives 5, and the same round replayed stays at 5. A round
  // without an id can't be recognised again, so each of its dares counts.
  if (todChoice == ToDTypeEnum::Dare && !counted && player->profile) {
    player->profile->SetToDPointsCount(player->profile->todPointsCount + 1);
    if (!roundId.empty()) _dareCountedRound = roundId;
  }
  // The choice and the point above are recorded even when the loop isn't ready; only the step and
  // its announcement wait for that.
  if (_isReady) {
    SetStep(ToDRoundLoopStateEnum::Choiced);
    TellLoop([](IToDLoopEvents& l) { l.OnChoiced(); });
  }
  _roomState->LogVerbose("Room: player " + std::to_string(toUserId) + " todChoice:" + Records::EnumText(todChoice));
}

void ToDLoopContainer::OnRoundDoingEnd() {
  if (!_isReady) return;
  SetStep(ToDRoundLoopStateEnum::DoingEndStartVote);
  TellLoop([](IToDLoopEvents& l) { l.OnActivityDoingEndStartVote(); });
}

// Only tells the listeners: the step stays what it was, and there is no readiness check as in
// OnRoundDoingEnd.
void ToDLoopContainer::OnRoundResult() {
  TellLoop([](IToDLoopEvents& l) { l.OnRoundResult(); });
}

}  // namespace Vorl
