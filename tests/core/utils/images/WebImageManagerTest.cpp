/*
 * Runs the image manager end to end against a local sandbox server and checks what reaches the
 * requesting views. A test makes Requesters, loads URLs whose query tells the sandbox how to
 * behave (a delay, a status, a damaged body), steps the engine until answers arrive, and compares
 * the bytes with what the sandbox generators produce. The server's request count tells a network
 * answer from a cached or remembered one. Manager and downloader are reached through shared
 * instances, so caches, failed URLs and queued transfers carry over from one load to the next
 * within a test, and the order of loads matters.
 */
#include "core/utils/images/WebImageManager.h"

#include "ImageTestSupport.h"
#include "core/utils/images/WebImageCache.h"
#include "core/utils/images/WebImageDownloader.h"
#include "engine/net/Reachability.h"
#include "sandbox/Content.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

namespace {

using WebImageManagerErrorType = WebImageDownloaderError::ErrorType;
using WebImageManagerBytes = WebImageManager::Bytes;
// With the disk option alone a cached picture is answered after the call returns, while the pair
// below can answer inside it. Tests that need an answer still on its way use this one.
constexpr auto kWebImageManagerDisk = WebImageOptions::DiskCache;
constexpr auto kWebImageManagerBoth = WebImageOptions::MemoryCache | WebImageOptions::DiskCache;

// One requesting view: what its completions brought.
struct Requester {
  // The id is what the manager tells views apart by. Loading twice through one Requester reuses
  // the id, so the second load replaces the first, as with a recycled view.
  int id = WebImageManager::NewRequesterId();
  std::vector<std::string> bytes;
  std::vector<WebImageDownloaderError> errors;
  std::vector<float> progress;
  // Counts successes and failures together, so a wait for one answer ends on either outcome and
  // the test then checks which it was. A stray second callback shows up as 2.
  int answers() const { return static_cast<int>(bytes.size() + errors.size()); }

  // Both callbacks capture this, so a Requester has to stay at its address until its load is over.
  // Lists of views therefore hold unique_ptr, which lets the vector grow without moving them.
  void Load(const std::string& url, WebImageOptions options = kWebImageManagerDisk) {
    WebImageManager::instance()->LoadImageWithURL(
        url, id, options, [this](float p) { progress.push_back(p); },
        [this](const std::optional<WebImageDownloaderError>& error, WebImageManagerBytes b) {
          // A success without bytes is stored as "<null>": it still counts as an answer but fails
          // the comparison with a real body.
          if (error) errors.push_back(*error);
          else bytes.push_back(b ? *b : std::string("<null>"));
        });
  }
};

// The body the sandbox serves for content/gif/<name> with the default size.
std::string ServedGif(const std::string& name) { return sandbox::MakeGif({32, 32, 5, 10, sandbox::ContentSeed(name)}); }

class WebImageManagerTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against a server that did not start.
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    // The override is global. Clearing it here also covers a test that stops at a failed ASSERT
    // while still offline.
    engine::Reachability::ClearOverride();
    imagetest::ImageTest::TearDown();
  }

  std::string Url(const std::string& path) const { return server.baseUrl() + path; }
  // Steps up to the given number of engine frames. Before the condition is checked, the thread
  // pool gets a chance to finish, so work done off the main thread has its result ready for the
  // frames that deliver it.
  bool WaitFor(const std::function<bool()>& done, int frames = 3000) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return done();
    }, frames, engine::Engine::kFrameTime, 5);
  }
  static int Running() {
    return static_cast<int>(
        WebImageDownloader::instance()->GetOperationsWithPredicate([](const auto& op) { return op.running; }).size());
  }
  // The predicate accepts everything, so running transfers are counted along with waiting ones:
  // seven loads give Queued() 7 while Running() is 6.
  static int Queued() {
    return static_cast<int>(WebImageDownloader::instance()->GetOperationsWithPredicate([](const auto&) { return true; }).size());
  }

  sandbox::Sandbox server;
};

