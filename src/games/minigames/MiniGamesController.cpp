/*
 * Turns the enabled mini-games record into per-game services and a list of playable types, and
 * passes the screens' requests on to the network service or the in-process session entry.
 * SetupDependencies comes before Initialize, because it makes the network service and supplies the
 * pointers the task services are given. Each load drops the old task services, prunes the record
 * and then lists what is left. Late answers test the weak _life token before they use the
 * controller, and the session entry, owned by its scene object, is reached through
 * localEnterPoint().
 */
#include "games/minigames/MiniGamesController.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "data/player/PlayerStats.h"
#include "games/minigames/CarromVoice.h"
#include "games/minigames/MiniGameModels.h"
#include "net/records/Profile.h"
#include "games/minigames/ServerChoice.h"
#include "games/session/LocalEnterPoint.h"
#include "net/backend/BackendConnectionSettings.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

using MiniGames::BetsModel;
using MiniGames::CarromTutorialStep;
using Network::ResponseStatePtr;

namespace {
const char* const kCarromGameType = Config::MiniGameTypes::carrom;

// A session hosted here is a match only with this client and someone else in it.
bool NamesClientAndOpponent(const MiniGameSessionData& session) {
  if (!session.clientData || !session.serverData) return false;
  bool client = false, opponent = false;
  // The condition picks which flag to set: for client A, players A and B set both, while A alone
  // leaves `opponent` false and an empty list leaves both false.
  for (const auto& player : session.serverData->players)
    (player.playerId == session.clientData->playerGuid ? client : opponent) = true;
  return client && opponent;
}
}  // namespace

MiniGamesController::MiniGamesController() : _rulesProvider(Carrom::GameRulesTable()) {}

MiniGamesController::~MiniGamesController() {
  Clear();
  carromTaskService.Clear();
}

void MiniGamesController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                            Procedural::ProceduralDataSourceStorage* storage, UI::ISoundPlayer* sounds,
                                            VoiceRooms::IVoiceRoom* voiceRoom) {
  _sounds = sounds;
  // Dropped before the room changes, so a second set-up without a room leaves carromVoice() null
  // instead of a manager on the old room.
  _carromVoice.reset();
  _voiceRoom = voiceRoom;
  if (_voiceRoom)
    _carromVoice = std::make_unique<MiniGames::CarromVoiceManager>(_voiceRoom, [playerStats] {
      // Evaluated when the voice manager asks, not at set-up, so a later login counts; missing
      // stats or user id 0 answer false.
      return playerStats && playerStats->profile().userId != 0;
    });
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _storage = storage;
  _netService = std::make_unique<MiniGames::MiniGameNetService>(backendConnection);
  carromTaskService.SetupDependencies(backendConnection, playerStats, storage);
  // The property itself is handed over, not its present value;
  // UpdateCarromDailyTasksTutorialActive keeps it current from then on.
  if (_storage) _storage->ProvideData("DCarromLobbyDailyTasksTutorialActive", &_carromDailyTasksTutorialActive);
}

// Looked up again at each call, so a caller has to test for null every time: null is how the rest
// of the class learns that the module is off.
std::shared_ptr<Config::MiniGamesConfig> MiniGamesController::Record() const {
  auto& modules = Config::ModulesConfig::instance();
  return modules.GetModuleEnabled<Config::MiniGamesConfig>() ? modules.GetModuleConfig<Config::MiniGamesConfig>() : nullptr;
}

bool MiniGamesController::enabled() const { return Record() != nullptr; }

void MiniGamesController::Clear() {
  // Answers to these steps may still arrive; erasing an entry that is gone does nothing. After
  // this a step still on its way can be sent again.
  _stepsSending.clear();
  _availableMiniGames.clear();
  for (auto& [type, service] : _dailyTaskServices) service->Clear();
  _dailyTaskServices.clear();
  carromTaskService.Clear();
}

