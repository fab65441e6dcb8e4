/*
 * Keeps at most one load of the league tour running, since each start first stops the routine
 * before it. A good answer refreshes the player's own position, then passes the groups and the
 * rest to the player state. A failed one is logged and leaves both as they were.
 */
#include "progress/leagues/LeaguesService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/LeaguesScreen.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

LeaguesService::LeaguesService() = default;
// Load() reads members after its wait, so it must not resume once the service is gone.
LeaguesService::~LeaguesService() { CoroutinesHost::StopCoroutine(_routine); }

engine::RoutineHandle LeaguesService::RunInitialize() {
  CoroutinesHost::StopCoroutine(_routine);
  _routine = CoroutinesHost::StartCoroutine(Load());
  return _routine;
}

bool LeaguesService::isLoading() const { return _routine.IsRunning(); }

void LeaguesService::Reset() {
  CoroutinesHost::StopCoroutine(_routine);
  _routine = {};
  _leagueUserModel.reset();
}

engine::Routine LeaguesService::Load() {
  if (!_leaguesController || !_playerStats) co_return;
  auto state = std::make_shared<LeaguesController::GetAllState>();
  co_await _leaguesController->GetLeagueAll(state);
  const auto answer = state->result();
  if (!answer) {
    Logg::LogError("[LeaguesService]: failed to get leagues");
    co_return;
  }
  const LeagueUser* own = FindUser(answer->group, _playerStats->profile().userId);
  // The model is made once and updated in place, so a pointer from leagueUserModel() holds across
  // reloads, until Reset().
  if (!_leagueUserModel) _leagueUserModel = std::make_unique<LeagueUserModel>();
  _leagueUserModel->UpdateData(own);
  _playerStats->CacheLeagues(answer->group, answer->leagueBenefits, answer->hallOfFameTop, answer->vorlPassPointsReward);
}

}  // namespace Vorl
