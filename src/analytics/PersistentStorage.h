#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Vorl {

// The pack files of one folder. Every write, a file's first one too, goes to a temporary file that
// is then renamed over the name, so a kill leaves the old content or the new one (or no file),
// never a part: a cut first write of a pack would otherwise look like a whole pack when it was
// cut at a line's end. The writes run on a thread of the storage's own,
// so the main thread never waits for the disk; writes to one file are coalesced to its newest
// content. Rewrites of the pack being filled gather for a moment before they are written (a burst
// of events then costs one write instead of one per event); final writes and removals go out at
// once, so the disk work overlaps the events that follow.
class PersistentStorage {
 public:
  explicit PersistentStorage(std::string directory);
  ~PersistentStorage();  // writes what is queued, then stops the thread
  PersistentStorage(const PersistentStorage&) = delete;
  PersistentStorage& operator=(const PersistentStorage&) = delete;

  const std::string& directory() const { return _directory; }
  // File names of the folder, without the directory.
  std::vector<std::string> List() const;
  // The whole text; false when the file cannot be read.
  bool Read(const std::string& name, std::string& text) const;
  // Queues the file's new whole content; `final` when no later write of it follows soon.
  void Write(const std::string& name, const std::string& content, bool final = false);
  // Queues the removal of the file (a queued write of it is dropped).
  void Delete(const std::string& name);
  // Blocks until everything queued is on disk (tests, benchmarks and shutdown); the gathering
  // pause is cut short.
  void WaitForWrites();
  // Seconds since the file was last written, for ordering packs found at start; 0 when unknown.
  double AgeSeconds(const std::string& name) const;

  // From now on each write stops after `bytes` bytes and nothing after it runs, as a process
  // killed in the middle of the write would leave the disk.
  void KillWritesAfterForTests(size_t bytes) { _killAfter = bytes; }

  // How long rewrites may gather before the thread writes them.
  static constexpr std::chrono::milliseconds kGatherTime{20};

 private:
  struct Queued {
    std::optional<std::string> content;  // none: delete
    bool urgent = false;
  };

  void Run();
  std::string PathOf(const std::string& name) const { return _directory + "/" + name; }

  std::string _directory;
  mutable std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::map<std::string, Queued> _queued;
  // Text buffers handed back by the thread for the next writes: the main thread neither allocates
  // a buffer per event nor waits for the allocator while the thread frees one of its buffers.
  std::vector<std::string> _spare;
  int _urgent = 0;
  // When the oldest rewrite still waiting was queued.
  std::optional<std::chrono::steady_clock::time_point> _gatherSince;
  bool _busy = false;
  bool _stop = false;
  int _flushWaiters = 0;
  std::atomic<size_t> _killAfter = SIZE_MAX;
  // The writing thread's own: the names it has written (a write to any other name makes a new
  // file), and whether new files can be written unnamed and then linked.
  std::set<std::string> _named;
  bool _freshWrites = true;
  std::thread _thread;
};

}  // namespace Vorl