void MiniGamesController::Initialize() {
  Clear();
  auto record = Record();
  if (!record) {
    // The flag is worked out again even with the module off, or its readers would keep the value
    // of the last load.
    UpdateCarromDailyTasksTutorialActive();
    return;
  }
  UpdateGameServersPing();
  EnsureLocalEnterPoint();
  std::vector<std::string> removed;
  for (const auto& game : record->miniGames) {
    const std::string& type = game.gameType;
    // Gets no tutorial or task service, but is not marked for removal either, so it still reaches
    // _availableMiniGames below.
    if (type == Config::MiniGameTypes::bottle) continue;
    // A game stays when it has rule versions here and is enabled, or when it is a web game, for
    // which neither is asked. An enabled game with no versions is dropped unless the lobby list
    // names it.
    if ((_rulesProvider.GetAvailableVersions(type).empty() || !game.isEnabled) && !IsWebGame(*record, type)) {
      // Only noted here: taking the game out of the record now would change the list this loop is
      // walking.
      removed.push_back(type);
      continue;
    }
    _tutorialServices[type].Initialize(game.tutorialSteps);
    // Carrom refills the controller's own service object, while the other games get a new one at
    // each load.
    MiniGameDailyTaskService* service = &carromTaskService;
    if (type != kCarromGameType) {
      auto& slot = _dailyTaskServices[type];
      slot = std::make_unique<MiniGameDailyTaskService>();
      slot->SetupDependencies(_backendConnection, _playerStats, _storage);
      service = slot.get();
    }
    // The callback may run after the controller is gone, so it checks the token before using
    // `this`. _life is the last member declared and thus the first destroyed, so it has expired
    // before the other members go.
    std::weak_ptr<char> life = _life;
    service->Initialize(game.gameData ? game.gameData->dailyTasksInfo : nullptr, type, [this, life] {
      if (!life.expired()) UpdateCarromDailyTasksTutorialActive();
    });
  }
  // Must come before the list is filled, or the removed types would be offered as available. The
  // record is shared, so whoever else holds it sees the games go too.
  record->RemoveUnavailableGame(removed);
  for (const auto& game : record->miniGames) _availableMiniGames.push_back(game.gameType);
  UpdateCarromDailyTasksTutorialActive();
}

bool MiniGamesController::IsEntertainer(const std::string& gameType) const {
  auto record = Record();
  return record && record->IsEntertainer(gameType);
}

MiniGames::IVoiceManager* MiniGamesController::carromVoice() const { return _carromVoice.get(); }

void MiniGamesController::ClearForLogout() {
  // A match's voice channel is not kept for the next account.
  if (_carromVoice) _carromVoice->DisconnectFromChannel();
  if (auto record = Record())
    if (auto bets = record->GetBetsModelByType<BetsModel>(kCarromGameType)) bets->RefundCharge();
  ClearEntryPoint();
  // The in-process server of a match still running goes with its entry (which posts the results as
  // they stand, so the backend does not hold the match open); the next load makes a new one.
  if (Session::LocalEnterPoint* entry = localEnterPoint()) engine::SceneObject::Destroy(entry->sceneObject());
  // Both are dropped at once, so localEnterPoint() answers null from here on, whenever the object
  // itself is destroyed.
  _localEnterPoint = nullptr;
  _localEnterPointLife.reset();
  // Stopped but kept: serverDetector() still returns it until the next load puts another in its
  // place.
  if (_serverDetector) _serverDetector->Dispose();
}

bool MiniGamesController::IsWebGame(const Config::MiniGamesConfig& record, const std::string& gameType) {
  // The lobby list may name a game the record does not have; being listed is not enough.
  if (!record.ContainsGame(gameType)) return false;
  const auto& lobby = record.miniGamesStartsWithLobby;
  return std::find(lobby.begin(), lobby.end(), gameType) != lobby.end();
}

bool MiniGamesController::ContainsGame(const std::string& gameType) const {
  // Searches the list Initialize built, not the record, so the answer is false before the first
  // load and after Clear.
  return std::find(_availableMiniGames.begin(), _availableMiniGames.end(), gameType) != _availableMiniGames.end();
}

bool MiniGamesController::CheckNeedToShowLobbyOnStart() const { return enabled() && IsShowLobbyConditionsMatched(); }

bool MiniGamesController::IsShowLobbyConditionsMatched() const {
  auto record = Record();
  if (!record) return false;
  for (const auto& type : record->miniGamesStartsWithLobby)
    if (record->ContainsGame(type)) return true;
  return false;
}

