#pragma once
// The points badge of the shop: the points picture and "+" with the number.

#include <cstdint>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class ShopPointsWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_icon" (Image), "_caption" (Text); the template's `pointsSprite` names the
  // picture the icon shows (a heart when it gives none).
  void Show(int64_t points);
  engine::Text* caption() {
    Bind();
    return _caption;
  }
  engine::Image* icon() {
    Bind();
    return _icon;
  }

 private:
  void Bind();
  bool _bound = false;
  std::string _pointsSprite = "emoji:❤";
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _caption);
};

}  // namespace Vorl
