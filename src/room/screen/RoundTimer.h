#pragma once
// The caption in the centre with a seconds countdown: whose move it is during the chance phase,
// and the wait for the pair's answers during the answering phase.

#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
enum class Gender;
}

namespace Vorl::Room {

class RoundTimer : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Where the timer sits while the pair answers, and during the chance phase (anchored
  // positions; a prefab may set others as "positionAbovePhoto" and "centerPosition", "x,y").
  engine::Vector2 _positionAbovePhoto{0, 84};
  engine::Vector2 _centerPosition{0, 20};
  static constexpr float kHideDelay = 1.0f;

  void ShowMeUserNextMove(float timeout);
  void ShowOtherUserNextMove(const std::string& playerName, Gender gender, float timeout);
  void ShowMeUserWaitingAnswer(float timeout);
  void ShowUsersWaitingAnswers(float timeout);
  engine::Routine ShowUsersWaitingAnswersWithDelay(float timeout, float delay);
  // Hides the seconds only; the caption stays.
  void HideTimeout();
  // Hides the timer; its object goes a second later, when the hiding has played.
  void Hide();

  bool isShown() const { return _visible && sceneObject()->isActive(); }
  engine::Vector2 shownPosition() const;
  std::string caption() const;
  // The seconds shown, "" while the countdown is hidden.
  std::string shownSeconds() const;

 protected:
  void OnCreated() override;

 private:
  void Show(const std::string& message, float timeout, bool abovePhoto);
  engine::Routine TimeoutUpdate(float time);
  engine::Routine DeactivateLater();
  void SetAnimatorBool(const char* name, bool value);

  VORL_OPTIONAL_PART(engine::Text, _caption);
  VORL_OPTIONAL_PART(engine::Text, _timeoutCaption);
  engine::RoutineHandle _countdown;
  engine::Animator* _animator = nullptr;
  engine::RectTransform* _rect = nullptr;
  bool _visible = false;
};

}  // namespace Vorl::Room