TEST_F(WebImageManagerTest, DownloadsOnceThenAnswersFromTheCaches) {
  const std::string path = "content/gif/hit.gif";
  Requester a;
  a.Load(Url(path), kWebImageManagerBoth);
  ASSERT_TRUE(WaitFor([&] { return a.answers() == 1; }));
  ASSERT_EQ(a.bytes.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary body.
  EXPECT_TRUE(a.bytes[0] == ServedGif("hit.gif"));
  EXPECT_EQ(a.progress.back(), 1.0f);
  imagetest::Settle();

  // From memory, before the call returns.
  Requester b;
  b.Load(Url(path), kWebImageManagerBoth);
  // No engine step lies between the load and this check, so the answer must have come from within
  // Load itself.
  EXPECT_EQ(b.answers(), 1);

  // From disk at the next run.
  engine::ThreadPool::WaitForIdle(10000);
  // The pool is drained first so that pending work ends before the reset. Memory is gone
  // afterwards but the disk copy stays, which is what the next load reads.
  engine::Engine::ResetForTests();
  Requester c;
  c.Load(Url(path), kWebImageManagerDisk);
  EXPECT_EQ(c.answers(), 0);
  ASSERT_TRUE(WaitFor([&] { return c.answers() == 1; }));
  EXPECT_TRUE(c.bytes.at(0) == a.bytes[0]);
  // Three loads, one transfer: b was served from memory and c from disk.
  EXPECT_EQ(server.RequestCount(path), 1);
}

TEST_F(WebImageManagerTest, RequestersOfOneUrlShareOneTransfer) {
  const std::string path = "content/gif/shared.gif";
  Requester a, b;
  // The delay keeps the first transfer open while b joins it. The query is part of the URL, so
  // both loads must spell it alike to be shared, whereas RequestCount takes the bare path.
  a.Load(Url(path + "?delayMs=100"));
  b.Load(Url(path + "?delayMs=100"));
  EXPECT_EQ(Queued(), 1);
  ASSERT_TRUE(WaitFor([&] { return a.answers() == 1 && b.answers() == 1; }));
  EXPECT_TRUE(a.bytes == b.bytes);
  EXPECT_EQ(server.RequestCount(path), 1);
}

TEST_F(WebImageManagerTest, AtMostSixTransfersRunAtOnce) {
  std::vector<std::unique_ptr<Requester>> views;
  for (int i = 0; i < 7; ++i) {
    views.push_back(std::make_unique<Requester>());
    // Slots 0 to 5 are delayed by 300, 350, up to 550 ms, so they end one after another. Slot 6
    // has no delay and would reach the server quickly if it were let in, so a count of 0 for it
    // means that it is waiting.
    views.back()->Load(Url("content/gif/slot" + std::to_string(i) + ".gif?delayMs=" + std::to_string(i < 6 ? 300 + 50 * i : 0)));
  }
  EXPECT_EQ(Running(), 6);
  EXPECT_EQ(Queued(), 7);
  // A few frames give a seventh transfer that started too early the time to show up in the
  // server's count.
  engine::Engine::Step(5);
  EXPECT_EQ(server.RequestCount("content/gif/slot6.gif"), 0);
  // The seventh starts once the first ends, and every view gets its own picture.
  ASSERT_TRUE(WaitFor([&] { return views[0]->answers() == 1; }));
  ASSERT_TRUE(WaitFor([&] {
    for (auto& v : views)
      if (v->answers() != 1) return false;
    return true;
  }));
  EXPECT_EQ(server.RequestCount("content/gif/slot6.gif"), 1);
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(views[i]->bytes.at(0) == ServedGif("slot" + std::to_string(i) + ".gif"));
  EXPECT_EQ(Queued(), 0);
}

TEST_F(WebImageManagerTest, FailuresForGoodAreRemembered) {
  struct Case {
    const char* name;
    std::string url;
    // The error of the first load only. A repeat of a remembered URL gets FailedURL whatever came
    // first, so a 404 gives NotFound and then FailedURL.
    WebImageManagerErrorType first;
    bool remembered;
    // Requests seen over both loads: 0 when the address is refused before the network, 1 when the
    // repeat is answered from memory of the failure, 2 when it is tried again.
    int transfers;
  };
  const std::vector<Case> cases = {
      {"missing file", Url("content/gif/gone.gif?status=404"), WebImageManagerErrorType::NotFound, true, 1},
      {"a text body", Url("content/text/readme"), WebImageManagerErrorType::FailedURL, true, 1},
      {"an empty body", Url("content/gif/empty.gif?damage=empty"), WebImageManagerErrorType::FailedURL, true, 1},
      {"ftp address", "ftp://127.0.0.1/a.gif", WebImageManagerErrorType::InvalidURL, true, 0},
      {"two characters", "ab", WebImageManagerErrorType::InvalidURL, true, 0},
      {"server error", Url("content/gif/busy.gif?status=500"), WebImageManagerErrorType::Unknown, false, 2},
      {"connection reset", Url("content/gif/reset.gif?reset=1&w=300&h=300"), WebImageManagerErrorType::Unknown, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied for each case, because the total at the end of the loop covers all paths.
    server.ClearRequests();
    Requester first;
    first.Load(c.url);
    ASSERT_TRUE(WaitFor([&] { return first.answers() == 1; }));
    ASSERT_EQ(first.errors.size(), 1u);
    EXPECT_EQ(first.errors[0].type, c.first);
    // The failed set is keyed by the full URL, query included.
    EXPECT_EQ(WebImageManager::instance()->failedURLs().count(c.url) > 0, c.remembered);

    Requester again;
    again.Load(c.url);
    if (c.remembered) {
      // At once, without the network.
      ASSERT_EQ(again.errors.size(), 1u);
      EXPECT_EQ(again.errors[0].type, WebImageManagerErrorType::FailedURL);
      EXPECT_EQ(again.errors[0].description, "Unable to convert downloaded data into texture");
    } else {
      ASSERT_TRUE(WaitFor([&] { return again.answers() == 1; }));
    }
    EXPECT_EQ(static_cast<int>(server.Requests().size()), c.transfers);
  }
}

// A still photo (a player's picture zoomed, a card's avatar) comes through the same chain: its PNG
// or JPEG body is delivered as it was served, and a text body behind a picture's name is not.
TEST_F(WebImageManagerTest, StillPicturesAreDeliveredAndOtherBodiesAreNot) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"content/image/still.png?w=40&h=30", true},
      {"content/image/still.jpg?w=40&h=30", true},
      {"content/text/still.png", false},
  };
  for (const auto& [path, delivered] : cases) {
    SCOPED_TRACE(path);
    Requester requester;
    requester.Load(Url(path));
    ASSERT_TRUE(WaitFor([&] { return requester.answers() == 1; }));
    if (!delivered) {
      ASSERT_EQ(requester.errors.size(), 1u);
      EXPECT_EQ(requester.errors[0].type, WebImageManagerErrorType::FailedURL);
      continue;
    }
    ASSERT_EQ(requester.bytes.size(), 1u);
    const bool jpeg = path.find(".jpg") != std::string::npos;
    // The generators take the size and the file name, so 40, 30 and the name must match the query
    // and path above for the bytes to be equal.
    EXPECT_EQ(requester.bytes[0], jpeg ? sandbox::MakePicture(40, 30, "still.jpg") : sandbox::MakePicture(40, 30, "still.png"));
  }
}

