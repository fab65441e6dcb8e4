/*
 * Keeps downloaded bytes by URL in a map and in files named by a hash of the URL. Both live behind
 * one shared Store, which queued jobs hold by shared pointer so that they can finish after the
 * component has gone. Queries try the map, then the disk on a worker, which posts the answer to
 * the main thread. The mutex guards the map only; files rely on atomic replacement instead. Init
 * must have run before a method that uses the store is called.
 */
#include "core/utils/images/WebImageCache.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "core/utils/common/AppUtils.h"
#include "core/utils/common/MainThread.h"
#include "engine/device/FileTimes.h"
#include "engine/device/Folders.h"
#include "engine/device/LowMemory.h"
#include "engine/loop/ThreadPool.h"

namespace fs = std::filesystem;

// What worker jobs touch: the memory map under its lock, and the folder.
struct WebImageCache::Store {
  mutable std::mutex mutex;
  std::unordered_map<std::string, Bytes> memory;
  std::string directory;

  std::string PathFor(const std::string& url) const { return (fs::path(directory) / FilenameForURL(url)).string(); }

  void Put(const std::string& url, Bytes bytes) {
    std::lock_guard lock(mutex);
    memory[url] = std::move(bytes);
  }

  // Null means the file could not be read; an empty file gives a non-null, empty string.
  Bytes ReadFile(const std::string& url) const {
    std::string bytes;
    if (!engine::Folders::ReadFile(PathFor(url), bytes)) return nullptr;
    return std::make_shared<const std::string>(std::move(bytes));
  }

  bool WriteFile(const std::string& url, const std::string& bytes) const {
    // Atomic: written beside the file and renamed over it, so overlapping writes of one URL
    // each leave a whole file and the last one wins.
    return engine::Folders::WriteFileAtomically(PathFor(url), bytes);
  }
};

namespace {

bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Deletes the folder's own files last accessed before the cut-off; a failed deletion is left
// for the next start.
void DeleteFilesNotAccessedFor(const std::string& directory, int days) {
  // With maxCacheAge at 7 the cut-off lies 168 hours back. A folder that cannot be opened sets the
  // error code and the loop has nothing to visit.
  const auto cutOff = std::chrono::system_clock::now() - std::chrono::hours(24 * days);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(directory, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // A file whose access time cannot be read is kept.
    const auto accessed = engine::FileTimes::LastAccessTime(entry.path().string());
    if (accessed && *accessed < cutOff) fs::remove(entry.path(), ec);
  }
}

}  // namespace

std::string WebImageCache::Md5(const std::string& text) { return Vorl::Utils::AppUtils::Md5(text); }

// The hash covers the whole URL, query included, so the same picture under two queries gets two
// files. Changing this naming would orphan the files already on disk.
std::string WebImageCache::FilenameForURL(const std::string& url) {
  const size_t slash = url.find_last_of("/\\");
  const size_t segment = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = url.find_last_of('.');
  std::string extension = dot == std::string::npos || dot < segment ? ".img" : url.substr(dot);
  // The first dot followed by word characters; what follows it (a query) is not part of the name.
  std::string match;
  for (size_t i = 0; i + 1 < extension.size(); ++i) {
    if (extension[i] != '.' || !IsWordChar(static_cast<unsigned char>(extension[i + 1]))) continue;
    // For ".gif?size=2" the end stops at index 4, on the question mark, leaving ".gif". If no word
    // character follows the dot, the match stays empty and the name is the bare hash.
    size_t end = i + 1;
    while (end < extension.size() && IsWordChar(static_cast<unsigned char>(extension[end]))) ++end;
    match = extension.substr(i, end - i);
    break;
  }
  return Md5(url) + match;
}

void WebImageCache::OnCreated() {
  Singleton<WebImageCache>::OnCreated();
  // The base call can leave this object destroyed; then no listener is registered and no store is
  // made.
  if (sceneObject()->isDestroyed()) return;
  Init();
}

void WebImageCache::Init() {
  _lowMemoryToken = engine::LowMemory::AddListener([self = weak<WebImageCache>()] {
    if (auto* cache = self.get()) cache->OnLowMemory();
  });
  _store = std::make_shared<Store>();
  _cacheDirectoryPath = (fs::path(engine::Folders::persistentDataPath()) / "WebImage").string();
  _store->directory = _cacheDirectoryPath;
  engine::Folders::EnsureDirectory(_cacheDirectoryPath);
  if (auto* mainThread = MainThread::instance()) mainThread->Init();
  // The job captures the store, not this component, and the directory is set before the job is
  // queued because workers read it without the lock.
  engine::ThreadPool::Queue([store = _store] { DeleteFilesNotAccessedFor(store->directory, maxCacheAge); });
}

void WebImageCache::OnDestroying() {
  // Zero stands for no registration, so a component that never reached Init removes nothing.
  if (_lowMemoryToken) engine::LowMemory::RemoveListener(_lowMemoryToken);
  _lowMemoryToken = 0;
}

