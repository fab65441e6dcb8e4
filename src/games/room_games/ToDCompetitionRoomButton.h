#pragma once
// The truth-or-dare competition tile of the room's activity column: the round the competition is
// at with a mark per round, or its end; its two leaders; and a small task chest that plays while
// a finished task's reward waits and marks new tasks. A tap on the tile opens the competition, a
// tap on the chest the task list.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/tod/ToDCompetitionViews.h"

namespace Vorl {
class ToDCompetitionService;
class ToDDailyTaskService;
}  // namespace Vorl

namespace Vorl::ToD {

class ToDMiniTaskPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const ToDDailyTaskService* dailyTaskService, std::function<void()> onPressed);
  void UpdateState();
  void OnPressed();

  bool alertShown() const;
  bool rewardShown() const;
  std::string chestAnimation() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Routine MiniRewardRoutine();
  VORL_OPTIONAL_PART(engine::SkeletonAnimation, _chestSkeleton);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _idlePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  const ToDDailyTaskService* _dailyTaskService = nullptr;
  std::function<void()> _onPressed;
  engine::RoutineHandle _rewardRoutine;
  bool _bound = false;
};

class ToDCompetitionRoomButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const ToDCompetitionService* toDCompetitionService, std::function<void()> todCompetitionPressed,
                  const ToDDailyTaskService* dailyTaskService, std::function<void()> onTaskPressed);
  void UpdateState();
  void OnPressed();

  std::string competitionText() const { return _competitionText ? _competitionText->text() : ""; }
  ToDMiniTaskPanel* miniTaskPanel() const { return _miniTaskPanel; }
  ToDCompetitionProgressView* progressView() const { return _progressView; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(ToDMiniTaskPanel, _miniTaskPanel);
  VORL_OPTIONAL_PART(ToDCompetitionProgressView, _progressView);
  VORL_OPTIONAL_PART(engine::Text, _competitionText);
  ToDCompetitionLeadersAvatarsView* _leadersView = nullptr;
  const ToDCompetitionService* _service = nullptr;
  std::function<void()> _todCompetitionPressed;
  bool _bound = false;
};

}  // namespace Vorl::ToD
