#include "games/story/SaveTheGirlController.h"

#include "data/config/GameConfig.h"
#include "data/config/SaveTheGirlRecords.h"

namespace Vorl {

namespace {
// The configured task of `tasks` with the id of `task`, or none.
template <class T>
std::shared_ptr<T> ConfiguredTask(const std::optional<std::vector<std::shared_ptr<T>>>& tasks, const Config::IDailyTaskShortData* task) {
  if (!task || !tasks) return nullptr;
  for (const auto& t : *tasks)
    if (t && t->taskId == task->GetTaskId()) return t;
  return nullptr;
}

std::string GiftCategoryOf(const Config::ADailyTaskWithHintData* task) {
  return task && task->fulfillConditions ? task->fulfillConditions->giftCategory : std::string();
}
}  // namespace

void DailyTaskStgService::SetTask(const Config::IDailyTaskShortData* task) {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  _activeTask = config ? ConfiguredTask(config->tasks, task) : nullptr;
  onChangeActiveTask.Invoke();
}

void DailyTaskHiddenStgService::SetTask(const Config::IDailyTaskShortData* task) {
  const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  _activeTask = config ? ConfiguredTask(config->tasksHidden, task) : nullptr;
  onChangeActiveTask.Invoke();
}

bool SaveTheGirlController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>() && GameConfig::ModuleConfig<Config::SaveTheGirlConfig>() != nullptr;
}

std::string SaveTheGirlController::GetCategoryForOpenShop() const {
  std::string category;
  if (dailyTaskHiddenStgService.isActive()) category = GiftCategoryOf(dailyTaskHiddenStgService.GetActiveTask().get());
  if (dailyTaskStgService.isActive()) category = GiftCategoryOf(dailyTaskStgService.GetActiveTask().get());
  return category;
}

}  // namespace Vorl
