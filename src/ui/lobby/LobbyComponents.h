#pragma once
// Small components several screens share: the complex lobby button, the two-state switch, the
// spinner, the layouts that size a popup to the screen, the input filter with a character limit,
// the landing-page panel and the texts that take the build's colour theme.

#include <cstdint>
#include <functional>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"
#include "core/utils/ui/ColorThemes.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"

namespace engine {
class Button;
class SceneObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace Vorl::UI {

class LobbyButtonComplex : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  engine::Signal<> onButtonClick;
  void Initialize(const std::string& sprite);
  // Seconds left; 0 or less leaves the timer text as it was.
  void Initialize(int64_t timeLeftSeconds);
  void UpdateIcon(const std::string& sprite);
  void SetTimerVisiblity(bool value);
  void SetStickerVisiblity(bool value);
  void UpdateTimer(int64_t endTimeSeconds);

 protected:
  void OnCreated() override;

 private:
  void BindClick();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _newSticker);
  VORL_OPTIONAL_PART(engine::SceneObject, _timerContainer);
  // Its own part, or the button of the component's object.
  VORL_PART_OR_OWN(engine::Button, _button);
  int _clickToken = 0;
};

class SwitchButtonView : public engine::Component, public virtual DeclaredParts {
 public:
  std::string _disabledBack, _enabledBack, _disabledIcon, _enabledIcon;
  void SetMode(bool enabledButton);
  void SetActive(bool value) { sceneObject()->SetActive(value); }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _back);
};

// Turns its rectangle about the axis into the screen, `rotateSpeed` degrees a second.
class RotationController : public engine::Component {
 public:
  float rotateSpeed = -200;

 protected:
  void Update() override;
};

// Sizes a popup to the screen each frame: the desired size unless the screen plus the margins is
// smaller, then that; a negative margin keeps the popup that far inside each edge.
class BasePopupLayout : public engine::Component {
 public:
  float desiredWithd = 0;
  float desiredHeight = 0;
  float xMargins = 0;
  float yMargins = 0;
  // The size and anchored position for a screen of that many pixels.
  static void Layout(float desired, float screen, float margins, float& out);

 protected:
  void Update() override;
};
class NotificationLayout : public BasePopupLayout {};

// The input field's per-edit hook: edits that make the text longer than the limit are refused
// and the previous state (text and selection) is kept.
class CharacterLimitLiveFilter {
 public:
  struct EditState {
    std::string text;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool operator==(const EditState&) const = default;
  };
  int _characterLimit = 10;
  EditState Filter(const EditState& next, const EditState& last) const;
};

// The bank's landing page: shown only while the landing page is enabled; its button opens the
// configured address in the browser.
class LandingPagePanel : public engine::Component {
 public:
  void Initialize();
  void OnVorlButtonPressed();
  // Only an https address is opened: the address comes from the server.
  static bool IsAllowedUrl(const std::string& url);

 protected:
  void Start() override { Initialize(); }
};

class TextTheme : public engine::Component {
 public:
  engine::Text* text = nullptr;
  // The text's outline; this engine draws it as a graphic of its own, the child "_outline".
  engine::Graphic* outline = nullptr;
  Vorl::Utils::ColorType textColor = Vorl::Utils::ColorType::Default;
  Vorl::Utils::ColorType outlineColor = Vorl::Utils::ColorType::Default;
  void InitGraphicalComponents();
  void ApplyColors();

 protected:
  void Start() override {
    InitGraphicalComponents();
    ApplyColors();
  }
};

// The same for the rich-text component; this engine draws both kinds of text with one component.
class TextThemeTMP : public TextTheme {};

// Marks a place in a layout; it does nothing itself.
class AdvancedInputButtonsPanel : public engine::Component {};

}  // namespace Vorl::UI