std::optional<std::vector<std::shared_ptr<Config::MiniGamesDailyTaskData>>> MiniGamesController::GetDailyTasksData(
    const std::string& gameType) const {
  auto record = Record();
  auto data = record ? record->GetGameDataByType(gameType) : nullptr;
  // A missing list is told apart from an empty one: a game with task info but no tasks gives an
  // empty vector, not nullopt.
  if (!data || !data->dailyTasksInfo) return std::nullopt;
  return data->dailyTasksInfo->tasks;
}

void MiniGamesController::UpdateGameServersPing() {
  auto record = Record();
  if (!record) return;
  // One detector at a time: a new load's measurement replaces the last one's.
  if (_serverDetector) _serverDetector->Dispose();
  _serverDetector = std::make_unique<MiniGames::BestServerDetector>(
      record->GetServersModelByType<MiniGames::ServersModel>(kCarromGameType), _pinger);
  _serverDetector->Start();
}

// Reaches a standing session entry at once; the server detector was given its pinger when it was
// made, so it measures with the new one only from the next load.
void MiniGamesController::SetPinger(engine::IPinger* pinger) {
  _pinger = pinger;
  if (Session::LocalEnterPoint* entry = localEnterPoint()) entry->SetPinger(pinger);
}

// The scene object may be destroyed elsewhere and leave the raw pointer dangling; the weak token
// tells whether the component still stands. Use this instead of reading _localEnterPoint directly.
Session::LocalEnterPoint* MiniGamesController::localEnterPoint() const {
  return _localEnterPointLife.expired() ? nullptr : _localEnterPoint;
}

void MiniGamesController::EnsureLocalEnterPoint() {
  if (!localEnterPoint()) {
    auto* object = engine::SceneObject::Create("LocalEnterPoint");
    object->keepAcrossLoads = true;
    _localEnterPoint = object->MakeComponent<Session::LocalEnterPoint>();
    _localEnterPointLife = _localEnterPoint->lifeToken();
  }
  // Runs for an entry kept from an earlier load too, so a changed pinger or server address reaches
  // it.
  _localEnterPoint->SetPinger(_pinger);
  // Where a game hosted here posts its results: the backend of the current server.
  if (Network::BackendConnectionSettings::hasInstance() && Network::BackendConnectionSettings::instance()->hasCurrentServer())
    _localEnterPoint->SetBackendUrl(Network::BackendConnectionSettings::instance()->serverUrl());
}

// The pointer stays good across loads: a map does not move its elements, and Initialize refills
// the same object.
MiniGames::MiniGameTutorialService* MiniGamesController::GetTutorialServiceByType(const std::string& gameType) {
  auto it = _tutorialServices.find(gameType);
  return it == _tutorialServices.end() ? nullptr : &it->second;
}

// Do not hold on to a result for a game other than carrom: Clear and Initialize destroy those
// services. Carrom's is returned even when no carrom game is configured, so its gameType() has to
// be checked where that matters.
MiniGameDailyTaskService* MiniGamesController::GetTaskServiceByType(const std::string& gameType) {
  if (gameType == kCarromGameType) return &carromTaskService;
  auto it = _dailyTaskServices.find(gameType);
  return it == _dailyTaskServices.end() ? nullptr : it->second.get();
}

bool MiniGamesController::CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const {
  auto it = _tutorialServices.find(gameType);
  return it != _tutorialServices.end() && it->second.CheckTutorialStepAvailable(step);
}

void MiniGamesController::SetTutorialStepComplete(const std::string& gameType, int32_t step) {
  if (!_netService) return;
  // A step already on its way is not sent again: two callers may complete it before the server
  // has answered (the lobby's task button, then the list it opens).
  if (!_stepsSending.insert({gameType, step}).second) return;
  MiniGames::MiniGameNetService* net = _netService.get();
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [net, gameType, step](Merovint::Utils::ProgressStatePtr state) { return net->CompleteMiniGameTutorialStepRequest(state, gameType, step); });
  std::weak_ptr<char> life = _life;
  task->Start(
      [this, life, gameType, step] {
        if (life.expired()) return;
        _stepsSending.erase({gameType, step});
        // The service is looked up when the answer comes, so the step is marked in the progress as
        // it stands then.
        if (auto* service = GetTutorialServiceByType(gameType)) service->SetTutorialStepComplete(step);
        UpdateCarromDailyTasksTutorialActive();
      },
      [this, life, gameType, step](const std::string&) {
        // Nothing was marked locally, so freeing the pair is all it takes for the step to be tried
        // again.
        if (!life.expired()) _stepsSending.erase({gameType, step});
      },
      nullptr);
}

