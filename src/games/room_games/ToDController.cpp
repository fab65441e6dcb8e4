/*
 * Mirrors the server's truth-or-dare round in one shared state object and sends the player's own
 * moves back. Pushes arrive through the backend listeners that Initialize registers. A round push
 * first passes the room and tutorial test, then updates the state, and only after that reaches the
 * room's loop, the sounds and the helper services, which read that state. Requests run as
 * coroutines over the net service, and those that resume into the controller first test a weak
 * life token. The tutorial round is the exception to the push flow: its request replies fill the
 * state directly. Dependencies have to be set before Initialize, and Clear undoes its
 * registrations.
 */
#include "games/room_games/ToDController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "net/records/ProductBasic.h"
#include "games/room_games/ToDNetService.h"
#include "games/room_games/ToDVoting.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/SendChatParameters.h"
#include "data/player/IRoomPresence.h"
#include "data/player/IUserInfoTutorial.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/games/ToDNoticeDialogs.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ToDRoundChoiced;
using Network::Events::ToDRoundDoing;
using Network::Events::ToDRoundResult;
using Network::Events::ToDRoundSpinned;
using Network::Events::ToDRoundStarted;
using Network::Events::ToDVoteInfoShow;
using Network::Events::ToDVoteUpdated;
using Merovint::Utils::CoroutinesHost;

namespace {
// Gives each request a response object of its own, so two requests under way at once cannot
// overwrite each other's outcome.
template <class T>
Network::ResponseStatePtr<T> ToDFreshState() {
  return std::make_shared<Network::ResponseState<T>>();
}
}  // namespace

// The services get callbacks rather than pointers because the room, loop and player are still null
// here and arrive with SetupDependencies. Each callback reads the member when it is called, so a
// later change of dependency is seen without wiring again.
ToDController::ToDController()
    : _state(std::make_shared<ToDState>()),
      _votingService(std::make_unique<ToDVotingService>(
          [this](Config::ToDVoteTypeEnum id, const std::string& roundId, auto onCompleted) {
            SendVote(static_cast<int>(id), roundId, std::move(onCompleted));
          })) {
  _votingService->ownUserId = [this] { return _room ? _room->OwnUserId() : 0; };
  BindState();
  // This first sender is built with a null connection; SetupDependencies replaces it once the
  // connection is known.
  SetupNetService();
  matchingService.SetupNet([this] { return _netService.get(); });
  // A negative room id is raised to 0 before the cast. Without that, -1 would turn into
  // 18446744073709551615 and look like a real room.
  toDCompetitionService.SetupNet([this] { return _netService.get(); },
                                 [this] { return _room ? static_cast<uint64_t>(std::max(0, _room->CurrentRoomId())) : uint64_t{0}; });
  tutorialRoundService.ownUserId = [this] { return _room ? _room->OwnUserId() : uint64_t{0}; };
  tutorialRoundService.getVoting = [this](const Config::ShortToDContext& context, const std::string& roundId) {
    return GetVoting(context, roundId);
  };
  tutorialRoundService.loop = [this] { return _toDLoop; };
  activityTrackingService.SetupDependencies([this] { return _playerStats ? _playerStats->sharedProfile().get() : nullptr; },
                                            [this] { return _netService.get(); });
}

// Needed after construction and again whenever the state object is overwritten, since the
// assignment wipes these callbacks along with the round.
void ToDController::BindState() {
  _state->ownUserId = [this] { return _room ? _room->OwnUserId() : uint64_t{0}; };
  _state->tutorialRoundActive = [this] { return tutorialRoundService.isActive(); };
  _state->onConnectReset = [this] {
    autoSubmitService.Clear();
    soundProvider.Clear();
  };
}

// The order matters: the state's callbacks capture this controller and are cut first, then the
// services let go of each other while all of them still exist.
ToDController::~ToDController() {
  // The room's loop may outlive the controller and hold the state: it calls back into nothing.
  _state->ownUserId = nullptr;
  _state->tutorialRoundActive = nullptr;
  _state->onConnectReset = nullptr;
  // The matching service listens to the votings: it lets go before they go.
  matchingService.Clear();
  Clear();
  _votingService->Clear();
}

// Destroys the previous sender, so a raw pointer from netService() must not be kept across
// SetupDependencies. The services ask for it through a callback for the same reason.
void ToDController::SetupNetService() { _netService = std::make_unique<ToDNetService>(_backendConnection); }

