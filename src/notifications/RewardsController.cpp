#include "notifications/RewardsController.h"

#include "data/config/MastersRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RatingRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/EventContestCompetitionRewardsDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/StoryEventContestRecords.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "ui/facade/VorlUI.h"

namespace Vorl {

namespace {
UI::VorlUI* RewardsFacade() { return UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr; }
Config::ModulesConfig& RewardsModules() { return Config::ModulesConfig::instance(); }
}  // namespace

void RewardsController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  CheckEventContestRewards();
  CheckRatingRewards();
}

void RewardsController::CheckEventContestRewards() {
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (!RewardsModules().GetModuleEnabled<Config::RewardsConfig>() || !config || !config->eventContest) return;
  if (auto* ui = RewardsFacade()) ui->ShowDialogImmediately<FeatureDialogs::EventContestCompetitionRewardsDialog>({}, false, false);
}

void RewardsController::CheckRatingRewards() {
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (!RewardsModules().GetModuleEnabled<Config::RewardsConfig>() || !config || !config->ratings) return;
  UI::VorlUI* ui = RewardsFacade();
  if (!ui) return;
  for (const Config::RatingsRewardByType& byType : config->ratings->rewardsByType)
    for (const Config::RatingsRewardByInterval& reward : byType.ratingsRewardByInterval)
      ui->ShowDialogImmediately<FeatureDialogs::RatingRewardsDialog>(
          std::any(FeatureDialogs::RatingRewardsDialog::ShowParameters{std::make_shared<const Config::RatingsRewardByInterval>(reward)}),
          false, true);
}

engine::Routine RewardsController::GetRewardRequest(Merovint::Utils::ProgressStatePtr state, RewardsType rewardsType) {
  if (!_backendConnection) {
    state->SetError("RewardsGetRequest is failed");
    co_return;
  }
  Network::RewardsGetRequest request;
  request.rewardType = rewardsType;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RewardsGetResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RewardsGetRequest, Network::RewardsGetResponse>(child, request);
  if (child->isSuccess() && child->result() && child->result()->success) state->Complete();
  else state->SetError("RewardsGetRequest is failed");
}

void RewardsController::CollectReward(RewardsType type) {
  if (type != RewardsType::eventContest || !_playerStats) return;
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (config && config->eventContest && config->eventContest->prizes) _playerStats->AddPrizesBasic(config->eventContest->prizes.get());
}

void RewardsController::CollectMedal(const Config::AchievementMedal& medal) {
  if (auto medals = RewardsModules().GetModuleConfig<Config::AchievementMedalsConfig>()) medals->UpdateMedalData(medal);
  if (_achievementMedalsController) _achievementMedalsController->OnMedalUpdated(medal);
}

}  // namespace Vorl
