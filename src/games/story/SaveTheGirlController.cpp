/*
 * Runs the story's session: it ties energy, tasks and photos to one server connection, sends the
 * story's requests and writes the answers into the shared configuration. SetupDependencies
 * replaces the energy service, so Initialize has to follow it; Initialize clears the old session
 * and then picks the task list in force by the energy mode. A finished hidden quest goes from the
 * hidden list's event, or from SkipQuest, into OnQuestComplete, which ends the scene on the server
 * and makes the next one current. Requests are routines reporting through a progress state, and
 * the completion callbacks that use this object check _life first.
 */
#include "games/story/SaveTheGirlController.h"

#include <algorithm>

#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/UserProfileRecords.h"
#include "data/player/IStorePurchase.h"
#include "data/player/IUserInfoTutorial.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RoomMusicSalesRecords.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

namespace {
std::string GiftCategoryOf(const Config::ADailyTaskWithHintData* task) {
  // No task, or a task without conditions, gives an empty category.
  return task && task->fulfillConditions ? task->fulfillConditions->giftCategory : std::string();
}

// The result points into the configuration's own list, so Complete, Unlock and ClearPaywall on it
// change the shared record. A null configuration or an unknown id gives null.
Config::StgScene* FindScene(Config::SaveTheGirlConfig* config, const std::string& sceneId) {
  if (!config) return nullptr;
  for (auto& scene : config->scenes)
    if (scene.id == sceneId) return &scene;
  return nullptr;
}

using ChooseState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::ChooseStgPathResponse>>;
}  // namespace

// An energy service without a connection stands in until SetupDependencies builds the connected
// one, so a reminder can be handed over before that.
SaveTheGirlController::SaveTheGirlController() : _energyService(std::make_unique<EnergyService>()) {}

SaveTheGirlController::~SaveTheGirlController() { Clear(); }

void SaveTheGirlController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                              IUserInfoTutorial* userInfoTutorialController, IStorePurchase* storePurchase) {
  _storePurchase = storePurchase;
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _tutorialController = userInfoTutorialController;
  _dailyTaskStgService.SetupDependencies(backendConnection, playerStats);
  _dailyTaskHiddenStgService.SetupDependencies(backendConnection);
  // The reminder the app handed in goes over to the service on the connection.
  EnergyService::Reminder reminder;
  if (_energyService) {
    // The old service is cleared while it still has its reminder callbacks, as it needs them to
    // take a scheduled reminder back; the callbacks are then copied out for its successor.
    _energyService->Clear();
    reminder = _energyService->reminder();
  }
  // The new service is not started here: its Init is called from Initialize.
  _energyService = std::make_unique<EnergyService>(backendConnection);
  _energyService->SetReminder(std::move(reminder));
}

bool SaveTheGirlController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>() && GameConfig::ModuleConfig<Config::SaveTheGirlConfig>() != nullptr;
}

std::shared_ptr<Config::SaveTheGirlConfig> SaveTheGirlController::config() const {
  return GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
}

bool SaveTheGirlController::CheckOpenSaveTheGirlScene() const {
  const auto c = config();
  return isEnabled() && c && c->showSaveTheGirlLobby;
}

bool SaveTheGirlController::isHiddenQuestMode() const {
  const auto c = config();
  // True only for an energy record that is switched off. With no record at all this is false, and
  // Initialize leaves both task lists inactive.
  return c && c->energy && !c->energy->isEnabled;
}

std::string SaveTheGirlController::GetCategoryForOpenShop() const {
  std::string category;
  if (_dailyTaskHiddenStgService.isActive()) category = GiftCategoryOf(_dailyTaskHiddenStgService.GetActiveTask().get());
  // Written last, so this list's category wins if both are active, even when it is empty.
  if (_dailyTaskStgService.isActive()) category = GiftCategoryOf(_dailyTaskStgService.GetActiveTask().get());
  return category;
}

std::optional<SaveTheGirlController::EnergyPackOffer> SaveTheGirlController::GetEnergyPack() const {
  const auto c = config();
  // The store is needed for the offer itself, because the price shown comes from it.
  if (!_storePurchase || !c || !c->energy || !c->energy->isEnabled) return std::nullopt;
  // The first pack that can be sold is offered, in the configuration's order. An entry with an
  // empty sku or a count of 0 is passed over: ("", 50), ("a", 0), ("b", 20) offers b.
  for (const auto& pack : c->energyPacks)
    if (!pack.sku.empty() && pack.count > 0) return EnergyPackOffer{pack.sku, pack.count, _storePurchase->StorePriceOf(pack.sku)};
  return std::nullopt;
}

