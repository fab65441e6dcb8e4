#pragma once
#include <functional>
#include <vector>

#include "core/utils/common/Singleton.h"

// Worker threads hand actions to the main thread through this dispatcher; it runs them once per
// frame, before components update, in the order they were posted.
class MainThread : public Singleton<MainThread> {
 public:
  using Action = std::function<void()>;

  // Starts draining the queue every frame; only the first call does anything. Call it on the
  // main thread right after taking instance(), before handing work to workers.
  void Init();

  // Posts an action from any thread; an empty action is ignored. Workers call it as
  // MainThread::Execute(...), never through instance(), which belongs to the main thread.
  static void Execute(Action action);

  bool isInit() const { return _isInit; }

 protected:
  void OnDestroying() override;

 private:
  // Runs the actions posted before this frame. An action posted meanwhile (by a worker or by one
  // of the actions) runs in the next frame.
  void RunQueued();

  std::vector<Action> _actionsQueueCopy;
  bool _isInit = false;
  int _frameHook = 0;
};
