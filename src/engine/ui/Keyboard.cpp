/*
 * Turns Qt key events into two answers for each key: whether it is held, and how many presses are
 * still untaken. An event filter on the application passes the windows' key events to NotifyKey,
 * which writes the one shared state that IsHeld and ConsumePress read. Window events start to
 * count only once Install has run with an application in place.
 */
#include "engine/ui/Keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <array>
#include <optional>

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);
// Presses waiting, capped so that a key nobody reads cannot count up for ever.
constexpr int kMaxPendingKeyPresses = 64;

// A press stays in pending after its key comes up, so a quick tap between two reads is still found
// by ConsumePress.
struct KeyboardState {
  std::array<bool, kKeyCount> held{};
  std::array<int, kKeyCount> pending{};
};

KeyboardState& KeyboardGlobals() {
  static KeyboardState state;
  return state;
}

std::optional<Key> KeyOfQtKey(int key) {
  switch (key) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_R: return Key::R;
    case Qt::Key_Space: return Key::Space;
    default: return std::nullopt;
  }
}

class KeyboardFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // One press reaches the window and its items; only the window's copy counts.
    const bool press = event->type() == QEvent::KeyPress, release = event->type() == QEvent::KeyRelease;
    if ((press || release) && watched && watched->isWindowType()) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Qt marks repeated releases as well as repeated presses, so skipping both keeps a key
      // steadily held while it stays down.
      if (!key->isAutoRepeat())
        if (const auto code = KeyOfQtKey(key->key())) Keyboard::NotifyKey(*code, press);
    }
    // The base filter returns false, so the event goes on to its receiver.
    return QObject::eventFilter(watched, event);
  }
};
KeyboardFilter* g_keyboardFilter = nullptr;

// Key::Count and values outside the enum give -1, which callers treat as a key that is never
// pressed.
int KeyIndex(Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCount ? index : -1;
}

}  // namespace

void Keyboard::Install() {
  auto* app = QCoreApplication::instance();
  // Without an application the pointer stays null, so a later call can still install the filter.
  if (!app || g_keyboardFilter) return;
  g_keyboardFilter = new KeyboardFilter();
  g_keyboardFilter->setParent(app);
  app->installEventFilter(g_keyboardFilter);
}

bool Keyboard::IsHeld(Key key) {
  const int index = KeyIndex(key);
  return index >= 0 && KeyboardGlobals().held[index];
}

bool Keyboard::ConsumePress(Key key) {
  const int index = KeyIndex(key);
  if (index < 0 || KeyboardGlobals().pending[index] <= 0) return false;
  --KeyboardGlobals().pending[index];
  return true;
}

void Keyboard::NotifyKey(Key key, bool down) {
  const int index = KeyIndex(key);
  if (index < 0) return;
  auto& state = KeyboardGlobals();
  // At 64 waiting presses a further one is dropped, but held is still updated below.
  if (down && state.pending[index] < kMaxPendingKeyPresses) ++state.pending[index];
  state.held[index] = down;
}

void Keyboard::Clear() { KeyboardGlobals() = KeyboardState{}; }

}  // namespace engine
