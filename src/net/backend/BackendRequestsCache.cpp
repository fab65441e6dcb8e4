#include "net/backend/BackendRequestsCache.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "analytics/Logg.h"
#include "engine/device/Folders.h"
#include "engine/device/Guid.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// One worker writes the cache files in the order they were queued, so two writes of the same file
// never overlap; each write is atomic (temporary file, then rename).
struct BackendRequestsCache::Writer {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  bool stop = false;
  std::thread thread;

  Writer() : thread([this] { Run(); }) {}
  ~Writer() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    cv.notify_all();
    thread.join();
  }
  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    cv.notify_all();
  }
  void WaitIdle() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return jobs.empty() && !busy; });
  }
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return stop || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping with nothing left
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      job();
      {
        std::lock_guard lock(mutex);
        busy = false;
      }
      cv.notify_all();
    }
  }
};

std::string BackendRequestsCache::FolderPath() { return engine::Folders::persistentDataPath() + "/" + kFolderName; }

BackendRequestsCache::BackendRequestsCache(Hooks hooks) : _hooks(std::move(hooks)), _writer(std::make_unique<Writer>()) {
  const std::string library = FolderPath() + "/" + kLibraryName;
  std::string text;
  if (!std::filesystem::exists(library) || !engine::Folders::ReadFile(library, text)) return;
  std::string error;
  if (!Records::ReadJson(text, _cachedRequests, error)) {
    _cachedRequests.clear();
    Error("failed_read_smarttag_cache");
    Logg::LogError("Failed to read backend cache library: " + error);
  }
}

BackendRequestsCache::~BackendRequestsCache() = default;

void BackendRequestsCache::WaitForWrites() { _writer->WaitIdle(); }

void BackendRequestsCache::ClearCache() {
  std::error_code ec;
  std::filesystem::remove_all(FolderPath(), ec);
}

void BackendRequestsCache::Clear() {
  // Queued writes would bring files back after the folder is gone.
  WaitForWrites();
  _cachedRequests.clear();
  ClearCache();
}

std::vector<std::string> BackendRequestsCache::GetSmartTagsForRequest(const std::string& url) const {
  auto it = _cachedRequests.find(url);
  if (it == _cachedRequests.end() || it->second.version != AppVersion()) return {};
  return it->second.smartTags;
}

BackendRequestsCache::GroupMap BackendRequestsCache::Groups(const std::vector<std::pair<const char*, int>>& table) {
  GroupMap groups;
  for (auto& [key, group] : table) groups[group].push_back(key);
  return groups;
}

void BackendRequestsCache::Track(const std::string& point) const {
  if (_hooks.trackLoadingTime) _hooks.trackLoadingTime(point);
}

void BackendRequestsCache::Error(const std::string& key) const {
  if (_hooks.sendError) _hooks.sendError(key, "");
}

std::string BackendRequestsCache::AppVersion() const { return _hooks.appVersion ? _hooks.appVersion() : std::string(); }

