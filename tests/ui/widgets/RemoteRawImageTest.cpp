/*
 * Drives a picture widget against a local test server and checks which callback a load ends in,
 * what alpha the picture gets and how often the server was asked. A load starts with Load,
 * finishes some frames later on worker threads and the main loop, and is answered by either its
 * loaded or its cancelled callback. Tests therefore step frames until a condition holds instead of
 * reading results at once. The masked variant's crop is plain arithmetic and needs neither server
 * nor scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/utils/images/ImageTestSupport.h"
#include "core/utils/images/RemoteTexture.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/media/Texture.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace {

// gtest builds a new fixture for each test, so the server and its request counts start afresh.
class RemoteRawImageTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    ASSERT_TRUE(server.Start());
    root = engine::Prefabs::Instantiate("Widgets/hdpi/RemoteRawImage", engine::Ui::canvas());
    widget = root->FindChild("_picture")->FindComponent<RemoteRawImage>();
    image = widget->rawImage();
    ASSERT_NE(image, nullptr);
  }
  std::string Url(const std::string& path) const { return server.baseUrl() + path; }
  // Steps until the widget reports a picture, waiting for the worker threads in each round so that
  // finished work can reach the main loop. It gives up after the given number of frames, so
  // callers assert the result. A load that fails cannot end it early; such tests use Pump with
  // their own condition.
  bool Settle(int frames = 3000) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return widget->isLoaded();
    }, frames, engine::Engine::kFrameTime, 5);
  }
  // Steps until `done` holds, giving the network real time between frames.
  bool Pump(const std::function<bool()>& done, int frames = 3000) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return done();
    }, frames, engine::Engine::kFrameTime, 5);
  }
  sandbox::Sandbox server;
  engine::SceneObject* root = nullptr;
  RemoteRawImage* widget = nullptr;
  engine::RawPicture* image = nullptr;
};

TEST_F(RemoteRawImageTest, LoadsFadesToTheTargetAndChainsCallbacksOfTheSameUrl) {
  const std::string url = Url("content/image/gift.png?w=40&h=20");
  std::vector<std::string> calls;
  engine::Vector2 size;
  widget->onImageSizeReady.Add([&](const engine::Vector2& s) { size = s; });
  // The two calls differ in their target alpha. The second finds the address already pending: it
  // sets the alpha to 1 at once and adds its callback, without cancelling the first or starting
  // another download.
  widget->Load(url, 0.3f, [&] { calls.push_back("first"); }, [&] { calls.push_back("first cancelled"); }, 0.4f);
  widget->Load(url, 0.3f, [&] { calls.push_back("second"); }, nullptr, 1.0f);
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f) << "the same address only sets the alpha";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(size.x, 40);
  EXPECT_FLOAT_EQ(size.y, 20);
  // Thirty frames outlast the fade of 0.3; the alpha then rests at 0.4, not at the 1.0 of the
  // second call.
  engine::Engine::Step(30);
  EXPECT_FLOAT_EQ(image->alpha(), 0.4f) << "the fade ends at the first call's target";
  EXPECT_EQ(server.RequestCount("content/image/gift.png"), 1);

  // No frame is stepped before the check, so the callback must run inside Load itself.
  widget->Load(url, 0.3f, [&] { calls.push_back("shown"); });
  EXPECT_EQ(calls.back(), "shown") << "an address already shown answers at once";
}

TEST_F(RemoteRawImageTest, NewUrlCancelsThePendingLoadOnce) {
  int cancelled = 0, loaded = 0;
  widget->Load(Url("content/image/a.png?delayMs=300"), 0.3f, [&] { ++loaded; }, [&] { ++cancelled; });
  // The delay keeps the first address pending when this call replaces it. Its cancelled callback
  // must run once, and its loaded callback must stay silent even after the second picture has
  // arrived.
  widget->Load(Url("content/image/b.png"), 0, nullptr, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(loaded, 0);
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f) << "no fade with an appear time of 0";

  widget->Load("", 0.3f, nullptr, nullptr);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f) << "an empty address hides the picture";
}

// An empty address has no picture: never a success, on a fresh widget (whose address is empty
// too) or after a picture was shown.
TEST_F(RemoteRawImageTest, AnEmptyAddressIsNeverASuccess) {
  int loaded = 0, cancelled = 0;
  // A fresh widget's address equals the one asked for, so the shortcut for an address already
  // shown must not catch this call. The answer is the cancelled callback, before Load returns.
  widget->Load("", 0.3f, [&] { ++loaded; }, [&] { ++cancelled; });
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
  EXPECT_FALSE(widget->isLoaded());

  widget->Load(Url("content/image/gift.png"), 0);
  ASSERT_TRUE(Settle());
  widget->Load("", 0.3f, [&] { ++loaded; }, [&] { ++cancelled; });
  // Frames run on after the picture was dropped, so a late success or a leftover fade would show
  // in the checks below.
  engine::Engine::Step(30);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(cancelled, 2);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

TEST_F(RemoteRawImageTest, FailedDownloadIsReportedAndFetchedAgain) {
  const std::string url = Url("content/image/broken.png?status=404");
  int loaded = 0, failed = 0;
  widget->Load(url, 0.3f, [&] { ++loaded; }, [&] { ++failed; });
  // Waits for the failure callback, since isLoaded stays false here and Settle would use up its
  // frames.
  ASSERT_TRUE(Pump([&] { return failed > 0; }));
  EXPECT_EQ(failed, 1) << "the caller hears of the failure";
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(widget->isLoaded());
  EXPECT_EQ(image->texture(), nullptr);
  // Were the failed address kept, the second Load below would take the path for an address already
  // shown and report success with no picture.
  EXPECT_EQ(widget->url(), "") << "no failed picture is kept as shown";
  engine::Engine::Step(90);  // the cache forgets the failed address once nobody holds it
  widget->Load(url, 0.3f, [&] { ++loaded; }, [&] { ++failed; });
  ASSERT_TRUE(Pump([&] { return failed > 1; }));
  EXPECT_EQ(loaded, 0) << "never success with an empty picture";
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(server.RequestCount("content/image/broken.png"), 2) << "fetched again";
}

TEST_F(RemoteRawImageTest, DisableCancelsAndEnableReloadsWithoutFade) {
  int cancelled = 0;
  widget->Load(Url("content/image/slow.png?delayMs=200"), 0.3f, nullptr, [&] { ++cancelled; });
  // The cancelled callback runs during the switch-off, before another frame. The widget still
  // remembers the address: after the switch-on it loads again with no new Load call, and the
  // picture stands at full alpha one frame after arriving, although the load asked for a fade.
  root->SetActive(false);
  EXPECT_EQ(cancelled, 1);
  root->SetActive(true);
  ASSERT_TRUE(Settle());
  engine::Engine::Step(1);
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
}

TEST(MaskedRemoteRawImageTest, CropTakesTheMiddleSquare) {
  struct Case {
    const char* name;
    engine::Vector2 size;
    engine::Rect uv;
  };
  // For 128 x 64 the middle square covers half the width, from 0.25. The width becomes 0.5 * 0.99
  // = 0.495 and the start 0.25 + 0.005 = 0.255; the height keeps its full 0.99. A size of zero has
  // no ratio to work from and gives the whole picture.
  const Case cases[] = {
      {"square", {64, 64}, {0.005f, 0.005f, 0.99f, 0.99f}},
      {"twice as wide", {128, 64}, {0.255f, 0.005f, 0.495f, 0.99f}},
      {"twice as high", {64, 128}, {0.005f, 0.255f, 0.99f, 0.495f}},
      {"no size", {0, 0}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const auto crop = MaskedRemoteRawImage::CalculateMaterialParameter(c.size);
    // The result packs the scale in x and y and the offset in z and w, so the pairs are crossed
    // against the rectangle's fields.
    EXPECT_NEAR(crop.z, c.uv.x, 1e-5) << c.name;
    EXPECT_NEAR(crop.w, c.uv.y, 1e-5) << c.name;
    EXPECT_NEAR(crop.x, c.uv.width, 1e-5) << c.name;
    EXPECT_NEAR(crop.y, c.uv.height, 1e-5) << c.name;
  }
}

}  // namespace
