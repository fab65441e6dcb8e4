#pragma once
// The keyboard's keys a screen can ask about: whether one is held, and its presses, each taken
// once. Presses come from the application's window (installed on first use) or from tests.
// Nothing here takes a key away from the window: a focused text field still gets its typing.

namespace engine {

enum class Key { Left, Right, Up, Down, R, Space, Count };

class Keyboard {
 public:
  // Listens to the application's key presses and releases; safe to call again.
  static void Install();
  // Held down now.
  static bool IsHeld(Key key);
  // True once for each press noted since the last call for that key.
  static bool ConsumePress(Key key);
  // A press or release as the window system reports it (tests call it too); auto-repeats are
  // not presses.
  static void NotifyKey(Key key, bool down);
  // Forgets every press and held key (a screen that starts reading takes no earlier presses).
  static void Clear();
};

}  // namespace engine
