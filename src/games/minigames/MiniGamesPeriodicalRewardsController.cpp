/*
 * Holds a reward model for each game type that has periodical rewards and claims single rewards
 * through the server. Initialize rebuilds the map from the module configuration, and the lookups
 * read from it. GetReward checks a claim locally, sends it in a task, and changes the player and
 * the model only after success. A running claim shares ownership of its model and reward, so
 * clearing the map meanwhile doesn't free them.
 */
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"

#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "games/minigames/PeriodicalRewardsModel.h"
#include "net/backend/BackendConnection.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

namespace MiniGames {

// Uses one `now` for both steps, and updates the count after the time point so that it is worked
// out from the new state. An unknown id changes nothing.
bool PeriodicalRewardsModel::UpdatePeriodicalRewardTimeLocal(int64_t id, int64_t now) {
  auto reward = Find(id);
  if (!reward) {
    Logg::LogError("[PeriodicalRewardsModel] failed to update time for reward with id " + std::to_string(id) + ": Reward is null!");
    return false;
  }
  reward->UpdateTimePoint(now);
  UpdateActiveCount(now);
  return true;
}

}  // namespace MiniGames

namespace {
const char* const kPeriodicalRewardsName = "MiniGamesPeriodicalRewardsController";

// Null stands both for a module switched off and for a missing record, so callers need a single
// test.
std::shared_ptr<Config::MiniGamesConfig> PeriodicalRewardsRecord() {
  auto& modules = Config::ModulesConfig::instance();
  return modules.GetModuleEnabled<Config::MiniGamesConfig>() ? modules.GetModuleConfig<Config::MiniGamesConfig>() : nullptr;
}
}  // namespace

MiniGamesPeriodicalRewardsController::MiniGamesPeriodicalRewardsController() = default;
MiniGamesPeriodicalRewardsController::~MiniGamesPeriodicalRewardsController() = default;

bool MiniGamesPeriodicalRewardsController::enabled() const { return PeriodicalRewardsRecord() != nullptr; }

// Clearing first drops games that the new configuration no longer has. The counter and the flag
// are set even when the module is off: they say that this ran, not that there are rewards.
void MiniGamesPeriodicalRewardsController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  auto record = PeriodicalRewardsRecord();
  if (!record) return;
  for (const auto& game : record->GetMiniGamesWithPeriodicalRewards()) {
    auto model = record->GetPeriodicalRewardsModelByType<MiniGames::PeriodicalRewardsModel>(game.gameType);
    // Games without a reward list stay out of the map, so a lookup treats them like unknown types.
    if (!model || !model->periodicalRewards) continue;
    _modelsMap[game.gameType] = model;
    // The storage is given the address of the model's reactive property, not a number. Only
    // carrom's count is published.
    if (_storage && game.gameType == Config::MiniGameTypes::carrom)
      _storage->ProvideData("DCarromFreeBetsCount",
                            const_cast<RX::ReadOnlyReactiveProperty<int>*>(&model->activeRewardsCount()));
  }
}

// Logs an error for a type without rewards, and so do the two lookups below that go through it.
std::shared_ptr<MiniGames::PeriodicalRewardsModel> MiniGamesPeriodicalRewardsController::GetModel(const std::string& gameType) const {
  auto it = _modelsMap.find(gameType);
  if (it == _modelsMap.end() || !it->second->periodicalRewards) {
    Logg::LogError("[MiniGamesPeriodicalRewardsController] Failed to get rewards by type " + gameType + ": reward list is null");
    return nullptr;
  }
  return it->second;
}

int MiniGamesPeriodicalRewardsController::GetActiveRewardsCount(const std::string& gameType, int64_t now) const {
  auto model = GetModel(gameType);
  return model ? model->GetActiveRewardsCount(now) : 0;
}

// The pointer leads into a model that the map keeps alive, so it shouldn't be kept across Clear or
// Initialize.
const std::vector<std::shared_ptr<MiniGames::PeriodicalRewardModel>>* MiniGamesPeriodicalRewardsController::GetRewardsByType(
    const std::string& gameType) const {
  auto model = GetModel(gameType);
  return model && model->periodicalRewards ? &*model->periodicalRewards : nullptr;
}

// The return value tells only whether a claim was started. On false `onDone` is not called; after
// true the outcome arrives through it.
bool MiniGamesPeriodicalRewardsController::GetReward(const std::string& gameType, int64_t rewardId, int64_t now,
                                                     std::function<void(bool)> onDone) {
  auto it = _modelsMap.find(gameType);
  if (it == _modelsMap.end() || !it->second->periodicalRewards) {
    Logg::LogError("[MiniGamesPeriodicalRewardsController] Failed to get reward: reward list is null");
    return false;
  }
  std::shared_ptr<MiniGames::PeriodicalRewardsModel> model = it->second;
  auto reward = model->Find(rewardId);
  const std::string id = std::to_string(rewardId);
  if (!reward) {
    Logg::LogError("[" + std::string(kPeriodicalRewardsName) + "] Failed to get reward: Reward with id " + id + " is null");
    return false;
  }
  if (reward->products.empty()) {
    Logg::LogError("[" + std::string(kPeriodicalRewardsName) + "] Failed to get reward: products for reward with id " + id + " is null or empty");
    return false;
  }
  if (reward->IsLocked(model->referenceTime(), now)) {
    Logg::LogWarning("[" + std::string(kPeriodicalRewardsName) + "] Reward with id " + id + " is locked");
    return false;
  }
  // Copied to a local so that the task body doesn't depend on this object. A missing connection
  // fails the task, not the call, so GetReward still returns true.
  Network::BackendConnection* backend = _backendConnection;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>([backend, rewardId](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<Network::CollectMiniGamesPeriodicalRewardResponse>>(1);
    if (!backend) {
      state->OnFailed("No backend connection");
      co_return;
    }
    Network::CollectMiniGamesPeriodicalRewardRequest request;
    request.rewardId = rewardId;
    co_await backend->SendServerRequestAsync<Network::CollectMiniGamesPeriodicalRewardRequest,
                                             Network::CollectMiniGamesPeriodicalRewardResponse>(child, request);
    // No failure but also no response counts as a refusal. The first test keeps an error that was
    // already reported from being replaced.
    if (!state->isFailed() && !child->result()) state->OnFailed("success == false");
  });
  // The success handler captures `this`, and this token expires with the controller, which tells
  // the handler not to touch it.
  std::weak_ptr<char> life = _life;
  // Serves both of the task's error callbacks; the one that also carries a code drops it. It uses
  // nothing of the controller, so it can report a refusal even after that has gone.
  auto failed = [onDone](const std::string& error) {
    Logg::LogError("[MiniGamesPeriodicalRewardsController] Failed to get reward: " + error);
    if (onDone) onDone(false);
  };
  task->Start(
      [this, life, model, reward, rewardId, now, onDone] {
        if (life.expired()) return;
        if (_playerStats) AddGrantedProducts(*_playerStats, reward->products);
        // The time is that of the claim, not of the answer: a claim made at 1000 and answered at
        // 1005 is recorded with 1000. Products and time are both updated before `onDone`, so it
        // sees the finished state.
        model->UpdatePeriodicalRewardTimeLocal(rewardId, now);
        if (onDone) onDone(true);
      },
      failed, [failed](int32_t, const std::string& error) { failed(error); });
  return true;
}

}  // namespace Vorl
