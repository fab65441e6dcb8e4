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
  // Whether the pointer is down now, after every press and release so far (a press and its
  // release may both reach one frame).
  static bool IsPointerHeld();
  // Where the pointer last went down, moved or came up (canvas units, y up).
  static Vector2 pointerPosition();
  // Forgets presses and releases: the frame count starts again at zero when the clock is reset,
  // and an old press must not count in a frame of the new count.
  static void ResetForTests();
};

class SceneObject;

// One pointer gesture as the drag and scroll handlers of components see it (canvas units, y up).
struct PointerInput {
  Vector2 position;       // canvas units, y up
  Vector2 pressPosition;  // where the finger went down
  Vector2 delta;          // since the last event
  Vector2 scrollDelta;    // wheel scrolls, in layout units (positive y: towards the start)
  // The object under the finger when it went down.
  SceneObject* pointerPress = nullptr;
  // The object the drag goes to. A begin-drag handler that does not take the drag may set it to
  // an ancestor: the rest of the drag, its begin included, goes there.
  SceneObject* pointerDrag = nullptr;
};

// Handlers a component implements to take part in drags and wheel scrolls over its object.
class IDragPrepareReceiver {
 public:
  virtual ~IDragPrepareReceiver() = default;
  virtual void OnInitializePotentialDrag(PointerInput& eventData) = 0;
};
class IDragStartReceiver {
 public:
  virtual ~IDragStartReceiver() = default;
  virtual void OnBeginDrag(PointerInput& eventData) = 0;
};
class IDragReceiver {
 public:
  virtual ~IDragReceiver() = default;
  virtual void OnDrag(PointerInput& eventData) = 0;
};
class IDragEndReceiver {
 public:
  virtual ~IDragEndReceiver() = default;
  virtual void OnEndDrag(PointerInput& eventData) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerInput& eventData) = 0;
};

// A component that reads the primary pointer over its own object itself, from the frame state
// above (a press-and-hold control): a finger on the object reaches it though no item there takes
// the mouse, and a scripted run may press it.
class IPointerReader {
 public:
  virtual ~IPointerReader() = default;
};

}  // namespace engine
