#pragma once
#include "core/utils/common/SingletonComponent.h"

namespace engine {
class RectTransform;
}

namespace Merovint::Utils::UI {

// Marks the UI rectangle that covers the whole screen: screen rectangles are measured in it.
class ScreenRect : public Merovint::Utils::SingletonComponent<ScreenRect> {
 public:
  // Its own rectangle, looked up once.
  engine::RectTransform* rectTransform();
  // The screen's rectangle: the ScreenRect's when the scene has one, else the canvas's (which
  // covers the screen too).
  static engine::RectTransform* screenRectTransform();

 private:
  engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Merovint::Utils::UI
