/*
 * Turns the game's stages and player updates into calls on registered listeners and decides when
 * the own player is asked to write an answer. On connection it keeps the shared state and replays
 * the handler of the current stage, so someone who joins in the middle of a game goes through the
 * same path as a live stage change. The two answer stages additionally try to open the answer
 * dialog, which reads the word and duration from that state.
 */
#include "core/utils/log/Logg.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/records/SpeakersSpyEventsRecords.h"

namespace Vorl {

void SpyLoopContainer::OnConnected(std::shared_ptr<SpyGameState> state) {
  _state = std::move(state);
  TellLoop([](ISpyLoopEvents& l) { l.OnConnected(); });
  // Listeners have heard of the connection by now; without a state there is no stage to replay.
  if (!_state) return;
  switch (_state->state) {
    case SpyRoundStateEnum::WaitingGame: OnWaiting(); break;
    case SpyRoundStateEnum::ReadyGame: OnReady(); break;
    case SpyRoundStateEnum::StartRound: OnRoundStarted(); break;
    case SpyRoundStateEnum::AnswerRound: OnAnswerRound(); break;
    case SpyRoundStateEnum::VotingRound: OnVotingRound(); break;
    case SpyRoundStateEnum::ShortAnswerRound: OnShortAnswerRound(); break;
    case SpyRoundStateEnum::ShortVotingRound: OnShortVotingRound(); break;
    case SpyRoundStateEnum::VoteResultRound: OnVoteResultRound(); break;
    case SpyRoundStateEnum::EndGame: OnGameEnd(); break;
    default:
      // A stage this client does not know: the listeners know of the connection, nothing is replayed.
      Logg::LogError("[SpyLoopContainer] OnConnected: unknown stage " + std::to_string(static_cast<int>(_state->state)));
      break;
  }
}

// ResetGame sets the room id to 0, so a second call in a row finds nothing to do.
void SpyLoopContainer::ResetConnect() {
  // Only a game mirrored in a room: leaving a bottle room resets nothing.
  if (_state && _state->roomId != 0) _state->ResetGame();
}

void SpyLoopContainer::OnWaiting() {
  TellLoop([](ISpyLoopEvents& l) { l.OnWaiting(); });
}
void SpyLoopContainer::OnReady() {
  TellLoop([](ISpyLoopEvents& l) { l.OnReady(); });
}
void SpyLoopContainer::OnRoundStarted() {
  TellLoop([](ISpyLoopEvents& l) { l.OnRoundStarted(); });
}
void SpyLoopContainer::OnVotingRound() {
  TellLoop([](ISpyLoopEvents& l) { l.OnVotingRound(); });
}
void SpyLoopContainer::OnShortVotingRound() {
  TellLoop([](ISpyLoopEvents& l) { l.OnShortVotingRound(); });
}
void SpyLoopContainer::OnVoteResultRound() {
  TellLoop([](ISpyLoopEvents& l) { l.OnVoteResultRound(); });
}
void SpyLoopContainer::OnGameEnd() {
  TellLoop([](ISpyLoopEvents& l) { l.OnGameEnd(); });
}

// The listeners are told first, so they have handled the new stage before the dialog is tried.
void SpyLoopContainer::OnAnswerRound() {
  TellLoop([](ISpyLoopEvents& l) { l.OnAnswerRound(); });
  TryShowAnswerDialog();
}

void SpyLoopContainer::OnShortAnswerRound() {
  TellLoop([](ISpyLoopEvents& l) { l.OnShortAnswerRound(); });
  TryShowShortAnswerDialog();
}

// True for an own player who is alive and has no stored answer. After a reconnect this keeps the
// dialog from opening again for someone who already wrote.
bool SpyLoopContainer::OwnPlayerIsToAnswer() const {
  const SpyGameUser* me = _state ? _state->GetMe() : nullptr;
  return me && me->answer.empty() && me->isAlive();
}

void SpyLoopContainer::TryShowAnswerDialog() {
  if (OwnPlayerIsToAnswer()) ShowAnswerDialog();
}

// The tied check may use _state without a test of its own, since OwnPlayerIsToAnswer is false when
// there is no state.
void SpyLoopContainer::TryShowShortAnswerDialog() {
  // Only the tied players answer in the short round.
  if (OwnPlayerIsToAnswer() && _state->isMeToDeparture()) ShowAnswerDialog();
}

// Needs a non-null _state, which both callers have established through OwnPlayerIsToAnswer.
void SpyLoopContainer::ShowAnswerDialog() {
  // A stage of 0 seconds or less leaves no time to write, so it is logged and no dialog opens.
  if (_state->currentStageDuration < 1) {
    Logg::LogError("ShowAnswerDialog currentStageDuration <= 0");
    return;
  }
  if (answerDialogOpener) answerDialogOpener(_state->word, _state->currentStageDuration);
}

// This and the methods below pass a player's event straight to the user listeners and change
// nothing in the state.
void SpyLoopContainer::SetupUserReadyStatus(const Config::SpySlotInfo& slotInfo) {
  _userEvents.ForEach([&](ISpyUserEvents& l) { l.OnUserReadyStatus(slotInfo); });
}
void SpyLoopContainer::SetupUserLiked(const Config::SpySlotInfo& slotInfo, int likedCount) {
  _userEvents.ForEach([&](ISpyUserEvents& l) { l.OnUserLiked(slotInfo, likedCount); });
}
void SpyLoopContainer::SetupUserVoted(const Config::SpySlotInfo& userChosen, const Config::SpySlotInfo& userKiller,
                                      const std::vector<Config::SpySlotInfo>& userVoted) {
  _userEvents.ForEach([&](ISpyUserEvents& l) { l.OnUserVoted(userChosen, userKiller, userVoted); });
}
void SpyLoopContainer::SetupUserAnswered(const Network::Events::SpyUserAnswer& userAnswer) {
  _userEvents.ForEach([&](ISpyUserEvents& l) { l.OnUserAnswered(userAnswer); });
}
void SpyLoopContainer::SetupSpyUpdateSlotInfo(const Config::SpySlotInfo& slotInfo, bool isGameEnd, Config::SpyGameEndState gameEndState) {
  _userEvents.ForEach([&](ISpyUserEvents& l) { l.OnSpyUpdateSlotInfo(slotInfo, isGameEnd, gameEndState); });
}

}  // namespace Vorl
