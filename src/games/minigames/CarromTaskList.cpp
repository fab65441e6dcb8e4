/*
 * Passes the dialogs' carrom task calls on to the controller's task service and tutorial steps,
 * and reads the token balance from the carrom bets model. It keeps no task state, just a
 * controller reference and one listener registration, so the controller has to outlive it.
 */
#include "games/minigames/CarromTaskList.h"

#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesController.h"

namespace Vorl {

namespace {
constexpr const char* kCarromTaskListGame = "carrom";
}

CarromTaskList::CarromTaskList(MiniGamesController& controller) : _controller(controller) {
  // The listener captures a bare this, so its registration is kept for the destructor to remove;
  // otherwise a later count change would call into a destroyed object.
  _questCountRegistration = _controller.carromTaskService.onChangedQuestCount.Add([this] { onChangedQuestCount.Invoke(); });
}

CarromTaskList::~CarromTaskList() { _controller.carromTaskService.onChangedQuestCount.RemoveRegistration(_questCountRegistration); }

DailyTaskContext* CarromTaskList::dailyTaskContext() const { return _controller.carromTaskService.dailyTaskContext(); }

std::shared_ptr<Config::MiniGamesDailyTasksInfo> CarromTaskList::dailyTasksInfo() const {
  return _controller.carromTaskService.dailyTasksInfo();
}

int CarromTaskList::dailyTasksCompleteCount() const { return _controller.carromTaskService.dailyTasksCompleteCount(); }

// An inactive service counts as no time left, so its own timer is not asked.
int CarromTaskList::GetLeftTimer() const {
  return _controller.carromTaskService.isActive() ? _controller.carromTaskService.GetLeftTimer() : 0;
}

void CarromTaskList::SetTask(const Config::IDailyTaskShortData* task) { _controller.carromTaskService.SetTask(task); }

void CarromTaskList::CollectSuperPrize(std::function<void()> onComplete) {
  _controller.carromTaskService.CollectSuperPrize(std::move(onComplete));
}

bool CarromTaskList::CheckTutorialStepAvailable(int32_t step) const {
  return _controller.CheckTutorialStepAvailable(kCarromTaskListGame, step);
}

bool CarromTaskList::TrySetTutorialStepComplete(int32_t step) {
  return _controller.TrySetTutorialStepComplete(kCarromTaskListGame, step);
}

// Without a carrom bets model the balance reads as 0.
int64_t CarromTaskList::tokenAmount() const {
  auto bets = _controller.GetBetsModel(kCarromTaskListGame);
  return bets ? bets->tokenAmount().value() : 0;
}

}  // namespace Vorl
