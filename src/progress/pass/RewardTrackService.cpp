/*
 * Runs the event tracks from config load to collected prize. Initialize makes a model for each
 * configured event, starts the task service and opens the dialogs that must show themselves.
 * Opening a track first fetches its levels into the model and only then shows the dialog, while
 * collecting a prize sends a request and changes the model when the answer arrives. The controller
 * at the top wraps the two server requests and passes on the points notices. Answers are matched
 * against a session counter that logout raises, so a late one cannot touch the next player's data.
 */
#include "progress/pass/RewardTrackService.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/player/GrantedPrizes.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "progress/pets/PetsController.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendConnection;
using Network::Events::RewardTrackPointsUpdated;

namespace {

template <class Dialog>
void OpenTrackDialog(std::any parameter = {}) {
  UI::Openers::ShowDirect(&UI::UiTypes::Of<Dialog>(), std::move(parameter));
}

UI::Openers* TrackUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

}  // namespace

// ---- RewardTrackController

RewardTrackController::RewardTrackController(BackendConnection* backendConnection) : _backendConnection(backendConnection) {
  BackendConnection::AddEventsListener<RewardTrackPointsUpdated>({this, &RewardTrackController::OnPointsUpdated});
}

RewardTrackController::~RewardTrackController() {
  BackendConnection::RemoveListener<RewardTrackPointsUpdated>({this, &RewardTrackController::OnPointsUpdated});
}

void RewardTrackController::OnPointsUpdated(const RewardTrackPointsUpdated& event) { onPointsUpdated.Invoke(event); }

engine::Routine RewardTrackController::SendGetInfoRequest(ProgressStatePtr state, int32_t eventType,
                                                          std::shared_ptr<std::shared_ptr<Network::RewardTrackGetResponse>> answer) {
  // A missing connection is reported through the progress state, so the task around this routine
  // fails in the normal way.
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::RewardTrackGet request;
  request.eventType = eventType;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RewardTrackGetResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RewardTrackGet, Network::RewardTrackGetResponse>(child, request);
  // The routine has no return value, so the answer travels through the shared cell. On failure the
  // cell is left untouched, and the caller, who created it empty, finds null.
  if (!child->isFailed()) *answer = child->result();
}

engine::Routine RewardTrackController::SendReceiveRewardRequest(ProgressStatePtr state, int32_t eventType, int32_t levelId) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::RewardTrackReceiveReward request;
  request.eventType = eventType;
  request.levelId = levelId;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RewardTrackReceiveRewardResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RewardTrackReceiveReward, Network::RewardTrackReceiveRewardResponse>(
      child, request);
}

// ---- RewardTrackService

RewardTrackService::RewardTrackService() = default;
// Clear still uses the modules controller if a registration is held, so that controller must
// outlive this service or the service must be cleared first.
RewardTrackService::~RewardTrackService() { Clear(); }

void RewardTrackService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats,
                                           Config::ModulesController* modulesController, PetsController* petsController) {
  // Must run before the pointers change: the stored registrations belong to the old modules
  // controller and to the old track controller, which is destroyed below.
  Clear();
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _modulesController = modulesController;
  _petsController = petsController;
  _controller = std::make_unique<RewardTrackController>(backendConnection);
  _questService = std::make_unique<RewardTrackQuestService>(backendConnection, playerStats);
}

std::shared_ptr<Config::RewardTrackConfig> RewardTrackService::config() const {
  return GameConfig::ModuleConfig<Config::RewardTrackConfig>();
}

bool RewardTrackService::isActive() const {
  // One enabled event is enough. A config whose events are all disabled counts as inactive even
  // when the module itself is on.
  const auto cfg = config();
  if (!GameConfig::ModuleEnabled<Config::RewardTrackConfig>() || !cfg || cfg->eventList.empty()) return false;
  return std::any_of(cfg->eventList.begin(), cfg->eventList.end(), [](const auto& e) { return e.isEnabled; });
}

bool RewardTrackService::isQuestsAvailable() const {
  const auto cfg = config();
  return cfg && cfg->questsConfig;
}

std::shared_ptr<RewardTrackModel> RewardTrackService::GetModelByType(RewardTrackEventType type) const {
  auto it = _models.find(type);
  return it == _models.end() ? nullptr : it->second;
}

const Config::RewardTrackEventConfig* RewardTrackService::EventOf(RewardTrackEventType type) const {
  // The returned pointer reaches into the config, so the config is held here to keep it valid. The
  // next call on the same thread may release it: use the pointer at once and look the event up
  // again after a request, as the callbacks in this class do by capturing the type instead.
  static thread_local std::shared_ptr<Config::RewardTrackConfig> held;
  held = config();
  if (!held) return nullptr;
  for (const auto& e : held->eventList)
    if (e.type == static_cast<int32_t>(type)) return &e;
  return nullptr;
}

bool RewardTrackService::PlayerInClan() const { return _playerStats && _playerStats->profile().isInClan(); }

