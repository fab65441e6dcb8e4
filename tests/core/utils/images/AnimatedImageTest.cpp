/*
 * Drives AnimatedImage, and at the end WebImage, from URL or cache to the texture on the target
 * element. The sandbox server makes a GIF from the URL's path and query, and the tests build the
 * same GIF locally with MakeGif and the seed of its file name, so the shown pixels can be compared
 * byte for byte with what FramesOf decodes. The work is spread over engine steps, the thread pool
 * and a decoder thread, so tests wait for background work and step the engine in turn, through
 * WaitForState and Frame. Images put into WebImageCache beforehand skip the server.
 */
#include "core/utils/images/AnimatedImage.h"

#include "ImageTestSupport.h"
#include "core/utils/images/WebImage.h"
#include "core/utils/images/WebImageCache.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Content.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

namespace {

using ErrorType = WebImageDownloaderError::ErrorType;

// The frames a GIF should show, as raw texture data.
std::vector<std::string> FramesOf(const std::string& gif) {
  GifDecoder decoder;
  decoder.Read(std::make_shared<const std::string>(gif));
  std::vector<std::string> frames;
  for (;;) {
    // A call that adds no frame marks the end, whether by the file's normal close or by damage.
    // For a cut file the result therefore holds just the frames that decoded before the cut.
    const int before = decoder.GetFrameCount();
    decoder.ReadContents(false);
    if (decoder.GetFrameCount() == before) break;
    const auto& f = decoder.GetCurrentFrame();
    frames.emplace_back(reinterpret_cast<const char*>(f.bytes()), f.byteSize());
  }
  return frames;
}

class AnimatedImageTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // without a server.
    ASSERT_TRUE(server.Start());
  }

  // What one component showed and which events it raised. It stays readable after the scene object
  // is destroyed, which the test for late results relies on.
  struct View {
    AnimatedImage* image = nullptr;
    engine::RawPicture* target = nullptr;
    std::vector<engine::Vector2> sizes;
    std::vector<ErrorType> loadingErrors;
    int decodingErrors = 0;
    bool frameShownAtSizeEvent = false;
  };

  // The handlers keep the raw View pointer. The View is on the heap so that its address stays the
  // same when the unique_ptr is returned, and it must live as long as the component can still
  // raise events.
  std::unique_ptr<View> MakeView(bool loop = true, bool autoPlay = true) {
    auto view = std::make_unique<View>();
    auto* object = engine::SceneObject::Create("AnimatedAvatar");
    view->target = object->MakeComponent<engine::RawPicture>();
    view->image = object->MakeComponent<AnimatedImage>();
    view->image->loop = loop;
    view->image->autoPlay = autoPlay;
    View* v = view.get();
    view->image->OnImageSizeReady.Add([v](const engine::Vector2& size) {
      v->sizes.push_back(size);
      // Taken at the moment of the event, so a test can tell whether the size was announced before
      // or after the first frame reached the target.
      v->frameShownAtSizeEvent = v->target->texture() != nullptr;
    });
    view->image->OnLoadingError.Add([v](const WebImageDownloaderError& e) { v->loadingErrors.push_back(e.type); });
    view->image->OnDecodingError.Add([v] { ++v->decodingErrors; });
    return view;
  }

  // Each try lets the pool and then the decoder finish, in the order a download passes through
  // them, before the condition is checked. The result is false when the tries run out, so callers
  // assert it.
  bool WaitForState(View& v, std::function<bool()> done) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      v.image->WaitForDecoder(200);
      return done();
    }, 3000, engine::Engine::kFrameTime, 5);
  }

  // One frame of the display, with the decoder given time to finish the step it was asked for.
  static void Frame(View& v, float dt = engine::Engine::kFrameTime) {
    // Waiting before the step makes the shown frame depend on dt and not on how fast the decoder
    // thread happens to run.
    v.image->WaitForDecoder(2000);
    engine::Engine::Step(1, dt);
  }

  static std::string Shown(const View& v) {
    // No texture gives an empty string, so a comparison with a real frame fails instead of reading
    // through null.
    auto t = v.image->texture();
    return t ? t->GetRawTextureData() : std::string();
  }

  std::string Url(const std::string& path) const { return server.baseUrl() + path; }
  sandbox::Sandbox server;
};

