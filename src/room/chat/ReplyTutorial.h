#pragma once
// The overlay that shows a new player how to answer a line: a hand over the line while the line
// slides sideways the way a swipe moves it. A press on the hand stops the slide; closing it
// remembers that the player has seen it.
#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Chat {

class ReplyTutorial : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float kSlide = 100.0f;
  static constexpr float kSlideTime = 1.0f;
  void Show(engine::SceneObject* lineView, std::function<void()> onTutorClose);
  void OnContainerPressed();
  void Hide();
  bool isSliding() const { return _slide.IsActive(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StopSlide();
  VORL_OPTIONAL_PART(engine::SceneObject, _tutorHandContainer);
  // The clear window over the line, above the dimming.
  VORL_OPTIONAL_PART(engine::SceneObject, _messageCanvas);
  // What slides: the line's moving content, and where it was.
  engine::Weak<engine::RectTransform> _messageRt;
  engine::Vector2 _defPos;
  engine::Tween _slide;
  std::function<void()> _onTutorClose;
  bool _hidden = false;
};

}  // namespace Vorl::Chat