// Clearing first keeps a second call from registering each listener twice. The count and the
// initialized flag are set even when the game is disabled, so initialized alone does not mean that
// pushes are heard.
void ToDController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  if (!isEnabled()) return;
  // The server's checks and warnings are heard even while the module's settings have not come yet;
  // the check's dialog reads its time from them when it shows.
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  socketDialogsService.Initialize(config ? config->onlineCheckDlgShowDuration : 0);
  // The matching service listens to the votings through this raw pointer, so it has to be cleared
  // before the voting service is destroyed.
  matchingService.Initialize(_votingService.get());
  toDCompetitionService.Initialize();
  tutorialRoundService.Initialize();
  activityTrackingService.Initialize();
  dailyTaskService.Initialize();
  // Each registration from here on needs its counterpart in Clear with the same object and method
  // pair; a listener added in only one place would stay registered after the controller is gone.
  BackendConnection::AddChannelEventsListener<Network::Events::ToDStateData>({this, &ToDController::OnSnapshot});
  BackendConnection::AddEventsListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::AddEventsListener<ToDRoundSpinned>({this, &ToDController::OnRoundSpinned});
  BackendConnection::AddEventsListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::AddEventsListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  BackendConnection::AddEventsListener<ToDRoundResult>({this, &ToDController::OnRoundResult});
  BackendConnection::AddEventsListener<ToDVoteUpdated>({this, &ToDController::OnVoteUpdated});
  BackendConnection::AddEventsListener<ToDVoteInfoShow>({this, &ToDController::OnVoteInfoShow});
  // Tells Clear that there is something to unregister. It stays false when the game is disabled.
  _listening = true;
  // Changes the shared game settings, not this controller; Clear does not put the earlier minimum
  // back.
  if (GameConfig::hasInstance()) GameConfig::instance()->minVorlesForLeagues = 0;
}

// Works in two parts: the waits, sounds and votings stop on every call, while the listeners and
// the services started by Initialize are released only if it got as far as registering. The
// mirrored round is left alone.
void ToDController::Clear() {
  initialized = false;
  // A wait for the own answer never outlives the options it was started under.
  autoSubmitService.Clear();
  soundProvider.Clear();
  activityTrackingService.Clear();
  dailyTaskService.Clear();
  _votingService->Clear();
  if (!_listening) return;
  BackendConnection::RemoveChannelListener<Network::Events::ToDStateData>({this, &ToDController::OnSnapshot});
  BackendConnection::RemoveListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::RemoveListener<ToDRoundSpinned>({this, &ToDController::OnRoundSpinned});
  BackendConnection::RemoveListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::RemoveListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  BackendConnection::RemoveListener<ToDRoundResult>({this, &ToDController::OnRoundResult});
  BackendConnection::RemoveListener<ToDVoteUpdated>({this, &ToDController::OnVoteUpdated});
  BackendConnection::RemoveListener<ToDVoteInfoShow>({this, &ToDController::OnVoteInfoShow});
  socketDialogsService.Clear();
  matchingService.Clear();
  toDCompetitionService.Clear();
  tutorialRoundService.Clear();
  _listening = false;
}

// The signed-in player's profile changed: effects it now carries are tracked.
void ToDController::OnProfileUpdated(const ShortProfile& data) {
  (void)data;
  // Both tests are needed, because initialized is also true after an Initialize that found the
  // game disabled.
  if (initialized && isEnabled()) activityTrackingService.OnProfileUpdated();
}

// The state is overwritten in place instead of being replaced by a new object: the loop and the
// sound provider were given this very object and would otherwise go on reading the old account's
// round.
void ToDController::ClearForLogout() {
  Clear();
  _state->ResetRound();
  *_state = ToDState{};
  // The fresh state came without callbacks, so they are tied again.
  BindState();
  // Clear skips the matching service when nothing was registered, so it is emptied here in either
  // case.
  matchingService.Clear();
  _onConnectedChannel = nullptr;
}

// Without a connection the text is dropped silently.
void ToDController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

const std::vector<std::shared_ptr<Config::ShortToDContext>>& ToDController::activeVotingContextList() const {
  return _state->activeVotingContextList;
}

bool ToDController::IsRoomCorrect(int roomId) const { return _room && roomId == _room->CurrentRoomId(); }

