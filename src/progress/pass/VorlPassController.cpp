/*
 * Runs the season pass: loads its levels, collects rewards, buys packs, opens its dialogs and
 * tells the screens through events. The season lives in the shared config and is changed there in
 * place, while the level list belongs to the controller and counts as fresh only while
 * `isVorlPassCached` is set. SetupDependencies hands in collaborators that are not owned and may
 * be null; Initialize starts listening to the server, and Reset undoes that. Work that changes
 * state after a wait remembers `_session` from its start and does nothing if ClearForLogout has
 * raised it since.
 */
#include "progress/pass/VorlPassController.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/WaitCallback.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/IgnoredAnswer.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "games/dating/DatingRoutesController.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "progress/pets/PetsController.h"
#include "data/player/IRoomPresence.h"
#include "data/player/IStorePurchase.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendConnection;
using Network::Events::VorlPassPointsUpdated;
using Network::Events::VorlPassVpRequested;

namespace {

// Gives the live record, not a copy: what is written through it is seen by the next reader. It is
// null when no pass is configured, so callers test it.
std::shared_ptr<Config::VorlPassConfig> PassConfig() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }
bool PassEnabled() { return GameConfig::ModuleEnabled<Config::VorlPassConfig>(); }
GameConfig* VorlPassControllerTheGameConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

template <class Dialog>
void OpenNow(std::any parameter = {}) {
  UI::Openers::ShowDirect(&UI::UiTypes::Of<Dialog>(), std::move(parameter));
}

// True only when the routes are on, configured and their controller says no. Without a controller
// the answer is false and the pass stays visible.
bool DatingRoutesHidePass(const DatingRoutesController* routes) {
  const GameConfig* config = VorlPassControllerTheGameConfig();
  return config && config->datingRoutesEnabled() && config->datingRoutesConfig() && routes &&
         !routes->CheckVorlPassInDatingRoutesActive();
}

// The arguments are taken by value because a coroutine goes on after its caller's variables are
// gone.
engine::Routine CollectRewardRoutine(BackendConnection* backend, ProgressStatePtr state, int32_t levelId, bool premium) {
  Network::VorlPassCollectRewardRequest request;
  request.levelId = levelId;
  request.premium = premium;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::VorlPassCollectRewardResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::VorlPassCollectRewardRequest, Network::VorlPassCollectRewardResponse>(child, request);
  // The child progress is separate and does not pass its failure up by itself. Without this line
  // the task would not learn of a refusal, and its failure handler could not run.
  if (child->isFailed()) state->OnFailed(child->error());
}

}  // namespace

VorlPassController::VorlPassController() = default;

// The pets controller is called here if it was subscribed to, so it must still be alive at this
// point. Both routines are stopped because they use this object when they resume.
VorlPassController::~VorlPassController() {
  Reset();
  CoroutinesHost::StopCoroutine(_levelPacksRoutine);
  CoroutinesHost::StopCoroutine(_endingDialogRoutine);
  if (_petsSubscribed && _petsController) _petsController->onPetActivated.Remove({this, &VorlPassController::ClearCache});
}

void VorlPassController::SetupDependencies(BackendConnection* backendConnection, DatingRoutesController* datingRoutesController,
                                           PetsController* petsController, IStorePurchase* mobilePayments, IRoomPresence* roomState) {
  _backendConnection = backendConnection;
  _datingRoutesController = datingRoutesController;
  // Leaves the old controller before the pointer is overwritten. Calling this twice with the same
  // controller therefore ends with one subscription, not two.
  if (_petsSubscribed && _petsController) _petsController->onPetActivated.Remove({this, &VorlPassController::ClearCache});
  _petsController = petsController;
  _petsSubscribed = petsController != nullptr;
  if (petsController) petsController->onPetActivated.Add({this, &VorlPassController::ClearCache});
  _mobilePayments = mobilePayments;
  _roomState = roomState;
}

