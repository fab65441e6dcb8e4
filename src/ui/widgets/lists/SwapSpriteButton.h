#pragma once
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {

// A two-state icon button (the password field's eye): each press flips its state, swaps the
// icon and reports the new state. It pops in and out by scale.
class SwapSpriteButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float ANIMATION_DURATION = 0.1f;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  std::string _disabledIcon = "emoji:🙈";
  std::string _enabledIcon = "emoji:👁️";
  Vorl::Utils::Event<bool> onChanged;

  // Shows (scales up) or hides (scales down, then switches off); the same state again does nothing.
  void SetActiveWithFade(bool value);
  void OnPressed();
  void SetMode(bool enabledButton);
  void SetColor(engine::Color color);
  void SetActive(bool value);
  bool isEnabled() const { return _isEnabled; }
  bool isActive() const { return _isActive; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { _tweener.Kill(); }

 private:
  engine::RectTransform* RectTransform();
  bool _isEnabled = false;
  engine::RectTransform* _rectTransform = nullptr;
  bool _isActive = false;
  engine::Tween _tweener;
};

}  // namespace Vorl::Widgets
