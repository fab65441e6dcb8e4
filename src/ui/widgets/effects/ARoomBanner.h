#pragma once
#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {

// The base of the small promotional banners in a corner of the room: a banner enters from the
// right fading in, and leaves to the left fading out a moment after it is asked to.
class ARoomBanner : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float DURATION = 0.6f;
  static constexpr float HIDE_DURATION = 0.15f;
  static constexpr float OFFSET = 200.0f;
  static constexpr float START_OFFSET = 200.0f;

  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animatedContainer);
  // The named group, or the container's own (made when it has none).
  engine::OpacityGroup* _canvasGroup = nullptr;

  ~ARoomBanner() override;
  void Initialize(std::function<void()> onPressed) { _onPressed = std::move(onPressed); }
  void OnPressed();
  void Show();
  void Hide();
  void SetActive(bool value);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void CompleteRunning();
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_NAMED_OPTIONAL_PART(engine::OpacityGroup, _canvasGroupPart, "_canvasGroup");

  engine::Sequence _sequence;
  std::function<void()> _onPressed;
};

}  // namespace Vorl::Widgets