void VorlPassController::Initialize() {
  // Removing the listeners first makes a repeated Initialize end with one set of them. With no
  // pass in the config the controller stays silent.
  Reset();
  if (!PassConfig()) return;
  _listening = true;
  BackendConnection::AddEventsListener<VorlPassPointsUpdated>({this, &VorlPassController::OnVorlPassPointsUpdated});
  BackendConnection::AddEventsListener<VorlPassVpRequested>({this, &VorlPassController::OnVorlPassVpRequested});
}

void VorlPassController::Reset() {
  // Cleared before the early return, so a Reset while not listening still makes the levels count
  // as stale.
  isVorlPassCached = false;
  if (!_listening) return;
  _listening = false;
  BackendConnection::RemoveListener<VorlPassPointsUpdated>({this, &VorlPassController::OnVorlPassPointsUpdated});
  BackendConnection::RemoveListener<VorlPassVpRequested>({this, &VorlPassController::OnVorlPassVpRequested});
}

void VorlPassController::ClearForLogout() {
  Reset();
  // Answers still on their way are recognised by this number: a request begun in session 3 finds 4
  // when it returns and drops its result. Raise it whenever the player's data is thrown away.
  ++_session;
  _levels.clear();
  CoroutinesHost::StopCoroutine(_levelPacksRoutine);
  CoroutinesHost::StopCoroutine(_endingDialogRoutine);
}

// The pointer leads into `_levels` and is good only until the list is loaded again or cleared, so
// do not keep it across a wait. Null means the level was not loaded.
Config::VorlPassLevel* VorlPassController::FindLevel(int32_t levelId) {
  for (auto& level : _levels)
    if (level.levelId == levelId) return &level;
  return nullptr;
}

engine::Routine VorlPassController::LoadLevels(ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  const uint64_t session = _session;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::VorlPassGetLevelsResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::VorlPassGetLevelsRequest, Network::VorlPassGetLevelsResponse>(
      child, Network::VorlPassGetLevelsRequest{});
  // A failure, an empty answer or a logout during the wait leaves the old list and its cache flag
  // untouched.
  if (child->isFailed() || !child->result() || session != _session) co_return;
  _levels = child->result()->levels;
  // Set before the event, so a listener that checks the flag already finds the new list marked as
  // fresh.
  isVorlPassCached = true;
  onLevelsDataChanged.Invoke();
}

engine::Routine VorlPassController::UpdateModule(ProgressStatePtr state) {
  // Ends without reporting a failure, in line with the rule below that a refresh may fail quietly.
  if (!_backendConnection) co_return;
  const uint64_t session = _session;
  Network::GetModuleByTypeRequest request;
  request.type = "vorl_pass";
  // A refresh that fails keeps the season the options brought: the screen still opens with it.
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::GetModuleByTypeResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::GetModuleByTypeRequest, Network::GetModuleByTypeResponse>(child, request);
  if (child->isFailed() || !child->result() || !child->result()->module || session != _session) co_return;
  // The config is looked up after the wait, since the instance may have changed or gone in the
  // meantime.
  if (GameConfig* config = VorlPassControllerTheGameConfig()) config->UpdateModules({*child->result()->module});
}

void VorlPassController::OnVorlPassPointsUpdated(const VorlPassPointsUpdated& event) {
  // The local shared pointer keeps the season alive while listeners run, even if one of them
  // replaces the config.
  const auto config = PassConfig();
  if (!config || !config->seasonInfo) return;
  auto& season = *config->seasonInfo;
  // Any difference counts, a lower level too. With the season at level 4 and score 120, an event
  // with 5 and 10 raises onLevelChange(5), then onPointsChange(10); the same event again raises
  // nothing. While onLevelChange runs, the season already has the new level but still the old
  // score.
  if (event.levelId != season.levelId) {
    season.levelId = event.levelId;
    season.hasReward = true;
    isVorlPassCached = false;
    onLevelChange.Invoke(event.levelId);
  }
  if (event.score != season.currentScore) {
    season.currentScore = event.score;
    onPointsChange.Invoke(event.score);
  }
}

