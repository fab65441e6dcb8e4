/*
 * Keeps one shared game state in step with the server and carries the player's moves the other
 * way. A push handler first drops events for a room other than the current one, then writes the
 * event into the state, and only after that calls the spy loop, so the loop finds the new values
 * when it reads the state. A move gets its own response state and a coroutine that waits for the
 * request and then reports back. The `_life` token ties those coroutines to this controller and
 * its login session: once it is replaced or destroyed, late results are ignored. SetupDependencies
 * has to come before events can be accepted, because without a room no room id matches.
 */
#include "games/room_games/SpyController.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/IRoomPresence.h"
#include "data/player/IUserInfoTutorial.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyNetService.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "platform/Vibration.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
namespace E = Network::Events;

namespace {
// Makes a new response object for each request, so that two requests in flight never write into
// the same result. The same pointer goes to the net service's send and to SpyAwaitRequest, which
// reads it after the send has finished.
template <class T>
Network::ResponseStatePtr<T> SpyFreshState() {
  return std::make_shared<Network::ResponseState<T>>();
}

// Runs `send`, then exactly one of the callbacks, unless the controller has gone meanwhile.
template <class T>
engine::Routine SpyAwaitRequest(std::weak_ptr<char> life, engine::Routine send, Network::ResponseStatePtr<T> state,
                                std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  co_await std::move(send);
  // The token also expires at logout, when ClearForLogout replaces `_life` although the controller
  // lives on. The check must come before either callback, as the vote callbacks use a raw `this`.
  if (life.expired()) co_return;
  if (!state->isFailed()) {
    if (onCompleted) onCompleted();
  } else if (onError) {
    onError(state->error());
  }
}

// Null when no Openers instance exists; the callers then skip the dialog but keep the rest of
// their work.
UI::Openers* SpyOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Null when the game has no config, so each caller brings its own fallback of 2 for delays and
// durations.
std::shared_ptr<Config::SpyGameSettingsConfig> SpySettings() {
  auto config = GameConfig::ModuleConfig<Config::SpyGameConfig>();
  return config ? config->settings : nullptr;
}
}  // namespace

// The net service starts without a connection, so `_netService` is never null for the Send methods
// even before SetupDependencies. The state has to exist first, since both BindState and the
// service use it.
SpyController::SpyController() : _state(std::make_shared<SpyGameState>()) {
  BindState();
  _netService = std::make_unique<SpyNetService>(nullptr, _state);
}

SpyController::~SpyController() {
  // The state is shared through stateShared() and can outlive the controller, so the callback
  // holding a raw `this` is removed first.
  _state->ownUserId = nullptr;
  // The loop is not owned here and may be gone already; its life token is tested before the
  // pointer is touched.
  if (_spyLoop && !_spyLoopLife.expired()) _spyLoop->answerDialogOpener = nullptr;
  Clear();
}

void SpyController::SetupDependencies(Network::BackendConnection* backendConnection, IRoomPresence* room, SpyLoopContainer* spyLoop,
                                      IUserInfoTutorial* userInfoTutorialController, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _room = room;
  // Must run while `_spyLoop` still holds the previous loop: otherwise that loop would keep an
  // opener that points to this controller. With the same loop passed again the opener is simply
  // set anew below.
  if (_spyLoop && _spyLoop != spyLoop && !_spyLoopLife.expired()) _spyLoop->answerDialogOpener = nullptr;
  _spyLoop = spyLoop;
  _spyLoopLife = spyLoop ? spyLoop->life() : std::weak_ptr<char>();
  _userInfoTutorialController = userInfoTutorialController;
  _playerStats = playerStats;
  // Rebuilt around the new connection but with the same state object, so a game already mirrored
  // is kept.
  _netService = std::make_unique<SpyNetService>(backendConnection, _state);
  if (_spyLoop)
    _spyLoop->answerDialogOpener = [this](const std::string& word, int seconds) { OpenAnswerDialog(word, seconds); };
}

void SpyController::BindState() {
  // Reads the room at call time, so a room set later by SetupDependencies is picked up without
  // binding again. Without a room the own id is 0.
  _state->ownUserId = [this] { return _room ? _room->OwnUserId() : uint64_t{0}; };
}

// Both conditions count: a module switched on but delivered without a config is treated as off.
bool SpyController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::SpyGameConfig>() && GameConfig::ModuleConfig<Config::SpyGameConfig>() != nullptr;
}

std::shared_ptr<Config::SpyGameConfig> SpyController::config() const { return GameConfig::ModuleConfig<Config::SpyGameConfig>(); }

