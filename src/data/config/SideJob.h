#pragma once
// Work of the options load that runs beside the thread that needs its result, on the engine's
// workers. That thread does the work itself when no worker has started it by the time it needs
// it, so a pool busy with slow file work never holds the load up. What the work logs is written
// when it is joined, on the joining thread, so the log reads as if the work had run there.

#include <functional>
#include <memory>

namespace Vorl::Config {

class SideJob {
 public:
  // Queues `work`, or with `beside` false keeps it for Join to do. Until Join returns, the caller
  // must leave alone whatever the work touches.
  explicit SideJob(std::function<void()> work, bool beside = true);
  // Hands the work to `queue` instead, which runs what it is given on a thread of its own.
  SideJob(std::function<void()> work, const std::function<void(std::function<void()>)>& queue);
  // Joins a job that was not joined (its caller is unwinding): its lines are written, what it
  // threw is dropped.
  ~SideJob();
  SideJob(const SideJob&) = delete;
  SideJob& operator=(const SideJob&) = delete;

  // Does the work here unless a worker has started it, else waits for it to end; then writes the
  // lines it logged and rethrows what it threw. Later calls do nothing.
  void Join();
  // Ends the job without its result: work no thread has started is never done, work under way is
  // waited for, and what it logged or threw is dropped. Later calls, and Join, do nothing.
  void Drop();

  // Two independent pieces of work at once: `second` as a side job, `first` here.
  static void RunBoth(const std::function<void()>& first, const std::function<void()>& second);

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
  bool _joined = false;
};

}  // namespace Vorl::Config
