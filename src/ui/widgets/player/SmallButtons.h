#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::UI {
class LoadingSpinner;
}

namespace Vorl::Widgets {

class Counter;
class DisableButtonComponent;

// A button with a count badge.
class ButtonWithCount : public engine::Component {
 public:
  Counter* _counter = nullptr;
  DisableButtonComponent* _disableButtonComponent = nullptr;

  void Initialize(std::function<void()> onPressed, int count, const std::string& prefix);
  void UpdateCount(int count, const std::string& prefix);
  void SetDisabledState(bool isDisabled);
  void OnButtonPressed();
  void Clear() { _onPressed = nullptr; }
  engine::RectTransform* rt();

 private:
  std::function<void()> _onPressed;
  engine::RectTransform* _rt = nullptr;
};

// A button that turns into a spinner while its action runs, and into a done mark after.
class ButtonWithSpinner : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _completePanel);
  // Hidden while loading: the children of "_disableOnLoadItems" unless set first.
  std::vector<engine::SceneObject*> _disableOnLoadItems;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _disableOnLoadItemsRoot, "_disableOnLoadItems");
  Vorl::UI::LoadingSpinner* _spinner = nullptr;
  VORL_PART_OR_OWN(engine::Button, _button);

  // Sends the button's request: the loading state, with the button off from the press until the
  // answer; then the complete state after a success, or the default state, taking presses again,
  // after a failure. False when the button was off.
  bool Send(Vorl::UI::CallbackRequest send);
  void SetToLoadingState();
  void SetToCompleteState();
  // The error text is not shown here.
  void SetToDefaultState(const std::string& err);
  void SetActive(bool active);
  engine::Button* button() const { return _button; }

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  Vorl::UI::RequestControls _presses;
};

// A button with a built-in picture that a picture from the content server replaces once it has
// arrived, and a caption kept hidden.
class ButtonWithEventChangeableImageAndText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _imageRaw);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  std::function<void()> onButtonClick;

  void Initialize();
  void Initialize(const std::string& url, const std::string& clanName);
  void UpdateImage(const std::string& url);
  void UpdateText(const std::string& text);

 protected:
  void OnCreated() override;

 private:
  void OnClick();
};

// The picture for the signed-in player's gender.
class GenderSpriteChanger : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::Image, _targetImage);
  std::string _manSprite;
  std::string _womanSprite;

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void Apply();
};

// The helping hand that points at a control.
class HandAnimView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named hand, or the first animator below.
  engine::Animator* _handHelp = nullptr;
  static constexpr const char* VisibleId = "Visible";

  void SetActive(bool active);

 protected:
  void OnCreated() override;

 private:
  ::Vorl::UI::DeclaredPart<engine::Animator, true> _handHelpPart{this, "_handHelp", false};
};

// "City, Country" under a name.
class CityCountry : public engine::Component {
 public:
  engine::Text* _city = nullptr;
  engine::Text* _country = nullptr;
  void Setup(const std::string& city, const std::string& country, bool isMe, bool isHide);
};

// A filled picture with "current/max" over it.
class ImageFillProgressBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressMaskText);
  void SetProgress(int current, int max, const std::string& delimiter);

 protected:
  void OnCreated() override;
};

// A horizontal bar that grows to its value.
class ProgressBar : public engine::Component {
 public:
  engine::RectTransform* _back = nullptr;
  engine::RectTransform* _progress = nullptr;
  float _duration = 1.0f;
  void SetProgress(float progress, bool force);

 protected:
  void Update() override;

 private:
  // The background's size at the last set.
  engine::Vector2 _sizeDelta;
  float _clampProgress = 0;
  bool _isAnimated = false;
  float _animTime = 0;
};

}  // namespace Vorl::Widgets
