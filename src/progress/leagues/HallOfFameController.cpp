/*
 * Keeps a stored copy of the hall of fame's top in step with the configuration. Initialize either
 * writes the top and its show flag to the preferences or deletes both, and the loading screen
 * panel reads them back under the same two keys. The first-place lookup uses the live
 * configuration instead.
 */
#include "progress/leagues/HallOfFameController.h"

#include "analytics/Statistic.h"
#include "core/mapping/RecordWriter.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "data/player/IgnoredAnswer.h"

namespace Vorl {

bool HallOfFameController::enabled() const {
  return GameConfig::ModuleEnabled<Config::HallOfFameConfig>() && GameConfig::ModuleConfig<Config::HallOfFameConfig>();
}

std::shared_ptr<ShortProfile> HallOfFameController::GetFirstPlace() const {
  if (!enabled()) return nullptr;
  auto config = GameConfig::ModuleConfig<Config::HallOfFameConfig>();
  if (!config || config->usersTop.empty()) return nullptr;
  return config->usersTop.front().shortProfile;
}

void HallOfFameController::Initialize() {
  ++initializeCount;
  initialized = true;
  if (enabled()) SaveToPrefs();
  else DeleteTopFromPrefs();
}

void HallOfFameController::SaveToPrefs() {
  auto config = GameConfig::ModuleConfig<Config::HallOfFameConfig>();
  // Being enabled with an empty top also clears the store, so the loading screen cannot show
  // players left from an earlier load.
  if (!config || config->usersTop.empty()) {
    DeleteTopFromPrefs();
    return;
  }
  engine::Preferences::SetString(kUsersTopKey, Records::ValueToJson(config->usersTop).dump());
  engine::Preferences::SetInt(kShowInTopKey, config->isShowTopInLoader ? 1 : 0);
}

void HallOfFameController::DeleteTopFromPrefs() {
  engine::Preferences::DeleteKey(kUsersTopKey);
  engine::Preferences::DeleteKey(kShowInTopKey);
}

void HallOfFameController::SendTutorialComplete(const std::string& type) {
  Statistic::Send("hall_of_fame_tutorial_complete", type, "");
  // The statistic above goes out even without a connection; the server is told only when one is
  // set, and its answer is ignored.
  if (!backendConnection) return;
  Network::HallOfFameTutorialShownRequest request;
  request.type = type;
  backendConnection->SendServerRequestAsync<Network::HallOfFameTutorialShownRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

}  // namespace Vorl
