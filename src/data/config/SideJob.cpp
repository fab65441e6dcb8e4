#include "data/config/SideJob.h"

#include <atomic>
#include <exception>
#include <vector>

#include "core/utils/log/KeptLogLines.h"
#include "engine/loop/ThreadPool.h"

namespace Vorl::Config {

namespace {
constexpr int kWaiting = 0;
constexpr int kRunning = 1;
constexpr int kDone = 2;
}  // namespace

struct SideJob::Shared {
  std::function<void()> work;
  std::vector<KeptLogLine> lines;
  std::exception_ptr error;
  std::atomic<int> state{kWaiting};

  // Does the work unless another thread has taken it; false then.
  bool TryRun() {
    int expected = kWaiting;
    if (!state.compare_exchange_strong(expected, kRunning, std::memory_order_acquire)) return false;
    {
      KeepLogLines keep(lines);
      try {
        work();
      } catch (...) {
        error = std::current_exception();
      }
      // What the work holds goes with it, on the thread that did it.
      work = nullptr;
    }
    state.store(kDone, std::memory_order_release);
    state.notify_all();
    return true;
  }
};

SideJob::SideJob(std::function<void()> work, bool beside) : _shared(std::make_shared<Shared>()) {
  _shared->work = std::move(work);
  if (beside) engine::ThreadPool::Queue([shared = _shared] { shared->TryRun(); });
}

SideJob::SideJob(std::function<void()> work, const std::function<void(std::function<void()>)>& queue)
    : _shared(std::make_shared<Shared>()) {
  _shared->work = std::move(work);
  queue([shared = _shared] { shared->TryRun(); });
}

SideJob::~SideJob() {
  if (_joined) return;
  try {
    Join();
  } catch (...) {
    // The caller is already on its way out with an error of its own.
  }
}

void SideJob::Join() {
  if (_joined) return;
  _joined = true;
  if (!_shared->TryRun()) {
    for (int state = _shared->state.load(std::memory_order_acquire); state != kDone;
         state = _shared->state.load(std::memory_order_acquire))
      _shared->state.wait(state, std::memory_order_acquire);
  }
  KeepLogLines::Write(_shared->lines);
  _shared->lines.clear();
  if (_shared->error) std::rethrow_exception(_shared->error);
}

void SideJob::Drop() {
  if (_joined) return;
  _joined = true;
  int expected = kWaiting;
  // Claimed as done, so that a worker that picks it up later finds nothing to do.
  if (!_shared->state.compare_exchange_strong(expected, kDone, std::memory_order_acquire)) {
    for (int state = _shared->state.load(std::memory_order_acquire); state != kDone;
         state = _shared->state.load(std::memory_order_acquire))
      _shared->state.wait(state, std::memory_order_acquire);
  }
  _shared->work = nullptr;
  _shared->lines.clear();
  _shared->error = nullptr;
}

void SideJob::RunBoth(const std::function<void()>& first, const std::function<void()>& second) {
  SideJob job(second);
  first();
  job.Join();
}

}  // namespace Vorl::Config
