#pragma once
#include "core/reactive/Event.h"
#include "engine/ui/Geometry.h"

namespace Vorl::Utils {

// A picture component that reports the pixel size of each picture it comes to show. The widgets'
// remote raw image lives in a layer above these utilities, so the aspect-ratio fitter finds it
// on its object through this.
class IImageSizeReady {
 public:
  virtual ~IImageSizeReady() = default;
  virtual Event<engine::Vector2>& ImageSizeReady() = 0;
};

}  // namespace Vorl::Utils
