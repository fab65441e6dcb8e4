/*
 * Checks a web image cache with two levels, a map in memory and files on disk, chosen by option
 * flags on each call. A store or removal is followed by Settle() so that its background work is
 * done before the state is checked. A query is answered inside the call when memory has the bytes
 * or there is nothing to read; a disk hit arrives later through the main thread. Restart() gives a
 * new cache over the same files, which separates what is on disk from what was in memory.
 */
#include "core/utils/images/WebImageCache.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "ImageTestSupport.h"
#include "engine/device/Folders.h"
#include "engine/device/LowMemory.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using imagetest::Settle;
using Bytes = WebImageCache::Bytes;

Bytes Make(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

constexpr auto kMemory = WebImageOptions::MemoryCache;
constexpr auto kDisk = WebImageOptions::DiskCache;
constexpr auto kBoth = WebImageOptions::MemoryCache | WebImageOptions::DiskCache;

class WebImageCacheTest : public imagetest::ImageTest {
 protected:
  // The called flag tells an answer of null, which is a miss, from no answer yet.
  struct Answer {
    bool called = false;
    Bytes bytes;
  };
  // The callback holds the shared answer by value, because a disk answer can arrive after this
  // function has returned.
  static std::shared_ptr<Answer> Query(const std::string& url, WebImageOptions options) {
    auto answer = std::make_shared<Answer>();
    WebImageCache::instance()->QueryImageDataFromCacheForURL(url, options, [answer](Bytes b) {
      answer->called = true;
      answer->bytes = std::move(b);
    });
    return answer;
  }
  // Waits first so that pending writes are finished before the engine is reset. Cache pointers
  // taken earlier must not be used afterwards; use the returned one.
  static WebImageCache* Restart() {
    engine::ThreadPool::WaitForIdle(10000);
    engine::Engine::ResetForTests();
    auto* cache = WebImageCache::instance();
    engine::ThreadPool::WaitForIdle(10000);  // the start-up clean-up
    return cache;
  }
};

TEST_F(WebImageCacheTest, FileNamesTakeTheExtensionFromTheUrl) {
  struct Case {
    const char* url;
    const char* extension;
  };
  // The extension starts at the last dot of the whole URL, query included, so ?v=1.2 gives .2, and
  // it ends at a question mark. A slash after that dot means there is no extension, hence .img.
  // Escaped or climbing paths add nothing to the name that could lead out of the folder.
  const std::vector<Case> cases = {
      {"http://127.0.0.1/avatar", ".img"},
      {"http://127.0.0.1/a.gif?size=2", ".gif"},
      {"http://127.0.0.1/anim.GIF", ".GIF"},
      {"http://127.0.0.1/dir.d/file", ".img"},
      {"http://127.0.0.1/file.", ""},
      {"http://127.0.0.1/a.gif?v=1.2", ".2"},
      {"http://127.0.0.1/x.%2e%2e%2fetc", ""},
      {"http://127.0.0.1/x../../../etc/passwd", ".img"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The digest covers the full URL, so addresses that differ only in their query get different
    // files.
    EXPECT_EQ(WebImageCache::FilenameForURL(c.url), WebImageCache::Md5(c.url) + c.extension);
  }
  EXPECT_EQ(WebImageCache::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(WebImageCacheTest, QueriesAnswerFromMemoryAtOnceAndFromDiskLater) {
  const std::string url = "http://127.0.0.1/a.gif";
  auto* cache = WebImageCache::instance();

  auto none = Query(url, WebImageOptions::None);
  EXPECT_TRUE(none->called);
  EXPECT_EQ(none->bytes, nullptr);

  cache->CacheImageDataForURL(url, Make("GIF89a-bytes"), kBoth);
  Settle();
  EXPECT_TRUE(cache->ImageDataExistsInMemory(url));
  EXPECT_TRUE(cache->ImageDataExistsInDisk(url));

  auto fromMemory = Query(url, kMemory);
  ASSERT_TRUE(fromMemory->called);
  EXPECT_EQ(*fromMemory->bytes, "GIF89a-bytes");

  // Only the disk: answered through the main thread, never before the query returns.
  auto fromDisk = Query(url, kDisk);
  EXPECT_FALSE(fromDisk->called);
  Settle();
  ASSERT_TRUE(fromDisk->called);
  EXPECT_EQ(*fromDisk->bytes, "GIF89a-bytes");

  // A disk hit asked with memory as well fills the map for the next query.
  cache = Restart();
  EXPECT_FALSE(cache->ImageDataExistsInMemory(url));
  auto both = Query(url, kBoth);
  // The memory flag does not make this immediate: the map is empty after the restart, so the bytes
  // must come from the file.
  EXPECT_FALSE(both->called);
  Settle();
  ASSERT_TRUE(both->called);
  auto again = Query(url, kMemory);
  EXPECT_TRUE(again->called);
  ASSERT_NE(again->bytes, nullptr);
  EXPECT_EQ(*again->bytes, "GIF89a-bytes");

  // No file, no memory entry: null at once.
  auto miss = Query("http://127.0.0.1/other.gif", kBoth);
  EXPECT_TRUE(miss->called);
  EXPECT_EQ(miss->bytes, nullptr);
}

TEST_F(WebImageCacheTest, OverlappingStoresLeaveOneWholeFile) {
  const std::string url = "http://127.0.0.1/race.gif";
  auto* cache = WebImageCache::instance();
  std::set<std::string> written;
  for (int i = 0; i < 24; ++i) {
    // Bodies run from 1006 to 23937 bytes, and each of the 24 has its own letter. A file mixed
    // from two stores, or cut short, therefore matches none of them.
    std::string body = "GIF89a" + std::string(static_cast<size_t>(1000 + 997 * i), static_cast<char>('a' + i % 26));
    written.insert(body);
    cache->CacheImageDataForURL(url, Make(body), kBoth);
  }
  Settle();
  std::string onDisk;
  ASSERT_TRUE(engine::Folders::ReadFile(cache->PathForURL(url), onDisk));
  // Any of the bodies may win; what matters is that the file is one of them in full.
  EXPECT_EQ(written.count(onDisk), 1u);
  ASSERT_NE(cache->LoadImageDataFromMemory(url), nullptr);
  EXPECT_EQ(written.count(*cache->LoadImageDataFromMemory(url)), 1u);
  // Nothing but the one file: no temporary leftovers.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(cache->cacheDirectoryPath())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(WebImageCacheTest, FilesUnusedForSevenDaysAreDeletedAtStart) {
  auto* cache = WebImageCache::instance();
  const std::string old = cache->PathForFilename("old.gif"), young = cache->PathForFilename("young.gif");
  // The temporary stream closes at the end of the statement, so the write is over before Age()
  // changes the file's time.
  std::ofstream(old) << "x";
  std::ofstream(young) << "y";
  // Eight and six days lie on either side of the seven-day limit. The clean-up runs when Restart()
  // creates the cache again.
  imagetest::Age(old, 8);
  imagetest::Age(young, 6);
  Restart();
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(young));
}

TEST_F(WebImageCacheTest, LowMemoryEmptiesTheMapAndQueriesFallBackToDisk) {
  const std::string url = "http://127.0.0.1/low.gif";
  auto* cache = WebImageCache::instance();
  cache->CacheImageDataForURL(url, Make("GIF89a-low"), kBoth);
  Settle();
  ASSERT_TRUE(cache->ImageDataExistsInMemory(url));
  engine::LowMemory::Notify();
  Settle();
  EXPECT_FALSE(cache->ImageDataExistsInMemory(url));
  auto answer = Query(url, kBoth);
  // With the map emptied, the query has to read the file and so can't answer within the call.
  EXPECT_FALSE(answer->called);
  Settle();
  ASSERT_TRUE(answer->called);
  EXPECT_EQ(*answer->bytes, "GIF89a-low");
}

TEST_F(WebImageCacheTest, RemovalClearsTheChosenCaches) {
  const std::string url = "http://127.0.0.1/rm.gif";
  auto* cache = WebImageCache::instance();
  cache->CacheImageDataForURL(url, Make("GIF89a"), kBoth);
  Settle();
  // The disk goes first while memory is kept, then memory, which shows that each flag clears its
  // own level and leaves the other alone.
  cache->RemoveImageDataFromCache(url, kDisk);
  Settle();
  EXPECT_FALSE(cache->ImageDataExistsInDisk(url));
  EXPECT_TRUE(cache->ImageDataExistsInMemory(url));
  cache->RemoveImageDataFromCache(url, kMemory);
  Settle();
  EXPECT_FALSE(cache->ImageDataExistsInMemory(url));
}

}  // namespace
