/*
 * Runs remote texture and asset bundle loading against a local sandbox web server that the fixture
 * starts for each test. A test asks for a URL, gets back a handle on a container shared with other
 * handles for that URL, and steps engine frames until loading ends in success or failure.
 * Releasing handles lowers the container's count; at zero a texture container waits in the unload
 * queue for the next unloading pass, while a loaded bundle stays. The sandbox's request counts
 * tell a shared, disk-cached or remembered result from a new fetch.
 */
#include "core/utils/images/RemoteTexture.h"

#include <fstream>
#include <thread>

#include "ImageTestSupport.h"
#include "core/utils/images/RemoteAssetBundle.h"
#include "core/utils/images/RemoteTextureCache.h"
#include "core/utils/images/RemoteTexturesRevisor.h"
#include "engine/media/AssetBundle.h"
#include "engine/media/Texture.h"
#include "sandbox/Content.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Utils::RemoteAssetBundle;
using Vorl::Utils::RemoteTexture;

// Gives each test its own running server, so request counts start from nothing and the URLs lead
// to this process.
class RemoteTextureTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with URLs
    // of a server that did not start.
    ASSERT_TRUE(server.Start());
  }
  std::string Url(const std::string& path) const { return server.baseUrl() + path; }
  // Returns false when the wait times out. A failed load also ends the wait, so true says nothing
  // about success and callers check isFailed() themselves.
  bool WaitReady(const RemoteTexture::Reference& ref) {
    return engine::Engine::StepUntil([&] {
      // The pool is drained before the handle is looked at, so background work gets real time to
      // finish while the engine steps simulated frames.
      engine::ThreadPool::WaitForIdle(1000);
      return !ref.keepWaiting();
    }, 3000, engine::Engine::kFrameTime, 5);
  }
  // Compares the whole URL, query included, so the same path with other parameters does not match.
  static bool Listed(const std::string& url) {
    for (const auto& c : RemoteTexture::containers())
      if (c->url == url) return true;
    return false;
  }
  // Lets the once-a-second unloading loop make a pass.
  static void PassUnloadingLoop() { engine::Engine::Step(70); }

  sandbox::Sandbox server;
};

TEST_F(RemoteTextureTest, RequestsForOneUrlShareOneContainer) {
  const std::string url = Url("content/image/share.png?w=12&h=8");
  auto owner = engine::SceneObject::Create("Avatar");
  auto a = RemoteTexture::GetTexture(url, owner);
  auto b = RemoteTexture::GetTexture(url, nullptr);
  EXPECT_FALSE(a->isReady());
  ASSERT_EQ(RemoteTexture::containers().size(), 1u);
  // Both handles count, but b was asked for without an owner, so one object alone is recorded.
  EXPECT_EQ(RemoteTexture::containers()[0]->numReferences, 2);
  EXPECT_EQ(RemoteTexture::containers()[0]->referencedObjects.size(), 1u);
  ASSERT_TRUE(WaitReady(*a));
  EXPECT_TRUE(b->isReady());
  EXPECT_FALSE(a->isFailed());
  ASSERT_NE(a->texture(), nullptr);
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(a->texture()->width(), 12);
  // The server counts by path without the query. One request for two handles shows that the second
  // joined the load already under way.
  EXPECT_EQ(server.RequestCount("content/image/share.png"), 1);
}

// A picture address the server sends is fetched only over http or https: a local file or another
// scheme fails at once, and nothing is read.
TEST_F(RemoteTextureTest, APictureAddressThatIsNoWebAddressFailsWithoutAFetch) {
  const std::string file = vorltest::TestDataRoot() + "/local.png";
  { std::ofstream(file, std::ios::binary) << imagetest::Png(4, 4); }
  for (const std::string& url : std::vector<std::string>{"file://" + file, "FILE://" + file, "ftp://127.0.0.1/x.png", "qrc:/x.png"}) {
    SCOPED_TRACE(url);
    auto ref = RemoteTexture::GetTexture(url, nullptr);
    // Checked before any frame is stepped: the refusal is immediate, and a failed handle counts as
    // ready, so waiters are let go.
    EXPECT_TRUE(ref->isReady());
    EXPECT_TRUE(ref->isFailed());
    Step(5);
    EXPECT_EQ(ref->texture(), nullptr);
  }
}

