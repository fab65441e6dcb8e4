#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vorl {

// The pack files of one folder. Every write replaces a file atomically (a temporary file, then a
// rename), so a kill leaves either the old or the new content, never a half line. The writes run
// on a thread of the storage's own, so the main thread never waits for the disk; writes to one
// file are coalesced to its newest content and happen in order.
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
  // Queues the file's new whole content.
  void Write(const std::string& name, std::string content);
  // Queues the removal of the file (a queued write of it is dropped).
  void Delete(const std::string& name);
  // Blocks until everything queued is on disk (tests, benchmarks and shutdown).
  void WaitForWrites();
  // Seconds since the file was last written, for ordering packs found at start; 0 when unknown.
  double AgeSeconds(const std::string& name) const;

 private:
  void Run();
  std::string PathOf(const std::string& name) const { return _directory + "/" + name; }

  std::string _directory;
  mutable std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::map<std::string, std::optional<std::string>> _queued;  // none: delete
  bool _busy = false;
  bool _stop = false;
  std::thread _thread;
};

}  // namespace Vorl
