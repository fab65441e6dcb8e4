#pragma once
// The carrom game's daily tasks as the dialogs outside the game reach them: the list with its
// super prize, the tutorial steps about it, the task pursued and the token balance. The mini
// games answer it while the account is signed in.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/reactive/Event.h"

namespace Vorl {

class DailyTaskContext;
namespace Config {
class IDailyTaskShortData;
struct MiniGamesDailyTasksInfo;
}  // namespace Config

class ICarromTaskList {
 public:
  virtual ~ICarromTaskList() = default;

  // Raised when a task's reward was collected or a task went.
  Utils::Event<> onChangedQuestCount;
  // Expires with the list, so a view that outlives it knows not to unsubscribe from it.
  std::weak_ptr<const bool> lifetime() const { return _alive; }

  // Null until the game's data came.
  virtual DailyTaskContext* dailyTaskContext() const = 0;
  // The record the list was built from (its super prize and striker); none without one.
  virtual std::shared_ptr<Config::MiniGamesDailyTasksInfo> dailyTasksInfo() const = 0;
  virtual int dailyTasksCompleteCount() const = 0;
  // Seconds until the tasks end; 0 without tasks.
  virtual int GetLeftTimer() const = 0;
  // The task becomes the one pursued.
  virtual void SetTask(const Config::IDailyTaskShortData* task) = 0;
  // Asks the server for the super prize; `onComplete` runs once it was granted.
  virtual void CollectSuperPrize(std::function<void()> onComplete) = 0;
  virtual bool CheckTutorialStepAvailable(int32_t step) const = 0;
  // Completes the step when it is open (the server hears it once); false otherwise.
  virtual bool TrySetTutorialStepComplete(int32_t step) = 0;
  virtual int64_t tokenAmount() const = 0;

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Vorl
