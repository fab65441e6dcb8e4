#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {

// On the root of a screen or a dialog: the window's presses treat it as one place of its own. A
// press that lands outside it (on a newer dialog's catcher, say, in the same layer) does not reach
// its parts, even where both lie in one prefab (the dialogs' layer).
class PressScope : public Component {};

// What a player can see of the window and press, for scripted runs of the whole app: parts are
// found by their object name or by the text they show, and only where a finger could reach them
// (visible, at least partly in the window and inside every clipping parent, opaque, taking input,
// and not covered by something else at the point a tap would land). Typing and the back key go to the
// window as a keyboard's would. Main thread only.
class UiProbe {
 public:
  // Where a tap presses the topmost reachable part named `name`; none when no such part is.
  static std::optional<Vector2> TapPointOfObject(const std::string& name);
  // The same for a text item showing `text`: one that shows exactly it (markup aside) before one
  // that contains it. Password fields never match.
  static std::optional<Vector2> TapPointOfText(const std::string& text);
  // Whether a part of that name is visible at all (covered or not).
  static bool IsObjectShown(const std::string& name);
  // Whether a text item shows `text` where no dialog covers it (a dialog's catcher drawn over it
  // takes the press at its middle): what the app shows, never what was typed
  // into a field through TypeText (a field the app filled reads as shown) unless `part` names
  // where to look. A number (digits only) matches only as a whole number
  // ("4" is not in "14" nor in "4.5"; "00:0" is in "00:05"). With `part`, only the texts inside a shown
  // part of that object name count, covered or not.
  static bool IsTextShown(const std::string& text, const std::string& part = {});
  // Whether the part of that name can be pressed now: a tap reaches it, and it and every part it
  // lies in take input (a disabled button cannot).
  static bool IsPressable(const std::string& name);
  // Whether every item of the object has ended the transitions of its states (a dialog's panel
  // has popped in); false for an object that shows nothing.
  static bool IsSettled(const SceneObject* object);
  // The texts a player can see now, in painting order (for a failure report).
  static std::vector<std::string> ShownTexts();
  // The texts shown inside the shown parts of that object name (covered or not), in painting order.
  static std::vector<std::string> TextsIn(const std::string& part);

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