void BackendRequestsCache::Check(const std::string& url, const std::string& header, bool hasEnvelope,
                                 const GroupMap& groups, const GroupWriter& writeGroup, const GroupReader& readGroup) {
  Track("Beginning smart tag cache checking");
  try {
    std::vector<std::string> tags;
    size_t start = 0;
    for (;;) {
      size_t bar = header.find('|', start);
      tags.push_back(header.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    Logg::Log("Checking smart tag request: " + header);
    if (auto it = _cachedRequests.find(url); it != _cachedRequests.end()) {
      if (hasEnvelope) Append(it->second, tags, groups, writeGroup, readGroup);
    } else if (hasEnvelope) {
      Save(url, tags, groups, writeGroup);
    }
  } catch (const std::exception& e) {
    Error("failed_check_smarttag_cache");
    Logg::LogError(std::string("Cache error: ") + e.what());
  }
  Track("End smart tag cache checking");
}

void BackendRequestsCache::Save(const std::string& url, const std::vector<std::string>& tags, const GroupMap& groups,
                                const GroupWriter& writeGroup) {
  Logg::Log("Cache all data");
  ServerResponseCache entry;
  entry.smartTags = tags;
  entry.version = AppVersion();
  for (size_t i = 0; i < tags.size(); ++i) entry.dataFileNames.push_back(engine::NewGuid());
  for (size_t i = 0; i < tags.size(); ++i) {
    auto g = groups.find(static_cast<int>(i));
    if (g != groups.end()) SaveRequestTagCache(entry.dataFileNames[i], writeGroup(i, g->second));
  }
  _cachedRequests[url] = std::move(entry);
  SaveServerRequestsLibrary();
}

void BackendRequestsCache::Append(ServerResponseCache& entry, const std::vector<std::string>& tags, const GroupMap& groups,
                                  const GroupWriter& writeGroup, const GroupReader& readGroup) {
  Logg::Log("Append data");
  const bool versionChanged = entry.version != AppVersion();
  bool changed = false;
  struct SaveAtEnd {
    BackendRequestsCache* self;
    ServerResponseCache& entry;
    bool& changed;
    bool versionChanged;
    ~SaveAtEnd() {
      // Tags handled before a failure are kept.
      if (versionChanged) {
        entry.version = self->AppVersion();
        changed = true;
      }
      self->Track("Before library save");
      if (changed) self->SaveServerRequestsLibrary();
      self->Track("End library save");
    }
  } saveAtEnd{this, entry, changed, versionChanged};
  for (size_t i = 0; i < tags.size(); ++i) {
    Track("Process tag " + std::to_string(i));
    if (i >= entry.smartTags.size() || i >= entry.dataFileNames.size())
      throw std::runtime_error("the answer has more tags than the cache entry");
    auto g = groups.find(static_cast<int>(i));
    if (g == groups.end()) throw std::runtime_error("no cache group " + std::to_string(i) + " in the response type");
    if (tags[i] != entry.smartTags[i] || versionChanged) {
      Logg::Log("Cache tag " + std::to_string(i) + ": " + tags[i] + " - " + entry.smartTags[i]);
      entry.smartTags[i] = tags[i];
      SaveRequestTagCache(entry.dataFileNames[i], writeGroup(i, g->second));
      changed = true;
      continue;
    }
    Logg::Log("Append tag " + std::to_string(i) + ": " + tags[i]);
    const std::string path = FolderPath() + "/" + entry.dataFileNames[i];
    std::string text;
    if (!std::filesystem::exists(path) || !engine::Folders::ReadFile(path, text)) {
      Logg::LogError("Can not load request cache file: " + path);
      // Forget the tag, so the server sends this group whole next time instead of the group
      // staying empty on every later run.
      entry.smartTags[i].clear();
      changed = true;
      continue;
    }
    std::string error;
    if (!readGroup(text, error)) {
      Error("failed_read_smarttag_cache_file");
      Logg::LogError("Can not load request cache file: " + path + ": " + error);
      entry.smartTags[i].clear();
      changed = true;
    }
  }
}

void BackendRequestsCache::SaveRequestTagCache(const std::string& fileName, std::string text) {
  const std::string path = FolderPath() + "/" + fileName;
  auto sendError = _hooks.sendError;
  _writer->Post([path, text = std::move(text), sendError] {
    std::string error;
    if (!engine::Folders::WriteFileAtomically(path, text, &error)) {
      if (sendError) sendError("failed_write_smarttag_cache", "");
      Logg::LogError("Failed to save cache file: " + path + ": " + error);
    }
  });
}

void BackendRequestsCache::SaveServerRequestsLibrary() {
  // The text is made here, on the main thread; the worker only writes it.
  std::string text = Records::ValueToJson(_cachedRequests).dump();
  const size_t count = _cachedRequests.size();
  const std::string path = FolderPath() + "/" + kLibraryName;
  _writer->Post([path, text = std::move(text), count] {
    Logg::Log("Saving smart tags cache library: " + std::to_string(count) + " requests");
    std::string error;
    if (!engine::Folders::WriteFileAtomically(path, text, &error))
      Logg::LogError("Failed to save backend cache library: " + error);
  });
}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(BackendRequestsCache::ServerResponseCache)

}  // namespace Vorl::Network
