/*
 * Checks the disk cache for downloaded pictures: what it stores and under which names, what it
 * finds again after a restart, and what it drops. Storing and loading finish on worker jobs, so
 * the tests call Settle or Load before looking at results. Files made by hand are written straight
 * into the cache's folders and become known only through Restart, whose new instance scans them.
 * The index and the files are checked separately, since they change at different moments.
 */
#include "core/utils/images/RemoteTextureCache.h"

#include <filesystem>
#include <fstream>

#include "ImageTestSupport.h"
#include "engine/device/Folders.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using imagetest::Png;
using imagetest::Settle;

class RemoteTextureCacheTest : public imagetest::ImageTest {
 protected:
  // The flag is static and would outlast the cache instance, so it is put back for the next test.
  void TearDown() override {
    RemoteTextureCache::AllowSlowOperations = false;
    imagetest::ImageTest::TearDown();
  }

  // A new instance that scans the folders again, as at the next start of the app.
  static RemoteTextureCache* Restart() {
    // Writes still in flight must reach the disk first, or the new instance's scan could miss
    // them.
    engine::ThreadPool::WaitForIdle(10000);
    // Callers go on with the returned pointer, not the one they held before.
    engine::Engine::ResetForTests();
    return RemoteTextureCache::instance();
  }

  // Loads through the disk cache and waits for the answer.
  static std::shared_ptr<engine::Texture> Load(RemoteTextureCache* cache, const std::string& url, bool* answered = nullptr) {
    bool done = false;
    std::shared_ptr<engine::Texture> result;
    // An unknown URL is answered inside this call, others in a later round; `done` covers both.
    cache->LoadImageDataFromDisk(url, [&](std::shared_ptr<engine::Texture> t) {
      done = true;
      result = std::move(t);
    });
    // Gives up after 100 rounds. The result is null then too, so `answered` is what tells a null
    // answer from none at all.
    for (int i = 0; i < 100 && !done; ++i) Settle(1);
    if (answered) *answered = done;
    return result;
  }

  // The temporary stream closes at the end of the statement, so the bytes are on disk on return.
  // It creates no folders, so the cache must have been started before.
  static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

// Follows one picture through store, index, file and restart. The file must hold the downloaded
// bytes unchanged, not a re-encoded picture, and be named by the URL's hash alone.
TEST_F(RemoteTextureCacheTest, StoredPictureLoadsAfterARestart) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/avatar/1.png";
  const std::string png = Png(30, 20);
  auto stored = cache->StoreImageDataInDisk(url, png);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->width(), 30);
  // Indexed only once the write has finished.
  EXPECT_FALSE(cache->ImageDataExistsInDisk(url));
  Settle();
  EXPECT_TRUE(cache->ImageDataExistsInDisk(url));
  std::string onDisk;
  ASSERT_TRUE(engine::Folders::ReadFile(cache->PathForURL(url), onDisk));
  EXPECT_EQ(onDisk, png);
  EXPECT_EQ(fs::path(cache->PathForURL(url)).filename().string(), RemoteTextureCache::HashForUrl(url));

  cache = Restart();
  EXPECT_TRUE(cache->ImageDataExistsInDisk(url));
  auto loaded = Load(cache, url);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 30);
  EXPECT_EQ(loaded->height(), 20);
}

// There is no Settle between the call and the check, so the callback has to run before
// LoadImageDataFromDisk returns.
TEST_F(RemoteTextureCacheTest, UnknownUrlAnswersNullBeforeReturning) {
  auto* cache = RemoteTextureCache::instance();
  bool called = false;
  cache->LoadImageDataFromDisk("http://127.0.0.1/none.png", [&](std::shared_ptr<engine::Texture> t) {
    called = true;
    EXPECT_EQ(t, nullptr);
  });
  EXPECT_TRUE(called);
}

// An error page, a PNG cut in half and an empty body. The check of the folder comes after Settle,
// so a write queued by mistake would show.
TEST_F(RemoteTextureCacheTest, BytesThatDoNotDecodeAreNeverStored) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/broken.png";
  const std::string png = Png(8, 8);
  for (const std::string& bytes : {std::string("<html>502</html>"), png.substr(0, png.size() / 2), std::string()}) {
    EXPECT_EQ(cache->StoreImageDataInDisk(url, bytes), nullptr);
  }
  Settle();
  EXPECT_FALSE(cache->ImageDataExistsInDisk(url));
  EXPECT_FALSE(fs::exists(cache->PathForURL(url)));
}

