#pragma once
// The caption in the centre with a seconds countdown: whose move it is during the chance phase,
// and the wait for the pair's answers during the answering phase.

#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
enum class Gender;
}

namespace Vorl::Room {

class RoundTimer : public engine::Component {
 public:
  void ShowMeUserNextMove(float timeout);
  void ShowOtherUserNextMove(const std::string& playerName, Gender gender, float timeout);
  void ShowMeUserWaitingAnswer(float timeout);
  void ShowUsersWaitingAnswers(float timeout);
  engine::Routine ShowUsersWaitingAnswersWithDelay(float timeout, float delay);
  // Hides the seconds only; the caption stays.
  void HideTimeout();
  void Hide();

  bool isShown() const { return sceneObject()->isActive(); }
  std::string caption() const;
  // The seconds shown, "" while the countdown is hidden.
  std::string shownSeconds() const;

 protected:
  void OnCreated() override;

 private:
  void Show(const std::string& message, float timeout, bool abovePhoto);
  engine::Routine TimeoutUpdate(float time);

  engine::Text* _caption = nullptr;
  engine::Text* _timeoutCaption = nullptr;
  engine::RoutineHandle _countdown;
};

}  // namespace Vorl::Room