void VorlPassController::OnVorlPassVpRequested(const VorlPassVpRequested& event) { onRequestedVp.Invoke(event.id); }

void VorlPassController::CollectLevelReward(int32_t levelId, bool isPremium, std::function<void()> onSuccess, Failure onFailed) {
  if (!_backendConnection) {
    if (onFailed) onFailed("No backend connection");
    return;
  }
  auto record = PassConfig();
  // Captures the connection and not the controller, so sending the request reads no member of it.
  auto task = std::make_shared<FunctionalTask>([backend = _backendConnection, levelId, isPremium](ProgressStatePtr state) {
    return CollectRewardRoutine(backend, std::move(state), levelId, isPremium);
  });
  const uint64_t session = _session;
  // The order matters to callers: the promo is considered, the reward is marked as received and
  // the season flag is cleared before `onSuccess` runs, so it sees the finished state.
  task->onCompleted.Add([this, levelId, isPremium, record, session, onSuccess = std::move(onSuccess)] {
    if (session != _session) return;
    Logg::Log("[VorlPassController] OnPrizePressed onCollectReward onSuccess");
    CheckPromoRewardDialog(levelId, isPremium);
    LevelDataChange(levelId, isPremium);
    // `hasReward` speaks for the current level only. Collecting level 3 while the season stands at
    // level 5 leaves the flag set.
    if (record && record->seasonInfo && record->seasonInfo->levelId == levelId) record->seasonInfo->hasReward = false;
    if (onSuccess) onSuccess();
  });
  // A refused collection leaves the reward as it was: only the server's yes marks it received.
  // Its row is drawn again, so the cell can be pressed once more.
  task->onFailed.Add([this, levelId, session, onFailed = std::move(onFailed)](const std::string& error) {
    if (session != _session) return;
    if (const Config::VorlPassLevel* level = FindLevel(levelId)) onLevelDataChange.Invoke(*level);
    if (onFailed) onFailed(error);
  });
  task->Start();
}

void VorlPassController::LevelDataChange(int32_t levelId, bool isPremium) {
  Config::VorlPassLevel* level = FindLevel(levelId);
  if (!level) return;
  auto& reward = isPremium ? level->premiumReward : level->freeReward;
  // Either track may have no reward. The row event is raised all the same, but not for a level
  // that is not loaded.
  if (reward) reward->status = Config::VorlPassRewardStatus::received;
  onLevelDataChange.Invoke(*level);
}

void VorlPassController::CheckPromoRewardDialog(int32_t levelId, bool isPremium) {
  // The offer follows only the free reward of level 0, for a player without premium and with the
  // dating routes off.
  if (levelId != 0 || isPremium) return;
  const auto config = PassConfig();
  if (!config || !config->seasonInfo || config->seasonInfo->premium) return;
  if (const GameConfig* game = VorlPassControllerTheGameConfig(); game && game->datingRoutesEnabled()) return;
  Config::VorlPassLevel* level = FindLevel(0);
  if (!level) return;
  UI::VorlPassRewardPromoDialogParameters parameters;
  parameters.reward = level->freeReward;
  parameters.type = static_cast<int32_t>(GetDialogTypeByExperiment());
  OpenNow<UI::VorlPassRewardPromoDialogKey>(parameters);
}

Config::VorlPassDialogsType VorlPassController::GetDialogTypeByExperiment() const {
  const auto config = PassConfig();
  // A missing link anywhere in this chain means the standard dialogs.
  const bool improve = config && config->experimentInfo && config->experimentInfo->iteration51 &&
                       config->experimentInfo->iteration51->promoImprove;
  return improve ? Config::VorlPassDialogsType::itertion51 : Config::VorlPassDialogsType::standard;
}

