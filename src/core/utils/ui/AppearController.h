#pragma once
#include "engine/loop/Scene.h"

namespace engine {
class Image;
}

namespace Vorl::Utils {

// An element that appears and disappears smoothly when its `visible` target changes.
class IAppearController : public engine::Component {
 public:
  float appearTime = 1.0f;
  float disappearTime = 1.0f;
  // Switch the object off once it has disappeared.
  bool disabling = true;

  bool visible() const { return _visible; }
  void SetVisible(bool value);
  bool isAnimating() const { return _animating; }

 protected:
  virtual void SetAlpha(float alpha) = 0;
  virtual float GetAlpha() = 0;
  void Update() override;

 private:
  bool _visible = false;
  bool _animating = false;
};

// Appears through the colour alpha of the image on its own object.
class ImageAppearController : public IAppearController {
 protected:
  void SetAlpha(float alpha) override;
  float GetAlpha() override;

 private:
  engine::Image* Image();
  engine::Image* _imageRef = nullptr;
};

}  // namespace Vorl::Utils