TEST_F(RemoteTextureTest, ReleasedTextureIsUnloadedUnlessReferencedAgain) {
  const std::string url = Url("content/image/keep.png");
  auto first = RemoteTexture::GetTexture(url, nullptr);
  ASSERT_TRUE(WaitReady(*first));
  const auto texture = first->texture();

  first->Dispose();
  first->Dispose();  // a second release does nothing
  // Two releases of one handle take away one reference. A second decrement would leave -1 here.
  EXPECT_EQ(RemoteTexture::containers().at(0)->numReferences, 0);
  EXPECT_EQ(first->texture(), nullptr);
  EXPECT_FALSE(first->isReady());
  // A disposed handle looks like one still loading, so waiting on it would not end.
  EXPECT_TRUE(first->keepWaiting());

  // Asked again before the loop's pass: the same texture, nothing unloaded.
  auto again = RemoteTexture::GetTexture(url, nullptr);
  // The new request takes the container out of the queue. If it stayed queued, the next pass could
  // unload a texture that is in use.
  EXPECT_TRUE(RemoteTexture::unloadQueue().empty());
  PassUnloadingLoop();
  EXPECT_EQ(again->texture(), texture);
  EXPECT_TRUE(Listed(url));

  // Dropped for good: gone at the next pass.
  again.reset();
  EXPECT_EQ(RemoteTexture::unloadQueue().size(), 1u);
  PassUnloadingLoop();
  EXPECT_FALSE(Listed(url));
}

// Covers both ways a handle can be let go away from the main thread: an explicit Dispose() and
// destruction. The join comes before the checks, so the worker is finished when the shared state
// is read.
TEST_F(RemoteTextureTest, HandlesReleasedByAWorkerReleaseOnTheMainThread) {
  const std::string url = Url("content/image/worker.png");
  auto disposed = RemoteTexture::GetTexture(url, nullptr);
  auto dropped = RemoteTexture::GetTexture(url, nullptr);
  ASSERT_TRUE(WaitReady(*disposed));
  std::thread worker([&] {
    disposed->Dispose();
    dropped.reset();
  });
  worker.join();
  // Nothing shared changed on the worker: the count and the unload queue move in the next frame.
  EXPECT_EQ(disposed->texture(), nullptr);
  // Still 2, although both handles are gone for their users: the handle itself is cleared at once,
  // the shared count later.
  EXPECT_EQ(RemoteTexture::containers().at(0)->numReferences, 2);
  EXPECT_TRUE(RemoteTexture::unloadQueue().empty());
  engine::Engine::Step(1);
  EXPECT_EQ(RemoteTexture::containers().at(0)->numReferences, 0);
  EXPECT_EQ(RemoteTexture::unloadQueue().size(), 1u);
  // The worker's release has already been counted, so another Dispose() on the main thread must
  // leave the count at 0 after the next frame.
  disposed->Dispose();
  engine::Engine::Step(1);
  EXPECT_EQ(RemoteTexture::containers().at(0)->numReferences, 0);
}

TEST_F(RemoteTextureTest, UnloadedTextureComesBackFromDisk) {
  const std::string path = "content/image/disk.png";
  auto ref = RemoteTexture::GetTexture(Url(path), nullptr);
  ASSERT_TRUE(WaitReady(*ref));
  imagetest::Settle();  // the file is written
  ref.reset();
  PassUnloadingLoop();
  // The container must be gone first; otherwise the next request would share it and prove nothing
  // about the disk.
  ASSERT_FALSE(Listed(Url(path)));

  auto back = RemoteTexture::GetTexture(Url(path), nullptr);
  ASSERT_TRUE(WaitReady(*back));
  ASSERT_NE(back->texture(), nullptr);
  EXPECT_EQ(back->texture()->width(), 32);
  // Still the one request of the first load, so the second texture did not come from the network.
  EXPECT_EQ(server.RequestCount(path), 1);
}