void VorlPassController::PurchasePack(const std::string& sku, std::function<void()> onSuccess, Failure onFailed,
                                      const std::string& place, uint64_t receiverUserId) {
  if (!_mobilePayments) {
    if (onFailed) onFailed("The store is not available");
    return;
  }
  // This lambda is not a coroutine itself: it hands on the store's routine. A `receiverUserId` of
  // 0 is a purchase for the player, any other value a gift.
  auto task = std::make_shared<FunctionalTask>([this, sku, place, receiverUserId](ProgressStatePtr state) -> engine::Routine {
    return _mobilePayments->PurchasePack(std::move(state), sku, place, 0, std::string(), receiverUserId);
  });
  const uint64_t session = _session;
  task->onCompleted.Add([this, session, receiverUserId, onSuccess = std::move(onSuccess)] {
    // After a logout neither `onSuccess` nor `onFailed` is called, so a caller must not rely on
    // one of them to clean up.
    if (session != _session) return;
    // The buyer hears of the success first; the pack list is refreshed afterwards and nobody waits
    // for it.
    if (onSuccess) onSuccess();
    PurchasePackOnCompleted(receiverUserId);
  });
  task->onFailed.Add([this, session, onFailed = std::move(onFailed)](const std::string& error) {
    if (session == _session && onFailed) onFailed(error);
  });
  task->Start();
}

// The packs change only for the player's own purchases: a gift leaves them as they were.
void VorlPassController::PurchasePackOnCompleted(uint64_t receiverUserId) {
  if (receiverUserId != 0) return;
  // A second purchase during a refresh drops the running one and asks again, so an older answer
  // cannot overwrite a newer list.
  CoroutinesHost::StopCoroutine(_levelPacksRoutine);
  _levelPacksRoutine = CoroutinesHost::StartCoroutine(UpdateLevelPacks(_session));
}

void VorlPassController::PurchaseVorlPass(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                          Failure onFailed, const std::string& place, uint64_t receiverUserId) {
  PurchasePack(
      pack.sku,
      [this, receiverUserId, onSuccess = std::move(onSuccess)] {
        // Runs before ActivateVorlPass, so the caller's code still meets the season as it was
        // before premium is switched on here.
        if (onSuccess) onSuccess();
        if (receiverUserId != 0) {
          // A receiver who sits in the room gets premium in the local profile at once. If they are
          // not seated this step is passed over, and the event below still goes out.
          if (std::shared_ptr<Profile> seated = _roomState ? _roomState->SeatedProfile(receiverUserId) : nullptr)
            if (seated->vorlPassParams) seated->vorlPassParams->premium = true;
          onVpForUserSent.Invoke(receiverUserId);
          Logg::Log("[VorlPassController] PurchaseVorlPass for user " + std::to_string(receiverUserId));
          return;
        }
        // Reached only for the player's own purchase; a gift must not switch on the giver's pass.
        ActivateVorlPass();
        Logg::Log("[VorlPassController] PurchaseVorlPass");
      },
      std::move(onFailed), place, receiverUserId);
}

// Changes no season data itself: level and score are written by OnVorlPassPointsUpdated when the
// server reports them.
void VorlPassController::PurchaseVorlPassLevels(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                                                Failure onFailed, const std::string& place, uint64_t receiverUserId) {
  PurchasePack(
      pack.sku,
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        Logg::Log("[VorlPassController] PurchaseVorlPassLevels");
      },
      std::move(onFailed), place, receiverUserId);
}

