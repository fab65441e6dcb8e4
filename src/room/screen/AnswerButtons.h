#pragma once
// The yes/no buttons of the local player's answer. A press hides them at once, so the second tap
// of a double tap lands on nothing and a round is answered once.

#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl::Room {

class AnswerButtons : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Raised with the place the press came from ("fromRoom").
  engine::Signal<const std::string&> onYesPressed;
  engine::Signal<const std::string&> onNoPressed;

  void SetVisible(bool visible);
  bool isVisible() const { return _visible; }
  // Waits `delay` seconds of game time, then shows the buttons; a hide meanwhile cancels it.
  engine::Routine ShowWithDelay(float delay);
  engine::Button* yesButton() const { return _yesButton; }
  engine::Button* noButton() const { return _noButton; }

 protected:
  void OnCreated() override;

 private:
  void Press(bool yes);

  // Named apart from the confirmation dialogs' yes and no, which may show over the table.
  VORL_NAMED_OPTIONAL_PART(engine::Button, _yesButton, "_answerYesButton");
  VORL_NAMED_OPTIONAL_PART(engine::Button, _noButton, "_answerNoButton");
  bool _visible = false;
  // Raised by every SetVisible, so a delayed show that a hide overtook does nothing.
  int _generation = 0;
};

}  // namespace Vorl::Room
