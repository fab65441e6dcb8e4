#pragma once
// How much of its colour a picture keeps: 1 as it is, 0 grey. Drawn through a shader of the
// hardware renderer; the software renderer shows the picture's own colours. The picture keeps
// its saturation when it is given another sprite or texture.

namespace engine {

class Image;

void SetSaturation(Image& picture, float saturation);
float SaturationOf(const Image& picture);

}  // namespace engine
