/*
 * Offers the rewards listed in the rewards module as dialogs and applies collected ones to the
 * player's data. Initialize runs both checks, and each opens dialogs only if the module is enabled
 * and lists rewards of its kind. Rating rewards are remembered per account between loads, so
 * repeated checks do not offer them twice. GetRewardRequest asks the server, while CollectReward
 * and CollectMedal only change local state.
 */
#include "notifications/RewardsController.h"

#include "core/utils/log/Logg.h"
#include "net/records/MastersRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RatingRecords.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/progress/EventContestCompetitionRewardsDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/progress/RatingRewardsDialog.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/StoryEventContestRecords.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace {
// Null while no Openers instance exists; both checks then open nothing.
UI::Openers* RewardsFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
Config::ModulesConfig& RewardsModules() { return Config::ModulesConfig::instance(); }
}  // namespace

void RewardsController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  CheckEventContestRewards();
  CheckRatingRewards();
}

// Keeps no memory of earlier offers, unlike the rating check: each run with an event contest in
// the module asks for the dialog again.
void RewardsController::CheckEventContestRewards() {
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (!RewardsModules().GetModuleEnabled<Config::RewardsConfig>() || !config || !config->eventContest) return;
  if (auto* ui = RewardsFacade()) ui->ShowDialogImmediately<FeatureDialogs::EventContestCompetitionRewardsDialog>({}, false, false);
}

void RewardsController::CheckRatingRewards() {
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (!RewardsModules().GetModuleEnabled<Config::RewardsConfig>() || !config || !config->ratings) return;
  UI::Openers* ui = RewardsFacade();
  if (!ui) return;
  // Each reward (rating, interval, place) opens once for the account: repeated in the module or
  // listed again at the next options load, it is not queued a second time.
  const uint64_t owner = _playerStats ? _playerStats->profile().userId : 0;
  // The remembered keys belong to one account. When another player is signed in the set starts
  // empty, so the same rating, interval and place can be offered to them too. Without player stats
  // the owner counts as 0.
  if (owner != _offeredRatingRewardsOwner) {
    _offeredRatingRewards.clear();
    _offeredRatingRewardsOwner = owner;
  }
  size_t opened = 0;
  // The dialogs of this load share one take: the first asks the server, the rest follow its answer.
  auto batch = std::make_shared<FeatureDialogs::RatingRewardsBatch>();
  for (const Config::RatingsRewardByType& byType : config->ratings->rewardsByType)
    for (const Config::RatingsRewardByInterval& reward : byType.ratingsRewardByInterval) {
      const RatingRewardKey key{static_cast<int32_t>(byType.type), static_cast<int32_t>(reward.interval), reward.place};
      // Tested before the limit, so rewards offered earlier use up none of this load's places.
      if (_offeredRatingRewards.count(key)) continue;
      // A long list waits for later loads rather than burying the player in dialogs at once.
      if (opened == kMaxRatingRewardDialogs) {
        Logg::LogWarning("[RewardsController] More rating rewards than " + std::to_string(kMaxRatingRewardDialogs) +
                         " at once: the rest open at a later load");
        // Leaves before the key is recorded, which is what allows a later load to offer this
        // reward and those after it.
        return;
      }
      _offeredRatingRewards.insert(key);
      ++opened;
      FeatureDialogs::RatingRewardsDialog::ShowParameters parameters;
      parameters.type = byType.type;
      parameters.batch = batch;
      // The dialog gets its own copy, so it does not depend on the module's configuration staying
      // in memory.
      parameters.rewardByInterval = std::make_shared<const Config::RatingsRewardByInterval>(reward);
      ui->ShowDialogImmediately<FeatureDialogs::RatingRewardsDialog>(std::any(std::move(parameters)), false, true);
    }
}

// Each path ends by completing the state or setting its error, so a caller waiting on it gets an
// outcome. The state is held by value and lives through the wait.
engine::Routine RewardsController::GetRewardRequest(Merovint::Utils::ProgressStatePtr state, RewardsType rewardsType) {
  if (!_backendConnection) {
    state->SetError("RewardsGetRequest is failed");
    co_return;
  }
  Network::RewardsGetRequest request;
  request.rewardType = rewardsType;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RewardsGetResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RewardsGetRequest, Network::RewardsGetResponse>(child, request);
  // A delivered answer is not enough: the request must succeed, carry a result, and that result
  // must itself report success.
  if (child->isSuccess() && child->result() && child->result()->success) state->Complete();
  else state->SetError("RewardsGetRequest is failed");
}

// Only the event contest is handled; other types return unchanged. The prizes come from the
// module's configuration, not from a server answer, and no record of earlier calls is kept here,
// so calling once per reward is up to the caller.
void RewardsController::CollectReward(RewardsType type) {
  if (type != RewardsType::eventContest || !_playerStats) return;
  auto config = RewardsModules().GetModuleConfig<Config::RewardsConfig>();
  if (config && config->eventContest && config->eventContest->prizes) AddGrantedPrizes(*_playerStats, config->eventContest->prizes.get());
}

void RewardsController::CollectMedal(const Config::AchievementMedal& medal) {
  // The stored medal is updated before the controller hears of it, so the module already holds the
  // new data at that moment. Either of the two may be absent.
  if (auto medals = RewardsModules().GetModuleConfig<Config::AchievementMedalsConfig>()) medals->UpdateMedalData(medal);
  if (_achievementMedalsController) _achievementMedalsController->OnMedalUpdated(medal);
}

}  // namespace Vorl