// Pictures asked for as photos (the generated avatars) are outside input of any size: a body over
// the photo cap, one that is no PNG or JPEG, or a header declaring too many pixels fails; a valid
// one is scaled down only, within the photo bounds; none is written to the disk cache, and the same
// URL's ordinary container is another.
TEST_F(RemoteTextureTest, PhotoPicturesAreHeldToThePhotoLimits) {
  std::string declared = imagetest::Png(1, 1);
  // In a PNG the width starts at byte 16 and the height at byte 20, after the 8-byte signature and
  // the header chunk's length and type, each as four bytes, high byte first. 30000 is 0x7530, so
  // the shifts 24, 16, 8 and 0 write 00 00 75 30. The file stays tiny while declaring 900 million
  // pixels.
  for (size_t at : {16u, 20u})
    for (int i = 0; i < 4; ++i) declared[at + i] = static_cast<char>(30000u >> (24 - 8 * i));
  std::string oversized = imagetest::Png(12, 8);
  // 10 << 20 is 10485760 bytes, and one more goes just past the cap. The front is still a valid
  // 12x8 picture, so size is what sets this body apart.
  oversized.resize((size_t{10} << 20) + 1, '\0');
  struct Row {
    const char* path;
    std::string body;  // empty: the sandbox's own answer
    int width = 0, height = 0;  // 0: refused
  };
  // The strip is 20000 high and must fit 2560, a factor of 0.128. Its width becomes 100 * 0.128 =
  // 12.8, cut to 12. The 12x8 picture already fits and keeps its size, as nothing is scaled up.
  const std::vector<Row> rows{
      {"content/av/oversized.png", oversized},
      {"content/av/declared.png", declared},
      {"content/text/avatar", ""},
      {"content/av/strip.png", imagetest::Png(100, 20000), 12, 2560},
      {"content/image/small.png?w=12&h=8", "", 12, 8},
  };
  // Holding the handles keeps their containers from being unloaded, which the container count at
  // the end relies on.
  std::vector<std::unique_ptr<RemoteTexture::Reference>> held;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    if (!row.body.empty())
      server.SetHandler(row.path, [body = row.body](const sandbox::ReceivedRequest&) {
        sandbox::Answer a;
        a.contentType = "image/png";
        a.body = body;
        return a;
      });
    // The last argument asks for a photo. The reference into the vector is used within this round
    // only, since a later emplace_back may move the elements.
    auto& ref = held.emplace_back(RemoteTexture::GetTexture(Url(row.path), nullptr, true));
    ASSERT_TRUE(WaitReady(*ref));
    // Gives a disk write the time to happen, so that finding no file afterwards means something.
    imagetest::Settle();
    auto* cache = RemoteTextureCache::instance();
    EXPECT_FALSE(cache && cache->ImageDataExistsInDisk(Url(row.path))) << "never in the disk cache";
    if (row.width == 0) {
      EXPECT_TRUE(ref->isFailed());
      EXPECT_EQ(ref->texture(), nullptr);
      continue;
    }
    ASSERT_FALSE(ref->isFailed()) << ref->error();
    ASSERT_NE(ref->texture(), nullptr);
    EXPECT_EQ(ref->texture()->width(), row.width);
    EXPECT_EQ(ref->texture()->height(), row.height);
  }
  auto ordinary = RemoteTexture::GetTexture(Url("content/image/small.png?w=12&h=8"), nullptr);
  ASSERT_TRUE(WaitReady(*ordinary));
  // The last row held is the same URL loaded as a photo, so two textures exist for one address.
  EXPECT_NE(ordinary->texture(), held.back()->texture());
  // Five photo containers, the refused ones included, plus the ordinary one make six.
  EXPECT_EQ(RemoteTexture::containers().size(), rows.size() + 1);
}

TEST_F(RemoteTextureTest, FailedUrlKeepsFailingUntilUnloaded) {
  struct Case {
    const char* name;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"missing", "content/image/missing.png?status=404"},
      {"not a picture", "content/text/page"},
      {"damaged picture", "content/image/cut.png?damage=truncate&w=64&h=64"},
      {"connection reset", "content/image/reset.png?reset=1&w=200&h=200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the request count afresh, so each case expects 1 and then 2 whatever ran before it.
    server.ClearRequests();
    const std::string url = Url(c.path);
    auto ref = RemoteTexture::GetTexture(url, nullptr);
    ASSERT_TRUE(WaitReady(*ref));
    EXPECT_TRUE(ref->isFailed());
    EXPECT_FALSE(ref->error().empty());
    EXPECT_EQ(ref->texture(), nullptr);
    imagetest::Settle();
    EXPECT_FALSE(RemoteTextureCache::instance()->ImageDataExistsInDisk(url));

    auto again = RemoteTexture::GetTexture(url, nullptr);
    // Ready without a frame stepped: the failed container answers for the URL, and the server
    // still has one request.
    EXPECT_TRUE(again->isReady());
    EXPECT_TRUE(again->isFailed());
    EXPECT_EQ(server.Requests().size(), 1u);

    // Both handles must go, because one left over would keep the failed container and its result.
    ref.reset();
    again.reset();
    PassUnloadingLoop();
    auto fresh = RemoteTexture::GetTexture(url, nullptr);
    // Not ready at once, unlike the handle before it, so this is a new container with a new fetch.
    EXPECT_FALSE(fresh->isReady());
    ASSERT_TRUE(WaitReady(*fresh));
    EXPECT_EQ(server.Requests().size(), 2u);
  }
}

// Keeps the handle in the component rather than in the routine, so that the test can look at the
// texture after the routine has ended.
struct WaitingHolder : engine::Component {
  std::unique_ptr<RemoteTexture::Reference> ref;
  bool resumed = false;
  // The URL is taken by value: a coroutine copies its parameters into its frame, whereas a
  // reference to the caller's temporary could dangle after the first suspension.
  engine::Routine Show(std::string url) {
    ref = RemoteTexture::GetTexture(url, sceneObject());
    co_await engine::WaitFor(*ref);
    resumed = true;
  }
};

