#pragma once
// The truth-or-dare task tile of the room's activity column: the active task's title and its
// stages, and, while a finished task's reward waits, the chest's reward play with the progress
// bar filling and emptying. A tap opens the task list.

#include <functional>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
class ToDDailyTaskService;
}

namespace Vorl::ToD {

class ToDRoomButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* FILL_PROGRESS = "scale_stage_1";
  static constexpr const char* HIDE_PROGRESS = "scale_stage_2";
  static constexpr const char* CHEST_REWARD_OPEN = "chest_award";
  static constexpr const char* CHEST_REWARD_IDLE = "chest_award_animation";
  static constexpr const char* CHEST_STATIC = "chest_static";

  // Times the chest's clips on a skeleton that carries no data of its own (the stand-in).
  static void EnsureChestClips(engine::SkeletonAnimation* chest);

  // Redraws from the service; a waiting reward (re)starts the reward play from its beginning.
  void Initialize(const ToDDailyTaskService* dailyTaskService, std::function<void()> onPressed);
  void UpdateState();
  void OnPressed();

  // What the tile shows.
  std::string mainText() const;
  std::string progressText() const;
  bool rewardPlaying() const { return _rewardRoutine.IsRunning(); }
  std::string chestAnimation() const;
  std::string progressAnimation() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetIdleState();
  void UpdateTexts();
  engine::Routine RewardRoutine();
  VORL_OPTIONAL_PART(engine::SkeletonAnimation, _chestSkeleton);
  VORL_OPTIONAL_PART(engine::SkeletonAnimation, _progressSkeleton);
  VORL_OPTIONAL_PART(engine::Text, _mainText);
  VORL_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::Text, _rewardText);
  const ToDDailyTaskService* _dailyTaskService = nullptr;
  std::function<void()> _onPressed;
  engine::RoutineHandle _rewardRoutine;
  bool _bound = false;
};

}  // namespace Vorl::ToD
