#pragma once
// Nine-slice drawing of a picture: its edges of the given widths in pixels keep their size while
// its middle stretches. Drawn by a border image, so both renderers show it; the picture keeps its
// edges when it is given another sprite or texture. All 0 draws the picture whole again.

#include <array>

namespace engine {

class Image;

void SetSliceBorder(Image& picture, float left, float top, float right, float bottom);
// Left, top, right, bottom; all 0 when the picture is drawn whole.
std::array<float, 4> SliceBorderOf(const Image& picture);
// Whether the picture's item on screen is a nine-slice one.
bool DrawsNineSliced(const Image& picture);

}  // namespace engine