// Also true when no room is set. Snapshots use only the room test, so they are still accepted
// during a tutorial round, whereas round pushes are not.
bool ToDController::DropsRoundEvent(int roomId) const { return !IsRoomCorrect(roomId) || tutorialRoundService.isActive(); }

std::shared_ptr<Config::ShortToDContext> ToDController::ReadContext(ActivityTypeEnum type, const std::string& json) const {
  // The wire spells a missing context either as empty text or as the word null; both give no
  // context.
  if (json.empty() || json == "null") return nullptr;
  return Config::ParseChatContext(type, json);
}

// Leaves the present data untouched when there is nothing to read. Callers that must not show an
// earlier task's data therefore set it to null first, as OnSnapshot and OnRoundChoiced do.
void ToDController::ReadActivityData() {
  const auto& activity = _state->currentActivity;
  if (!activity || activity->activityData.text.empty() || activity->activityData.text == "null") return;
  _state->SetupActivityData(Config::ParseActivityData(*activity));
}

// ---- The snapshot and the round pushes

void ToDController::OnSnapshot(const Network::Events::ToDStateData& snapshot) {
  // The answer of a room the player has left since: the room it is for is not this one.
  if (!IsRoomCorrect(snapshot.roomId)) {
    Logg::Log("[ToDController] A snapshot of room " + std::to_string(snapshot.roomId) + " is not for this room: dropped");
    return;
  }
  // A running wait belongs to the round known before the snapshot, so it ends before that round is
  // overwritten.
  autoSubmitService.OnExitState();
  // Has to precede ReadActivityData, which takes the activity from the state and not from the
  // snapshot.
  _state->SetupState(snapshot);
  // The task's pictures, answers or player come with the snapshot's activity; none when it has
  // none, so nothing of an earlier room's task shows.
  _state->SetupActivityData(nullptr);
  ReadActivityData();
  // The snapshot names the votings open in this room: its list replaces the known one.
  std::vector<std::shared_ptr<Config::ShortToDContext>> contexts;
  // Entries that cannot be read are left out: of three entries with one holding the word null, two
  // contexts remain.
  for (const auto& item : snapshot.activeVotingList)
    if (auto context = ReadContext(item.todContextType, item.todContext.text)) contexts.push_back(std::move(context));
  _state->SetupActiveVotingContextData(std::move(contexts));
  // Passed on even when null, since a null is how the competition service learns that this room
  // has no running competition.
  toDCompetitionService.SetupCompetitionStateData(snapshot.competitionData.get());
  // Comes last so that the receiver finds the round, the task's data and the open votings already
  // in place.
  if (_onConnectedChannel) _onConnectedChannel(_state);
}

void ToDController::OnRoundStarted(const ToDRoundStarted& event) {
  if (DropsRoundEvent(event.roomId)) return;
  // The state is updated before the loop is told, here and in the other round handlers, so
  // whatever the loop reads from it belongs to this push.
  _state->SetupBaseInfo(event);
  _state->SetupUsersAtStartAndCanVote(event.usersAtStart, event.usersCanVote, event.isCompetition);
  if (_toDLoop) _toDLoop->OnRoundStarted(event.targetGender, event.roomId, event.roundId);
}

void ToDController::OnRoundSpinned(const ToDRoundSpinned& event) {
  if (DropsRoundEvent(event.roomId)) return;
  _state->SetupBaseInfo(event);
  if (_toDLoop) _toDLoop->OnRoundSpinned(event.roomId, event.roundId, event.toUserId);
  soundProvider.PlayStartChoiceSound();
  // False marks the spin; OnRoundDoing makes the same call with true once the task is being done.
  dailyTaskService.TrySetTaskBySpinTarget(false);
}

void ToDController::OnRoundChoiced(const ToDRoundChoiced& event) {
  if (DropsRoundEvent(event.roomId)) return;
  _state->SetupBaseInfo(event);
  _state->SetupActivity(event.activity);
  // The task's data is this task's own: a task without any shows none of an earlier round's.
  _state->SetupActivityData(nullptr);
  ReadActivityData();
  // A choice that carries a context is a task given up: the chat says so.
  if (auto context = ReadContext(event.todContextType, event.todContext.text); context && _toDLoop)
    _toDLoop->OnToDFailChatMessage(context);
  if (_toDLoop) {
    // The choice comes from the mirrored state and not from the push, so the state has to be set
    // up before this call.
    _toDLoop->OnRoundChoiced(_state->choice, event.toUserId, event.roundId);
    _toDLoop->OnNotificationTodOpenRoom(_state->choice);
  }
  soundProvider.PlayEndChoiceSound();
  // Runs after the activity is stored, because the decision to wait depends on the new task's type
  // and on the stage's duration.
  CheckAutoSubmit();
}