TEST_F(RemoteTextureCacheTest, SlowOperationsStoreDecodedPixelsForBlockSizedPictures) {
  struct Case {
    const char* name;
    int w, h;
    bool compressed;
  };
  // 64 by 30 shows that one unsuitable side is enough to keep the plain file.
  const std::vector<Case> cases = {{"64 by 32", 64, 32, true}, {"30 by 30", 30, 30, false}, {"64 by 30", 64, 30, false}};
  RemoteTextureCache::AllowSlowOperations = true;
  auto* cache = RemoteTextureCache::instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = std::string("http://127.0.0.1/bg/") + c.name;
    ASSERT_NE(cache->StoreImageDataInDisk(url, Png(c.w, c.h)), nullptr);
    Settle();
    const std::string hash = RemoteTextureCache::HashForUrl(url);
    // The name carries the size, so the first case is stored as p_64_32_ followed by the hash.
    // Exactly one of the two files may exist.
    const std::string compressedName = "p_" + std::to_string(c.w) + "_" + std::to_string(c.h) + "_" + hash;
    EXPECT_EQ(fs::exists(cache->PathForCompressedFile(compressedName)), c.compressed);
    EXPECT_EQ(fs::exists(cache->PathForFile(hash)), !c.compressed);
    // Stored losslessly compressed: never the raw pixels, never larger than the download's PNG.
    if (c.compressed) {
      std::string stored;
      ASSERT_TRUE(engine::Folders::ReadFile(cache->PathForCompressedFile(compressedName), stored));
      EXPECT_EQ(stored.compare(0, 4, "\x89PNG"), 0);
      EXPECT_LE(stored.size(), Png(c.w, c.h).size());
    }
  }

  // Loading must work with the flag off: it decides how pictures are stored, not whether stored
  // ones can be read.
  RemoteTextureCache::AllowSlowOperations = false;
  cache = Restart();
  const std::string url = "http://127.0.0.1/bg/64 by 32";
  auto loaded = Load(cache, url);
  ASSERT_NE(loaded, nullptr);
  auto original = engine::Texture::FromImageBytes(Png(64, 32));
  EXPECT_EQ(loaded->width(), 64);
  EXPECT_EQ(loaded->format(), engine::TextureFormat::RGBA32);
  // Png puts x in the red channel, so the last column of a 64 wide picture has red 63. This shows
  // the reference is a real picture before it is compared.
  EXPECT_EQ(original->GetPixel(63, 31).r, 63);
  // Not readable for code once uploaded; compare what a view would show.
  EXPECT_EQ(loaded->EncodeToPNG(), original->EncodeToPNG());
}

TEST_F(RemoteTextureCacheTest, RawPixelFilesOfEarlierVersionsAreStillRead) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/old-raw.png";
  auto pixels = engine::Texture::Create(8, 4);
  pixels->Fill({9, 8, 7, 255});
  // An r_ file is bare RGBA pixels, here 8 * 4 * 4 = 128 bytes, so the size can come only from the
  // name.
  Write(cache->PathForCompressedFile("r_8_4_" + RemoteTextureCache::HashForUrl(url)), pixels->GetRawTextureData());
  cache = Restart();
  auto loaded = Load(cache, url);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->EncodeToPNG(), pixels->EncodeToPNG());
}

// The two files have different widths, 4 and 8, so the loaded width tells which one was read.
TEST_F(RemoteTextureCacheTest, CompressedFileWinsOverPlainFile) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/both.png";
  const std::string hash = RemoteTextureCache::HashForUrl(url);
  Write(cache->PathForFile(hash), Png(4, 4));
  auto pixels = engine::Texture::Create(8, 4);
  pixels->Fill({9, 8, 7, 255});
  Write(cache->PathForCompressedFile("r_8_4_" + hash), pixels->GetRawTextureData());
  cache = Restart();
  auto loaded = Load(cache, url);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 8);
}

TEST_F(RemoteTextureCacheTest, StartupScanIndexesNamesItUnderstands) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/odd-letter.png";
  const std::string hash = RemoteTextureCache::HashForUrl(url);
  // 2 * 2 pixels of 3 bytes make 12, the right length for the 24-bit format that the unknown
  // letter falls back to.
  Write(cache->PathForCompressedFile("q_2_2_" + hash), std::string(12, '\x40'));
  // In turn: a part missing, a format of two letters, a width that is no number, a blank hash and
  // a part too many.
  for (const char* bad : {"b_64_hash", "bb_4_4_hash", "b_x_4_hash", "b_4_4_ ", "b_4_4_hash_extra"})
    Write(cache->PathForCompressedFile(bad), "x");

  // Capturing starts before Restart because the scan itself logs these messages.
  vorltest::LogCapture log;
  cache = Restart();
  EXPECT_TRUE(log.Contains("Unknown encoded texture format letter: 'q'!", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Wrong compressed filename: b_64_hash, cannot parse", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Wrong compressed filename: b_4_4_hash_extra, cannot parse"));
  // Badly named files are left alone.
  EXPECT_TRUE(fs::exists(cache->PathForCompressedFile("bb_4_4_hash")));
  // The unknown letter is indexed as 24-bit RGB.
  EXPECT_TRUE(cache->ImageDataExistsInDisk(url));
}