TEST_F(WebImageManagerTest, TransientFailuresAreTriedAgain) {
  const std::string url = Url("content/gif/later.gif");
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  Requester offline;
  offline.Load(url);
  // The offline answer arrives inside Load, without an engine step, and the zero count below shows
  // that the server was not contacted.
  ASSERT_EQ(offline.errors.size(), 1u);
  EXPECT_EQ(offline.errors[0].type, WebImageManagerErrorType::NoInternet);
  EXPECT_EQ(offline.errors[0].description, "No internet connection");
  EXPECT_EQ(server.RequestCount("content/gif/later.gif"), 0);

  engine::Reachability::ClearOverride();
  Requester online;
  online.Load(url);
  ASSERT_TRUE(WaitFor([&] { return online.answers() == 1; }));
  EXPECT_EQ(online.bytes.size(), 1u);

  // A stalled answer times out after 30 s of engine time and is not remembered either.
  Requester stalled;
  stalled.Load(Url("content/gif/stuck.gif?stall=1"));
  // 25 steps of one second stay 5 s below the limit, so there must be no answer yet. The wait that
  // follows covers the rest.
  engine::Engine::Step(25, 1.0f);
  EXPECT_EQ(stalled.answers(), 0);
  ASSERT_TRUE(WaitFor([&] { return stalled.answers() == 1; }, 600));
  EXPECT_EQ(stalled.errors.at(0).type, WebImageManagerErrorType::RequestTimedOut);
  EXPECT_EQ(WebImageManager::instance()->failedURLs().count(Url("content/gif/stuck.gif?stall=1")), 0u);
}

