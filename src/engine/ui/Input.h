#pragma once
#include "engine/ui/Geometry.h"

namespace engine {

// The primary pointer (mouse button or first touch) as frame-based state: a press or release is
// seen in the first frame that begins after it, whether a finger, the mouse or Ui::TapAt made it.
class Input {
 public:
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  // Where the pointer last went down, moved or came up (canvas units, y up).
  static Vector2 pointerPosition();
};

}  // namespace engine