void RewardTrackService::Initialize() {
  // Drops the old registrations, so that running again on a config update does not leave each
  // handler attached twice.
  Clear();
  ++initializeCount;
  if (_modulesController) _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &RewardTrackService::OnModulesUpdated});
  if (_controller) _pointsRegistration = _controller->onPointsUpdated.Add({this, &RewardTrackService::OnPointsUpdated});
  const auto cfg = config();
  if (!cfg) return;
  // Comes before the activity check because ended events can still have prizes to show when no
  // event is enabled any more.
  CheckRewardsDialog();
  if (!isActive()) return;
  // Disabled events get a model too; only the automatic opening further down asks for an enabled
  // one.
  for (const auto& e : cfg->eventList) {
    const auto type = static_cast<RewardTrackEventType>(e.type);
    auto model = std::make_shared<RewardTrackModel>(e, type);
    model->onCompleted.Add({this, &RewardTrackService::OnModelCompleted});
    // A popup with a close delay forgets the level last shown. The ladder view then reads 0 as its
    // stored level and starts its walk from there.
    if (e.eventPopup && e.eventPopup->isShowRequired && e.eventPopup->closeDelay > 0)
      engine::Preferences::DeleteKey(model->GetPlayerPrefsLevelKey());
    _models[type] = std::move(model);
  }
  if (_questService) _questService->Initialize();
  // A second pass, so that all models and the task service are in place before the first dialog is
  // asked for.
  for (const auto& e : cfg->eventList) {
    if (!e.isEnabled || !e.eventPopup || !e.eventPopup->isShowRequired) continue;
    // A clan-points track does not open by itself for a player without a clan.
    if (e.targetProductId == ProductType::ClanPoints && !PlayerInClan()) continue;
    TryShowRewardTrackDialog(static_cast<RewardTrackEventType>(e.type));
  }
}

void RewardTrackService::Clear() {
  // A registration of 0 means none is held, so repeated calls are harmless to the other
  // subscribers.
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
  if (_controller && _pointsRegistration) _controller->onPointsUpdated.RemoveRegistration(_pointsRegistration);
  _pointsRegistration = 0;
  // The models stay in the map and only stop reporting here. Initialize replaces them by type, and
  // logout is what drops them.
  for (auto& [type, model] : _models) model->onCompleted.Remove({this, &RewardTrackService::OnModelCompleted});
}

void RewardTrackService::ClearForLogout() {
  Clear();
  // Requests already under way keep the old number and are ignored when they answer.
  ++_session;
  _models.clear();
  if (_questService) _questService->ClearForLogout();
}

void RewardTrackService::OnModulesUpdated(const std::vector<std::string>& keys) {
  // Updates to other modules leave the tracks and their loaded levels alone.
  if (std::find(keys.begin(), keys.end(), "reward_track") != keys.end()) Initialize();
}

void RewardTrackService::OnModelCompleted(const RewardTrackEventType& type) { onCompleted.Invoke(static_cast<int>(type)); }

void RewardTrackService::GetRewardTrack(RewardTrackEventType type, std::function<void()> onCompleted, Failure onError) {
  if (!_controller) return;
  // The cell is shared by the request, which fills it, and the completion handler, which reads it.
  // Without a controller nothing is sent and neither callback runs.
  auto answer = std::make_shared<std::shared_ptr<Network::RewardTrackGetResponse>>();
  auto task = std::make_shared<FunctionalTask>([this, type, answer](ProgressStatePtr state) {
    return _controller->SendGetInfoRequest(std::move(state), static_cast<int32_t>(type), answer);
  });
  const uint64_t session = _session;
  task->onCompleted.Add([this, type, answer, session, onCompleted = std::move(onCompleted)] {
    if (session != _session) return;
    // The model is looked up at answer time because a config reload may have replaced it since the
    // request. The caller's callback runs even when there was no model or no answer to apply.
    if (auto model = GetModelByType(type); model && *answer) model->UpdateData(**answer);
    if (onCompleted) onCompleted();
  });
  task->onFailed.Add([this, session, onError = std::move(onError)](const std::string& error) {
    if (session == _session && onError) onError(error);
  });
  task->Start();
}

void RewardTrackService::CheckRewardsDialog() {
  const auto cfg = config();
  if (!cfg) return;
  // One dialog for each ended event whose prizes the options carry.
  for (const auto& e : cfg->eventList)
    if (e.prizes) {
      UI::RewardTrackRewardsParameters parameters{e.prizes, e.type};
      UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::RewardTrackRewardsDialogKey>(), parameters, true);
    }
}

bool RewardTrackService::TryShowNotInClanDialog(RewardTrackEventType type) {
  const auto* e = EventOf(type);
  // False means the track may open: the event is unknown, counts other points, or the player is in
  // a clan.
  if (!e || e->targetProductId != ProductType::ClanPoints || PlayerInClan()) return false;
  OpenTrackDialog<UI::RewardTrackNotInClanDialogKey>();
  return true;
}