SpyLoopContainer* SpyController::loop() const { return _spyLoop; }

void SpyController::Initialize() {
  // Clearing first keeps a repeated call from registering the same listeners twice and ends a
  // round result still waiting.
  Clear();
  ++initializeCount;
  // Set before the module check, so it is true after a call with the module off as well;
  // `_listening` is what tells whether listeners are registered.
  initialized = true;
  if (!isEnabled()) return;
  BackendConnection::AddChannelEventsListener<E::SpyStateData>({this, &SpyController::ChannelSubscribe});
  BackendConnection::AddEventsListener<E::SpyWaitingGame>({this, &SpyController::OnWaitingGame});
  BackendConnection::AddEventsListener<E::SpyReadyGame>({this, &SpyController::OnReadyGame});
  BackendConnection::AddEventsListener<E::SpyStartRound>({this, &SpyController::OnStartRound});
  BackendConnection::AddEventsListener<E::SpyAnswerRound>({this, &SpyController::OnAnswerRound});
  BackendConnection::AddEventsListener<E::SpyVotingRound>({this, &SpyController::OnVotingRound});
  BackendConnection::AddEventsListener<E::SpyShortAnswerRound>({this, &SpyController::OnShortAnswerRound});
  BackendConnection::AddEventsListener<E::SpyShortVotingRound>({this, &SpyController::OnShortVotingRound});
  BackendConnection::AddEventsListener<E::SpyVoteResultRound>({this, &SpyController::OnVoteResultRound});
  BackendConnection::AddEventsListener<E::SpyEndGame>({this, &SpyController::OnEndGame});
  BackendConnection::AddEventsListener<E::SpyUpdateSlotInfo>({this, &SpyController::OnUpdateSlotInfo});
  BackendConnection::AddEventsListener<E::SpyUserAnswered>({this, &SpyController::OnUserAnswered});
  BackendConnection::AddEventsListener<E::SpyUserLiked>({this, &SpyController::OnUserLiked});
  BackendConnection::AddEventsListener<E::SpyUserReady>({this, &SpyController::OnUserReadyStatus});
  BackendConnection::AddEventsListener<E::SpyUserVoted>({this, &SpyController::OnUserVoted});
  _listening = true;
  if (GameConfig::hasInstance()) GameConfig::instance()->minVorlesForLeagues = 0;
}

void SpyController::Clear() {
  initialized = false;
  // Stands before the early return so that the wait ends even when no listeners are registered.
  StopRoundEndWait();
  if (!_listening) return;
  // A listener is found by its object and method together, so this list must mirror the one in
  // Initialize entry for entry. A push added there needs its removal here, or it would still reach
  // the controller after Clear.
  BackendConnection::RemoveChannelListener<E::SpyStateData>({this, &SpyController::ChannelSubscribe});
  BackendConnection::RemoveListener<E::SpyWaitingGame>({this, &SpyController::OnWaitingGame});
  BackendConnection::RemoveListener<E::SpyReadyGame>({this, &SpyController::OnReadyGame});
  BackendConnection::RemoveListener<E::SpyStartRound>({this, &SpyController::OnStartRound});
  BackendConnection::RemoveListener<E::SpyAnswerRound>({this, &SpyController::OnAnswerRound});
  BackendConnection::RemoveListener<E::SpyVotingRound>({this, &SpyController::OnVotingRound});
  BackendConnection::RemoveListener<E::SpyShortAnswerRound>({this, &SpyController::OnShortAnswerRound});
  BackendConnection::RemoveListener<E::SpyShortVotingRound>({this, &SpyController::OnShortVotingRound});
  BackendConnection::RemoveListener<E::SpyVoteResultRound>({this, &SpyController::OnVoteResultRound});
  BackendConnection::RemoveListener<E::SpyEndGame>({this, &SpyController::OnEndGame});
  BackendConnection::RemoveListener<E::SpyUpdateSlotInfo>({this, &SpyController::OnUpdateSlotInfo});
  BackendConnection::RemoveListener<E::SpyUserAnswered>({this, &SpyController::OnUserAnswered});
  BackendConnection::RemoveListener<E::SpyUserLiked>({this, &SpyController::OnUserLiked});
  BackendConnection::RemoveListener<E::SpyUserReady>({this, &SpyController::OnUserReadyStatus});
  BackendConnection::RemoveListener<E::SpyUserVoted>({this, &SpyController::OnUserVoted});
  _listening = false;
}

