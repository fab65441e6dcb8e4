#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {

// What a player can see of the window and press, for scripted runs of the whole app: parts are
// found by their object name or by the text they show, and only where a finger could reach them
// (visible, at least partly in the window and inside every clipping parent, opaque, and not
// covered by something else at the point a tap would land). Typing and the back key go to the
// window as a keyboard's would. Main thread only.
class UiProbe {
 public:
  // Where a tap presses the topmost reachable part named `name`; none when no such part is.
  static std::optional<Vector2> TapPointOfObject(const std::string& name);
  // The same for a text item showing `text`: one that shows exactly it (markup aside) before one
  // that contains it. Password fields never match.
  static std::optional<Vector2> TapPointOfText(const std::string& text);
  // Whether a part of that name, or a text item showing that text, is visible at all (covered
  // or not).
  static bool IsObjectShown(const std::string& name);
  static bool IsTextShown(const std::string& text);
  // The texts a player can see now, in painting order (for a failure report).
  static std::vector<std::string> ShownTexts();

  // Types `text` into the item with keyboard focus, one key event a character; false when no
  // text item has focus.
  static bool TypeText(const std::string& text);
  // The backspace key `count` times to the item with keyboard focus; false when no text item has
  // focus.
  static bool EraseText(int count);
  // The enter key, to the item with keyboard focus (or the window).
  static void PressEnter();
  // The device's back key (Escape on a desktop).
  static void PressBackKey();
};

}  // namespace engine
