#pragma once
#include <functional>

namespace engine {

// Background workers for short jobs (file reads and writes, decoding). Jobs run in no particular
// order on a few shared threads; a job hands its result to the main thread itself (MainThread).
class ThreadPool {
 public:
  using Job = std::function<void()>;

  // Queues a job; an empty job is ignored. An exception that escapes a job is logged.
  static void Queue(Job job);
  // Blocks until every queued job has finished, or `timeoutMs` has passed (negative: no limit).
  // Returns whether the pool went idle. For tests and shutdown.
  static bool WaitForIdle(int timeoutMs = -1);
  // Jobs queued or running.
  static int PendingCount();
};

}  // namespace engine