void RewardTrackService::TryShowRewardTrackDialog(RewardTrackEventType type) {
  if (!isActive()) return;
  const auto* e = EventOf(type);
  // The UI is looked up again when the answer comes, since it may be gone by then. Success and
  // failure both use this to take the spinner away.
  auto hide = [] {
    if (auto* ui = TrackUi()) ui->HideLoadingSpinner();
  };
  // A sticker event with a required, delayed popup goes through the start dialog, and the track
  // itself opens from that dialog's callback. The levels are fetched before the start dialog,
  // which is given the model as well.
  if (IsStickerRush(type) && e && e->eventPopup && e->eventPopup->isShowRequired && e->eventPopup->closeDelay > 0) {
    if (auto* ui = TrackUi()) ui->ShowLoadingSpinner(nullptr);
    GetRewardTrack(type, [this, type, hide] {
      hide();
      ShowStartDialog(type, [this, type] { ShowRewardTrackDialog(type); });
    }, [hide](const std::string&) { hide(); });
    return;
  }
  // Checked before the spinner and the request, so a player who only gets the notice causes no
  // server traffic.
  if (TryShowNotInClanDialog(type)) return;
  if (auto* ui = TrackUi()) ui->ShowLoadingSpinner(nullptr);
  GetRewardTrack(type, [this, type, hide] {
    hide();
    ShowRewardTrackDialog(type);
  }, [hide](const std::string&) { hide(); });
}

void RewardTrackService::ShowRewardTrackDialog(RewardTrackEventType type) {
  const auto* e = EventOf(type);
  // The close delay is copied into the parameters here, ahead of the popup's Clear at the end; the
  // two must keep this order.
  UI::RewardTrackDialogShowParameters parameters{GetModelByType(type), e && e->eventPopup ? e->eventPopup->closeDelay : 0};
  if (IsStickerRush(type)) OpenTrackDialog<UI::StickerRushDialogKey>(parameters);
  else if (type == RewardTrackEventType::Space) OpenTrackDialog<UI::RewardTrackSpaceDialogKey>(parameters);
  else OpenTrackDialog<UI::RewardTrackOceanDialogKey>(parameters);
  // A required dialog opens by itself once per options load; later ones close at once.
  if (e && e->eventPopup) e->eventPopup->Clear();
}

void RewardTrackService::ShowStartDialog(RewardTrackEventType type, std::function<void()> onStarted) {
  if (!IsStickerRush(type)) return;
  OpenTrackDialog<UI::StickerRushStartDialogKey>(UI::StickerRushStartParameters{GetModelByType(type), std::move(onStarted)});
}

void RewardTrackService::ReceiveReward(RewardTrackEventType type, RewardTrackLevel& level, std::function<void()> onCompleted,
                                       Failure onError) {
  if (!_controller) return;
  // Only the id is kept. The level passed in belongs to a list that may be rebuilt before the
  // answer arrives, so the handler finds the level again by its id.
  const int32_t levelId = level.level;
  auto task = std::make_shared<FunctionalTask>([this, type, levelId](ProgressStatePtr state) {
    return _controller->SendReceiveRewardRequest(std::move(state), static_cast<int32_t>(type), levelId);
  });
  const uint64_t session = _session;
  task->onCompleted.Add([this, type, levelId, session, onCompleted = std::move(onCompleted)] {
    if (session != _session) return;
    auto model = GetModelByType(type);
    RewardTrackLevel* current = model ? model->FindLevel(levelId) : nullptr;
    // If the level is no longer in the model, the answer ends here: no prizes are added locally
    // and the caller is not called back.
    if (!current) return;
    // The prizes are added and the status set before anyone is told, so the callback and the
    // event's listeners already see the level as received and hasReward worked out again.
    if (_playerStats) AddGrantedPrizes(*_playerStats, current->prizes.get());
    current->SetStatus(Config::RewardTrackRewardStatus::received);
    model->TryUpdateHasReward();
    if (onCompleted) onCompleted();
    onHasRewardUpdated.Invoke(static_cast<int>(type));
    // A pet box has its contents fetched separately through the pets controller; an empty box
    // causes no request.
    if (current->prizes && current->prizes->petBox && current->prizes->petBox->count > 0 && _petsController)
      _petsController->GetRewardedPets();
  });
  task->onFailed.Add([this, session, onError = std::move(onError)](const std::string& error) {
    if (session == _session && onError) onError(error);
  });
  task->Start();
}

void RewardTrackService::OnPointsUpdated(const RewardTrackPointsUpdated& event) {
  if (!isActive()) return;
  const auto type = static_cast<RewardTrackEventType>(event.eventType);
  // The notice only carries the reward flag into the model; the points and levels wait for the
  // next fetch. Listeners are told even if the type has no model.
  if (auto model = GetModelByType(type)) model->UpdateHasReward(event.hasReward);
  onHasRewardUpdated.Invoke(event.eventType);
}

}  // namespace Vorl
