#pragma once
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"

namespace engine {

// Delivers the primary pointer's real gestures on the window (mouse or first touch) to the drag
// and scroll handlers of scene objects (Input.h).
//
// A press finds the topmost visible scene object under the finger that takes presses. Each event goes to every
// enabled handler component of the nearest object, from that one up through its ancestors, that
// has one: the potential drag at once, then, once the finger has moved `dragThreshold` layout
// units, the begin, each move and the end of the drag to the object that handles drags. From the
// begin on the finger belongs to that drag: the control it went down on neither clicks nor
// scrolls by itself. A wheel turn goes to the nearest scroll handler under the pointer.
class PointerEvents {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;
  // Layout units per wheel notch.
  static constexpr float kWheelStep = 40.0f;
  static float dragThreshold();
  static void SetDragThreshold(float units);
  static bool isDragging();

  // The topmost visible, active scene object whose rectangle holds the canvas point and that takes
  // presses (draws a pointer target, is a control, a scroll area or a page, or handles pointer
  // events); a bare grouping rectangle such as a layer over every screen is looked through.
  static SceneObject* RaycastObject(Vector2 canvasPoint);
  // The nearest object, from `from` up through its ancestors, with an enabled handler of type T.
  template <class T>
  static SceneObject* GetEventHandler(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->parent())
      if (!Handlers<T>(at).empty()) return at;
    return nullptr;
  }
  // The enabled components of `object` that are handlers of type T.
  template <class T>
  static std::vector<T*> Handlers(SceneObject* object) {
    std::vector<T*> out;
    if (!object || !object->isActiveInTree()) return out;
    for (Component* c : object->components())
      if (auto* h = dynamic_cast<T*>(c); h && c->enabled()) out.push_back(h);
    return out;
  }
  // Calls every handler of type T on `object`; false when it has none.
  template <class T>
  static bool Execute(SceneObject* object, PointerInput& e, void (T::*method)(PointerInput&)) {
    const auto handlers = Handlers<T>(object);
    for (T* h : handlers) (h->*method)(e);
    return !handlers.empty();
  }

  // Real mouse input sent to the window at canvas points, as a finger would give it (tests and
  // tools): press, moves, release, and a wheel turn of `notches` (positive: away from the user).
  static void SendPointerDown(Vector2 canvasPoint);
  static void SendPointerMove(Vector2 canvasPoint);
  static void SendPointerUp(Vector2 canvasPoint);
  static void SendScroll(Vector2 canvasPoint, Vector2 notches);
};

}  // namespace engine
