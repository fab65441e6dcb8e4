#include "games/room_games/ToDController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "net/records/ProductBasic.h"
#include "games/room_games/ToDVoting.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/SendChatParameters.h"
#include "data/player/IRoomPresence.h"
#include "data/player/IUserInfoTutorial.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ToDRoundChoiced;
using Network::Events::ToDRoundDoing;
using Network::Events::ToDRoundResult;
using Network::Events::ToDRoundStarted;
using Network::Events::ToDVoteUpdated;

ToDController::ToDController()
    : _votingService(std::make_unique<ToDVotingService>(
          [this](Config::ToDVoteTypeEnum id, const std::string& roundId, auto onCompleted) {
            SendVote(static_cast<int>(id), roundId, std::move(onCompleted));
          })) {
  _votingService->ownUserId = [this] { return _room ? _room->OwnUserId() : 0; };
}

ToDController::~ToDController() {
  Clear();
  _votingService->Clear();
}

void ToDController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  BackendConnection::AddEventsListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::AddEventsListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::AddEventsListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  BackendConnection::AddEventsListener<ToDRoundResult>({this, &ToDController::OnRoundResult});
  BackendConnection::AddEventsListener<ToDVoteUpdated>({this, &ToDController::OnVoteUpdated});
  BackendConnection::AddChannelEventsListener<Network::Events::ToDStateData>({this, &ToDController::OnSnapshot});
  toDCompetitionService.Initialize();
  _listening = true;
}

void ToDController::Clear() {
  initialized = false;
  _votingService->Clear();
  activeVotingContextList.clear();
  if (!_listening) return;
  toDCompetitionService.Clear();
  BackendConnection::RemoveListener<ToDVoteUpdated>({this, &ToDController::OnVoteUpdated});
  BackendConnection::RemoveChannelListener<Network::Events::ToDStateData>({this, &ToDController::OnSnapshot});
  BackendConnection::RemoveListener<ToDRoundStarted>({this, &ToDController::OnRoundStarted});
  BackendConnection::RemoveListener<ToDRoundChoiced>({this, &ToDController::OnRoundChoiced});
  BackendConnection::RemoveListener<ToDRoundDoing>({this, &ToDController::OnRoundDoing});
  BackendConnection::RemoveListener<ToDRoundResult>({this, &ToDController::OnRoundResult});
  _listening = false;
}

void ToDController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

namespace {
// The task's context as its kind reads it; none when the push carries none or it does not read.
std::shared_ptr<Config::ShortToDContext> ContextOf(const Network::Events::ToDContextBase& event) {
  if (event.todContext.text.empty() || event.todContext.text == "null") return nullptr;
  return Config::ParseChatContext(event.todContextType, event.todContext.text);
}
}  // namespace

void ToDController::OnSnapshot(const Network::Events::ToDStateData& snapshot) {
  _currentActivity = snapshot.activity;
  _usersCanVote.clear();
  for (const auto& user : snapshot.usersCanVote)
    if (user) _usersCanVote.push_back(*user);
  // An empty list keeps the contexts already known.
  if (snapshot.activeVotingList.empty()) return;
  std::vector<std::shared_ptr<Config::ShortToDContext>> contexts;
  for (const auto& item : snapshot.activeVotingList) {
    if (item.todContext.text.empty() || item.todContext.text == "null") continue;
    if (auto context = Config::ParseChatContext(item.todContextType, item.todContext.text)) contexts.push_back(std::move(context));
  }
  activeVotingContextList = std::move(contexts);
}

void ToDController::OnRoundStarted(const ToDRoundStarted& event) {
  _isChoicedStage = false;
  _usersCanVote.clear();
  for (const auto& user : event.usersCanVote)
    if (user) _usersCanVote.push_back(*user);
}

void ToDController::OnRoundChoiced(const ToDRoundChoiced& event) {
  _isMyTurn = _room && event.toUserId == _room->OwnUserId();
  _isChoicedStage = true;
  _currentActivity = event.activity;
  // A choice that carries a context is a task given up: the chat says so.
  auto context = ContextOf(event);
  if (!context || !_toDLoop) return;
  _toDLoop->ForEachToDChatEvents([&](IToDChatEvents& l) { l.OnToDFailMessage(context); });
}

void ToDController::OnRoundDoing(const ToDRoundDoing& event) {
  _isChoicedStage = false;
  auto context = ContextOf(event);
  if (context && _room && _toDLoop) {
    const uint64_t own = _room->OwnUserId();
    const bool canVoteOther = std::find(_usersCanVote.begin(), _usersCanVote.end(), own) != _usersCanVote.end();
    const std::shared_ptr<ToDVoting> voting = GetVoting(*context, event.roundId);
    _toDLoop->ForEachToDChatEvents([&](IToDChatEvents& l) { l.OnToDMessage(context, voting, canVoteOther); });
  } else if (!context) {
    Logg::LogWarning("[ToDController] A round's task came without a context it could read");
  }
  onRoundDoing.Invoke();
}

// The round is over: its task goes.
void ToDController::OnRoundResult(const ToDRoundResult&) { _currentActivity.reset(); }

ActivityTypeEnum ToDController::currentActivityType() const {
  return _currentActivity ? _currentActivity->type : ActivityTypeEnum::Empty;
}

void ToDController::CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete) {
  tutorialCheckPlaces.push_back(place);
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(place, std::move(onComplete));
}