void WebImageCache::DeleteOldFilesOnDisk() const { DeleteFilesNotAccessedFor(_store->directory, maxCacheAge); }

// Clearing happens on a worker, so the notice does not wait for the lock. Bytes that a caller
// still holds survive, since the map only drops its own references.
void WebImageCache::OnLowMemory() {
  engine::ThreadPool::Queue([store = _store] {
    std::lock_guard lock(store->mutex);
    store->memory.clear();
  });
}

void WebImageCache::QueryImageDataFromCacheForURL(const std::string& url, WebImageOptions options,
                                                  BytesCallback callback) {
  const bool memory = HasOption(options, WebImageOptions::MemoryCache);
  if (memory) {
    if (Bytes bytes = LoadImageDataFromMemory(url)) {
      // The lock was released when the lookup returned, so the callback may call back into the
      // cache without deadlocking.
      if (callback) callback(std::move(bytes));
      return;
    }
  }
  if (HasOption(options, WebImageOptions::DiskCache) && ImageDataExistsInDisk(url)) {
    // The lambda is mutable so that the callback can be moved on into the main-thread job.
    engine::ThreadPool::Queue([store = _store, url, memory, callback = std::move(callback)]() mutable {
      // The file may vanish between the check and this read; the callback then gets null, as for a
      // miss.
      Bytes bytes = store->ReadFile(url);
      // A disk hit is copied to the map only if the request asked for memory caching, so the next
      // such query is answered at once.
      if (memory && bytes) store->Put(url, bytes);
      MainThread::Execute([bytes, callback = std::move(callback)] {
        if (callback) callback(bytes);
      });
    });
    return;
  }
  if (callback) callback(nullptr);
}

// Both jobs share the same immutable bytes, so nothing is copied. A query made right after this
// call can still miss, because the jobs may not have run yet.
void WebImageCache::CacheImageDataForURL(const std::string& url, Bytes bytes, WebImageOptions options) {
  if (!bytes) return;
  if (HasOption(options, WebImageOptions::MemoryCache))
    engine::ThreadPool::Queue([store = _store, url, bytes] { store->Put(url, bytes); });
  if (HasOption(options, WebImageOptions::DiskCache))
    engine::ThreadPool::Queue([store = _store, url, bytes] { store->WriteFile(url, *bytes); });
}

void WebImageCache::RemoveImageDataFromCache(const std::string& url, WebImageOptions options) {
  if (HasOption(options, WebImageOptions::MemoryCache))
    engine::ThreadPool::Queue([store = _store, url] {
      std::lock_guard lock(store->mutex);
      store->memory.erase(url);
    });
  if (HasOption(options, WebImageOptions::DiskCache))
    engine::ThreadPool::Queue([store = _store, url] {
      // The error code overload keeps a failed deletion from throwing on the worker; a file that
      // is already absent is no error.
      std::error_code ec;
      fs::remove(store->PathFor(url), ec);
    });
}

bool WebImageCache::ImageDataExistsInMemory(const std::string& url) const {
  std::lock_guard lock(_store->mutex);
  return _store->memory.count(url) > 0;
}

WebImageCache::Bytes WebImageCache::LoadImageDataFromMemory(const std::string& url) const {
  std::lock_guard lock(_store->mutex);
  auto it = _store->memory.find(url);
  return it == _store->memory.end() ? nullptr : it->second;
}

void WebImageCache::StoreImageDataInMemory(const std::string& url, Bytes bytes) { _store->Put(url, std::move(bytes)); }

void WebImageCache::RemoveImageDataFromMemory(const std::string& url) {
  std::lock_guard lock(_store->mutex);
  _store->memory.erase(url);
}

void WebImageCache::ClearMemoryCache() {
  std::lock_guard lock(_store->mutex);
  _store->memory.clear();
}

bool WebImageCache::ImageDataExistsInDisk(const std::string& url) const {
  std::error_code ec;
  return fs::is_regular_file(_store->PathFor(url), ec);
}

WebImageCache::Bytes WebImageCache::LoadImageDataFromDisk(const std::string& url) const { return _store->ReadFile(url); }

// The result is that of the atomic write, which the queued path in CacheImageDataForURL ignores.
bool WebImageCache::StoreImageDataInDisk(const std::string& url, const std::string& bytes) const {
  return _store->WriteFile(url, bytes);
}

void WebImageCache::RemoveImageDataFromDisk(const std::string& url) const {
  std::error_code ec;
  fs::remove(_store->PathFor(url), ec);
}

std::string WebImageCache::PathForURL(const std::string& url) const { return _store->PathFor(url); }

std::string WebImageCache::PathForFilename(const std::string& filename) const {
  return (fs::path(_cacheDirectoryPath) / filename).string();
}
