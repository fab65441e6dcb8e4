/*
 * Holds the last reported pause state and tells the listeners when it changes. The state lives in
 * one unlocked object, so calls belong on one thread.
 */
#include "engine/loop/ApplicationState.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct PauseListeners {
  std::vector<std::pair<int, ApplicationState::Listener>> listeners;
  int next = 1;
  // Empty until the first report. Empty equals neither true nor false, so a first
  // NotifyPause(false) still reaches the listeners.
  std::optional<bool> paused;
};
PauseListeners& Pauses() {
  static PauseListeners s;
  return s;
}
}  // namespace

int ApplicationState::AddPauseListener(Listener listener) {
  const int token = Pauses().next++;
  Pauses().listeners.emplace_back(token, std::move(listener));
  return token;
}

void ApplicationState::RemovePauseListener(int token) {
  std::erase_if(Pauses().listeners, [token](const auto& l) { return l.first == token; });
}

bool ApplicationState::isPaused() { return Pauses().paused.value_or(false); }

void ApplicationState::NotifyPause(bool paused) {
  if (Pauses().paused == paused) return;
  // Stored before the calls, so a listener that asks isPaused() gets the new state.
  Pauses().paused = paused;
  // A copy: a listener may add or remove listeners.
  const auto listeners = Pauses().listeners;
  for (const auto& [token, listener] : listeners)
    if (listener) listener(paused);
}

// The token counter runs on, so a token from before cannot remove a later listener.
void ApplicationState::ResetForTests() {
  Pauses().listeners.clear();
  Pauses().paused.reset();
}

}  // namespace engine
