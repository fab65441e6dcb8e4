#pragma once
// The carrom tasks as the dialogs outside the game reach them (ICarromTaskList): the controller's
// carrom task service, its tutorial steps and the carrom token balance.

#include <cstdint>
#include <functional>
#include <memory>

#include "data/player/ICarromTaskList.h"

namespace Vorl {

class MiniGamesController;

class CarromTaskList : public ICarromTaskList {
 public:
  explicit CarromTaskList(MiniGamesController& controller);
  ~CarromTaskList() override;
  CarromTaskList(const CarromTaskList&) = delete;
  CarromTaskList& operator=(const CarromTaskList&) = delete;

  DailyTaskContext* dailyTaskContext() const override;
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> dailyTasksInfo() const override;
  int dailyTasksCompleteCount() const override;
  int GetLeftTimer() const override;
  void SetTask(const Config::IDailyTaskShortData* task) override;
  void CollectSuperPrize(std::function<void()> onComplete) override;
  bool CheckTutorialStepAvailable(int32_t step) const override;
  bool TrySetTutorialStepComplete(int32_t step) override;
  int64_t tokenAmount() const override;

 private:
  MiniGamesController& _controller;
  uint64_t _questCountRegistration = 0;
};

}  // namespace Vorl