// True means the step was open, not that it is done: until the server answers it stays available,
// so a repeated call also returns true although nothing more is sent.
bool MiniGamesController::TrySetTutorialStepComplete(const std::string& gameType, int32_t step) {
  if (!CheckTutorialStepAvailable(gameType, step)) return false;
  SetTutorialStepComplete(gameType, step);
  return true;
}

void MiniGamesController::ResetTutorialProgressToLastCheckpoint(const std::string& gameType) {
  if (auto* service = GetTutorialServiceByType(gameType)) service->ResetProgressToLastCheckpoint();
}

void MiniGamesController::UpdateCarromDailyTasksTutorialActive() {
  // Needs all three: step 501 still open, the service set up for carrom, and a completed task.
  // With the step open, one completed task gives true and none gives false.
  const bool on = CheckTutorialStepAvailable(kCarromGameType, static_cast<int32_t>(CarromTutorialStep::carromDailyTaskButton)) &&
                  carromTaskService.gameType() == kCarromGameType && carromTaskService.dailyTasksCompleteCount() > 0;
  _carromDailyTasksTutorialActive.SetValue(on);
}

std::shared_ptr<BetsModel> MiniGamesController::GetBetsModel(const std::string& gameType) const {
  auto record = Record();
  return record ? record->GetBetsModelByType<BetsModel>(gameType) : nullptr;
}

std::optional<uint64_t> MiniGamesController::AddCarromTokens(uint64_t amount) {
  auto bets = GetBetsModel(kCarromGameType);
  if (!bets) return std::nullopt;
  // Capped before the cast: an amount above the int64 maximum would otherwise turn negative and
  // take tokens away.
  bets->AddTokensAmountLocal(static_cast<int64_t>(std::min<uint64_t>(amount, std::numeric_limits<int64_t>::max())));
  return static_cast<uint64_t>(std::max<int64_t>(bets->tokenAmount().value(), 0));
}

std::optional<uint64_t> MiniGamesController::TakeBackCarromTokens(uint64_t amount) {
  auto bets = GetBetsModel(kCarromGameType);
  if (!bets) return std::nullopt;
  // Takes at most what is held: a take-back never drives the balance below zero nor adds.
  const int64_t held = std::max<int64_t>(bets->tokenAmount().value(), 0);
  // Compared as unsigned, so a huge amount cannot wrap. Holding 30, a take-back of 50 takes 30 and
  // one of 10 takes 10; a negative balance counts as 0 and nothing is taken. The return value is
  // the balance left, not the amount taken.
  const int64_t take = static_cast<int64_t>(std::min<uint64_t>(amount, static_cast<uint64_t>(held)));
  bets->AddTokensAmountLocal(-take);
  return static_cast<uint64_t>(std::max<int64_t>(bets->tokenAmount().value(), 0));
}