void SpyController::ClearForLogout() {
  Clear();
  // Requests of the last account still on their way answer nobody.
  _life = std::make_shared<char>();
  // The callbacks that normally reset this flag are dropped with the old token. Left at true, it
  // would refuse each vote of the next account.
  _voteSending = false;
  _state->ResetGame();
  _onConnectedChannel = nullptr;
}

void SpyController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

void SpyController::CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete) {
  // The place is recorded whether or not a tutorial controller is set.
  tutorialCheckPlaces.push_back(place);
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(place, std::move(onComplete));
}

// Room id 0 never matches, so an event with id 0 is refused even while the current room id is also
// 0.
bool SpyController::IsRoomCorrect(int roomId) const { return _room && roomId != 0 && roomId == _room->CurrentRoomId(); }

// ---- The player's moves

void SpyController::ReadySend() { SendReady(true, nullptr, nullptr); }

void SpyController::CancelSend() { SendReady(false, nullptr, nullptr); }

void SpyController::SendReady(bool ready, std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  auto state = SpyFreshState<Network::SpyUserReadyResponse>();
  CoroutinesHost::StartCoroutine(SpyAwaitRequest(_life, _netService->SendReady(state, ready), state, std::move(onCompleted), std::move(onError)));
}

void SpyController::SendAnswer(const std::string& answer, std::function<void()> onCompleted,
                               std::function<void(const std::string&)> onError) {
  auto state = SpyFreshState<Network::SpyRoundAnswerResponse>();
  CoroutinesHost::StartCoroutine(SpyAwaitRequest(_life, _netService->SendAnswer(state, answer), state, std::move(onCompleted), std::move(onError)));
}

// `_voteSending` is raised before the request starts and lowered by whichever of the two wrapped
// callbacks runs. The wrappers may use `this` because SpyAwaitRequest calls them only while the
// token is alive.
void SpyController::SendVote(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  if (_voteSending) {
    if (onError) onError("A vote is on its way");
    return;
  }
  _voteSending = true;
  auto state = SpyFreshState<Network::SpyRoundVoteResponse>();
  auto done = [this, onCompleted = std::move(onCompleted)] {
    // Lowered before the caller's callback, so that callback already sees isVoteSending() as false
    // and may send again.
    _voteSending = false;
    // The own player may have no entry in the state, for example after a reset, and then nothing
    // is marked.
    if (SpyGameUser* me = _state->GetMe()) me->SetupVote(true);
    if (onCompleted) onCompleted();
  };
  auto failed = [this, onError = std::move(onError)](const std::string& error) {
    _voteSending = false;
    if (onError) onError(error);
  };
  CoroutinesHost::StartCoroutine(SpyAwaitRequest(_life, _netService->SendVote(state, userId), state, std::move(done), std::move(failed)));
}

void SpyController::SendLike(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  auto state = SpyFreshState<Network::SpyUserLikeResponse>();
  CoroutinesHost::StartCoroutine(SpyAwaitRequest(_life, _netService->SendLike(state, userId), state, std::move(onCompleted), std::move(onError)));
}

// ---- The snapshot and the pushes

void SpyController::ChannelSubscribe(const E::SpyStateData& snapshot) {
  // The answer of a room the player has left since belongs to no room shown now.
  if (!IsRoomCorrect(snapshot.roomId)) {
    Logg::Log("[SpyController] A snapshot of room " + std::to_string(snapshot.roomId) + " is not for this room: dropped");
    return;
  }
  _state->SetupStateData(snapshot);
  // The snapshot is reported through the connection callback rather than the spy loop, and only
  // after it has been applied.
  if (_onConnectedChannel) _onConnectedChannel(_state);
}

void SpyController::OnWaitingGame(const E::SpyWaitingGame& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->SetReadyStatusList(event.slotInfoList);
  if (auto* l = loop()) l->OnWaiting();
}

void SpyController::OnReadyGame(const E::SpyReadyGame& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->SetReadyStatusList(event.slotInfoList);
  if (auto* l = loop()) l->OnReady();
}

void SpyController::OnStartRound(const E::SpyStartRound& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->SetWord(event.word);
  _state->SetShortRound(event.isShortRound);
  // After the short-round flag: the tied players stay for a short round.
  _state->ClearUserToDeparture();
  _state->SetupSlotsInfo(event.slotInfoList);
  // A new round starts with the own vote open again; SendVote sets the mark once the server has
  // accepted a vote.
  if (SpyGameUser* me = _state->GetMe()) me->SetupVote(false);
  if (auto* l = loop()) l->OnRoundStarted();
}