// The session comes from the caller, so it is the one in which the purchase ended.
engine::Routine VorlPassController::UpdateLevelPacks(uint64_t session) {
  if (!_backendConnection) co_return;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::VorlPassGetLevelPacksResponse>>>();
  co_await _backendConnection->SendServerRequestAsync<Network::VorlPassGetLevelPacksRequest, Network::VorlPassGetLevelPacksResponse>(
      state, Network::VorlPassGetLevelPacksRequest{});
  if (session != _session) co_return;
  if (!state->isFailed() && state->result()) {
    GameConfig* config = VorlPassControllerTheGameConfig();
    auto products = config ? config->products : nullptr;
    // Without loaded products and their coin packs there is nowhere to put the answer. That case
    // is logged and leaves early, so the success line at the end is not written for it.
    if (products && products->productsIaps && products->productsIaps->coinsPacks) {
      // Packs need a list to live in: an options snapshot without one gets a new one.
      if (!products->productsIaps->vorlPassLevelPack) products->productsIaps->vorlPassLevelPack = std::make_shared<Config::VorlPassLevelProduct>();
      products->productsIaps->vorlPassLevelPack->SetPacks(
          std::make_shared<std::vector<Config::VorlPassLevelsPackInfo>>(state->result()->packs));
    } else {
      Logg::LogError("Failed to update packs - cant set packs");
      co_return;
    }
  }
  if (state->isFailed()) Logg::LogError("Failed to update vorl pass level packs: " + state->error());
  else Logg::Log("vorl pass level packs updated");
}

void VorlPassController::SendRequestVpRequest(const std::string& text, uint64_t userId) {
  if (_backendConnection) {
    Network::VorlPassRequestVp request;
    request.id = userId;
    request.text = text;
    // The answer is not looked at: this state exists because the request needs one. The event
    // below is raised at once, without waiting for the server.
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<IgnoredAnswer>>>();
    CoroutinesHost::StartCoroutine(_backendConnection->SendServerRequestAsync<Network::VorlPassRequestVp, IgnoredAnswer>(state, request));
  }
  onRequestedVpByMe.Invoke(userId);
}

void VorlPassController::ActivateVorlPass() {
  // The season is changed before the event and the dialog, so both find premium already on.
  // Dropping the cache flag marks the loaded levels as out of date.
  if (const auto config = PassConfig(); config && config->seasonInfo) config->seasonInfo->ActivateVorlPass();
  isVorlPassCached = false;
  onActivateVorlPass.Invoke();
  OpenNow<UI::VorlPassCongratsDialogKey>();
}

void VorlPassController::CheckPromoDialog() {
  ++promoChecks;
  const GameConfig* config = VorlPassControllerTheGameConfig();
  if (!config || config->popupsToShow.empty() || !PassEnabled()) return;
  // Counts only calls made with the pass on and some popup listed; others do not bring the promo
  // nearer. If `_promoActivateCount` were 3, the first two counted calls would open nothing.
  ++_enterLobbyCount;
  const auto& popups = config->popupsToShow;
  if (_enterLobbyCount < _promoActivateCount || _isPromoShown ||
      std::find(popups.begin(), popups.end(), "vorl_pass_promo") == popups.end())
    return;
  // Allows one promo, however many calls follow. ClearForLogout resets neither this flag nor the
  // count.
  _isPromoShown = true;
  OpenNow<UI::VorlPassPromoMultipageDialogKey>();
}

int64_t VorlPassController::TimeLeft(const Config::VorlPassSeasonInfo& season) {
  // Both times are made signed before subtracting: an end of 100 at time 130 gives -30, where
  // unsigned numbers would wrap to a huge time left.
  return static_cast<int64_t>(season.endTime) - static_cast<int64_t>(Network::ServerTime::time());
}

const Config::VorlPassEndingDialogsPeriods* VorlPassController::MatchingPeriod(const Config::VorlPassFinishInfo& finish, int64_t left) {
  // Signed: once the season has ended no period holds the time left.
  if (left <= 0) return nullptr;
  const auto l = static_cast<uint64_t>(left);
  // Periods are measured in time left, so `start` is the larger bound, and both bounds are
  // excluded. With start 86400 and finish 3600, 7200 left matches, while exactly 3600 does not. If
  // periods overlap, the first in the list wins. The result points into `finish`, so the config
  // must be held while it is used.
  for (const auto& period : finish.popupsPeriods)
    if (period.finish < l && l < period.start) return &period;
  return nullptr;
}

