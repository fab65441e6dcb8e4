#include "analytics/PersistentStorage.h"

#include <cstdio>
#include <filesystem>

#include "analytics/Logg.h"
#include "engine/device/Folders.h"

namespace fs = std::filesystem;

namespace Vorl {
namespace {

// A temporary file beside the pack, then a rename over it: a process killed at any point leaves
// the old or the new content, never a part. There is no flush to the device: packs are written
// about once per event, and a power cut costing the newest lines is an accepted loss.
bool WriteReplacing(const std::string& path, const std::string& content, std::string& error) {
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + temp;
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

void PersistentStorage::Write(const std::string& name, std::string content) {
  {
    std::lock_guard lock(_mutex);
    _queued[name] = std::move(content);
  }
  _wake.notify_one();
}

void PersistentStorage::Delete(const std::string& name) {
  {
    std::lock_guard lock(_mutex);
    _queued[name] = std::nullopt;
  }
  _wake.notify_one();
}

void PersistentStorage::WaitForWrites() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _queued.empty() && !_busy; });
}

void PersistentStorage::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_queued.empty(); });
    if (_queued.empty() && _stop) break;
    auto batch = std::move(_queued);
    _queued.clear();
    _busy = true;
    lock.unlock();
    for (auto& [name, content] : batch) {
      const std::string path = PathOf(name);
      if (content) {
        std::string error;
        if (!WriteReplacing(path, *content, error))
          Logg::LogError("[MerovintEventLogger] Cant write pack " + name + ": " + error);
      } else {
        std::error_code ec;
        fs::remove(path, ec);
      }
    }
    lock.lock();
    _busy = false;
    if (_queued.empty()) _idle.notify_all();
  }
  _busy = false;
  _idle.notify_all();
}

}  // namespace Vorl