engine::Routine SaveTheGirlController::BuyEnergyPack(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string placeFrom) {
  // The pack is picked again at the purchase, so a configuration changed since the offer was shown
  // decides what is bought. A pack found here also means that _storePurchase is set, which the
  // purchase below relies on.
  const auto pack = GetEnergyPack();
  if (!pack) {
    state->OnFailed("[SaveTheGirlController] No energy pack is sold");
    co_return;
  }
  co_await state->SafeContinue(_storePurchase->PurchasePack(state, pack->sku, std::move(placeFrom)));
}

bool SaveTheGirlController::isTutorialActive() const {
  const auto data = _tutorialController ? _tutorialController->tutorialData() : nullptr;
  return data && data->isActive();
}

void SaveTheGirlController::CheckTutorial(const std::string& fromPlace, std::function<void()> onCompleted) {
  if (_tutorialController) _tutorialController->CheckTutorial(fromPlace, std::move(onCompleted));
}

std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> SaveTheGirlController::GetCurrentHiddenQuest() const {
  const auto c = config();
  // The link runs from the current scene to the quest: the scene's questId selects the task among
  // the hidden ones.
  const Config::StgScene* scene = c ? FindScene(c.get(), c->currentScene) : nullptr;
  if (!scene || !c->tasksHidden) return nullptr;
  // The first task with the quest's id decides, and the search ends there. At 2 of 3 stages it is
  // returned; at 3 of 3 the result is null, the same as for a quest that is not listed.
  for (const auto& task : *c->tasksHidden)
    if (task && task->taskId == scene->questId)
      // In progress as the task model tells it: stages still to do.
      return task->completedStages < task->totalStages ? task : nullptr;
  return nullptr;
}

void SaveTheGirlController::Initialize() {
  // Clearing first lets Initialize run again on a live session: without it the quest handler would
  // be registered twice and one finished quest would end its scene twice.
  Clear();
  ++initializeCount;
  // Set even when the story is off, so it tells that Initialize has run since the last Clear, not
  // that the story is on.
  initialized = true;
  if (!isEnabled()) return;
  if (_energyService) _energyService->Init();
  // Both lists are built in either mode; the mode tells which one is in force.
  _dailyTaskStgService.Initialize();
  _dailyTaskHiddenStgService.Initialize();
  const auto c = config();
  const bool energyMode = c && c->energy && c->energy->isEnabled;
  // At most one list becomes active: energy enabled turns on the first, energy switched off turns
  // on the hidden one, and a missing energy record turns on neither.
  _dailyTaskStgService.active = c && c->energy && energyMode;
  _dailyTaskHiddenStgService.active = c && c->energy && !energyMode;
  // The registration is kept because Clear needs it to remove exactly this handler.
  _questSubscription = _dailyTaskHiddenStgService.onQuestCompleted.Add({this, &SaveTheGirlController::OnQuestComplete});
}

// Also runs from the destructor and at the start of Initialize, so it has to work with no session
// open, when the subscription is still 0.
void SaveTheGirlController::Clear() {
  initialized = false;
  if (_energyService) _energyService->Clear();
  _dailyTaskStgService.Clear();
  _dailyTaskHiddenStgService.Clear();
  _dailyTaskStgService.active = false;
  _dailyTaskHiddenStgService.active = false;
  _dailyTaskHiddenStgService.onQuestCompleted.RemoveRegistration(_questSubscription);
  _questSubscription = 0;
}

engine::Routine SaveTheGirlController::ChangeState(std::shared_ptr<Merovint::Utils::ProgressState> state, std::string sceneId) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::StgChangeStateResponse>>(1);
  if (_backendConnection) {
    Network::StgChangeStateRequest request;
    request.sceneId = sceneId;
    co_await _backendConnection->SendServerRequestAsync<Network::StgChangeStateRequest, Network::StgChangeStateResponse>(child, request);
  }
  // The scene is completed locally only after an answer that reports success. A missing
  // connection, a failed request, an empty answer and a refusal all go on to the shared error
  // below.
  if (_backendConnection && !child->isFailed() && child->result() && child->result()->success) {
    if (Config::StgScene* scene = FindScene(config().get(), sceneId)) scene->Complete();
    co_return;
  }
  const std::string error = "ChangeState error! - " + child->error();
  Logg::LogError(error);
  state->SetError(error);
}