void ToDController::OnRoundDoing(const ToDRoundDoing& event) {
  if (DropsRoundEvent(event.roomId)) return;
  _state->SetupBaseInfo(event);
  auto context = ReadContext(event.todContextType, event.todContext.text);
  _state->SetupActivityContextData(context);
  if (_toDLoop) _toDLoop->OnRoundDoingEnd();
  // The stage in which the player could answer is over, so the auto-submit wait has nothing left
  // to send.
  autoSubmitService.OnExitState();
  dailyTaskService.TrySetTaskBySpinTarget(true);
  // A missing context counts as a task not completed.
  soundProvider.PlayEndRoundSound(context && context->isCompleted);
  if (context && _toDLoop) {
    // May be null, for example for an automatic activity; the chat line is passed on all the same.
    const std::shared_ptr<ToDVoting> voting = GetVoting(*context, event.roundId);
    _toDLoop->OnTodChatMessage(context, voting, _state->canOwnUserVote());
  } else if (!context) {
    Logg::LogWarning("[ToDController] A round's task came without a context it could read");
  }
  // Raised for each accepted push, even if its context could not be read or there is no loop.
  onRoundDoing.Invoke();
}

void ToDController::OnRoundResult(const ToDRoundResult& event) {
  if (DropsRoundEvent(event.roomId)) return;
  _state->SetupBaseInfo(event);
  // The loop is told only after the reset, so it finds the round already cleared.
  _state->ResetRound();
  if (_toDLoop) _toDLoop->OnRoundResult();
}

void ToDController::OnVoteInfoShow(const ToDVoteInfoShow&) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::Dialogs::ToDVoteOptionsDialog>();
}

void ToDController::SetupReadyState() {
  Logg::Log("[ToDController] SetupReadyState");
  if (_toDLoop) _toDLoop->SetupReadyState(_state);
}

ActivityTypeEnum ToDController::currentActivityType() const {
  // Empty stands in for a missing activity, so callers can compare types without a null test.
  return _state->currentActivity ? _state->currentActivity->type : ActivityTypeEnum::Empty;
}

bool ToDController::isMyTurn() const { return isEnabled() && _state->isMyTurn(); }

void ToDController::CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete) {
  // The place is recorded whether or not a tutorial controller is set.
  tutorialCheckPlaces.push_back(place);
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(place, std::move(onComplete));
}

// Automatic activities get no voting. Otherwise the vote list is picked by the context:
// competition votes for a competition task, the ordinary votes for any other, and null when the
// settings have no vote information. The list is a pointer into the settings, not a copy.
std::shared_ptr<ToDVoting> ToDController::GetVoting(const Config::ShortToDContext& context, const std::string& roundId) {
  if (_state->currentActivity && _state->currentActivity->isAutomatic) return nullptr;
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  const Config::VoteInfo* info = config && config->voteInfo ? config->voteInfo.get() : nullptr;
  const std::vector<Config::ToDVoteData>* votes = info ? (context.isCompetition ? &info->competitionVotes : &info->votes) : nullptr;
  return _votingService->GetVoting(roundId, context.voteFinishTime, context.user ? context.user->userId : 0, votes);
}

// There is no room test here; the update is matched by its round id. With neutral votes off, a
// push with vote A and counted kind B is recorded as B. If the counted kind is NONE, neutral votes
// are on, or the settings are absent, it is recorded as A.
void ToDController::OnVoteUpdated(const ToDVoteUpdated& event) {
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  const bool neutralVotes = config && config->voteInfo && config->voteInfo->isNeutralVoteEnabled;
  // Without neutral votes the server names the kind a vote counts as.
  const bool counted = config && event.incVoteId != Config::ToDVoteTypeEnum::NONE && !neutralVotes;
  _votingService->OnVoteUpdated(counted ? event.incVoteId : event.voteId, event.roundId);
}

void ToDController::SendVote(int voteId, const std::string& roundId,
                             std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted) {
  CoroutinesHost::StartCoroutine(SendVoteRoutine(voteId, roundId, std::move(onCompleted)));
}

