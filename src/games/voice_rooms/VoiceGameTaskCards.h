#pragma once
// The cards of the voice game's task screen: a daily-style task, the super prize at the end of a
// daily list, and a task of the player's own (novice) list. Every card scales and fades as its
// reward flies off and as it is replaced, removed or made.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class DailyTask;
class DailyTaskContext;

// A reward a card shows, and where its flight starts.
struct VoiceGameTaskRewardView {
  ProductBasic product;
  engine::RectTransform* from = nullptr;
};

// The part that scales ("_animatedContainer", else the card) and the part that fades
// ("_canvasGroup", else the card's own opacity group).
class VoiceGameAnimatedTaskBase : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float Duration = 0.5f;
  static constexpr float EndValueScale = 0.8f;
  static constexpr float EndValueFade = 0.0f;
  static constexpr float DefaultValueScaleAndAlpha = 1.0f;

  virtual void UpdateData() = 0;
  virtual std::vector<VoiceGameTaskRewardView> GetProductsView() { return {}; }

  void SetActive(bool value);
  // Opacity 1 and scale 1, every tween stopped.
  void SetToDefaultState();
  // From nothing: faded and small, then in after 0.51 s.
  void PlayCreateAnimation();
  // The reward flies off, the card goes out and comes back with its new task.
  void PlayRewardReplaceAnimation();
  // The reward flies off and the card goes out and hides.
  void PlayRewardRemoveAnimation();
  void PlayMoveInAnimation();
  void PlayMoveInAnimationWithDelay(float delay);
  void PlayMoveOutAnimation(std::function<void()> onCompleted);
  // Queues the rewards' flights; `onFlown` once they have all landed (at once without any).
  void PlayFlyingAnimation(std::function<void()> onFlown);

  float scale() const;
  float alpha() const;

 protected:
  void OnCreated() override { BindAnimatedParts(); }
  void OnDestroying() override { KillTweens(); }
  void BindAnimatedParts();
  void KillTweens();
  // The parts as the template names them; the two below are what the animations drive.
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _animatedContainerPart, "_animatedContainer");
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _canvasGroupPart, "_canvasGroup");
  engine::RectTransform* _animatedContainer = nullptr;
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::Tween _scaleTween;
  engine::Tween _fadeTween;
};

// A daily-style task: texts from the task, the take-reward button only for a completed task (and
// unclickable once pressed until the card is filled again), the go button only for one in progress.
class VoiceGameTaskItem : public VoiceGameAnimatedTaskBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<DailyTask> dailyTask, std::function<void(const std::shared_ptr<DailyTask>&)> openTargetUi);
  void UpdateData() override;
  std::vector<VoiceGameTaskRewardView> GetProductsView() override;
  uint32_t taskId() const;
  void OnGoPressed();
  void OnGetRewardPressed();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progress);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardItem);
  VORL_OPTIONAL_BUTTON(_goButton, OnGoPressed());
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  std::shared_ptr<DailyTask> _dailyTask;
  std::function<void(const std::shared_ptr<DailyTask>&)> _openTargetUi;
};

// The super prize of a daily list: its rewards, the list's medals of all, and the take button
// while the whole list is done.
class VoiceGameTaskSuperPrizeItem : public VoiceGameAnimatedTaskBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const PrizesBasic* prizes, DailyTaskContext* dailyTaskContext, std::function<void()> collectSuperPrize);
  void UpdateData() override;
  void UpdateProgress();
  std::vector<VoiceGameTaskRewardView> GetProductsView() override;
  void OnGetRewardPressed();
  bool isRewardButtonShown() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void ApplyButtons();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progress);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardsPanel);
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  std::vector<ProductBasic> _products;
  DailyTaskContext* _dailyTaskContext = nullptr;
  std::weak_ptr<const bool> _contextAlive;
  std::function<void()> _collectSuperPrize;
};

// A task of the player's own list. The card keeps its own copy of the task: the list drops a
// finished task at once, and the card may still be playing its way out.
class VoiceGameNoviceTaskItem : public VoiceGameAnimatedTaskBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Task& task, std::function<void(const Task&)> onRewardPressed, std::function<void(const Subtask&)> onInfoPressed);
  void UpdateData() override;
  std::vector<VoiceGameTaskRewardView> GetProductsView() override;
  uint32_t taskId() const { return _hasTask ? _task.taskId : 0; }
  void OnTakeRewardButtonPressed();
  void OnInfoPressed();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progress);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardItem);
  VORL_OPTIONAL_BUTTON(_infoButton, OnInfoPressed());
  VORL_OPTIONAL_BUTTON(_rewardButton, OnTakeRewardButtonPressed());
  Task _task;
  bool _hasTask = false;
  std::function<void(const Task&)> _onRewardPressed;
  std::function<void(const Subtask&)> _onInfoPressed;
};

}  // namespace Vorl
