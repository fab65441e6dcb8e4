#include "analytics/PersistentStorage.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"

namespace fs = std::filesystem;

namespace Vorl {
namespace {

// There is no flush to the device: packs are written about once per event, and a power cut costing
// the newest lines is an accepted loss. The temporary file is whole and closed before the rename
// puts it under the pack's name, so a process killed at any point leaves the old or the new
// content, never a part. `killAfter` stands in for such a kill. Plain descriptors, not stdio: a
// pack is one write of its whole text, with no buffer between (stdio split a pack over its 4 KB
// buffer into two writes and asked for the file's size first), so a pack costs four system calls.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteReplacing(const std::string& path, const std::string& content, size_t killAfter, std::string& error) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp;
    return false;
  }
  if (killAfter < content.size()) {
    WriteAll(fd, content.data(), killAfter);
    ::close(fd);
    error = "killed";
    return false;
  }
  const bool written = WriteAll(fd, content.data(), content.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = "cannot write " + temp;
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

// A file the folder does not have yet: written as an unnamed file and linked under its name only
// once whole, so a kill leaves no file at all. Cheaper than a temporary name and a rename (one
// name made instead of two names changed). False with `unsupported` set when the file system or
// the process cannot do it (no unnamed files, no /proc): nothing was written then.
bool WriteFresh(const std::string& directory, const std::string& path, const std::string& content, size_t killAfter,
                std::string& error, bool& unsupported) {
#ifdef O_TMPFILE
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) {
    unsupported = true;
    return false;
  }
  if (killAfter < content.size()) {
    WriteAll(fd, content.data(), killAfter);
    ::close(fd);
    error = "killed";
    return false;
  }
  if (!WriteAll(fd, content.data(), content.size())) {
    ::close(fd);
    error = "cannot write " + path;
    return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const bool linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
  const int linkError = errno;
  ::close(fd);
  if (linked) return true;
  // A name that is there after all is replaced the usual way.
  if (linkError != EEXIST) unsupported = true;
  return false;
#else
  (void)directory, (void)path, (void)content, (void)killAfter, (void)error;
  unsupported = true;
  return false;
#endif
}

}  // namespace

PersistentStorage::PersistentStorage(std::string directory) : _directory(std::move(directory)) {
  engine::Folders::EnsureDirectory(_directory);
  _thread = std::thread([this] { Run(); });
}

PersistentStorage::~PersistentStorage() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

std::vector<std::string> PersistentStorage::List() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(_directory, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  return names;
}

bool PersistentStorage::Read(const std::string& name, std::string& text) const {
  return engine::Folders::ReadFile(PathOf(name), text);
}

double PersistentStorage::AgeSeconds(const std::string& name) const {
  std::error_code ec;
  const auto written = fs::last_write_time(PathOf(name), ec);
  if (ec) return 0;
  return std::chrono::duration<double>(fs::file_time_type::clock::now() - written).count();
}

void PersistentStorage::Write(const std::string& name, const std::string& content, bool final) {
  bool wake;
  {
    std::lock_guard lock(_mutex);
    const bool wasEmpty = _queued.empty();
    auto& entry = _queued[name];
    if (final && !entry.urgent) ++_urgent;
    entry.urgent = entry.urgent || final;
    if (!entry.content && !_spare.empty()) {
      entry.content = std::move(_spare.back());
      _spare.pop_back();
    }
    if (!entry.content) entry.content.emplace();
    entry.content->assign(content);  // within the buffer's capacity: no allocation
    if (!entry.urgent && !_gatherSince) _gatherSince = std::chrono::steady_clock::now();
    // The thread sleeps without a deadline only while nothing is queued; otherwise it wakes by
    // itself when the gathering time is over. Waking it per event would cost a system call each.
    wake = wasEmpty || final;
  }
  if (wake) _wake.notify_one();
}

void PersistentStorage::Delete(const std::string& name) {
  {
    std::lock_guard lock(_mutex);
    auto& entry = _queued[name];
    if (!entry.urgent) ++_urgent;
    entry.urgent = true;
    entry.content = std::nullopt;
  }
  _wake.notify_one();
}

void PersistentStorage::WaitForWrites() {
  std::unique_lock lock(_mutex);
  ++_flushWaiters;
  _wake.notify_all();
  _idle.wait(lock, [this] { return _queued.empty() && !_busy; });
  --_flushWaiters;
}

void PersistentStorage::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_queued.empty(); });
    if (_queued.empty() && _stop) break;
    const auto gathered = [this] {
      return _gatherSince && std::chrono::steady_clock::now() - *_gatherSince >= kGatherTime;
    };
    if (!_stop && _flushWaiters == 0 && _urgent == 0 && _gatherSince)
      _wake.wait_until(lock, *_gatherSince + kGatherTime, [this] { return _stop || _flushWaiters > 0 || _urgent > 0; });
    // Everything once the gathering is over (or on a flush); else only what may not wait.
    std::map<std::string, Queued> batch;
    if (_stop || _flushWaiters > 0 || gathered()) {
      batch = std::move(_queued);
      _queued.clear();
      _gatherSince.reset();
    } else {
      for (auto it = _queued.begin(); it != _queued.end();) {
        if (it->second.urgent) {
          batch.insert(_queued.extract(it++));
        } else {
          ++it;
        }
      }
    }
    _urgent = 0;
    _busy = true;
    lock.unlock();
    for (auto& [name, entry] : batch) {
      const std::string path = PathOf(name);
      if (entry.content) {
        std::string error;
        bool done = false, unsupported = false;
        if (_freshWrites && !_named.count(name)) {
          done = WriteFresh(_directory, path, *entry.content, _killAfter, error, unsupported);
          if (unsupported) _freshWrites = false;
        }
        if (!done && error.empty()) done = WriteReplacing(path, *entry.content, _killAfter, error);
        if (done) _named.insert(name);
        else Logg::LogError("[MerovintEventLogger] Cant write pack " + name + ": " + error);
      } else {
        std::error_code ec;
        fs::remove(path, ec);
        _named.erase(name);
      }
    }
    std::vector<std::string> handBack;
    handBack.reserve(batch.size());
    for (auto& [name, entry] : batch)
      if (entry.content) handBack.push_back(std::move(*entry.content));
    batch.clear();
    lock.lock();
    constexpr size_t kMaxSpare = 64;
    while (!handBack.empty() && _spare.size() < kMaxSpare) {
      _spare.push_back(std::move(handBack.back()));
      handBack.pop_back();
    }
    _busy = false;
    if (_queued.empty()) _idle.notify_all();
  }
  _busy = false;
  _idle.notify_all();
}

}  // namespace Vorl
