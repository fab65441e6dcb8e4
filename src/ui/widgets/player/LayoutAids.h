#pragma once
// Small aids for rows in layouts: an element that keeps or gives up its room, a picture sized
// for the layout, and a flip-book of sprites.
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class Image;
class LayoutElement;
}  // namespace engine

namespace Vorl::Widgets {

// Hidden, the element is transparent and takes no room in the layout.
class LayoutCanvasGroup : public engine::Component {
 public:
  void Show();
  void Hide();

 private:
  void Parts();
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::LayoutElement* _layoutElement = nullptr;
};

class ImageExLayoutElement : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::LayoutElement* _layoutElement = nullptr;
  VORL_PART_OR_OWN(engine::Image, _imageEx);

  void Initialize(const std::string& sprite, engine::Vector2 imageSize);
  void SetActive(bool active);

 protected:
  void OnCreated() override;
};

// Shows its sprites one after another, each for the interval, from the first again each time it
// is enabled.
class SpriteAnimatorImageEx : public engine::Component {
 public:
  std::vector<std::string> _sprites;
  float _interval = 1.0f;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Routine Animate();
  engine::Image* _targetImage = nullptr;
  engine::RoutineHandle _animation;
};

}  // namespace Vorl::Widgets
