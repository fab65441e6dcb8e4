#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/utils/common/Singleton.h"
#include "engine/media/Texture.h"

// Keeps downloaded pictures in files under the persistent data folder ("RemoteTextureCache"),
// so a picture is downloaded once and later read from disk. Files are read and written on worker
// threads; textures are made on the main thread. While slow operations are allowed (a loading
// screen is up) pictures are stored in the platform's "compressed" form, which here is the
// decoded RGBA picture coded as PNG: lossless, and no larger than the download it replaces for
// the pictures the server sends. Raw RGBA files of earlier versions are still read. Files not
// accessed for seven days are deleted when the cache starts.
//
// Everything but LoadBytes and StoreBytes runs on the main thread.
class RemoteTextureCache : public Singleton<RemoteTextureCache> {
 public:
  struct TextureMetadata {
    bool compressed = false;
    int width = 0;
    int height = 0;
    engine::TextureFormat format = engine::TextureFormat::RGB24;
    // The pixels are stored PNG-coded (losslessly compressed) instead of as raw data.
    bool pngCoded = false;
    static const TextureMetadata Empty;
  };
  using TextureCompletion = std::function<void(std::shared_ptr<engine::Texture>)>;

  // True while the user waits anyway (loading screen, procedural screen build): downloaded
  // pictures may then be converted before they are stored.
  static inline bool AllowSlowOperations = false;
  static constexpr int _maxCacheAge = 7;

  // Looks the URL up and loads its file on a worker; the completion runs on the main thread
  // with the texture or null, at once when the URL is not cached.
  void LoadImageDataFromDisk(const std::string& url, TextureCompletion completion);
  // Decodes downloaded bytes into a texture and returns it at once; the file is written in the
  // background and indexed once the write succeeded. Bytes that are not a readable PNG or JPEG
  // give null and are not stored.
  std::shared_ptr<engine::Texture> StoreImageDataInDisk(const std::string& url, const std::string& bytes);
  bool ImageDataExistsInDisk(const std::string& url) const;

  static const std::string& cacheDirectoryPath();
  std::string PathForURL(const std::string& url) const;
  std::string PathForFile(const std::string& name) const;
  std::string PathForCompressedFile(const std::string& name) const;
  static std::string NameForCompressedFile(const std::string& hash, const TextureMetadata& metadata);
  static std::string HashForUrl(const std::string& url);
  static char EncodeFormat(engine::TextureFormat format);
  static engine::TextureFormat DecodeFormat(char letter);

  // The texture of a stored file; `bytes` null means the read failed. An unreadable file loses
  // its index entry (and the file) so the picture is downloaded again; the result is then null.
  std::shared_ptr<engine::Texture> ConvertToTexture(const std::string& hash, const TextureMetadata& metadata,
                                                    const std::string* bytes);

  // Whole-file work for the workers; failures are logged and give none or false.
  static std::optional<std::string> LoadBytes(const std::string& path);
  static bool StoreBytes(const std::string& path, const std::string& bytes);

 protected:
  void OnCreated() override;

 private:
  void Init();
  void CollectAndClearFilesOnDisk();
  static void HandleCacheFolder(const std::string& path, const std::function<void(const std::string&)>& addFileToCache);
  void AddCompressedFile(const std::string& name);
  void Forget(const std::string& hash, const TextureMetadata& metadata);

  std::string _cacheCompressedDirectoryPath;
  std::set<std::string> _cache;
  std::map<std::string, TextureMetadata> _compressedCache;
};
