#pragma once

class QQmlEngine;

namespace engine {

// The picture of a soft shadow under a rounded box, for one nine-patch image (Common/SoftShadow):
// five rounded layers, each a little larger and fainter than the one inside it, drawn once into
// a picture that every shadow of the same shape shares. Drawn as five antialiased rounded
// rectangles a shadow cost the hardware path five blended meshes of some 150 vertices each,
// about a third of a busy table's frame on a software rasteriser; the picture is one quad of nine
// parts, batched with the other shadows and small pictures of the frame.
class ShadowPicture {
 public:
  // The provider's name in "image://<name>/...".
  static constexpr const char* kProviderId = "vorlshadow";

  // "image://vorlshadow/<radius>/<spread>/<strength>/<AARRGGBB>": the box's corner radius (at
  // most half its shorter side), how far the outermost layer reaches past the box (half of it
  // each side), the strength the layers' opacities come from, and the colour. The picture is
  // (2 * edge + 2) pixels square, a pixel a layout unit, where edge = ceil(radius + spread / 2)
  // is the nine-patch's border on all four sides.

  // Adds the provider to a QML engine (which then owns it); safe to call once per engine.
  static void InstallInto(QQmlEngine* qmlEngine);
};

}  // namespace engine
