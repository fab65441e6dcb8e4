#include "analytics/PersistentStorage.h"

#include <cstdio>
#include <filesystem>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"

namespace fs = std::filesystem;

namespace Vorl {
namespace {

// There is no flush to the device: packs are written about once per event, and a power cut costing
// the newest lines is an accepted loss. The temporary file is whole and closed (its buffers
// flushed) before the rename puts it under the pack's name, so a process killed at any point
// leaves the old or the new content, never a part. `killAfter` stands in for such a kill.
bool WriteReplacing(const std::string& path, const std::string& content, size_t killAfter, std::string& error) {
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + temp;
    return false;
  }
  if (killAfter < content.size()) {
    std::fwrite(content.data(), 1, killAfter, f);
    std::fclose(f);
    error = "killed";
    return false;
  }
  const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    error = "cannot write " + temp;
    std::remove(temp.c_str());
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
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
        if (!WriteReplacing(path, *entry.content, _killAfter, error))
          Logg::LogError("[MerovintEventLogger] Cant write pack " + name + ": " + error);
      } else {
        std::error_code ec;
        fs::remove(path, ec);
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