TEST_F(AnimatedImageTest, LoopingImagePlaysEveryFrameThenCyclesFromTheCache) {
  auto v = MakeView();
  // The values repeat the query below: 24 by 16 pixels, 4 frames, delay 10 in hundredths, which is
  // 0.1 s. If one side changes, the other must follow.
  const std::string gif = sandbox::MakeGif({24, 16, 4, 10, sandbox::ContentSeed("loop.gif")});
  const auto frames = FramesOf(gif);
  ASSERT_EQ(frames.size(), 4u);
  v->image->SetAnimatedImageWithURL(Url("content/gif/loop.gif?w=24&h=16&frames=4&delay=10"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  ASSERT_EQ(v->sizes.size(), 1u);
  EXPECT_EQ(v->sizes[0].x, 24);
  EXPECT_EQ(v->sizes[0].y, 16);
  // The size event has to come before the first frame is on the target, so that a listener can lay
  // out the element first.
  EXPECT_FALSE(v->frameShownAtSizeEvent);
  EXPECT_EQ(v->image->state(), AnimatedImage::State::Playing);
  EXPECT_EQ(v->target->texture(), v->image->texture());
  // Comparing inside EXPECT_TRUE keeps the raw pixel bytes out of the failure message.
  EXPECT_TRUE(Shown(*v) == frames[0]);

  // Each frame holds for its 0.1 s, then the next one shows; after the last, the first again.
  std::vector<int> order = {0};
  // Steps of 0.05 s against frames of 0.1 s sample each frame about twice, so none is jumped over,
  // and a frame is noted when it differs from the last one noted. Seven entries need six changes,
  // about 12 steps, which leaves ample room in 60. They cover one full round and most of a second.
  for (int step = 0; step < 60 && order.size() < 7; ++step) {
    Frame(*v, 0.05f);
    const std::string now = Shown(*v);
    for (int i = 0; i < 4; ++i)
      if (now == frames[static_cast<size_t>(i)] && (order.empty() || order.back() != i)) order.push_back(i);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
  // Every frame is cached: the decoder thread has ended.
  EXPECT_FALSE(v->image->decoderThreadRunning());
}

TEST_F(AnimatedImageTest, WithoutAutoPlayTheFirstFrameWaitsForPlay) {
  auto v = MakeView(true, false);
  // The URL names just the frame count, so 32 by 32 and delay 10 must equal the sandbox's defaults
  // or the byte comparison fails.
  const auto frames = FramesOf(sandbox::MakeGif({32, 32, 3, 10, sandbox::ContentSeed("still.gif")}));
  v->image->SetAnimatedImageWithURL(Url("content/gif/still.gif?frames=3"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  EXPECT_TRUE(Shown(*v) == frames[0]);
  for (int i = 0; i < 30; ++i) Frame(*v);
  EXPECT_EQ(v->image->state(), AnimatedImage::State::Paused);
  EXPECT_TRUE(Shown(*v) == frames[0]);
  v->image->Play();
  // Ten steps are 0.5 s, while one round of three frames takes 0.3 s, so playback is in its second
  // round and past the first frame by then.
  for (int i = 0; i < 10; ++i) Frame(*v, 0.05f);
  EXPECT_FALSE(Shown(*v) == frames[0]);
}

TEST_F(AnimatedImageTest, PlayOnceStopsOnTheLastFrameAndPlaysAgainFromTheFirst) {
  auto v = MakeView(false);
  const auto frames = FramesOf(sandbox::MakeGif({32, 32, 3, 10, sandbox::ContentSeed("once.gif")}));
  v->image->SetAnimatedImageWithURL(Url("content/gif/once.gif?frames=3"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  // Playing takes about 0.3 s; the bound of 40 steps, or 2 s, keeps the loop finite if the state
  // never changes.
  for (int i = 0; i < 40 && v->image->state() == AnimatedImage::State::Playing; ++i) Frame(*v, 0.05f);
  EXPECT_EQ(v->image->state(), AnimatedImage::State::Paused);
  EXPECT_TRUE(Shown(*v) == frames[2]);
  // Another 0.5 s, longer than a whole round, shows that the image does not start over by itself.
  for (int i = 0; i < 10; ++i) Frame(*v, 0.05f);
  EXPECT_TRUE(Shown(*v) == frames[2]);

  v->image->Play();
  Frame(*v, 0.05f);
  EXPECT_TRUE(Shown(*v) == frames[0]);
  // Playing again needs the decoder thread, unlike the looping image above, whose thread has ended
  // once the frames are cached.
  EXPECT_TRUE(v->image->decoderThreadRunning());
}

TEST_F(AnimatedImageTest, OneFrameImageIsUploadedAgainWhenItsTimeRunsOut) {
  auto v = MakeView();
  v->image->SetAnimatedImageWithURL(Url("content/gif/single.gif?frames=1&delay=0"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  // The pixels of a single frame are the same at each upload, so the texture's version is the
  // evidence. It is taken anew in each pass: with delay 0 the frame's time is over at once, and
  // every step must upload, not just the first.
  auto version = v->image->texture()->version();
  for (int i = 0; i < 5; ++i) {
    Frame(*v);
    EXPECT_GT(v->image->texture()->version(), version);
    version = v->image->texture()->version();
  }
}

TEST_F(AnimatedImageTest, ANewerImageReplacesOneStillDownloading) {
  auto v = MakeView();
  const auto second = FramesOf(sandbox::MakeGif({32, 32, 5, 10, sandbox::ContentSeed("second.gif")}));
  // The held-back answer keeps this transfer open while the next line replaces it.
  v->image->SetAnimatedImageWithURL(Url("content/gif/first.gif?delayMs=300"));
  v->image->SetAnimatedImageWithURL(Url("content/gif/second.gif"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  EXPECT_TRUE(Shown(*v) == second[0]);
  // The first transfer was left; nothing of it arrives later.
  engine::Engine::StepUntil([] { return false; }, 40, engine::Engine::kFrameTime, 10);
  // A condition that stays false just lets time pass, longer than the held-back answer needs. A
  // late first image would have added a second size event.
  EXPECT_EQ(v->sizes.size(), 1u);
}

TEST_F(AnimatedImageTest, WrongBodiesReportTheirErrors) {
  auto png = MakeView();
  png->image->SetAnimatedImageWithURL(Url("content/image/photo.png"));
  ASSERT_TRUE(WaitForState(*png, [&] { return !png->loadingErrors.empty(); }));
  // A PNG is turned down while loading, before any decoding, so the error arrives through
  // OnLoadingError and the state is still None.
  EXPECT_EQ(png->loadingErrors[0], ErrorType::FailedURL);
  EXPECT_EQ(png->image->state(), AnimatedImage::State::None);

  // Bytes in the cache that are no GIF.
  const std::string url = Url("content/gif/poisoned.gif");
  WebImageCache::instance()->StoreImageDataInMemory(url, std::make_shared<const std::string>("not a gif at all"));
  auto cached = MakeView();
  // The memory cache must be switched on before the URL is set, or the stored bytes are not looked
  // up. With a cache hit the header is read inside the call, which is why the checks below follow
  // without an engine step.
  cached->image->memoryCache = true;
  vorltest::LogCapture log;
  cached->image->SetAnimatedImageWithURL(url);
  EXPECT_EQ(cached->decodingErrors, 1);
  EXPECT_EQ(cached->image->state(), AnimatedImage::State::DecodingError);
  EXPECT_TRUE(log.Contains("Error decoding gif", engine::LogLevel::Warning));
}

TEST_F(AnimatedImageTest, DamagedImageShowsWhatDecodedAndStaysThere) {
  auto v = MakeView();
  const std::string gif = sandbox::MakeGif({32, 32, 5, 10, sandbox::ContentSeed("cut.gif")});
  // Three fifths of the bytes should hold some of the five frames but not all. The asserts below
  // make sure of that, since the test would prove nothing at either end.
  std::string cut = gif.substr(0, gif.size() * 3 / 5);
  const auto frames = FramesOf(cut);
  ASSERT_GE(frames.size(), 1u);
  ASSERT_LT(frames.size(), 5u);
  const std::string url = Url("content/gif/cut.gif");
  WebImageCache::instance()->StoreImageDataInMemory(url, std::make_shared<const std::string>(cut));
  v->image->memoryCache = true;
  v->image->SetAnimatedImageWithURL(url);
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  // These 60 steps are 3 s, far more than the 0.5 s of a full round. Although looping is on, the
  // image must stay on the last good frame and not go back to the first.
  for (int i = 0; i < 60; ++i) Frame(*v, 0.05f);
  EXPECT_TRUE(Shown(*v) == frames.back());
  EXPECT_FALSE(v->image->decoderThreadRunning());

  // Not even the first frame: nothing is shown.
  auto broken = MakeView();
  // The sum follows the GIF layout: 13 bytes of signature and screen descriptor, 256 palette
  // entries of 3 bytes, 19 for the loop extension, 8 for the graphic control block, 10 for the
  // image descriptor, then 5 bytes of image data. The cut at byte 823 thus falls inside the first
  // picture.
  const std::string headerOnly = gif.substr(0, 13 + 768 + 19 + 8 + 10 + 5);
  // The added query makes a separate cache key, so these bytes do not mix with the cut image
  // stored above.
  WebImageCache::instance()->StoreImageDataInMemory(url + "?x", std::make_shared<const std::string>(headerOnly));
  broken->image->memoryCache = true;
  broken->image->SetAnimatedImageWithURL(url + "?x");
  for (int i = 0; i < 20; ++i) Frame(*broken);
  EXPECT_EQ(broken->target->texture(), nullptr);
}

TEST_F(AnimatedImageTest, SharedPlaceholderIsNeverDrawnInto) {
  // The same size as the GIF sent by default, so a size check alone would not keep the component
  // from reusing this texture as its own.
  auto placeholder = engine::Texture::Create(32, 32);
  placeholder->Fill({200, 100, 50, 255});
  const std::string before = placeholder->GetRawTextureData();
  auto v = MakeView();
  v->image->SetAnimatedImageWithURL(Url("content/gif/avatar.gif"), placeholder);
  EXPECT_EQ(v->target->texture(), placeholder);
  // The placeholder is on the target from the start, so waiting for a texture that is not null
  // would end at once.
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != placeholder; }));
  for (int i = 0; i < 20; ++i) Frame(*v, 0.05f);
  EXPECT_TRUE(placeholder->GetRawTextureData() == before);
}

TEST_F(AnimatedImageTest, DestroyedComponentLeavesNoThreadAndIgnoresLateResults) {
  // The count covers the whole process, so the test compares with its starting value and not with
  // zero.
  const int threadsBefore = AnimatedImage::runningDecoderThreads();
  auto v = MakeView();
  // Forty frames of 400 by 400 keep the decoder busy beyond the first frame; the assert below
  // needs the thread still running.
  v->image->SetAnimatedImageWithURL(Url("content/gif/big.gif?w=400&h=400&frames=40"));
  ASSERT_TRUE(WaitForState(*v, [&] { return v->target->texture() != nullptr; }));
  ASSERT_TRUE(v->image->decoderThreadRunning());
  EXPECT_EQ(AnimatedImage::runningDecoderThreads(), threadsBefore + 1);
  engine::SceneObject::Destroy(v->image->sceneObject());
  engine::Engine::Step(1);
  // Joined as the component went: no thread is left running.
  EXPECT_EQ(AnimatedImage::runningDecoderThreads(), threadsBefore);

  auto late = MakeView();
  late->image->SetAnimatedImageWithURL(Url("content/gif/late.gif?delayMs=200"));
  engine::SceneObject::Destroy(late->image->sceneObject());
  engine::Engine::StepUntil([] { return false; }, 40, engine::Engine::kFrameTime, 10);
  // The component is gone, but the View its handlers write to is alive, so a late event would show
  // up here.
  EXPECT_TRUE(late->sizes.empty());
  EXPECT_TRUE(late->loadingErrors.empty());
  EXPECT_EQ(late->decodingErrors, 0);
  EXPECT_EQ(AnimatedImage::runningDecoderThreads(), threadsBefore);
}

// A looping image whose frames are all cached ends its decoder thread; a new image set just as
// that thread decides to end must still get its frames decoded.
TEST_F(AnimatedImageTest, ANewImageSetAsTheDecoderThreadEndsStillShows) {
  const std::string first = sandbox::MakeGif({8, 8, 1, 10, sandbox::ContentSeed("one.gif")});
  const std::string second = sandbox::MakeGif({8, 8, 1, 10, sandbox::ContentSeed("two.gif")});
  const std::string secondFrame = FramesOf(second).at(0);
  WebImageCache::instance()->StoreImageDataInMemory(Url("one.gif"), std::make_shared<const std::string>(first));
  WebImageCache::instance()->StoreImageDataInMemory(Url("two.gif"), std::make_shared<const std::string>(second));
  // The clash depends on thread timing, so one round proves little; each round gives it another
  // chance.
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto v = MakeView();
    v->image->memoryCache = true;
    v->image->SetAnimatedImageWithURL(Url("one.gif"));
    // Showing the only frame asks for the last step, after which the thread ends: the second
    // image comes while that step runs.
    for (int i = 0; i < 300 && !v->target->texture(); ++i) {
      v->image->WaitForDecoder(50);
      engine::Engine::Step(1);
    }
    ASSERT_NE(v->target->texture(), nullptr);
    // Set without a WaitForDecoder in between, as waiting here would let the thread finish and
    // remove the overlap being tested.
    v->image->SetAnimatedImageWithURL(Url("two.gif"));
    // Both images have the same size and one frame, so the pixels tell them apart. A lost request
    // would leave the first image in place until the wait runs out.
    ASSERT_TRUE(WaitForState(*v, [&] { return Shown(*v) == secondFrame; }));
    engine::SceneObject::Destroy(v->image->sceneObject());
    engine::Engine::Step(1);
  }
}

TEST_F(AnimatedImageTest, WebImageShowsTheFirstFrameOfWhatTheChainDelivers) {
  auto* object = engine::SceneObject::Create("Banner");
  auto* target = object->MakeComponent<engine::Image>();
  auto* web = object->MakeComponent<WebImage>();
  // Setting the URL is enough: the component starts loading by itself once the engine steps. The
  // size handler can therefore be added after this line and still catch the event.
  web->imageURL = Url("content/gif/banner.gif?w=20&h=10");
  std::vector<engine::Vector2> sizes;
  web->OnImageSizeReady.Add([&](const engine::Vector2& s) { sizes.push_back(s); });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return target->texture() != nullptr; }, 3000, engine::Engine::kFrameTime, 5));
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].x, 20);
  const auto frames = FramesOf(sandbox::MakeGif({20, 10, 5, 10, sandbox::ContentSeed("banner.gif")}));
  EXPECT_TRUE(target->texture()->GetRawTextureData() == frames[0]);

  // PNG and JPEG bytes (from a cache) show too; anything else gives none.
  EXPECT_NE(WebImage::TextureFromData(sandbox::MakePng(8, 8, 1)), nullptr);
  EXPECT_NE(WebImage::TextureFromData(sandbox::MakeJpeg(8, 8, 1)), nullptr);
  // A correct signature with nothing behind it must give null, just as empty data does.
  EXPECT_EQ(WebImage::TextureFromData("GIF89a"), nullptr);
  EXPECT_EQ(WebImage::TextureFromData(""), nullptr);

  std::vector<ErrorType> errors;
  web->OnLoadingError.Add([&](const WebImageDownloaderError& e) { errors.push_back(e.type); });
  // The second load is started by a call on a component that already shows an image; the 404
  // answer must come out as NotFound.
  web->SetImageWithURL(Url("content/gif/none.gif?status=404"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !errors.empty(); }, 3000, engine::Engine::kFrameTime, 5));
  EXPECT_EQ(errors[0], ErrorType::NotFound);
}

}  // namespace
