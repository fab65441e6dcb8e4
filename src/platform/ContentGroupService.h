#pragma once
// The content-group service: a catalogue of named groups on a content server (a manifest with each
// group's files, sizes and SHA-256 checksums), how many bytes of a group are missing on the device,
// the download of a group into the persistent folder with progress, and the load of a downloaded
// file by key. Groups hold data only (pictures, prefab data), never code. Main thread only; the
// transfers run in the background and are polled.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vorl::Platform {

class ContentGroupService {
 public:
  // A background operation, polled each frame.
  struct Operation {
    bool done = false;
    std::string error;  // empty on success
    float percent = 0;  // 0..1
    int64_t bytes = 0;  // the size query's answer
  };
  using OperationPtr = std::shared_ptr<Operation>;

  static ContentGroupService& instance();

  // The content server's base address: the manifest is "<remoteLoadPath>manifest.json". Empty:
  // no remote content, every group is complete.
  void SetRemoteLoadPath(std::string url);
  const std::string& remoteLoadPath() const { return _remoteLoadPath; }
  // Fetches the catalogue (once per address; a failure is tried again on the next call).
  OperationPtr Initialize();
  // Bytes of the group's files that are missing or differ on the device.
  OperationPtr GetDownloadSize(const std::string& group);
  // Downloads the missing files of the group, checking each file's size and checksum before it is
  // kept (written to a temporary file, then renamed).
  OperationPtr DownloadDependencies(const std::string& group);
  // The bytes of a downloaded file by its key: "<group>/<file name>", or an address, the file's
  // name without its extension in any downloaded group ("emoticon_12" for "emoticon_12.json").
  // None when absent.
  std::optional<std::string> LoadAsset(const std::string& key) const;
  // The bytes of the file `fileName` (a plain name) in the group that holds the file of `key`.
  std::optional<std::string> LoadAssetBeside(const std::string& key, const std::string& fileName) const;
  // Where the groups are kept.
  static std::string CacheFolder();
  // Forgets the catalogue (tests).
  void Reset();

  struct Impl;

 private:
  ContentGroupService();
  std::string _remoteLoadPath;
  std::shared_ptr<Impl> _impl;
};

}  // namespace Vorl::Platform