TEST_F(RemoteTextureTest, RoutinesWaitOnTheHandleUntilLoadingEnds) {
  auto* holder = engine::SceneObject::Create("Holder")->MakeComponent<WaitingHolder>();
  holder->StartRoutine(holder->Show(Url("content/image/wait.png")));
  EXPECT_FALSE(holder->resumed);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return holder->resumed; }, 3000, engine::Engine::kFrameTime, 5));
  EXPECT_NE(holder->ref->texture(), nullptr);
}

TEST_F(RemoteTextureTest, RevisorSwitchesInformationalLogging) {
  auto* revisor = engine::SceneObject::Create("Revisor")->MakeComponent<RemoteTexturesRevisor>();
  // The revisor points at the live container list, not at a copy.
  ASSERT_EQ(revisor->containers, &RemoteTexture::containers());
  vorltest::LogCapture log;
  auto quiet = RemoteTexture::GetTexture(Url("content/image/quiet.png"), nullptr);
  ASSERT_TRUE(WaitReady(*quiet));
  EXPECT_FALSE(log.Contains(">> Loaded remote texture:"));

  revisor->verbose = true;
  // Gives the component a frame to act on the changed flag before the next request is made.
  engine::Engine::Step(1);
  const std::string url = Url("content/image/loud.png");
  auto loud = RemoteTexture::GetTexture(url, nullptr);
  ASSERT_TRUE(WaitReady(*loud));
  EXPECT_TRUE(log.Contains(">> Loaded remote texture:" + url));
  auto second = RemoteTexture::GetTexture(url, nullptr);
  // The number in brackets is 1 although two handles now exist: loud held the container when
  // second joined it.
  EXPECT_TRUE(log.Contains("-- Loading remote texture from cache: " + url + " (1)"));
  loud.reset();
  second.reset();
  PassUnloadingLoop();
  EXPECT_TRUE(log.Contains("<< Remote texture unloading: " + url));
}

TEST_F(RemoteTextureTest, BundlesAreSharedAndStayLoaded) {
  const std::string url = Url("content/bundle/hats.bundle?assets=crown,cap&w=8&h=8");
  // Loaded bundles stay for the whole process, so earlier tests' bundles are still listed.
  const size_t before = RemoteAssetBundle::containers().size();
  auto a = RemoteAssetBundle::GetAssetBundle(url, nullptr);
  auto b = RemoteAssetBundle::GetAssetBundle(url, nullptr);
  EXPECT_EQ(RemoteAssetBundle::containers().size(), before + 1);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !a->keepWaiting(); }, 3000, engine::Engine::kFrameTime, 5));
  EXPECT_FALSE(a->isFailed());
  ASSERT_NE(a->bundle(), nullptr);
  EXPECT_EQ(a->bundle(), b->bundle());
  ASSERT_NE(a->bundle()->LoadTexture("cap"), nullptr);

  a.reset();
  b.reset();
  // The same pass that removes an unreferenced texture leaves the bundle in place, so the next
  // handle is ready at once without another request.
  PassUnloadingLoop();
  auto c = RemoteAssetBundle::GetAssetBundle(url, nullptr);
  EXPECT_TRUE(c->isReady());
  EXPECT_FALSE(c->bundle()->isUnloaded());
  EXPECT_EQ(server.RequestCount("content/bundle/hats.bundle"), 1);
}

TEST_F(RemoteTextureTest, BrokenBundlesFailWithTheirReason) {
  struct Case {
    const char* name;
    std::string path;
    std::string error;  // empty: any text
  };
  const std::vector<Case> cases = {
      {"damaged", "content/bundle/a.bundle?damage=garbage", "Couldn't load AssetBundle"},
      {"cut short", "content/bundle/b.bundle?damage=truncate", "Couldn't load AssetBundle"},
      {"not a bundle", "content/image/c.png", "Couldn't load AssetBundle"},
      {"missing", "content/bundle/d.bundle?status=404", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto ref = RemoteAssetBundle::GetAssetBundle(Url(c.path), nullptr);
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !ref->keepWaiting(); }, 3000, engine::Engine::kFrameTime, 5));
    EXPECT_TRUE(ref->isFailed());
    EXPECT_EQ(ref->bundle(), nullptr);
    // The missing bundle has no fixed text to compare, so for it the failure and the null bundle
    // are what is checked.
    if (!c.error.empty()) {
      EXPECT_EQ(ref->error(), c.error);
    }
  }
}

}  // namespace