// Round id and callback are taken by value because the coroutine outlives the call; a reference
// could dangle once it is suspended.
engine::Routine ToDController::SendVoteRoutine(int voteId, std::string roundId,
                                               std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted) {
  std::weak_ptr<char> life = _life;
  auto state = ToDFreshState<Network::ToDSendVoteResponse>();
  co_await _netService->SendVote(state, voteId, roundId, _room ? _room->CurrentRoomId() : 0);
  // The controller may have been destroyed during the wait; in that case the callback is not run.
  if (life.expired()) co_return;
  // Null tells the callback that the vote failed, while an empty list means it was accepted and
  // brought no products.
  std::shared_ptr<std::vector<ProductBasic>> products;
  if (!state->isFailed() && state->result()) products = std::make_shared<std::vector<ProductBasic>>(state->result()->accruedProducts);
  if (onCompleted) onCompleted(products);
}

void ToDController::SendOnlineCheck(bool isOnline) {
  // Nobody reads this response. Without a room the id sent is 0.
  CoroutinesHost::StartCoroutine(_netService->SendOnlineCheck(ToDFreshState<Network::ToDUserOnlineCheckResponse>(), isOnline,
                                                              _room ? _room->CurrentRoomId() : 0));
}

// ---- The player's choice and answers

bool ToDController::isOwnTurnAtTable() const {
  // Room id 0 means the player sits in no room.
  if (!isEnabled() || !_room || _room->CurrentRoomId() == 0 || !_room->IsToDRoom()) return false;
  return isMyTurn() || tutorialRoundService.isActive();
}

bool ToDController::isEnabled() const {
  // Both halves are needed: the module can be switched on before its settings are there, and the
  // rest of the game reads those settings.
  return GameConfig::ModuleEnabled<Config::ToDConfig>() && GameConfig::ModuleConfig<Config::ToDConfig>() != nullptr;
}

bool ToDController::isChatOverrideActivitySend() const {
  // Only a truth-or-dare room's chat answers a task: any other room's lines are the room's chat.
  if (!isEnabled() || !_room || _room->CurrentRoomId() == 0 || !_room->IsToDRoom()) return false;
  // The tutorial round in the tutorial's truth-or-dare room is answered in the chat; no wait runs there.
  if (tutorialRoundService.isActive()) return true;
  // A round of a room the player has left is not answered in the room he sits in now.
  if (_state->roomId != _room->CurrentRoomId()) return false;
  const ActivityTypeEnum type = currentActivityType();
  // Only tasks answered in words qualify; pictures, prepared answers and profiles go out through
  // their own methods.
  return _state->isMyTurn() && _state->state == ToDRoundStateEnum::Choiced &&
         (type == ActivityTypeEnum::Text || type == ActivityTypeEnum::TextAssignments);
}

void ToDController::CheckAutoSubmit() {
  // The tutorial test is not redundant: isChatOverrideActivitySend returns true during a tutorial
  // round, which would start a wait.
  if (tutorialRoundService.isActive() || !isChatOverrideActivitySend()) return;
  // Only this round's own choice in this room is answered by the wait: a room left, a new round
  // or a logout in between stops it or leaves it without effect.
  const std::string roundId = _state->roundId;
  const int roomId = _room ? _room->CurrentRoomId() : 0;
  std::weak_ptr<char> life = _life;
  // The condition compares against the room and round copied above. If the wait began in room 7
  // and the player now sits in room 9, it gives false, and a new round id does the same.
  autoSubmitService.OnEnterState(_state->currentStageDuration(), [this, life, roundId, roomId] {
    // The life test stands first because everything after it reads the controller, which may be
    // gone by then.
    return !life.expired() && roomId != 0 && _room && _room->CurrentRoomId() == roomId && _state->roundId == roundId &&
           !tutorialRoundService.isActive() && isChatOverrideActivitySend();
  });
}

namespace {
// Takes everything by value and no controller pointer. The response object is shared with the send
// routine, which fills it before the result is read here.
engine::Routine ToDAwaitAnswer(std::weak_ptr<char> life, engine::Routine send, Network::ResponseStatePtr<Network::ToDAnswerResponse> state,
                               std::function<void(bool)> onCompleted) {
  co_await std::move(send);
  if (life.expired()) co_return;
  // Reports success only if the request did not fail and the reply carries a result.
  if (onCompleted) onCompleted(!state->isFailed() && state->result());
}
}  // namespace

