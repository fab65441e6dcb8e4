/*
 * Fetches generated content from a running sandbox over HTTP and feeds the bytes to the engine's
 * own readers (texture, GIF decoder, asset bundle), so an answer counts as good when the client
 * can decode it. The path picks the kind of content and the query sets its size, frames or faults.
 * One test follows the photo addresses a generated notification world hands out, and the last asks
 * for errors, cut bodies and resets. Fetch comes from the shared fixture and steps frames until
 * the request is done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/utils/images/GifDecoder.h"
#include "engine/media/AssetBundle.h"
#include "engine/loop/Engine.h"
#include "engine/media/Texture.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Content.h"
#include "sandbox/NotificationWorld.h"
#include "sandbox/Sandbox.h"
#include "sandbox_tests/SandboxFetchTest.h"
#include "support/TestSupport.h"

namespace {

class ContentRoutesTest : public vorltest::SandboxFetchTest {};

TEST_F(ContentRoutesTest, ServesPicturesAnimationsAndBundlesTheClientReads) {
  auto png = Fetch("content/image/avatar.png?w=20&h=10");
  ASSERT_EQ(png->result(), engine::WebRequest::Result::Success);
  EXPECT_EQ(png->GetResponseHeader("Content-Type"), "image/png");
  auto texture = engine::Texture::FromImageBytes(png->data());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 20);
  // The bytes depend on the size and the file name alone, so the test can make the same picture
  // locally and compare it whole.
  EXPECT_EQ(std::string(png->data()), sandbox::MakePicture(20, 10, "avatar.png"));

  auto jpeg = Fetch("content/image/photo.jpg?w=16&h=16");
  ASSERT_NE(engine::Texture::FromImageBytes(jpeg->data()), nullptr);

  auto gif = Fetch("content/gif/anim.gif?w=40&h=24&frames=7&delay=5");
  GifDecoder decoder;
  ASSERT_EQ(decoder.Read(std::make_shared<const std::string>(gif->data())), GifDecoder::Status::Ok);
  EXPECT_EQ(decoder.GetImageWidth(), 40);
  int frames = 0;
  // One read need not finish a frame, so only a growing frame count is counted. The limit of 20
  // lies well above the expected 7: surplus frames make the check below fail instead of being cut
  // off at the right number.
  while (!decoder.AllFramesDecoded && decoder.status() == GifDecoder::Status::Ok && frames < 20) {
    const int before = decoder.GetFrameCount();
    decoder.ReadContents(false);
    if (decoder.GetFrameCount() > before) ++frames;
  }
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(decoder.status(), GifDecoder::Status::Ok);
  // GIF delays are in hundredths of a second, so delay=5 reads back as 0.05 s.
  EXPECT_FLOAT_EQ(decoder.GetCurrentFrameDelay(), 0.05f);

  auto bundle = Fetch("content/bundle/hats.bundle?assets=crown,cap&w=8&h=8");
  auto loaded = engine::AssetBundle::LoadFromMemory(bundle->data());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAllAssetNames(), (std::vector<std::string>{"crown", "cap"}));
  ASSERT_NE(loaded->LoadTexture("cap"), nullptr);
  EXPECT_EQ(loaded->LoadTexture("cap")->width(), 8);
}

// The photos of the players the world's news and messages name are on this sandbox, at the size
// each address asks for: an address without the sandbox's port reached nothing.
TEST_F(ContentRoutesTest, TheNewsSendersPhotosLoadFromThisSandbox) {
  const auto world = sandbox::NotificationWorld::Generate(4242, server.baseUrl());
  ASSERT_FALSE(world.senders.empty());
  for (const auto& sender : world.senders) {
    const auto photo = world.Card(sender)["photo"];
    // The first pair spells out its type because the compiler can't deduce one from the bare
    // braces of the second.
    for (const auto& [size, pixels] : {std::pair<const char*, int>{"100", 100}, {"200", 200}}) {
      const std::string url = photo.value(size, std::string());
      // A missing size gives an empty address, which fails here. The check has to come before the
      // substr below, which throws when the address is shorter than the base.
      ASSERT_EQ(url.rfind(server.baseUrl(), 0), 0u) << url;
      auto answer = Fetch(url.substr(server.baseUrl().size()));
      ASSERT_EQ(answer->result(), engine::WebRequest::Result::Success) << url;
      auto texture = engine::Texture::FromImageBytes(answer->data());
      ASSERT_NE(texture, nullptr) << url;
      EXPECT_EQ(texture->width(), pixels) << url;
    }
  }
}

TEST_F(ContentRoutesTest, MisbehavesOnRequest) {
  auto missing = Fetch("content/image/a.png?status=404");
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");

  auto cut = Fetch("content/gif/a.gif?damage=truncate");
  ASSERT_EQ(cut->result(), engine::WebRequest::Result::Success);
  // The request names no size or frames, so a GIF made with default options is the measure of the
  // uncut body.
  EXPECT_LT(cut->data().size(), sandbox::MakeGif({}).size());

  auto reset = Fetch("content/image/a.png?w=200&h=200&reset=1");
  // A reset has to show as a failure of the connection, not as a short body with a good status.
  EXPECT_EQ(reset->result(), engine::WebRequest::Result::ConnectionError);

  auto notPicture = Fetch("content/text/readme");
  EXPECT_EQ(engine::Texture::FromImageBytes(notPicture->data()), nullptr);
}

}  // namespace