// Ages of 8 and 6 days lie on either side of the limit, for both folders. Age sets the last access
// time, so it must follow the write. The young files hold no picture and still survive, as the
// scan does not decode them.
TEST_F(RemoteTextureCacheTest, FilesUnusedForSevenDaysAreDeletedAtStart) {
  auto* cache = RemoteTextureCache::instance();
  const std::string oldPlain = cache->PathForFile("old"), youngPlain = cache->PathForFile("young");
  const std::string oldPacked = cache->PathForCompressedFile("r_4_4_old"),
                    youngPacked = cache->PathForCompressedFile("r_4_4_young");
  for (const auto& p : {oldPlain, youngPlain, oldPacked, youngPacked}) Write(p, "data");
  imagetest::Age(oldPlain, 8);
  imagetest::Age(oldPacked, 8);
  imagetest::Age(youngPlain, 6);
  imagetest::Age(youngPacked, 6);
  Restart();
  EXPECT_FALSE(fs::exists(oldPlain));
  EXPECT_FALSE(fs::exists(oldPacked));
  EXPECT_TRUE(fs::exists(youngPlain));
  EXPECT_TRUE(fs::exists(youngPacked));
}

TEST_F(RemoteTextureCacheTest, UnreadableStoredFileIsForgottenAndFetchedAgain) {
  struct Case {
    const char* name;
    std::string file;  // relative to the cache folder
    std::string content;
  };
  const std::string url = "http://127.0.0.1/damaged.png";
  const std::string hash = RemoteTextureCache::HashForUrl(url);
  // The wrong size is 63 bytes where 4 * 4 * 4 = 64 are needed. The huge one would need
  // 40,000,000,000 bytes, more than 32 bits can count. The last case is a valid PNG whose 8 by 8
  // pixels contradict the 4 by 4 in its name.
  const std::vector<Case> cases = {
      {"plain file that is not a picture", hash, "garbage"},
      {"plain file cut short", hash, Png(16, 16).substr(0, 40)},
      {"compressed file of the wrong size", "Compressed/r_4_4_" + hash, std::string(63, '\1')},
      {"compressed file claiming a huge size", "Compressed/r_100000_100000_" + hash, std::string(64, '\1')},
      {"block format this platform cannot load", "Compressed/b_4_4_" + hash, std::string(16, '\1')},
      {"PNG-coded file that is no picture", "Compressed/p_4_4_" + hash, std::string(64, '\1')},
      {"PNG-coded file of another size", "Compressed/p_4_4_" + hash, Png(8, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* cache = RemoteTextureCache::instance();
    const std::string path = (fs::path(RemoteTextureCache::cacheDirectoryPath()) / c.file).string();
    Write(path, c.content);
    cache = Restart();
    // The scan goes by name, so the damaged file is indexed at first and only loading it reveals
    // the damage.
    ASSERT_TRUE(cache->ImageDataExistsInDisk(url));
    vorltest::LogCapture log;
    bool answered = false;
    EXPECT_EQ(Load(cache, url, &answered), nullptr);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.Contains("Could not load texture from raw data", engine::LogLevel::Error));
    // The entry is gone as soon as the answer arrives, so the URL can be fetched anew; the file
    // itself is checked only after Settle.
    EXPECT_FALSE(cache->ImageDataExistsInDisk(url));
    Settle();
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(RemoteTextureCacheTest, FileThatVanishedIsForgotten) {
  auto* cache = RemoteTextureCache::instance();
  const std::string url = "http://127.0.0.1/gone.png";
  ASSERT_NE(cache->StoreImageDataInDisk(url, Png(4, 4)), nullptr);
  Settle();
  // Removed behind the cache's back: the index still lists the URL, so the load gets as far as
  // reading and fails there, with a different message from that for damaged content.
  fs::remove(cache->PathForURL(url));
  vorltest::LogCapture log;
  EXPECT_EQ(Load(cache, url), nullptr);
  EXPECT_TRUE(log.Contains("RemoteTextureCache LoadBytes exception:", engine::LogLevel::Error));
  EXPECT_FALSE(cache->ImageDataExistsInDisk(url));
}

TEST_F(RemoteTextureCacheTest, DeletedCacheFolderIsMadeAgain) {
  RemoteTextureCache::instance();
  fs::remove_all(RemoteTextureCache::cacheDirectoryPath());
  auto* cache = Restart();
  // Checked without Settle, so the folder must exist by the time Restart returns. The store that
  // follows shows it can be used.
  EXPECT_TRUE(fs::is_directory(cache->PathForCompressedFile("")));
  ASSERT_NE(cache->StoreImageDataInDisk("http://127.0.0.1/again.png", Png(4, 4)), nullptr);
  Settle();
  EXPECT_TRUE(cache->ImageDataExistsInDisk("http://127.0.0.1/again.png"));
}

}  // namespace