engine::Routine SaveTheGirlController::EndStgScene(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::string>> state,
                                                   std::string sceneId, bool isSuccess) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::EndStgSceneResponse>>(1);
  if (_backendConnection) {
    Network::EndStgSceneRequest request;
    request.sceneId = sceneId;
    request.successComplete = isSuccess;
    co_await _backendConnection->SendServerRequestAsync<Network::EndStgSceneRequest, Network::EndStgSceneResponse>(child, request);
  }
  const auto answer = child->result();
  if (!_backendConnection || child->isFailed() || !answer) {
    Logg::LogError("EndStgScene error! - " + child->error());
    // No answer and no failure would pass for an ended scene: the caller would go on with nothing.
    if (!state->isFailed()) state->OnFailed("EndStgScene error! - " + child->error());
    co_return;
  }
  const auto c = config();
  // An empty newSceneId changes neither scene. Otherwise the ended scene is completed and the new
  // one unlocked; an id the configuration does not hold is skipped without failing the request.
  if (!answer->newSceneId.empty()) {
    if (Config::StgScene* scene = FindScene(c.get(), sceneId)) scene->Complete();
    if (Config::StgScene* next = FindScene(c.get(), answer->newSceneId)) next->Unlock();
  }
  if (answer->photo) _photoGalleryStgService.UpdatePhotoData(*answer->photo);
  // Set last, so scenes and gallery are up to date before the caller can see a result. The value
  // is nextSceneId, a separate field from the newSceneId unlocked above, and OnQuestComplete makes
  // it the current scene.
  state->SetResult(answer->nextSceneId);
}

engine::Routine SaveTheGirlController::ChoosePath(std::shared_ptr<ChooseState> requestState, std::string stepId,
                                                  std::string chosenStepId, std::string sceneId) {
  if (!_backendConnection) {
    requestState->OnFailed("ChoosePath error! - no connection");
    co_return;
  }
  Network::ChooseStgPathRequest request;
  request.stepId = stepId;
  request.chosenStepId = chosenStepId;
  request.sceneId = sceneId;
  // The request runs on the caller's own state, not on a child as in EndStgScene, so the caller
  // reads the whole answer from it.
  co_await _backendConnection->SendServerRequestAsync<Network::ChooseStgPathRequest, Network::ChooseStgPathResponse>(requestState, request);
  if (requestState->isFailed()) {
    Logg::LogError("ChoosePath error! - " + requestState->error());
    co_return;
  }
  const auto answer = requestState->result();
  // An answer without success leaves the paywall in place; the caller finds the refusal in the
  // result.
  if (!answer || !answer->success) co_return;
  // Only the chosen step loses its paywall. stepId goes to the server but selects nothing here.
  if (Config::StgScene* scene = FindScene(config().get(), sceneId))
    for (auto& step : scene->animationSteps)
      if (step.id == chosenStepId) step.ClearPaywall();
}

engine::Routine SaveTheGirlController::SkipQuest(std::shared_ptr<Merovint::Utils::ProgressState> state, uint32_t questId) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::StgSkipQuestResponse>>(1);
  if (_backendConnection) {
    Network::StgSkipQuestRequest request;
    request.questId = questId;
    co_await _backendConnection->SendServerRequestAsync<Network::StgSkipQuestRequest, Network::StgSkipQuestResponse>(child, request);
  }
  if (child->isFailed()) Logg::LogError("SkipQuest error! - " + child->error());
  if (_backendConnection && !child->isFailed() && child->result() && child->result()->success) {
    // A skipped quest takes the same path as a finished one. Quest ids travel there as text, so 12
    // is passed as "12". The scene's end is requested by a task of its own, and this routine
    // finishes without waiting for it.
    OnQuestComplete(std::to_string(questId));
    co_return;
  }
  state->SetError("SkipQuest error! requestState.result != null, " + child->error());
}

engine::Routine SaveTheGirlController::BuyPhotoRequest(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SaveTheGirlBuyPhotoResponse>>> state,
    std::string photoId, int place) {
  if (!_backendConnection) {
    state->OnFailed("BuyPhoto error! - no connection");
    co_return;
  }
  Network::SaveTheGirlBuyPhotoRequest request;
  request.photoId = photoId;
  // The number of a StgPhotoShowPlaces value, such as 1 for FromGallery.
  request.place = place;
  co_await _backendConnection->SendServerRequestAsync<Network::SaveTheGirlBuyPhotoRequest, Network::SaveTheGirlBuyPhotoResponse>(state, request);
}