// The strings come by value because a coroutine can outlive its caller's arguments.
engine::Routine MiniGamesController::StartMiniGameSessionRequest(ResponseStatePtr<Network::StartMiniGameResponse> state,
                                                                 std::string gameType, std::string gameMode, bool isRevanche,
                                                                 uint32_t betId, std::string serverName) {
  Network::StartMiniGameRequest request;
  request.gameType = gameType;
  request.gameVersions = _rulesProvider.GetAvailableVersions(gameType);
  request.modeType = std::move(gameMode);
  request.isRevanche = isRevanche;
  request.betId = betId;
  request.serverName = std::move(serverName);
  // Set before the connection check, so it names the last attempt, even one that failed;
  // CancelMiniGameSessionRequest depends on it.
  _lastStartedMiniGameType = gameType;
  if (!_netService) {
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await _netService->StartMiniGameRequest(state, std::move(request));
}

engine::Routine MiniGamesController::StartMiniGameAsEntertainer(ResponseStatePtr<Network::StartEntertainerMiniGameResponse> state,
                                                                std::string gameType, std::string gameMode,
                                                                std::string serverName) {
  Network::StartEntertainerMiniGameRequest request;
  request.gameType = gameType;
  request.gameVersions = _rulesProvider.GetAvailableVersions(gameType);
  request.modeType = std::move(gameMode);
  request.serverName = std::move(serverName);
  // Shares the slot with the ordinary start, so one cancel request serves both kinds of match.
  _lastStartedMiniGameType = gameType;
  if (!_netService) {
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await _netService->StartEntertainerMiniGameRequest(state, std::move(request));
}

engine::Routine MiniGamesController::CancelMiniGameSessionRequest(ResponseStatePtr<Network::CancelMiniGameResponse> state) {
  if (_lastStartedMiniGameType.empty()) {
    Logg::LogError("[MiniGamesController]: trying to cancel mini games session when none was started");
    co_return;
  }
  if (!_netService) co_return;
  // The name is kept after a cancel, so calling again sends another request for the same game.
  co_await _netService->CancelMiniGameRequest(state, _lastStartedMiniGameType);
}

engine::Routine MiniGamesController::GetMiniGameRulesSettingsRequest(
    ResponseStatePtr<Network::GetMiniGameRulesSettingsResponse> state, std::string gameType) {
  if (!_netService) co_return;
  co_await _netService->GetMiniGameRulesSettingsRequest(state, std::move(gameType));
}

engine::Routine MiniGamesController::GetMiniGameRatingsRequest(ResponseStatePtr<Network::GetRatingsResponse> state,
                                                               std::string gameType) {
  if (!_netService) co_return;
  // Taken in a statement of its own: within the call below, the order of evaluation could let
  // gameType be moved from before it is read.
  auto versions = _rulesProvider.GetAvailableVersions(gameType);
  co_await _netService->GetMiniGameRatingsRequest(state, std::move(gameType), std::move(versions));
}

engine::Routine MiniGamesController::GetGameUrlRequest(ResponseStatePtr<Network::GetGameUrlResponse> state, std::string gameType) {
  if (!_netService) {
    state->OnFailed("the mini games are off");
    co_return;
  }
  co_await _netService->GetGameUrlRequest(state, std::move(gameType));
}

void MiniGamesController::ChangeCurrentStriker(int32_t strikerId) {
  if (!_netService) return;
  MiniGames::MiniGameNetService* net = _netService.get();
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [net, strikerId](Merovint::Utils::ProgressStatePtr state) { return net->ChangeCurrentStriker(state, strikerId); });
  // Started without callbacks: neither success nor failure is reported back to the caller.
  task->Start();
}

Session::ClientGameContainer* MiniGamesController::CreateLocalSession(
    const MiniGameSessionData& sessionInfo, std::function<void(const std::vector<MiniGamePlayerResult>&)> onDone,
    std::function<void()> onConnectionReady, std::function<void(const std::string&, float)> onPingResult) {
  Session::LocalEnterPoint* entry = localEnterPoint();
  if (!entry) {
    Logg::LogError("[MiniGamesController] no session entry while the mini games are off");
    // Runs inside this call, before the caller has its null result, so onDone must not rely on the
    // returned container.
    if (onDone) onDone({});
    return nullptr;
  }
  // Only a session whose server runs here is checked for both players; other sessions go straight
  // to the entry.
  if (Session::LocalEnterPoint::IsLocalServerEnvironment(sessionInfo) && !NamesClientAndOpponent(sessionInfo)) {
    Logg::LogError("[MiniGamesController] the session names no opponent for this player");
    if (onDone) onDone({});
    return nullptr;
  }
  return entry->RequestNewSession(sessionInfo, _rulesProvider, std::move(onDone), std::move(onConnectionReady),
                                  std::move(onPingResult));
}

void MiniGamesController::ClearEntryPoint() {
  // Ends what the entry is running but keeps the entry itself for the next match; without one this
  // does nothing.
  if (Session::LocalEnterPoint* entry = localEnterPoint()) entry->Clear();
}

}  // namespace Vorl
