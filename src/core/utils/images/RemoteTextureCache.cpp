/*
 * Two in-memory indexes, one of plain downloads and one of converted files, decide whether a
 * picture is on disk; the start-up scan fills them from file names. A load goes from index to
 * worker to main thread, where the bytes become a texture. A store decodes first, writes on a
 * worker and adds the index entry last. The name of a converted file is the only record of its
 * format and size, so building and parsing names must stay in step. The indexes have no lock and
 * are touched on the main thread only.
 */
#include "core/utils/images/RemoteTextureCache.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/MainThread.h"
#include "engine/device/FileTimes.h"
#include "engine/device/Folders.h"
#include "engine/loop/ThreadPool.h"

namespace fs = std::filesystem;
using Vorl::Logg;

// Marks a plain download: with compressed false, ConvertToTexture lets the decoder find the size,
// and the zeros here only reach its error log.
const RemoteTextureCache::TextureMetadata RemoteTextureCache::TextureMetadata::Empty{false, 0, 0,
                                                                                     engine::TextureFormat::RGB24, false};

namespace {

std::string JoinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// Empty parts are kept, so n separators give n + 1 parts: "r_4_4_" gives four, the last one empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The whole text must be one number that fits: "12a" fails because parsing stops before the end,
// and an overflowing number fails through ec.
bool ParseInt32(const std::string& text, int& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes no leading plus sign, so it is skipped here; a lone "+" then leaves an empty
  // range and fails.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end && begin != end;
}

bool IsBlank(const std::string& text) {
  // isspace is undefined for negative values, hence the unsigned char. An empty text counts as
  // blank.
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

// The file-name letter of RGBA pictures stored PNG-coded; 'r' names the raw RGBA data that
// earlier versions stored.
constexpr char kPngCodedLetter = 'p';

// The error_code form of remove keeps a missing or locked file from throwing on the worker.
void DeleteInBackground(const std::string& path) {
  engine::ThreadPool::Queue([path] {
    std::error_code ec;
    fs::remove(path, ec);
  });
}

}  // namespace

const std::string& RemoteTextureCache::cacheDirectoryPath() {
  static const std::string path = JoinPath(engine::Folders::persistentDataPath(), "RemoteTextureCache");
  return path;
}

void RemoteTextureCache::OnCreated() {
  Singleton<RemoteTextureCache>::OnCreated();
  // The object can already count as destroyed after the base call; then no folder is made and
  // nothing is scanned or deleted.
  if (sceneObject()->isDestroyed()) return;
  Init();
  CollectAndClearFilesOnDisk();
}

// Must run before the scan: directory_iterator throws on a missing folder, and every path of a
// converted file is built from the member set here.
void RemoteTextureCache::Init() {
  if (auto* mainThread = MainThread::instance()) mainThread->Init();
  _cacheCompressedDirectoryPath = JoinPath(cacheDirectoryPath(), "Compressed");
  engine::Folders::EnsureDirectory(cacheDirectoryPath());
  engine::Folders::EnsureDirectory(_cacheCompressedDirectoryPath);
}

void RemoteTextureCache::CollectAndClearFilesOnDisk() {
  try {
    HandleCacheFolder(cacheDirectoryPath(), [this](const std::string& name) { _cache.insert(name); });
    HandleCacheFolder(_cacheCompressedDirectoryPath, [this](const std::string& name) { AddCompressedFile(name); });
  } catch (const std::exception& e) {
    // Files not indexed yet count as absent: they are downloaded and written again when needed.
    Logg::LogError(std::string("[RemoteTextureCache] Start-up scan stopped: ") + e.what());
  }
}

void RemoteTextureCache::HandleCacheFolder(const std::string& path,
                                           const std::function<void(const std::string&)>& addFileToCache) {
  // With a maximum age of 7 this is 168 hours back. A file whose access time cannot be read is
  // kept and indexed.
  const auto cutOff = std::chrono::system_clock::now() - std::chrono::hours(24 * _maxCacheAge);
  // Old files are only collected during the loop, since removing entries while a
  // directory_iterator runs leaves it unspecified whether the iterator notices.
  std::vector<std::string> toDelete;
  for (const auto& entry : fs::directory_iterator(path)) {
    // The "Compressed" folder lies inside the plain one; this test keeps its name out of the plain
    // index.
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().string();
    const auto accessed = engine::FileTimes::LastAccessTime(file);
    if (accessed && *accessed < cutOff)
      toDelete.push_back(file);
    else
      addFileToCache(entry.path().filename().string());
  }
  // This form of remove throws on failure, which ends the scan in the caller's handler. The files
  // kept from this folder are indexed by then.
  for (const auto& file : toDelete) fs::remove(file);
}

// Reads back what NameForCompressedFile wrote: "p_64_32_" plus the hash becomes a PNG-coded RGBA32
// entry of 64 by 32. The hash itself must hold no underscore, or there would be more than four
// parts and the file would be refused.
void RemoteTextureCache::AddCompressedFile(const std::string& name) {
  const auto parts = Split(name, '_');
  int width = 0, height = 0;
  // Zero and negative sizes still parse; ConvertToTexture turns them down when the file is loaded.
  if (parts.size() != 4 || parts[0].size() != 1 || IsBlank(parts[3]) || !ParseInt32(parts[1], width) ||
      !ParseInt32(parts[2], height)) {
    Logg::LogError("Wrong compressed filename: " + name + ", cannot parse");
    return;
  }
  const bool pngCoded = parts[0][0] == kPngCodedLetter;
  // One entry per hash: if a raw and a PNG-coded file of one picture both exist, the one scanned
  // last wins.
  _compressedCache[parts[3]] =
      TextureMetadata{true, width, height, pngCoded ? engine::TextureFormat::RGBA32 : DecodeFormat(parts[0][0]), pngCoded};
}

// The hash is both file name and index key, so it must stay the same between runs; a change would
// orphan every stored file.
std::string RemoteTextureCache::HashForUrl(const std::string& url) { return Vorl::Utils::AppUtils::Md5(url); }

// Gives the plain file's path, even when the picture is stored in converted form.
std::string RemoteTextureCache::PathForURL(const std::string& url) const { return PathForFile(HashForUrl(url)); }
std::string RemoteTextureCache::PathForFile(const std::string& name) const { return JoinPath(cacheDirectoryPath(), name); }
std::string RemoteTextureCache::PathForCompressedFile(const std::string& name) const {
  return JoinPath(_cacheCompressedDirectoryPath, name);
}

// The PNG flag is checked before the format because both kinds of file are RGBA32: 64 by 32 gives
// "p_64_32_…" when PNG-coded and "r_64_32_…" when raw.
std::string RemoteTextureCache::NameForCompressedFile(const std::string& hash, const TextureMetadata& metadata) {
  return std::string(1, metadata.pngCoded ? kPngCodedLetter : EncodeFormat(metadata.format)) + "_" + std::to_string(metadata.width) + "_" +
         std::to_string(metadata.height) + "_" + hash;
}

// Must stay the inverse of DecodeFormat: paths are rebuilt from the metadata, so a letter that
// changes on the way names another file. 'p' is taken by PNG-coded files.
char RemoteTextureCache::EncodeFormat(engine::TextureFormat format) {
  using F = engine::TextureFormat;
  switch (format) {
    case F::ETC_RGB4: return 'z';
    case F::ETC2_RGB: return 'd';
    case F::ETC2_RGBA1: return 'a';
    case F::ETC2_RGBA8: return 'b';
    case F::ETC_RGB4Crunched: return 'y';
    case F::ETC2_RGBA8Crunched: return 'c';
    // The form this platform's conversion produces: the decoded pixels, losslessly.
    case F::RGBA32: return 'r';
    default:
      Logg::LogError(std::string("Unsupported texture format: '") + engine::TextureFormatName(format) + "'");
      return 'w';
  }
}

engine::TextureFormat RemoteTextureCache::DecodeFormat(char letter) {
  using F = engine::TextureFormat;
  switch (letter) {
    case 'z': return F::ETC_RGB4;
    case 'd': return F::ETC2_RGB;
    case 'a': return F::ETC2_RGBA1;
    case 'b': return F::ETC2_RGBA8;
    case 'y': return F::ETC_RGB4Crunched;
    case 'c': return F::ETC2_RGBA8Crunched;
    case 'r': return F::RGBA32;
    default:
      Logg::LogError(std::string("Unknown encoded texture format letter: '") + letter + "'!");
      return F::RGB24;
  }
}

// Asks the indexes, not the disk: a picture whose file is still being written does not count yet.
bool RemoteTextureCache::ImageDataExistsInDisk(const std::string& url) const {
  const std::string hash = HashForUrl(url);
  return _cache.count(hash) > 0 || _compressedCache.count(hash) > 0;
}

void RemoteTextureCache::LoadImageDataFromDisk(const std::string& url, TextureCompletion completion) {
  const std::string hash = HashForUrl(url);
  TextureMetadata metadata;
  std::string path;
  // Both forms of a picture can exist, as AllowSlowOperations may differ between two stores; the
  // converted one is preferred.
  if (auto it = _compressedCache.find(hash); it != _compressedCache.end()) {
    metadata = it->second;
    path = PathForCompressedFile(NameForCompressedFile(hash, metadata));
  } else if (_cache.count(hash)) {
    metadata = TextureMetadata::Empty;
    path = PathForFile(hash);
  } else {
    if (completion) completion(nullptr);
    return;
  }
  // The cache may be destroyed while the worker reads. The weak handle then gives nothing, and the
  // completion still runs, with null.
  auto self = weak<RemoteTextureCache>();
  engine::ThreadPool::Queue([self, hash, metadata, path, completion = std::move(completion)]() mutable {
    // Held by shared pointer so that copies of the main-thread task share the file's bytes instead
    // of duplicating them.
    auto bytes = std::make_shared<std::optional<std::string>>(LoadBytes(path));
    MainThread::Execute([self, hash, metadata, bytes, completion = std::move(completion)] {
      std::shared_ptr<engine::Texture> texture;
      if (auto* cache = self.get()) texture = cache->ConvertToTexture(hash, metadata, *bytes ? &**bytes : nullptr);
      if (completion) completion(texture);
    });
  });
}

// The index entry goes at once, so lookups miss from here on, while the file is deleted later on a
// worker.
void RemoteTextureCache::Forget(const std::string& hash, const TextureMetadata& metadata) {
  if (metadata.compressed) {
    _compressedCache.erase(hash);
    DeleteInBackground(PathForCompressedFile(NameForCompressedFile(hash, metadata)));
  } else {
    _cache.erase(hash);
    DeleteInBackground(PathForFile(hash));
  }
}

std::shared_ptr<engine::Texture> RemoteTextureCache::ConvertToTexture(const std::string& hash,
                                                                      const TextureMetadata& metadata,
                                                                      const std::string* bytes) {
  // A failed read drops only the index entry. The file is left alone, and a later start can index
  // it again.
  if (!bytes) {
    if (metadata.compressed) _compressedCache.erase(hash);
    else _cache.erase(hash);
    return nullptr;
  }
  std::shared_ptr<engine::Texture> texture;
  std::string error;
  if (metadata.compressed && metadata.pngCoded) {
    // The size comes from the file name: the picture must have it.
    texture = engine::Texture::Create(2, 2, engine::TextureFormat::RGBA32, false);
    // LoadImage replaces the 2 by 2 start size with the picture's own, which is what gets
    // compared: a file named "p_64_32_…" that holds a 64 by 64 picture is refused.
    if (!texture->LoadImage(*bytes) || texture->width() != metadata.width || texture->height() != metadata.height) {
      texture.reset();
      error = "not a PNG picture of that size";
    }
  } else if (metadata.compressed) {
    // The size comes from the file name: check it against the data before making anything of it.
    const size_t bpp = static_cast<size_t>(engine::BytesPerPixel(metadata.format));
    // RGBA32 at 64 by 32 must have exactly 64 * 32 * 4 = 8192 bytes. The sizes are tested for
    // being positive before the casts, which would turn a negative one into a huge number.
    const bool sizeMatches = bpp > 0 && metadata.width > 0 && metadata.height > 0 &&
                             bytes->size() == static_cast<size_t>(metadata.width) * static_cast<size_t>(metadata.height) * bpp;
    if (sizeMatches) {
      texture = engine::Texture::Create(metadata.width, metadata.height, metadata.format, false);
      if (!texture->LoadRawTextureData(*bytes)) texture.reset();
    }
    if (!texture) error = bpp == 0 ? "format holds no pixels here" : "data does not match the size";
  } else {
    texture = engine::Texture::Create(2, 2, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(*bytes)) {
      texture.reset();
      error = "not a readable PNG or JPEG";
    }
  }
  if (!texture) {
    Logg::LogError("Could not load texture from raw data: compressed " + std::string(metadata.compressed ? "True" : "False") +
                   ", hash " + hash + ", dim [" + std::to_string(metadata.width) + ", " + std::to_string(metadata.height) +
                   "], format " + engine::TextureFormatName(metadata.format) + ", data " + std::to_string(bytes->size()) +
                   " bytes: " + error);
    // A damaged file would fail the same way at every start: it goes, and the picture is
    // downloaded again.
    Forget(hash, metadata);
    return nullptr;
  }
  texture->Apply(false, true);
  return texture;
}

std::shared_ptr<engine::Texture> RemoteTextureCache::StoreImageDataInDisk(const std::string& url,
                                                                          const std::string& bytes) {
  auto texture = engine::Texture::Create(2, 2, engine::TextureFormat::RGBA32, false);
  // Only a picture that decodes is worth a file: anything else would fail at every later load.
  if (!texture->LoadImage(bytes)) return nullptr;
  const std::string hash = HashForUrl(url);
  std::string data;
  std::string path;
  std::optional<TextureMetadata> compressed;
  // Only pictures with both sides divisible by 4 are converted: 64 by 32 is, 50 by 50 keeps its
  // downloaded bytes even while slow operations are allowed.
  const bool blockSized = texture->width() % 4 == 0 && texture->height() % 4 == 0;
  if (!AllowSlowOperations || !blockSized) {
    texture->Apply(false, true);
    data = bytes;
    path = PathForFile(hash);
  } else {
    data = texture->EncodeToPNG();
    texture->Apply(false, true);
    compressed = TextureMetadata{true, texture->width(), texture->height(), engine::TextureFormat::RGBA32, true};
    path = PathForCompressedFile(NameForCompressedFile(hash, *compressed));
  }
  auto self = weak<RemoteTextureCache>();
  engine::ThreadPool::Queue([self, hash, compressed, path, data = std::move(data)] {
    // After a failed write the caller still has its texture, but nothing is indexed, so a later
    // lookup misses.
    if (!StoreBytes(path, data)) return;
    MainThread::Execute([self, hash, compressed] {
      auto* cache = self.get();
      // With the cache gone the file simply stays on disk, where the next start's scan finds it.
      if (!cache) return;
      if (compressed) cache->_compressedCache[hash] = *compressed;
      else cache->_cache.insert(hash);
    });
  });
  return texture;
}

// None means the read failed, which costs only the index entry; bytes that were read but do not
// decode, even an empty text, cost the file as well.
std::optional<std::string> RemoteTextureCache::LoadBytes(const std::string& path) {
  std::string bytes;
  if (!engine::Folders::ReadFile(path, bytes)) {
    Logg::LogError("RemoteTextureCache LoadBytes exception: cannot read " + path);
    return std::nullopt;
  }
  return bytes;
}

bool RemoteTextureCache::StoreBytes(const std::string& path, const std::string& bytes) {
  // Written beside the target and renamed over it, so a reader never sees half a file and two
  // writers of one picture cannot interleave.
  std::string error;
  if (!engine::Folders::WriteFileAtomically(path, bytes, &error)) {
    Logg::LogError("RemoteTextureCache StoreBytes exception: " + error);
    return false;
  }
  return true;
}