void SpyController::OnAnswerRound(const E::SpyAnswerRound& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  // Answers of the round before are removed before the loop is told, so it doesn't find them in
  // the state. New ones arrive one by one through OnUserAnswered.
  _state->spyGameUserCollection.ClearAnswers();
  if (auto* l = loop()) l->OnAnswerRound();
}

void SpyController::OnShortAnswerRound(const E::SpyShortAnswerRound& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->spyGameUserCollection.ClearAnswers();
  if (auto* l = loop()) l->OnShortAnswerRound();
}

namespace {
// A voting stage begins for a player still in the game who votes in it: one short vibration.
void SpyVibrateForVoting(const SpyGameState& state) {
  const SpyGameUser* me = state.GetMe();
  // In a short round the tied players are the ones being voted on, so a tied own player gets no
  // vibration. In a normal round being alive is enough.
  if (me && me->isAlive() && !(state.isShortRound && state.isMeToDeparture())) Platform::Vibration::Vibrate();
}
}  // namespace

// Both voting stages: the answers, no votes yet, who votes; then the loop's own call.
template <class TEvent>
void SpyController::ApplyVotingStage(const TEvent& event, void (SpyLoopContainer::*tell)()) {
  // The two event types share the fields used here but have no common handler, so the stage is a
  // template and the loop's method is passed in as a member pointer.
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->SetAnswers(event.answers);
  _state->SetupVotedLists(nullptr);
  _state->SetVotingStatus();
  SpyVibrateForVoting(*_state);
  if (auto* l = loop()) (l->*tell)();
}

void SpyController::OnVotingRound(const E::SpyVotingRound& event) { ApplyVotingStage(event, &SpyLoopContainer::OnVotingRound); }

void SpyController::OnShortVotingRound(const E::SpyShortVotingRound& event) {
  ApplyVotingStage(event, &SpyLoopContainer::OnShortVotingRound);
}

void SpyController::OnVoteResultRound(const E::SpyVoteResultRound& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _state->SetupBaseInfo(event);
  if (event.userKilled) _state->SetupUserKilled(*event.userKilled);
  _state->SetLastRoundEndState(event.endState);
  _state->SetupUserToDeparture(event.usersToDeparture);
  _state->SetupSlotsInfo(event.slotInfoList);
  if (auto* l = loop()) l->OnVoteResultRound();
  std::vector<Config::SpySlotInfo> players;
  // A draw shows the tied players, read from the state just filled above; any other outcome shows
  // the killed player. With neither, the list stays empty and the dialog still opens.
  if (event.endState == Config::SpyRoundEndState::Draw) players = _state->usersToDeparture;
  else if (event.userKilled) players.push_back(*event.userKilled);
  auto settings = SpySettings();
  // A negative configured delay becomes 0, so -3 opens the dialog without a pause; without
  // settings the wait is 2 seconds.
  const double delay = settings ? std::max(0, settings->roundEndPopupDelay) : 2.0;
  // At most one result waits at a time: a newer vote result replaces the older one.
  StopRoundEndWait();
  _roundEndWait = CoroutinesHost::StartCoroutine(RoundEndWait(delay, event.roomId, event.endState, event.spyAliveCount, std::move(players)));
}

engine::Routine SpyController::RoundEndWait(double seconds, int roomId, Config::SpyRoundEndState endState, int spyAliveCount,
                                            std::vector<Config::SpySlotInfo> players) {
  // Copied before the wait, so a logout during it is noticed. Holding the shared pointer instead
  // would keep the token alive and defeat the check.
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(seconds);
  // Only in the room it was for: a left room or another account's session opens nothing.
  if (life.expired() || !IsRoomCorrect(roomId)) co_return;
  ShowRoundEndDialog(endState, spyAliveCount, std::move(players));
}

void SpyController::StopRoundEndWait() {
  if (_roundEndWait.IsRunning()) CoroutinesHost::StopCoroutine(_roundEndWait);
  // An empty handle makes isRoundEndDialogPending() report false.
  _roundEndWait = {};
}

void SpyController::ShowRoundEndDialog(Config::SpyRoundEndState endState, int spyAliveCount, std::vector<Config::SpySlotInfo> players) {
  auto settings = SpySettings();
  // Counts the request to open, even when there is no UI to show the dialog.
  ++opened.roundEnd;
  if (UI::Openers* ui = SpyOpeners())
    ui->ShowDialogImmediately<FeatureDialogs::SpyRoundEndDialog>(FeatureDialogs::SpyRoundEndDialogParameters{
        endState, spyAliveCount, std::move(players), settings ? settings->roundEndPopupDuration : 2});
}