std::string VorlPassController::PeriodKey(const char* key, const std::string& periodId) {
  std::string text = key;
  const std::string marker = "{period}";
  // Replaces the first marker only: "shown_{period}" with the id "day" gives "shown_day". A key
  // without the marker comes back unchanged and would be shared by all periods.
  if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), periodId);
  return text;
}

void VorlPassController::CheckVorlPassEndIsNearDialogs() {
  ++endIsNearChecks;
  const auto config = PassConfig();
  if (!PassEnabled() || !config || !config->seasonInfo || !config->finishInfo) return;
  if (DatingRoutesHidePass(_datingRoutesController)) return;
  const auto& season = *config->seasonInfo;
  const auto& finish = *config->finishInfo;
  // Period ids can return in the next season, so a change of season clears their marks. Without
  // this, a mark from the last season would keep the new dialog from opening.
  if (engine::Preferences::GetInt("vorlPassSeasonId", 0) != season.seasonId) {
    engine::Preferences::SetInt("vorlPassSeasonId", season.seasonId);
    for (const auto& period : finish.popupsPeriods) {
      engine::Preferences::DeleteKey(PeriodKey(kEndingDialogShownKey, period.id));
      engine::Preferences::DeleteKey(PeriodKey(kRoomWarningKey, period.id));
    }
  }
  const auto* period = MatchingPeriod(finish, TimeLeft(season));
  if (!period) return;
  const std::string key = PeriodKey(kEndingDialogShownKey, period->id);
  if (engine::Preferences::HasKey(key)) return;
  // Written now and not when the dialog opens, so another check during the wait for the store does
  // not start it a second time.
  engine::Preferences::SetInt(key, 1);
  CoroutinesHost::StopCoroutine(_endingDialogRoutine);
  _endingDialogRoutine = CoroutinesHost::StartCoroutine(ChooseEndingDialog(_session));
}

engine::Routine VorlPassController::ChooseEndingDialog(uint64_t session) {
  auto wait = _mobilePayments ? _mobilePayments->storeInitialized() : nullptr;
  // `wait` is a local so that what it points to stays alive through the suspension. With nothing
  // to wait for, the routine still lets a frame pass before it opens a dialog.
  if (wait) co_await engine::WaitFor(*wait);
  else co_await engine::NextFrame();
  if (session != _session) co_return;
  // Read again after the wait, as the season may have changed or gone.
  const auto config = PassConfig();
  if (!config || !config->seasonInfo) co_return;
  // Owners of premium are offered levels; the others are split by whether they ever bought a pass.
  // Missing finish info counts as never bought.
  if (config->seasonInfo->premium) OpenNow<UI::VorlPassEndIsNearLevelsDialogKey>();
  else if (config->finishInfo && config->finishInfo->isVorlPassPremiumBoughtEver)
    OpenNow<UI::VorlPassEndIsNearBuyInPastDialogKey>();
  else OpenNow<UI::VorlPassEndIsNearNeverBuyDialogKey>();
}

bool VorlPassController::CheckVorlPassRoomWarningCount() const {
  const auto config = PassConfig();
  if (!PassEnabled() || !config || !config->seasonInfo || !config->finishInfo) return false;
  const auto* period = MatchingPeriod(*config->finishInfo, TimeLeft(*config->seasonInfo));
  // Only asks and sets no mark, so the warning stays on until the key is written or the period
  // ends. The key is separate from that of the ending dialog: seeing one does not silence the
  // other.
  return period && !engine::Preferences::HasKey(PeriodKey(kRoomWarningKey, period->id));
}

bool VorlPassController::IsSeasonEndingSoon(int64_t thresholdSeconds) const {
  const auto config = PassConfig();
  if (!config || !config->seasonInfo) return false;
  const int64_t left = TimeLeft(*config->seasonInfo);
  // Zero left still counts as soon, though MatchingPeriod rejects it; a season already over does
  // not. With a threshold of 3600, 3599 left is true and 3600 is false.
  return left >= 0 && thresholdSeconds > left;
}

