#pragma once
// A finished own task: its title, its reward and the take button. The take finishes the task on
// the server (a refusal puts it back in the list and is told) and flies the reward to its counter;
// the popup closes a second after the flight. An interstitial may follow the take, at most once
// every five minutes and never for fewer than ten coins.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/loop/Routine.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;
namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vorl {
class PlayerStats;
}

namespace Vorl::FeatureDialogs {

class TaskFinishedDialogView;

class TaskFinishedDialog : public UI::ADialogWith<Task, TaskFinishedDialogView, UI::AMultiDialogWithStatistics<TaskFinishedDialogView>> {
 public:
  VORL_UI_MODEL(TaskFinishedDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const Task* given) override;
  // Finishes the task on the server; the task leaves the list at once and a refusal brings it back
  // and is told.
  void FinishTask(uint32_t taskId);
  PlayerStats* player() const;
  UI::AppLinks* links() const { return _links; }
};

// The content's parameters: the finished task, as the popup keeps it.
class TaskFinishedDialogContentParams : public UI::ADialogContentParams {
 public:
  std::optional<Task> task;
};

class TaskFinishedDialogView : public UI::AnimatedAppearMultiDialogView<TaskFinishedDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void SetTask(const Task& task) { _task = task; }
  const std::optional<Task>& task() const { return _task; }

 protected:
  std::string GetContentKey() const override { return "default"; }
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;

 private:
  // The popup keeps its own copy: the list's records move as the list changes.
  std::optional<Task> _task;
};

class TaskFinishedDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  static constexpr int _cooldownRewardInMinutes = 5;
  static constexpr uint64_t _minimalRewardInCoins = 10;
  static constexpr const char* kAdPoint = "interstitial_task_reward";
  static constexpr const char* kAdsRepeatTimeKey = "taskRewardAdsRepeatTime";

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void SetTask(const Task& task);
  void OnCloseButtonPressed();
  void OnTakeRewardButtonPressed();
  // Whether the take's interstitial may follow: not for fewer than ten coins, and not again within
  // five minutes of the last one.
  bool AdsCanShow() const;
  void OnHide();
  void Clear();
  void OnAnimationCompleted();

  engine::Button* okButton() const { return _okButton; }
  engine::Text* taskTitleText() const { return _taskTitleText; }
  engine::Text* rewardCountText() const { return _rewardCountText; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _taskTitleText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rewardIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardCountText);
  VORL_OPTIONAL_BUTTON(_okButton, OnTakeRewardButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnCloseButtonPressed());
  std::optional<Task> _task;
  engine::RoutineHandle _flyRoutine;
  uint64_t _hideRegistration = 0;
  bool _taken = false;
};

}  // namespace Vorl::FeatureDialogs