void SpyController::OnEndGame(const E::SpyEndGame& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // The game's end replaces a round result still waiting. If the end arrives 1 second into a 2
  // second delay, only the end dialog opens.
  StopRoundEndWait();
  _state->SetupBaseInfo(event);
  _state->SetEndGameInfo(event.freemanWord, event.spyWord, event.gameEndState);
  _state->SetupSlotsInfo(event.slotInfoList);
  if (auto* l = loop()) l->OnGameEnd();
  if (event.rewardAmount > 0 && _playerStats) {
    Profile& profile = _playerStats->profile();
    const uint64_t before = profile.spyPointsCount;
    const uint64_t reward = static_cast<uint64_t>(event.rewardAmount);
    // The sum stops at the largest 64-bit value instead of wrapping round to a small one. With 5
    // points of room left and a reward of 10, the limit minus 10 is below the current count, so
    // the limit itself is stored.
    profile.SetSpyPointsCount(before > std::numeric_limits<uint64_t>::max() - reward ? std::numeric_limits<uint64_t>::max() : before + reward);
  }
  auto settings = SpySettings();
  ++opened.gameEnd;
  if (UI::Openers* ui = SpyOpeners())
    ui->ShowDialogImmediately<FeatureDialogs::SpyGameEndDialog>(FeatureDialogs::SpyGameEndDialogParameters{
        // A missing spy list is shown as empty and a negative reward as 0; the profile above is
        // changed only by a reward greater than 0.
        event.gameEndState, event.spyInfoList.value_or(std::vector<Config::SpySlotInfo>{}), std::max(0, event.rewardAmount),
        settings ? settings->gameEndPopupDuration : 2});
}

void SpyController::OnUpdateSlotInfo(const E::SpyUpdateSlotInfo& event) {
  if (!IsRoomCorrect(event.roomId) || !event.slotInfo) return;
  _state->SetupSlotInfo(*event.slotInfo);
  if (auto* l = loop()) l->SetupSpyUpdateSlotInfo(*event.slotInfo, event.isEndGame, event.gameEndState);
}

void SpyController::OnUserAnswered(const E::SpyUserAnswered& event) {
  if (!IsRoomCorrect(event.roomId) || !event.userAnswer) return;
  _state->SetAnswer(*event.userAnswer);
  if (auto* l = loop()) l->SetupUserAnswered(*event.userAnswer);
}

void SpyController::OnUserLiked(const E::SpyUserLiked& event) {
  if (!IsRoomCorrect(event.roomId) || !event.userLiked) return;
  // Likes are not written to the state here; the count goes straight from the event to the loop.
  if (auto* l = loop()) l->SetupUserLiked(*event.userLiked, event.likedCount);
}

void SpyController::OnUserReadyStatus(const E::SpyUserReady& event) {
  if (!IsRoomCorrect(event.roomId) || !event.slotInfo) return;
  _state->SetReadyStatus(*event.slotInfo);
  if (auto* l = loop()) l->SetupUserReadyStatus(*event.slotInfo);
}

void SpyController::OnUserVoted(const E::SpyUserVoted& event) {
  if (!IsRoomCorrect(event.roomId) || !event.userChosen || !event.userKiller) return;
  // AddVote returns the chosen player's entry, or null when there is nothing to report. The loop
  // receives that entry's whole list of voters, not just the newest one.
  const E::SpyUserVotedList* entry = _state->AddVote(*event.userChosen, *event.userKiller);
  if (!entry) return;
  if (auto* l = loop()) l->SetupUserVoted(*event.userChosen, *event.userKiller, entry->userKillers);
}

void SpyController::OpenAnswerDialog(const std::string& word, int seconds) {
  ++opened.answer;
  std::weak_ptr<char> life = _life;
  // The dialog can stay open past a logout, so the callback carries its own weak copy of the token
  // and tests it before using `this`. A late answer is then reported as failed and not sent in the
  // next account's session.
  FeatureDialogs::SpyAnswerSend send = [this, life](const std::string& answer, std::function<void()> done,
                                                    std::function<void(const std::string&)> failed) {
    if (life.expired()) {
      failed("The session has ended");
      return;
    }
    SendAnswer(answer, std::move(done), std::move(failed));
  };
  if (UI::Openers* ui = SpyOpeners())
    ui->ShowDialogImmediately<FeatureDialogs::SpyAnswerDialog>(FeatureDialogs::SpyAnswerDialogParameters{word, seconds, std::move(send)});
}

}  // namespace Vorl
