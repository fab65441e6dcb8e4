#pragma once
#include <optional>

#include "engine/ui/Geometry.h"

namespace engine {

class Text;

// Draws the text's glyphs with an outline of that colour; the text's own style, no other text's.
void SetTextOutlineColor(Text* text, Color c);
// The outline's colour; none while the text has no outline.
std::optional<Color> TextOutlineColor(const Text* text);

}  // namespace engine