engine::Routine SaveTheGirlController::SetPhotosAsViewedRequest(std::shared_ptr<Merovint::Utils::ProgressState> state,
                                                                std::vector<std::string> photoIds) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::SaveTheGirlSetPhotosAsViewedResponse>>(1);
  if (!_backendConnection) {
    // Failing the state matters to RequestViewedPhotos, which drops the reported ids on completion
    // and keeps them on failure.
    state->OnFailed("photosViewed error! - no connection");
    co_return;
  }
  Network::SaveTheGirlSetPhotosAsViewedRequest request;
  request.photoIds = photoIds;
  co_await _backendConnection
      ->SendServerRequestAsync<Network::SaveTheGirlSetPhotosAsViewedRequest, Network::SaveTheGirlSetPhotosAsViewedResponse>(child, request);
}

void SaveTheGirlController::BuyPhoto(const std::string& photoId, int place, std::function<void()> onCompleted,
                                     std::function<void(const std::string&)> onFailed) {
  // Without the gallery nothing is sent; the caller still hears of it, so its spinner goes.
  if (!_photoGalleryStgService.isActive()) {
    if (onFailed) onFailed("The story has no photo gallery");
    return;
  }
  using BuyState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SaveTheGirlBuyPhotoResponse>>;
  // _life expires with this controller. An answer arriving later returns before it touches a
  // member, and onCompleted is then not called either.
  std::weak_ptr<char> life = _life;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAndParameters<std::shared_ptr<Network::SaveTheGirlBuyPhotoResponse>>>(
      [this, photoId, place](std::shared_ptr<BuyState> state) -> engine::Routine { return BuyPhotoRequest(state, photoId, place); });
  task->Start(
      [this, life, onCompleted = std::move(onCompleted)](const std::shared_ptr<Network::SaveTheGirlBuyPhotoResponse>& answer) {
        if (life.expired()) return;
        // The gallery takes the photo's new state before onCompleted runs, so the caller already
        // reads the bought photo as the server sent it. An answer without a photo still counts as
        // completed.
        if (answer && answer->photo) _photoGalleryStgService.UpdatePhotoData(*answer->photo);
        if (onCompleted) onCompleted();
      },
      [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

void SaveTheGirlController::RequestViewedPhotos() {
  if (!_photoGalleryStgService.isActive() || _photoGalleryStgService.viewedPhotoIds().empty()) return;
  // A copy, because the live list can grow during the request: with a and b sent and c opened
  // meanwhile, only a and b are forgotten and c waits.
  const std::vector<std::string> ids = _photoGalleryStgService.viewedPhotoIds();
  std::weak_ptr<char> life = _life;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, ids](Merovint::Utils::ProgressStatePtr state) -> engine::Routine { return SetPhotosAsViewedRequest(state, ids); });
  // Only the reported ids leave the list; a failure keeps them for the next report.
  task->Start(
      [this, life, ids] {
        if (life.expired()) return;
        _photoGalleryStgService.ForgetReported(ids);
      },
      nullptr);
}

void SaveTheGirlController::OnQuestComplete(const std::string& taskId) {
  // The handler stays registered in energy mode too, so a quest completed while the hidden list is
  // not in force is ignored here.
  if (!_dailyTaskHiddenStgService.isActive()) return;
  const auto c = config();
  const Config::StgScene* scene = c ? FindScene(c.get(), c->currentScene) : nullptr;
  // Only the current scene's own quest ends it: another quest finished in a room says nothing
  // about this scene.
  if (!scene || std::to_string(scene->questId) != taskId) return;
  // The id is copied because the scene belongs to the configuration, while the routine and its
  // answer can outlast this call.
  const std::string sceneId = scene->id;
  std::weak_ptr<char> life = _life;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAndParameters<std::string>>(
      [this, sceneId](std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::string>> state) -> engine::Routine {
        return EndStgScene(state, sceneId, true);
      });
  task->Start(
      [this, life](const std::string& nextSceneId) {
        if (life.expired()) return;
        // The configuration is fetched anew, as it may have been replaced or removed while the
        // request ran. The current scene is set before the event, so listeners that read the
        // configuration find the scene they are told about.
        if (const auto now = config()) now->SetCurrentScene(nextSceneId);
        onHiddenQuestComplete.Invoke(nextSceneId);
      },
      [](const std::string& error) { Logg::LogError("End scene error: " + error); });
}

}  // namespace Vorl