void ToDController::Choice(ToDTypeEnum choice) {
  const int roomId = _room ? _room->CurrentRoomId() : 0;
  if (tutorialRoundService.isActive()) {
    std::weak_ptr<char> life = _life;
    // The lambda captures nothing on purpose: the closure is a temporary that dies after this
    // statement, while its parameters are copied into the coroutine and survive the suspension.
    CoroutinesHost::StartCoroutine([](ToDController* self, std::weak_ptr<char> alive, ToDTypeEnum chosen) -> engine::Routine {
      auto state = ToDFreshState<Network::ToDTutorialRoundChoiceResponse>();
      co_await self->_netService->SendTutorialRoundChoice(state, chosen);
      if (alive.expired() || state->isFailed() || !state->result()) co_return;
      // Round pushes are dropped during the tutorial, so the reply itself has to do the work of
      // OnRoundChoiced: choice, activity, data, then the loop.
      self->_state->SetupChoice(chosen);
      self->_state->SetupActivity(state->result()->activity);
      self->ReadActivityData();
      if (self->_toDLoop) self->_toDLoop->OnRoundChoiced(chosen, self->_room ? self->_room->OwnUserId() : 0);
    }(this, life, choice));
    return;
  }
  // Nothing is mirrored here in a real round; the state changes when the server's choice push
  // arrives.
  CoroutinesHost::StartCoroutine(_netService->SendChoice(ToDFreshState<Network::ToDChoiceResponse>(), choice, roomId));
}

void ToDController::ImageSelected(const std::string& imageId) {
  // The response is not looked at, so the caller hears nothing of a failure. The prepared-answer
  // and profile methods below work the same way.
  CoroutinesHost::StartCoroutine(
      _netService->SendImageSelect(ToDFreshState<Network::ToDAnswerResponse>(), imageId, _room ? _room->CurrentRoomId() : 0));
}

void ToDController::PrescriptSelected(int prescriptId) {
  CoroutinesHost::StartCoroutine(
      _netService->SendPrescriptSelect(ToDFreshState<Network::ToDAnswerResponse>(), prescriptId, _room ? _room->CurrentRoomId() : 0));
}

void ToDController::ProfileSelect(uint64_t profileId) {
  CoroutinesHost::StartCoroutine(
      _netService->SendProfileSelect(ToDFreshState<Network::ToDAnswerResponse>(), profileId, _room ? _room->CurrentRoomId() : 0));
}

// The callback is dropped without a call if the controller is destroyed before the reply comes.
// Otherwise it runs once, in the tutorial as in a real round.
void ToDController::SendToDChatAnswer(const SendChatParameters& parameters, std::function<void(bool)> onCompleted) {
  if (tutorialRoundService.isActive()) {
    std::weak_ptr<char> life = _life;
    CoroutinesHost::StartCoroutine([](ToDController* self, std::weak_ptr<char> alive, std::string text,
                                      std::function<void(bool)> done) -> engine::Routine {
      auto state = ToDFreshState<Network::ToDTutorialRoundAnswerResponse>();
      co_await self->_netService->SendTutorialRoundAnswer(state, text);
      if (alive.expired()) co_return;
      const bool taken = !state->isFailed() && state->result();
      if (done) done(taken);
      // Only a failed request stops here and leaves the tutorial round open for another try.
      if (state->isFailed()) co_return;
      // Stands in for the push that would end the task in a real round.
      if (self->_toDLoop) self->_toDLoop->OnRoundDoingEnd();
      if (auto config = GameConfig::ModuleConfig<Config::ToDConfig>()) config->SetupCompleteTutorial();
      // The real game's snapshot follows.
      if (self->_room) self->_room->ReconnectGameChannel();
    }(this, life, parameters.message, std::move(onCompleted)));
    return;
  }
  auto state = ToDFreshState<Network::ToDAnswerResponse>();
  // The life token is handed over as a weak pointer, so a pending answer does not keep it alive
  // past the controller.
  CoroutinesHost::StartCoroutine(ToDAwaitAnswer(
      _life, _netService->SendChatAnswer(state, parameters.message, _room ? _room->CurrentRoomId() : 0), state, std::move(onCompleted)));
}

}  // namespace Vorl
