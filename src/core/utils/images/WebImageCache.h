#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/utils/common/Singleton.h"
#include "core/utils/images/WebImageOptions.h"

// The raw bytes of pictures loaded by the web image chain: in a memory map for the running app
// and as files in "WebImage" under the persistent data folder across runs. File work runs on
// workers; answers reach callers on the main thread. Files not accessed for seven days are
// deleted in the background at start; the platform's low-memory notice empties the map.
class WebImageCache : public Singleton<WebImageCache> {
 public:
  using Bytes = std::shared_ptr<const std::string>;
  using BytesCallback = std::function<void(Bytes)>;

  static constexpr int32_t maxCacheAge = 7;  // days
  static constexpr int64_t maxCacheSize = 0;  // no limit

  const std::string& cacheDirectoryPath() const { return _cacheDirectoryPath; }

  // From memory (before returning), else from disk (a later frame), else null (before returning).
  void QueryImageDataFromCacheForURL(const std::string& url, WebImageOptions options, BytesCallback callback);
  // Stores in memory and/or on disk, each on a worker; the caller does not wait.
  void CacheImageDataForURL(const std::string& url, Bytes bytes, WebImageOptions options);
  void RemoveImageDataFromCache(const std::string& url, WebImageOptions options);

  // The memory map; any thread.
  bool ImageDataExistsInMemory(const std::string& url) const;
  Bytes LoadImageDataFromMemory(const std::string& url) const;
  void StoreImageDataInMemory(const std::string& url, Bytes bytes);
  void RemoveImageDataFromMemory(const std::string& url);
  void ClearMemoryCache();

  // The files; any thread (workers). Writes are atomic: a reader never sees part of a file.
  bool ImageDataExistsInDisk(const std::string& url) const;
  Bytes LoadImageDataFromDisk(const std::string& url) const;
  bool StoreImageDataInDisk(const std::string& url, const std::string& bytes) const;
  void RemoveImageDataFromDisk(const std::string& url) const;

  std::string PathForURL(const std::string& url) const;
  std::string PathForFilename(const std::string& filename) const;
  // MD5 of the URL plus the extension found in it (".gif" for ".../a.gif?size=2", ".img" without).
  static std::string FilenameForURL(const std::string& url);
  static std::string Md5(const std::string& text);

  // The age clean-up (worker).
  void DeleteOldFilesOnDisk() const;
  void OnLowMemory();

  struct Store;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Init();

  std::string _cacheDirectoryPath;
  // Shared with worker jobs, which may outlive this component.
  std::shared_ptr<Store> _store;
  int _lowMemoryToken = 0;
};