TEST_F(WebImageManagerTest, AskingAgainCancelsTheRequestersOlderCallbacks) {
  const std::string slow = "content/gif/old.gif?delayMs=300";
  const std::string cached = "content/gif/cached.gif";
  // Put one picture in memory first.
  Requester warm;
  warm.Load(Url(cached), kWebImageManagerBoth);
  ASSERT_TRUE(WaitFor([&] { return warm.answers() == 1; }));
  imagetest::Settle();

  // A recycled view: it asked for the slow picture, then for the cached one.
  Requester view, other;
  view.Load(Url(slow), kWebImageManagerBoth);
  // The second view keeps the slow transfer alive after the first one leaves it. Without it the
  // old picture might never arrive, and there would be no late answer to drop.
  other.Load(Url(slow), kWebImageManagerBoth);
  view.Load(Url(cached), kWebImageManagerBoth);
  ASSERT_EQ(view.bytes.size(), 1u);  // the cached picture, at once
  ASSERT_TRUE(WaitFor([&] { return other.answers() == 1; }));
  imagetest::Settle();
  // The older picture arrived for the other view only.
  EXPECT_EQ(view.answers(), 1);
  EXPECT_TRUE(view.bytes[0] == warm.bytes[0]);

  // An older disk answer still on its way is dropped too.
  engine::ThreadPool::WaitForIdle(10000);
  engine::Engine::ResetForTests();
  Requester recycled;
  recycled.Load(Url(cached), kWebImageManagerDisk);
  recycled.Load(Url("content/gif/new.gif"), kWebImageManagerDisk);
  // Waits for one answer or more, then settles and checks for exactly one, so a late disk answer
  // for the older URL would be caught as a second.
  ASSERT_TRUE(WaitFor([&] { return recycled.answers() >= 1; }));
  imagetest::Settle();
  ASSERT_EQ(recycled.answers(), 1);
  EXPECT_TRUE(recycled.bytes[0] == ServedGif("new.gif"));

  // A view that moves to another URL leaves its old transfer when nobody else waits for it.
  Requester mover;
  mover.Load(Url("content/gif/abandoned.gif?delayMs=2000"));
  EXPECT_EQ(Queued(), 1);
  mover.Load(Url("content/gif/next.gif"));
  // Still one: the abandoned transfer left as the new one was added. Had it stayed for its 2000
  // ms, this would be 2.
  EXPECT_EQ(Queued(), 1);
  ASSERT_TRUE(WaitFor([&] { return mover.answers() == 1; }));
  EXPECT_TRUE(mover.bytes.at(0) == ServedGif("next.gif"));
}

TEST_F(WebImageManagerTest, RequestersAreForgottenOnceTheirLatestRequestEnds) {
  const std::string onDisk = Url("content/gif/disk.gif"), inMemory = Url("content/gif/memory.gif");
  Requester warmDisk, warmMemory;
  warmDisk.Load(onDisk, kWebImageManagerDisk);
  warmMemory.Load(inMemory, kWebImageManagerBoth);
  ASSERT_TRUE(WaitFor([&] { return warmDisk.answers() == 1 && warmMemory.answers() == 1; }));
  imagetest::Settle();
  EXPECT_EQ(WebImageManager::instance()->pendingRequesters(), 0u);

  // A recycled view: a disk answer still on its way, a memory answer at once, then a download.
  Requester view;
  view.Load(onDisk, kWebImageManagerDisk);
  view.Load(inMemory, kWebImageManagerBoth);
  ASSERT_EQ(view.answers(), 1);
  // The disk read of the first load may still be under way, but the manager tracks the latest
  // request of an id, and that one has ended.
  EXPECT_EQ(WebImageManager::instance()->pendingRequesters(), 0u);
  view.Load(Url("content/gif/fresh.gif?delayMs=100"), kWebImageManagerDisk);
  EXPECT_EQ(WebImageManager::instance()->pendingRequesters(), 1u);
  ASSERT_TRUE(WaitFor([&] { return view.answers() == 2; }));
  imagetest::Settle();
  ASSERT_EQ(view.answers(), 2);  // the first request's disk answer never arrives
  EXPECT_TRUE(view.bytes[1] == ServedGif("fresh.gif"));

  // Many short-lived views, answered or failed: none stays behind.
  std::vector<std::unique_ptr<Requester>> views;
  for (int i = 0; i < 20; ++i) {
    views.push_back(std::make_unique<Requester>());
    // Odd views load a picture of their own, even ones share a single 404 address, so cleanup is
    // checked for separate downloads, a shared failure and a remembered one.
    views.back()->Load(Url(i % 2 ? "content/gif/many" + std::to_string(i) + ".gif" : "content/gif/gone.gif?status=404"));
  }
  ASSERT_TRUE(WaitFor([&] {
    for (const auto& v : views)
      if (v->answers() == 0) return false;
    return true;
  }));
  EXPECT_EQ(WebImageManager::instance()->pendingRequesters(), 0u);
}

TEST_F(WebImageManagerTest, DamagedGifBodiesWithAGoodHeaderAreDelivered) {
  // The header check is all the downloader does; frames are the decoder's business later.
  Requester view;
  view.Load(Url("content/gif/cut.gif?damage=truncate&w=64&h=64"));
  ASSERT_TRUE(WaitFor([&] { return view.answers() == 1; }));
  ASSERT_EQ(view.bytes.size(), 1u);
  // The full GIF is built with the same size and name seed as the served one, so a shorter body
  // proves that the cut reached the view.
  EXPECT_LT(view.bytes[0].size(), sandbox::MakeGif({64, 64, 5, 10, sandbox::ContentSeed("cut.gif")}).size());
  EXPECT_EQ(view.bytes[0].substr(0, 6), "GIF89a");
}

}  // namespace
