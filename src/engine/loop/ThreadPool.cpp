/*
 * Runs jobs on a Qt thread pool of its own and counts those queued or running.
 */
#include "engine/loop/ThreadPool.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <string>

#include "engine/device/Log.h"

namespace engine {
namespace {

std::atomic<int> g_pending{0};

QThreadPool& Pool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool();  // lives for the process: jobs may still run during exit
    // Half the ideal count, but at least two: 8 gives 4, 2 gives 2.
    p->setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
    return p;
  }();
  return *pool;
}

}  // namespace

void ThreadPool::Queue(Job job) {
  if (!job) return;
  // Counted before the start, so a quick job cannot take the count below zero.
  ++g_pending;
  Pool().start(QRunnable::create([job = std::move(job)] {
    try {
      job();
    } catch (const std::exception& e) {
      Log::Write(LogLevel::Error, std::string("Exception in a worker job: ") + e.what());
    } catch (...) {
      Log::Write(LogLevel::Error, "Exception in a worker job");
    }
    --g_pending;
  }));
}

bool ThreadPool::WaitForIdle(int timeoutMs) {
  // Any negative timeout becomes -1, which waits without limit.
  return Pool().waitForDone(timeoutMs < 0 ? -1 : timeoutMs);
}

int ThreadPool::PendingCount() { return g_pending.load(); }

}  // namespace engine
