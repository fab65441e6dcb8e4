#pragma once
#include <string>

#include "engine/ui/Gradient.h"

class QQmlEngine;

namespace engine {

// Radial and diamond gradients as pictures, painted once per look and shared by every item that
// shows the same one, so the software and hardware paths draw them alike.
class GradientPicture {
 public:
  enum class Shape { Radial, Diamond };
  // The provider's name in "image://<name>/...".
  static constexpr const char* kProviderId = "vorlgradient";
  // The picture's side in pixels; it is stretched over the item that shows it.
  static constexpr int kSide = 128;

  // "image://vorlgradient/<shape>/<offset>/<zoom>/<t>:<AARRGGBB>,...": the gradient's colour at
  // each of its key times. The middle of the picture takes the colour at time 0; time 1 lies on
  // the middle of each edge (a circle or a diamond); zoom widens the shape and offset moves every
  // point's time along the gradient. Offset is held to -1..1 and zoom to 0.1..10. A template
  // that rounds its corners adds "/round:<rx>:<ry>", each radius as a share of the width and of
  // the height it stretches the picture over (held to 0..0.5): outside the corners is clear.
  static std::string Address(Shape shape, float offset, float zoom, const Gradient& gradient);
  // The colour of one pixel of the picture an address names (white and clear for a malformed
  // one): what a test reads without a QML engine.
  static Color PixelOf(const std::string& address, int x, int y);
  // Adds the provider to a QML engine (which then owns it); safe to call once per engine.
  static void InstallInto(QQmlEngine* qmlEngine);
};

}  // namespace engine
