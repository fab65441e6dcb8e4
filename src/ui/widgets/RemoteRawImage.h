#pragma once
#include "core/reactive/Event.h"
#include "core/utils/ui/IImageSizeReady.h"
#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

// The image widget that shows a picture from the content server on the raw image of its object.
// So far it carries what the aspect-ratio fitter listens to; loading comes with the widgets.
class RemoteRawImage : public engine::Component, public Vorl::Utils::IImageSizeReady {
 public:
  // Raised on each successful load with the texture's width and height in pixels.
  Vorl::Utils::Event<engine::Vector2> onImageSizeReady;

  Vorl::Utils::Event<engine::Vector2>& ImageSizeReady() override;
};
