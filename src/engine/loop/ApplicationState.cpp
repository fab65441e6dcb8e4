#include "engine/loop/ApplicationState.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct State {
  std::vector<std::pair<int, ApplicationState::Listener>> listeners;
  int next = 1;
  std::optional<bool> paused;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int ApplicationState::AddPauseListener(Listener listener) {
  const int token = S().next++;
  S().listeners.emplace_back(token, std::move(listener));
  return token;
}

void ApplicationState::RemovePauseListener(int token) {
  std::erase_if(S().listeners, [token](const auto& l) { return l.first == token; });
}

bool ApplicationState::isPaused() { return S().paused.value_or(false); }

void ApplicationState::NotifyPause(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  // A copy: a listener may add or remove listeners.
  const auto listeners = S().listeners;
  for (const auto& [token, listener] : listeners)
    if (listener) listener(paused);
}

void ApplicationState::ResetForTests() {
  S().listeners.clear();
  S().paused.reset();
}

}  // namespace engine
