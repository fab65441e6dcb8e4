#pragma once
#include "core/reactive/Event.h"
#include "core/reactive/Subscription.h"
#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

namespace engine {
class AspectRatioFitter;
class Image;
class RawImage;
class RectTransform;
class LayoutElement;
}  // namespace engine

namespace Vorl::Utils {

// Gives its fitter the aspect of the picture its images show, each time one reports its size.
// The remote raw image and the animated image on the same object hand in their size-ready events
// through Watch (they are made by the widgets and animated-image parts).
class AspectRatioFitterRawImage : public engine::Component {
 public:
  ~AspectRatioFitterRawImage() override;
  void Watch(Vorl::Utils::Event<engine::Vector2>& sizeReady);
  virtual void OnImageReady(engine::Vector2 size);

 protected:
  void Awake() override;
  void OnDestroy() override;
  engine::RawImage* _rawImage = nullptr;
  engine::AspectRatioFitter* _fitter = nullptr;

 private:
  struct Watched {
    Vorl::Utils::Event<engine::Vector2>* event;
    uint64_t id;
  };
  std::vector<Watched> _watched;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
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
