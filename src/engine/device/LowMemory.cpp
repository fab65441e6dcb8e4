/*
 * Keeps a process-wide list of callbacks under rising tokens and runs them on Notify; the list has
 * no lock, so its calls belong on one thread.
 */
#include "engine/device/LowMemory.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listeners {
  std::vector<std::pair<int, std::function<void()>>> list;
  int nextToken = 1;
};

Listeners& LowMemoryListeners() {
  static Listeners l;
  return l;
}

}  // namespace

int LowMemory::AddListener(std::function<void()> listener) {
  const int token = LowMemoryListeners().nextToken++;
  LowMemoryListeners().list.emplace_back(token, std::move(listener));
  return token;
}

void LowMemory::RemoveListener(int token) {
  std::erase_if(LowMemoryListeners().list, [token](const auto& entry) { return entry.first == token; });
}

void LowMemory::Notify() {
  // A listener may add or remove listeners.
  auto snapshot = LowMemoryListeners().list;
  // Changes a listener makes to the list count from the next Notify.
  for (auto& [token, listener] : snapshot)
    if (listener) listener();
}

}  // namespace engine
