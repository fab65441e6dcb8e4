#pragma once

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Animator.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Vorl::UI {

// A "?" hint that opens on its button, closes by itself after 3 s, and keeps one hint open at a
// time across all of them.
class HintPopup : public engine::Component, public virtual DeclaredParts {
 public:
  static constexpr float _timer = 3.0f;
  void OnHintButtonPressed();
  virtual void SetHintCurrentAndVisible();
  // Keeps the bubble inside the screen rectangle of `screenWidth` units: the bubble moves in and
  // its arrow moves the other way by the same amount, so it points at the same place.
  void SetHintPosition(float screenWidth);
  bool visible() const { return _visible; }
  static HintPopup* current() { return _currentHint.get(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  engine::Routine CloseLater();
  void SetVisible(bool value);
  // The layout may name the animator that drives the bubble's "visible" parameter; without one
  // the hint's own animator drives it.
  VORL_OPTIONAL_PART(engine::Animator, _popupAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _arrow);
  engine::Animator* _animator = nullptr;
  static inline engine::Weak<HintPopup> _currentHint;
  engine::RectTransform* _thisTransform = nullptr;
  bool _visible = false;
};

}  // namespace Vorl::UI
