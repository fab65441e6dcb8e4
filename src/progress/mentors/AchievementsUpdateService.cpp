/*
 * Passes the player's medal changes to the backend and turns the server's medal pushes into config
 * updates and events. Requests run as routines on the coroutines host; those that report back hold
 * a weak token of the service's life and the backend's session generation, and check both after
 * the wait, before touching members or callbacks. A push that wants the profile reloaded goes
 * through two flags, which keep one reload running and fold later asks into a single further one.
 * Pushes arrive only between Initialize and Clear.
 */
#include "progress/mentors/AchievementsUpdateService.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendEventDispatch;
using MedalPush = Network::Events::UpdateMedalData;

AchievementsUpdateService::AchievementsUpdateService(PlayerStats* playerStats, Network::BackendConnection* backendConnection)
    : _playerStats(playerStats), _backendConnection(backendConnection) {}

AchievementsUpdateService::~AchievementsUpdateService() { Clear(); }

void AchievementsUpdateService::Initialize() {
  // Removing before adding leaves one registration after a repeated call, so a push is not handled
  // twice.
  Clear();
  BackendEventDispatch::AddEventsListener<MedalPush>({this, &AchievementsUpdateService::UpdateMedalData});
}

void AchievementsUpdateService::Clear() {
  BackendEventDispatch::RemoveListener<MedalPush>({this, &AchievementsUpdateService::UpdateMedalData});
}

void AchievementsUpdateService::ClearForLogout() {
  _reloading = false;
  _reloadPending = false;
}

namespace {
// The list, the token and the callbacks are taken by value because the routine goes on after its
// caller has returned; references would dangle at the wait.
engine::Routine RequestChangeEquippedMedalsData(Network::BackendConnection* backend, std::vector<MedalTypes> medals, std::weak_ptr<char> life,
                                 std::function<void(const std::vector<MedalTypes>&)> onCompleted,
                                 std::function<void(const std::string&)> onFailed) {
  Network::UpdateAchievementsMedalsInSlotsRequest request;
  request.medals = std::move(medals);
  // Read before the request leaves: compared again after the wait, it shows whether the session
  // changed meanwhile.
  const uint64_t generation = backend->sessionGeneration();
  auto answer = std::make_shared<Network::ResponseState<Network::UpdateAchievementsMedalsInSlotsResponse>>();
  co_await answer->SafeContinue(
      backend->SendServerRequestAsync<Network::UpdateAchievementsMedalsInSlotsRequest, Network::UpdateAchievementsMedalsInSlotsResponse>(
          answer, request));
  // An answer for an account that has gone, or for a controller that has, reaches nobody.
  if (life.expired() || backend->sessionGeneration() != generation) co_return;
  // An empty string means success here, so each failure must put some text in it. A failed request
  // with no message becomes "request failed"; an answer that came but carries success false, or no
  // result, becomes "success == false".
  std::string error;
  if (!answer->isSuccess()) error = answer->error().empty() ? "request failed" : answer->error();
  else if (!answer->result() || !answer->result()->success) error = "success == false";
  if (!error.empty()) {
    Logg::LogError("[AchievementsUpdateService] Update equipped medals data failed! Error: " + error);
    if (onFailed) onFailed(error);
    co_return;
  }
  // Hands on the list from the answer, not the one sent, so the caller applies what the server
  // holds.
  if (onCompleted) onCompleted(answer->result()->medals);
}

engine::Routine TutorialCompleteRoutine(Network::BackendConnection* backend) {
  auto answer = std::make_shared<Network::ResponseState<Network::AchievementsTutorialCompleteResponse>>();
  co_await answer->SafeContinue(
      backend->SendServerRequestAsync<Network::AchievementsTutorialCompleteRequest, Network::AchievementsTutorialCompleteResponse>(
          answer, Network::AchievementsTutorialCompleteRequest{}));
}
}  // namespace

// Without a backend, onFailed runs before this call returns; otherwise the callbacks come from the
// routine.
void AchievementsUpdateService::TryUpdateEquippedMedalsData(std::vector<MedalTypes> medals,
                                                            std::function<void(const std::vector<MedalTypes>&)> onCompleted,
                                                            std::function<void(const std::string&)> onFailed) {
  if (!_backendConnection) {
    Logg::LogError("[AchievementsUpdateService] Update equipped medals data failed! Error: no backend connection");
    if (onFailed) onFailed("no backend connection");
    return;
  }
  CoroutinesHost::StartCoroutine(RequestChangeEquippedMedalsData(_backendConnection, std::move(medals), _life, std::move(onCompleted), std::move(onFailed)));
}

void AchievementsUpdateService::TutorialCompleteSend() {
  if (_backendConnection) CoroutinesHost::StartCoroutine(TutorialCompleteRoutine(_backendConnection));
}

void AchievementsUpdateService::UpdateMedalData(const MedalPush& data) {
  if (data.medal) {
    // The config takes the new record before the events go out, so a listener that reads the
    // config finds the medal already updated.
    auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
    if (config) config->UpdateMedalData(*data.medal);
    onMedalUpdated.Invoke(*data.medal);
    if (data.isNew) onNewAchievementAdded.Invoke(static_cast<const AchievementMedalShort&>(*data.medal));
  }
  TryUpdateProfileData(data);
}

void AchievementsUpdateService::TryUpdateProfileData(const MedalPush& data) {
  if (!data.isNeedUpdateProfile) return;
  // Three pushes during one reload set the same flag three times and lead to one more reload, not
  // three.
  if (_reloading) {
    _reloadPending = true;
    return;
  }
  StartProfileReload();
}

void AchievementsUpdateService::StartProfileReload() {
  _reloading = true;
  // The request about to leave covers the asks made so far; only one that comes after this point
  // sets the flag again.
  _reloadPending = false;
  CoroutinesHost::StartCoroutine(UpdateProfileData());
}

engine::Routine AchievementsUpdateService::UpdateProfileData() {
  std::weak_ptr<char> life = _life;
  Network::BackendConnection* backend = _backendConnection;
  if (!backend) {
    // Left raised, the flag would turn every later ask into a waiting one that nothing starts.
    _reloading = false;
    co_return;
  }
  const uint64_t generation = backend->sessionGeneration();
  auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
  co_await answer->SafeContinue(backend->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{}));
  if (life.expired()) co_return;
  if (backend->sessionGeneration() != generation) {
    // The account that asked has gone: neither its record nor its waiting ask reaches the next one.
    _reloading = false;
    _reloadPending = false;
    co_return;
  }
  // A failed or empty answer leaves the loaded stats as they are; onProfileUpdated still follows,
  // so it marks the end of a reload and not its success.
  if (answer->isSuccess() && answer->result() && !answer->result()->empty() && _playerStats) _playerStats->Load(answer->result()->text);
  else Logg::LogError("[AchievementsUpdateService] Profile data was not loaded!");
  // Lowered before the event, so a listener that asks for a reload gets one started instead of
  // queued.
  _reloading = false;
  onProfileUpdated.Invoke();
  if (_reloadPending && !life.expired()) StartProfileReload();
}

}  // namespace Vorl
