#pragma once
// Text hints: a bubble with a text, one that hides at the next tap, and hints with one or several
// buttons.
#include <functional>
#include <string>
#include <vector>

#include "core/utils/images/SpriteRef.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class ButtonWithIdSpriteAndText;
class CanvasGroupAppearController;

class HintWithText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

  // Sets the text; a hint still fading in or out keeps doing so with the new text. Otherwise it
  // becomes visible and its animator plays (restarted when it already played).
  void Show(const std::string& text, bool isPlayAnim);
  // Through the appear controller when there is one, else the object's activity.
  void SetActive(bool value);

 protected:
  void OnCreated() override;
  CanvasGroupAppearController* AppearController();
  engine::Animator* AnimatorRef();

 private:
  CanvasGroupAppearController* _appearControllerRef = nullptr;
  engine::Animator* _animatorRef = nullptr;
  bool _lookedUp = false;
};

// Hides itself when the player taps anywhere.
class HintWithAutoHide : public HintWithText {
 protected:
  void Update() override;
};

// A hint with one button; pressing it reports and hides the hint.
class HintWithButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* LAYER = "Top";
  engine::RectTransform* _canvas = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);

  // Sets the text and the press handler and lifts the hint onto the top layer.
  void Init(const std::string& text, std::function<void()> onButtonPressed);
  void SwitchState();
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _button);
  std::function<void()> _onButtonPressed;
};

// One button of a hint with buttons, set in the scene.
struct HintButtonSettings {
  int buttonId = 0;
  std::string textLocKey;
  // The text key of the extended form; empty: the extended form uses textLocKey too.
  std::string overrideKey;
  SpriteRef buttonIcon;
  // Shown when the localisation has neither key.
  std::string defaultText;
};

// A hint with a row of buttons made from its settings the first time it is shown.
class HintWithButtons : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ButtonWithIdSpriteAndText* _buttonTemplate = nullptr;
  // Where the buttons go: the named container, or the hint itself.
  engine::SceneObject* _buttonsContainer = nullptr;
  std::vector<HintButtonSettings> _buttonSettings;

  // The buttons are made once: later calls keep the first handler and the first choice of texts.
  void Show(std::function<void(int)> onButtonPressed, bool isExtended);
  void Hide();
  const std::vector<ButtonWithIdSpriteAndText*>& createdButtons() const { return _createdButtons; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void CreateButtons(const std::function<void(int)>& onButtonPressed, bool isExtended);
  void TakeButtonsContainer();

  ::Vorl::UI::DeclaredPart<engine::SceneObject> _buttonsContainerPart{this, "_buttonsContainer", false};
  std::vector<ButtonWithIdSpriteAndText*> _createdButtons;
};

}  // namespace Vorl::Widgets
