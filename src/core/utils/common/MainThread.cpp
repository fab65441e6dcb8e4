#include "core/utils/common/MainThread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "core/utils/log/Logg.h"
#include "engine/loop/Engine.h"

namespace {

// The queue outlives every dispatcher component: a worker may post while the scene is being
// rebuilt, and its action waits for the next dispatcher instead of being lost. Never destroyed,
// so a worker still running at exit does not touch a dead mutex.
struct Queue {
  std::mutex mutex;
  std::vector<MainThread::Action> actions;
  // Lets an idle frame skip the lock; written under the lock.
  std::atomic<bool> idle{true};
};

Queue& Q() {
  static Queue* queue = new Queue();
  return *queue;
}

}  // namespace

void MainThread::Init() {
  if (_isInit) return;
  _isInit = true;
  _actionsQueueCopy.clear();
  auto self = weak<MainThread>();
  _frameHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [self] {
    if (auto* dispatcher = self.get()) dispatcher->RunQueued();
  });
}

void MainThread::Execute(Action action) {
  if (!action) return;
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
  q.idle.store(false);
}

void MainThread::RunQueued() {
  auto& q = Q();
  if (q.idle.load()) return;
  _actionsQueueCopy.clear();
  {
    std::lock_guard lock(q.mutex);
    // Swapping keeps both lists' storage, so a busy frame allocates nothing.
    _actionsQueueCopy.swap(q.actions);
    q.idle.store(true);
  }
  for (auto& action : _actionsQueueCopy) {
    // One failing action must not cost the others their turn: each is caught and logged.
    try {
      action();
    } catch (...) {
      Vorl::Logg::LogError("[MainThread] A posted action failed: " + Vorl::Logg::ExceptionText(std::current_exception()));
    }
  }
  _actionsQueueCopy.clear();
}

void MainThread::OnDestroying() {
  if (_frameHook) engine::Engine::RemoveFrameHook(_frameHook);
  _frameHook = 0;
}
