#pragma once
// The alignment of chat and message decorations, a number on the wire, and what the layout
// helpers turn into a text alignment.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Alignment of chat and message decorations; travels as its number.
enum class TextAlignmentType { Left = 0, Center = 1, Right = 2 };
VORL_ENUM_NAMES(TextAlignmentType, Left, Center, Right)

}  // namespace Vorl