std::shared_ptr<ToDVoting> ToDController::GetVoting(const Config::ShortToDContext& context, const std::string& roundId) {
  if (_currentActivity && _currentActivity->isAutomatic) return nullptr;
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  const Config::VoteInfo* info = config && config->voteInfo ? config->voteInfo.get() : nullptr;
  const std::vector<Config::ToDVoteData>* votes = info ? (context.isCompetition ? &info->competitionVotes : &info->votes) : nullptr;
  return _votingService->GetVoting(roundId, context.voteFinishTime, context.user ? context.user->userId : 0, votes);
}

void ToDController::OnVoteUpdated(const ToDVoteUpdated& event) {
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  const bool neutralVotes = config && config->voteInfo && config->voteInfo->isNeutralVoteEnabled;
  // Without neutral votes the server names the kind a vote counts as.
  const bool counted = config && event.incVoteId != Config::ToDVoteTypeEnum::NONE && !neutralVotes;
  _votingService->OnVoteUpdated(counted ? event.incVoteId : event.voteId, event.roundId);
}

void ToDController::SendVote(int voteId, const std::string& roundId,
                             std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted) {
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendVoteRoutine(voteId, roundId, std::move(onCompleted)));
}

engine::Routine ToDController::SendVoteRoutine(int voteId, std::string roundId,
                                               std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted) {
  std::weak_ptr<char> life = _life;
  Network::BackendConnection* backend = _backendConnection;
  std::shared_ptr<std::vector<ProductBasic>> products;
  if (backend) {
    Network::ToDSendVoteRequest request;
    request.voteId = voteId;
    request.roundId = roundId;
    request.roomId = _room ? _room->CurrentRoomId() : 0;
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ToDSendVoteResponse>>>();
    co_await backend->SendServerRequestAsync<Network::ToDSendVoteRequest, Network::ToDSendVoteResponse>(state, request);
    if (life.expired()) co_return;
    if (state->isFailed()) Logg::LogError("[ToDNetService] failed to send vote " + state->error());
    if (!state->isFailed() && state->result()) products = std::make_shared<std::vector<ProductBasic>>(state->result()->accruedProducts);
  }
  if (onCompleted) onCompleted(products);
}

// ---- The player's choice and answers

bool ToDController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::ToDConfig>() && GameConfig::ModuleConfig<Config::ToDConfig>() != nullptr;
}

bool ToDController::isChatOverrideActivitySend() const {
  const ActivityTypeEnum type = currentActivityType();
  return isEnabled() && _isMyTurn && _isChoicedStage && (type == ActivityTypeEnum::Text || type == ActivityTypeEnum::TextAssignments);
}

namespace {
engine::Routine SendToDAnswer(std::weak_ptr<char> life, BackendConnection* backend, Network::ToDAnswerRequest request,
                              std::string what, std::function<void(bool)> onCompleted) {
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ToDAnswerResponse>>>();
  co_await backend->SendServerRequestAsync<Network::ToDAnswerRequest, Network::ToDAnswerResponse>(state, request);
  if (life.expired()) co_return;
  const bool taken = !state->isFailed() && state->result();
  if (state->isFailed()) Logg::LogError("[ToDNetService] failed to send " + what + " " + state->error());
  if (onCompleted) onCompleted(taken);
}
}  // namespace

void ToDController::Choice(ToDTypeEnum choice) {
  if (!_backendConnection) return;
  Network::ToDChoiceRequest request(choice, _room ? _room->CurrentRoomId() : 0);
  Merovint::Utils::CoroutinesHost::StartCoroutine([](BackendConnection* backend, Network::ToDChoiceRequest r) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ToDChoiceResponse>>>();
    co_await backend->SendServerRequestAsync<Network::ToDChoiceRequest, Network::ToDChoiceResponse>(state, r);
    if (state->isFailed()) Logg::LogError("[ToDNetService] failed to send choice " + state->error());
  }(_backendConnection, request));
}

void ToDController::ImageSelected(const std::string& imageId) {
  if (!_backendConnection) return;
  auto request = Network::ToDAnswerRequestHelper::CreateAnswerImageRequest(imageId);
  request.roomId = _room ? _room->CurrentRoomId() : 0;
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendToDAnswer(_life, _backendConnection, request, "Dare Answer", {}));
}

void ToDController::PrescriptSelected(int prescriptId) {
  if (!_backendConnection) return;
  auto request = Network::ToDAnswerRequestHelper::CreateAnswerPrescriptIdRequest(prescriptId);
  request.roomId = _room ? _room->CurrentRoomId() : 0;
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendToDAnswer(_life, _backendConnection, request, "Dare Answer", {}));
}

void ToDController::ProfileSelect(uint64_t profileId) {
  if (!_backendConnection) return;
  auto request = Network::ToDAnswerRequestHelper::CreateAnswerUserRequest(profileId);
  request.roomId = _room ? _room->CurrentRoomId() : 0;
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendToDAnswer(_life, _backendConnection, request, "Dare Answer", {}));
}

void ToDController::SendToDChatAnswer(const SendChatParameters& parameters, std::function<void(bool)> onCompleted) {
  if (!_backendConnection) {
    if (onCompleted) onCompleted(false);
    return;
  }
  auto request = Network::ToDAnswerRequestHelper::CreateAnswerMessageRequest(parameters.message);
  request.roomId = _room ? _room->CurrentRoomId() : 0;
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      SendToDAnswer(_life, _backendConnection, request, "Dare Chat Answer", std::move(onCompleted)));
}

}  // namespace Vorl