int32_t VorlPassController::GetFirstNotPickedUpPrizeLevel() const {
  // Goes by the order of the list, not by the smallest id.
  for (const auto& level : _levels) {
    const bool free = level.freeReward && level.freeReward->status == Config::VorlPassRewardStatus::available;
    const bool premium = level.premiumReward && level.premiumReward->status == Config::VorlPassRewardStatus::available;
    if (free || premium) return level.levelId;
  }
  // Means no reward waits or no levels are loaded. Compare with -1, since 0 is the id of a real
  // level.
  return -1;
}

void VorlPassController::UpdateAdsLevelData() {
  // With no listeners there is no need to search for the rows.
  if (onLevelDataChange.size() == 0) return;
  const auto config = PassConfig();
  if (!config || !config->seasonInfo) return;
  // The pointers lead into `_levels`, so a listener must not load or clear the levels during this
  // loop.
  for (const Config::VorlPassLevel* level : AdsLevels(_levels, *config->seasonInfo)) onLevelDataChange.Invoke(*level);
}

std::vector<const Config::VorlPassLevel*> VorlPassController::AdsLevels(const std::vector<Config::VorlPassLevel>& levels,
                                                                        const Config::VorlPassSeasonInfo& season) {
  // Capped at the last level. At level 7 of 10 this gives 8, so rows 8 and 7 are returned, in that
  // order; at level 10 of 10 it gives 10, so rows 10 and 9.
  const int32_t next = std::min(season.lastLevel, season.levelId + 1);
  std::vector<const Config::VorlPassLevel*> out;
  // By id, and only levels that were loaded: the rows of the next level and the current one.
  for (const int32_t id : {next, next - 1})
    for (const auto& level : levels)
      if (level.levelId == id) {
        out.push_back(&level);
        break;
      }
  return out;
}

bool VorlPassController::isAvailable() const {
  const auto config = PassConfig();
  // Asks for the finish info too, so a season without it counts as not available.
  return PassEnabled() && config && config->seasonInfo && config->finishInfo;
}

bool VorlPassController::IsActiveSale() const {
  const auto config = PassConfig();
  // The premium sale alone is enough here, while the button's sale sticker also wants the levels
  // sale.
  return PassEnabled() && config && config->saleInfo && config->saleInfo->isPremiumSaleEnabled;
}

bool VorlPassController::GetBankPromoEnabled() const {
  const auto config = PassConfig();
  // An amount of 0 means there is nothing to promise, so the promo is off.
  return PassEnabled() && config && config->seasonInfo && !config->seasonInfo->premium && config->promoInfo &&
         config->promoInfo->bankCoinsAmount != 0;
}

int32_t VorlPassController::GetSeasonIndex() const {
  const auto config = PassConfig();
  // 0 stands for no season, the same value the stored season id falls back to.
  return config && config->seasonInfo ? config->seasonInfo->seasonId : 0;
}

std::vector<Payments::VorlPassPackData> VorlPassController::GetVorlPassPremiumPackData() const {
  // No store gives an empty list, so callers can loop over the result without a test.
  return _mobilePayments ? _mobilePayments->GetVorlPassPacksData() : std::vector<Payments::VorlPassPackData>{};
}

std::vector<Payments::VorlPassPackData> VorlPassController::GetVorlPassPremiumGiftedPackData() const {
  return _mobilePayments ? _mobilePayments->GetVorlPassGiftedPacksData() : std::vector<Payments::VorlPassPackData>{};
}

std::vector<Payments::VorlPassLevelsPackData> VorlPassController::GetVorlPassLevelsPackData() const {
  return _mobilePayments ? _mobilePayments->GetVorlPassLevelsPacksData() : std::vector<Payments::VorlPassLevelsPackData>{};
}

}  // namespace Vorl
