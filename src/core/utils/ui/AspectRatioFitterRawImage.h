#pragma once
#include <cstdint>

#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

class AnimatedImage;

namespace engine {
class AspectRatioFitter;
class Image;
class RectTransform;
class LayoutElement;
}  // namespace engine

namespace Vorl::Utils {

// Gives the fitter on its object the aspect of the picture its images show, each time one of
// them reports a picture's size: the remote raw image and the animated image of the same object,
// found when it wakes.
class AspectRatioFitterRawImage : public engine::Component {
 public:
  virtual void OnImageReady(engine::Vector2 size);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

  // Held weakly: either image may go before this component does.
  engine::Weak<engine::Component> _rawImage;
  engine::Weak<AnimatedImage> _animatedImage;
  engine::Weak<engine::AspectRatioFitter> _fitter;

 private:
  uint64_t _rawImageRegistration = 0;
  uint64_t _animatedImageRegistration = 0;
};

// The same, and a target rectangle (and an optional outline and layout container) follow the size.
class AspectRatioFitterRawImageTargetOutlineResizer : public AspectRatioFitterRawImage {
 public:
  engine::RectTransform* _targetRt = nullptr;
  engine::LayoutElement* _layoutContainer = nullptr;
  engine::RectTransform* _outlinePlaceholder = nullptr;
  engine::Image* _outline = nullptr;
  engine::Vector2 _outlineOffset;

  void OnImageReady(engine::Vector2 size) override;
};

}  // namespace Vorl::Utils
