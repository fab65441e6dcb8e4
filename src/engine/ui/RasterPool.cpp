/*
 * Splits a range of rows into bands, queues all but the first for a few detached worker threads
 * and draws the first on the caller. One mutex guards the job queue the workers share. Each call
 * counts its unfinished bands on its own stack and blocks until none are left.
 */
#include "engine/ui/RasterPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::ui {

struct RasterPool::Queue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
};

// The pool lives until the process ends; its threads wait for work and never touch anything torn
// down at exit.
RasterPool& RasterPool::Get() {
  static RasterPool* pool = new RasterPool();
  return *pool;
}

RasterPool::RasterPool() : _queue(new Queue()) {
  const unsigned cores = std::thread::hardware_concurrency();
  // Leaves one core for the caller: 4 cores give 3 threads, 16 give 4, and an unknown count (0)
  // gives 1.
  _threads = static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
  for (int i = 0; i < _threads; ++i)
    std::thread([queue = _queue] {
      for (;;) {
        std::function<void()> job;
        {
          std::unique_lock lock(queue->mutex);
          queue->wake.wait(lock, [queue] { return !queue->jobs.empty(); });
          job = std::move(queue->jobs.front());
          queue->jobs.pop_front();
        }
        // Run with the queue unlocked, so other workers can take jobs meanwhile.
        job();
      }
    }).detach();
}

void RasterPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_queue->mutex);
    _queue->jobs.push_back(std::move(job));
  }
  _queue->wake.notify_one();
}

void DrawInBands(int rows, int minRows, const std::function<void(int, int)>& draw) {
  if (rows <= 0) return;
  RasterPool& pool = RasterPool::Get();
  // With 100 rows, a minimum of 30 and 4 threads, this gives 3 bands: 0-33, 33-66 and 66-100.
  const int bands = std::clamp(rows / std::max(1, minRows), 1, pool.threads() + 1);
  if (bands == 1) {
    draw(0, rows);
    return;
  }
  std::mutex mutex;
  std::condition_variable done;
  int pending = bands - 1;
  for (int b = 1; b < bands; ++b) {
    const int r0 = rows * b / bands, r1 = rows * (b + 1) / bands;
    // The bounds are copied because they change each turn; the rest may be references, as the
    // caller waits below.
    pool.Post([&, r0, r1] {
      draw(r0, r1);
      std::lock_guard lock(mutex);
      // Notified under the lock, so the caller cannot wake and destroy `done` during the call.
      if (--pending == 0) done.notify_all();
    });
  }
  draw(0, rows / bands);
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return pending == 0; });
}

}  // namespace engine::ui
