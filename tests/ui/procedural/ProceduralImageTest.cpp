// Procedural pictures over the sandbox's content host: address forms, size and border, one
// download per address, refused addresses, the app's own nine-sliced pictures, and a reused
// component that shows its own picture; loose skeletal animations of the developer folder.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/utils/common/Resolution.h"
#include "core/utils/images/ImageTestSupport.h"
#include "core/utils/images/RemoteTexture.h"
#include "core/utils/images/SpriteRef.h"
#include "engine/device/Folders.h"
#include "engine/loop/Scene.h"
#include "engine/media/ContentGroups.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/Markup.h"
#include "engine/ui/PictureNineSlice.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SkeletonSamples.h"
#include "support/TestSupport.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/RemoteSpineAnimation.h"

namespace {

using Vorl::Procedural::PImage;
using Vorl::Procedural::PImageConstants;
using Vorl::Procedural::PImageData;
using Vorl::Procedural::PImageExWrapper;

// Each test runs against its own sandbox server. SetUp points the static prefix at that server and
// admits its host; a test then makes a component with MakeImage, gives it an address with Show and
// steps frames with Pump until the load has ended. Checks read the component for what is drawn and
// the server for what was asked of it.
class ProceduralImageTest : public imagetest::ImageTest {
 protected:
  // The server has to run before anything else here, since its base address is read for both the
  // host list and the static prefix. A failed start ends SetUp at once, and the test body is then
  // not run.
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    ASSERT_TRUE(server.Start());
    // Cuts the host out of the base address: first everything up to and including the two slashes
    // goes, then everything from the next slash on. A port stays part of the host, because the cut
    // looks for slashes alone.
    host = server.baseUrl().substr(server.baseUrl().find("//") + 2);
    host = host.substr(0, host.find('/'));
    engine::Markup::SetImageHosts({host});
    // The resolution placeholder is left in the prefix on purpose: tests choose the density after
    // SetUp, and it is filled in when an address is resolved.
    PImageConstants::SetStaticBaseUrl(server.baseUrl() + "content/image/proc/test/{resolution}/");
  }
  // These settings are static and would outlast the fixture, so they are emptied before the base
  // class tears down. The server is a member and goes later, with the fixture itself.
  void TearDown() override {
    PImageConstants::SetStaticBaseUrl({});
    engine::Markup::SetImageHosts({});
    Vorl::Utils::Resolution::SetImageNameForTests({});
    imagetest::ImageTest::TearDown();
  }

  PImage* MakeImage() {
    engine::SceneObject* object = engine::Prefabs::Instantiate("Procedural/Components/PImage", engine::Ui::canvas());
    auto* image = object->MakeComponent<PImage>();
    image->SetDependencies(nullptr, nullptr, nullptr, nullptr, image->MakeRuntimeData());
    return image;
  }
  // Takes the component through create, setup and start in that order, with data alive across all
  // three calls. It returns without waiting for a download, so a caller expecting a picture from
  // the server has to Pump first. Calling it again on the same component, with or without a Reset
  // between, is how the tests reuse one.
  static void Show(PImage* image, const std::string& url, bool resetSize = false) {
    PImageData data = PImageData::FromAddress(url, Vorl::Procedural::AspectMode::None);
    data.componentType = "PImage";
    data.resetSize = resetSize;
    image->HandleCreate(&data, nullptr, nullptr);
    image->HandleSetup();
    image->HandleStart();
  }
  // Waits for the worker threads before each look at the condition, so finished background work is
  // not missed. A condition that stays false turns this into a plain run of the given number of
  // frames; tests use that to give an unwanted second request time to reach the server, and ignore
  // the result.
  bool Pump(const std::function<bool()>& done, int frames = 3000) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return done();
    }, frames, engine::Engine::kFrameTime, 5);
  }
  // Sums over the containers of all addresses, so that a reference left behind on any one texture
  // shows up when the totals before and after a run are compared.
  static int HeldTextureReferences() {
    int total = 0;
    for (const auto& container : Vorl::Utils::RemoteTexture::containers()) total += container->numReferences;
    return total;
  }

  sandbox::Sandbox server;
  std::string host;
};

TEST_F(ProceduralImageTest, AddressesResolveOnTheContentHostWhateverThePrefixCase) {
  const std::string base = server.baseUrl() + "content/image/proc/test";
  Vorl::Utils::Resolution::SetImageNameForTests("xxhdpi");
  // The first two rows differ only in the case of the prefix and must end at the same address. The
  // last two show that the placeholder is filled in for the app's own pictures and for full web
  // addresses too, while their prefix or host stays as it was.
  const struct {
    const char* url;
    std::string resolved;
  } rows[] = {
      {"STATIC://Icons/PlaceUp.png", base + "/xxhdpi/Icons/PlaceUp.png"},
      {"static://Icons/PlaceUp.png", base + "/xxhdpi/Icons/PlaceUp.png"},
      {"local://Procedural/{resolution}/icon", "local://Procedural/xxhdpi/icon"},
      {"https://cdn.example/{resolution}/a.png", "https://cdn.example/xxhdpi/a.png"},
  };
  for (const auto& row : rows) EXPECT_EQ(PImageExWrapper::PreprocessImageUrl(row.url), row.resolved) << row.url;
  // The remote base is the static base without its last two folders: the test folder and the
  // placeholder behind it are dropped, which leaves the path ending in proc.
  EXPECT_EQ(PImageConstants::REMOTE_PROC_BASE_URL(), server.baseUrl() + "content/image/proc");

  // Only the content hosts' pictures and the app's own load.
  EXPECT_TRUE(PImageExWrapper::IsAddressAllowed("static://Icons/a.png", PImageExWrapper::PreprocessImageUrl("static://Icons/a.png")));
  // Resolving and admitting are separate steps: the web address here resolves without complaint in
  // the table above, yet is refused because its host is not in the list SetUp gave. The first and
  // last rows carry a known prefix but climb out of their folder with dots.
  for (const char* refused : {"static://../../secret.png", "file:///etc/passwd", "https://cdn.example/a.png",
                              "ftp://127.0.0.1/a.png", "local://../x"})
    EXPECT_FALSE(PImageExWrapper::IsAddressAllowed(refused, PImageExWrapper::PreprocessImageUrl(refused))) << refused;
}

TEST_F(ProceduralImageTest, APictureLosesItsBorderTakesItsSizeAndDownloadsOnce) {
  for (const char* resolution : {"hdpi", "xxhdpi"}) {
    Vorl::Utils::Resolution::SetImageNameForTests(resolution);
    PImage* image = MakeImage();
    // The density is part of the file name, so each round has an address of its own and its
    // request count starts from nothing. The query gives the size of the picture to serve, 202 by
    // 102, which is 200 by 100 with a border of one pixel on every side.
    const std::string url = std::string("static://Icons/Cup_") + resolution + ".png?w=202&h=102";
    Show(image, url, true);
    ASSERT_TRUE(Pump([&] { return image->Image()->hasPicture(); })) << resolution;
    // Pictures for the higher density are shown at half their pixel size. The 200 by 100 left
    // inside the border becomes 100 by 50 there and stays 200 by 100 at hdpi.
    const float factor = std::string(resolution) == "hdpi" ? 1.0f : 0.5f;
    EXPECT_FLOAT_EQ(image->Image()->rectT()->width(), 200 * factor) << resolution;
    EXPECT_FLOAT_EQ(image->Image()->rectT()->height(), 100 * factor) << resolution;
    // The border is cut by the texture window, not by changing the texture: the window starts one
    // pixel in, at 1/202, and spans 200/202 of the width.
    const engine::Rect uv = image->Image()->image()->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 1.0f / 202);
    EXPECT_FLOAT_EQ(uv.width, 200.0f / 202);
    EXPECT_TRUE(image->Image()->image()->enabled());
    EXPECT_EQ(image->heldImageCount(), 1u);

    // The same address again only puts the picture in again.
    Show(image, url, true);
    // Checked before a single frame is stepped, so the second Show has to put the held picture in
    // during the call itself.
    EXPECT_TRUE(image->Image()->hasPicture());
    Pump([] { return false; }, 5);
    // Requests are counted by path without the query, hence the shorter address here. The five
    // frames before it leave room for a second download to be noticed.
    EXPECT_EQ(server.RequestCount(std::string("content/image/proc/test/") + resolution + "/Icons/Cup_" + resolution + ".png"), 1);
  }
  // A picture too small for a border is shown whole.
  PImage* tiny = MakeImage();
  Show(tiny, "static://Icons/Tiny.png?w=1&h=1", true);
  ASSERT_TRUE(Pump([&] { return tiny->Image()->hasPicture(); }));
  // Taking two pixels off a width of one would leave minus one, so the window stays the full
  // texture and the size stays 1.
  EXPECT_FLOAT_EQ(tiny->Image()->image()->uvRect().width, 1.0f);
  EXPECT_FLOAT_EQ(tiny->Image()->pictureSize().x, 1.0f);
}

TEST_F(ProceduralImageTest, RefusedAndFailedAddressesShowNothingAndAreNotAskedAgain) {
  vorltest::LogCapture log;
  PImage* image = MakeImage();
  // No Pump follows the refused addresses: the refusal, its log line and the disabled image must
  // all be there when Show returns, and no load may be left running.
  Show(image, "static://../../../debug/state");
  EXPECT_FALSE(image->Image()->hasPicture());
  EXPECT_FALSE(image->Image()->image()->enabled());
  EXPECT_TRUE(log.Contains("[PImageExWrapper] Picture address refused: static://../../../debug/state"));
  Show(image, "https://elsewhere.example/a.png");
  EXPECT_FALSE(image->Image()->hasPicture());
  EXPECT_EQ(image->runningImageLoads(), 0u);

  Show(image, "static://Icons/Gone.png?status=404");
  // Waits for the load to end, not for a picture, since a failed download brings none and such a
  // wait would run through all its frames.
  ASSERT_TRUE(Pump([&] { return image->runningImageLoads() == 0; }));
  EXPECT_FALSE(image->Image()->hasPicture());
  EXPECT_FALSE(image->Image()->image()->enabled());
  // The same failed address goes to the same component again. Had the failure been forgotten, the
  // five frames would let a second request through and the count would be 2.
  Show(image, "static://Icons/Gone.png?status=404");
  Pump([] { return false; }, 5);
  EXPECT_EQ(server.RequestCount("content/image/proc/test/hdpi/Icons/Gone.png"), 1) << "a failed address is not tried again";
}

TEST_F(ProceduralImageTest, TheAppsOwnPicturesShowAtEitherDensityAndAMissingOneShowsNothing) {
  // The flag is static and shared with other tests, so its value is kept here and put back on the
  // last line.
  const bool wasReady = ::SpriteRef::isBundleReady;
  ::SpriteRef::isBundleReady = true;
  PImage* image = MakeImage();
  for (const char* density : {"hdpi", "xxhdpi"}) {
    SCOPED_TRACE(density);
    Vorl::Utils::Resolution::SetImageNameForTests(density);
    for (const char* name : {"icon_go", "icon_stop", "icon_timer"}) {
      Show(image, std::string("local://Procedural/{resolution}/") + name);
      ASSERT_TRUE(Pump([&] { return image->runningImageLoads() == 0; }));
      EXPECT_TRUE(image->Image()->hasPicture()) << name;
      EXPECT_TRUE(image->Image()->image()->enabled()) << name;
    }
  }
  Show(image, "local://Procedural/{resolution}/no_such_picture");
  // The component still had the last icon when the missing name came in. A load that ends without
  // a picture must therefore also take the former one away.
  ASSERT_TRUE(Pump([&] { return image->runningImageLoads() == 0; }));
  EXPECT_FALSE(image->Image()->hasPicture());
  ::SpriteRef::isBundleReady = wasReady;
}

// A sliced picture of the app's own is drawn nine-sliced with the edges its folder's border
// record gives at either density; the same picture drawn Simple, a sliced picture without edges
// and a content host's texture are drawn whole; a reused component draws its next picture whole.
TEST_F(ProceduralImageTest, TheAppsOwnSlicedPicturesDrawNineSlicedWithTheirRecordedEdges) {
  const bool wasReady = ::SpriteRef::isBundleReady;
  ::SpriteRef::isBundleReady = true;
  PImage* image = MakeImage();
  struct Case {
    const char* density;
    const char* name;
    Vorl::Procedural::ImageType type;
    float edge;  // 0: drawn whole
  };
  // Both densities' records hold the edges of their own picture size.
  for (const auto& [atlas, edge] : {std::pair<const char*, float>{"ProceduralHDPI", 20}, {"ProceduralXXHDPI", 28}}) {
    // A sprite is addressed as the atlas path with the sprite's name in brackets. Loading it
    // directly tests the records themselves, before the component comes into it.
    auto sprite = engine::ContentGroups::LoadSpriteSync(std::string("SpriteAtlases/") + atlas + ".spriteatlas[nav_bg]");
    ASSERT_TRUE(sprite) << atlas;
    EXPECT_TRUE(sprite->hasBorder()) << atlas;
    // The order is left, top, right, bottom. Only the first three follow the density, 20 or 28;
    // the bottom edge is 2 in both atlases.
    EXPECT_EQ((std::array<float, 4>{sprite->borderLeft, sprite->borderTop, sprite->borderRight, sprite->borderBottom}),
              (std::array<float, 4>{edge, edge, edge, 2}))
        << atlas;
  }
  // The app's own pictures come from the atlas of the display's built-in density.
  const float builtInEdge = Vorl::Utils::Resolution::currentBuildInName() == "xxhdpi" ? 28 : 20;
  // The first two rows ask for different densities yet expect the same edges. The third differs
  // from the first in its image type alone, and the fourth asks for slicing of a picture that has
  // no border, so both come out whole. The order matters as well: the Simple row follows a sliced
  // one on the same component and must not inherit its edges.
  const Case cases[] = {
      {"hdpi", "nav_bg", Vorl::Procedural::ImageType::Sliced, builtInEdge},
      {"xxhdpi", "nav_bg", Vorl::Procedural::ImageType::Sliced, builtInEdge},
      {"hdpi", "nav_bg", Vorl::Procedural::ImageType::Simple, 0},
      {"hdpi", "icon_go", Vorl::Procedural::ImageType::Sliced, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.density) + " " + c.name + " " + std::to_string(static_cast<int>(c.type)));
    Vorl::Utils::Resolution::SetImageNameForTests(c.density);
    PImageData data = PImageData::FromAddress(std::string("local://Procedural/{resolution}/") + c.name,
                                              Vorl::Procedural::AspectMode::None);
    data.componentType = "PImage";
    data.imageType = c.type;
    // Goes through the three steps by hand because Show has no parameter for the image type.
    image->HandleCreate(&data, nullptr, nullptr);
    image->HandleSetup();
    image->HandleStart();
    ASSERT_TRUE(Pump([&] { return image->runningImageLoads() == 0; }));
    ASSERT_TRUE(image->Image()->hasPicture());
    EXPECT_EQ(image->Image()->drawnSliced(), c.edge > 0);
    engine::RawPicture* drawn = image->Image()->image();
    ASSERT_NE(drawn, nullptr);
    // The component's own report and the engine's view of the picture it draws are held to the
    // same expectation, so the two cannot drift apart unnoticed.
    EXPECT_EQ(engine::DrawsNineSliced(*drawn), c.edge > 0);
    if (c.edge > 0) {
      EXPECT_EQ(engine::SliceBorderOf(*drawn), (std::array<float, 4>{c.edge, c.edge, c.edge, 2}));
      EXPECT_NE(drawn->sprite().find("nav_bg.png"), std::string::npos);
    }
  }
  image->Reset();
  EXPECT_FALSE(image->Image()->drawnSliced());
  ::SpriteRef::isBundleReady = wasReady;
}

// Every picture of the app's own that the shipped definition names is in both densities' atlases
// (a sliced one with its edges) and shows through a component, sliced ones drawn nine-sliced.
TEST_F(ProceduralImageTest, EveryOwnPictureTheShippedDefinitionNamesShowsAtEitherDensity) {
  std::ifstream in(engine::Ui::assetsRoot() + "/" + Vorl::Procedural::kProceduralDefinitionPath, std::ios::binary);
  // Parsing with exceptions off gives a discarded value for broken text, and for a file that could
  // not be opened, so the assertion below covers both.
  const nlohmann::json definition = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(definition.is_discarded());
  std::map<std::string, bool> addresses;  // address -> drawn sliced somewhere
  // Visits the whole definition and collects the addresses with the local prefix. It looks at
  // strings that are direct members of an object; a string inside an array is passed over. The
  // image type counts for the strings of its own object and is worked out afresh for nested ones.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_array())
      for (const auto& item : node) walk(item);
    if (!node.is_object()) return;
    const auto type = node.find("imageType");
    // The type may be written as a number or as a name. Comparing a JSON value with one of another
    // kind is simply false, so both forms can be tried without asking for the kind first.
    const bool sliced = type != node.end() && (*type == 1 || *type == "Sliced");
    for (const auto& [key, value] : node.items()) {
      if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Only the head is lowered for the comparison, and the address is stored as written. A
        // text shorter than the prefix gives a shorter head, which cannot match. The flag is or-ed
        // in: a picture used Simple in one place and Sliced in another ends up true, whichever
        // comes first.
        std::string head = text.substr(0, std::strlen(PImageConstants::LocalPrefix));
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == PImageConstants::LocalPrefix) addresses[text] |= sliced;
      }
      walk(value);
    }
  };
  walk(definition);
  // Without a lower bound, a walk that found nothing would leave the loops below with no work and
  // the test would pass.
  ASSERT_GE(addresses.size(), 40u);

  const bool wasReady = ::SpriteRef::isBundleReady;
  ::SpriteRef::isBundleReady = true;
  PImage* image = MakeImage();
  for (const char* density : {"hdpi", "xxhdpi"}) {
    Vorl::Utils::Resolution::SetImageNameForTests(density);
    for (const auto& [address, sliced] : addresses) {
      SCOPED_TRACE(std::string(density) + " " + address);
      // Resolving keeps the local prefix, so it is cut off here. At hdpi an address for icon_go
      // leaves Procedural/hdpi/icon_go, and the name is what follows the last slash.
      const std::string path = PImageExWrapper::PreprocessImageUrl(address).substr(std::strlen(PImageConstants::LocalPrefix));
      const std::string name = path.substr(path.rfind('/') + 1);
      EXPECT_EQ(path, std::string("Procedural/") + density + "/" + name) << "group, density and name";
      // A component draws from the atlas of the display's built-in density alone, so both atlases
      // are asked directly; a picture missing from the other one would otherwise go unnoticed.
      for (const char* atlas : {"ProceduralHDPI", "ProceduralXXHDPI"}) {
        auto sprite = engine::ContentGroups::LoadSpriteSync(std::string("SpriteAtlases/") + atlas + ".spriteatlas[" + name + "]");
        ASSERT_TRUE(sprite) << atlas;
        EXPECT_EQ(sprite->hasBorder(), sliced) << atlas;
      }
      PImageData data = PImageData::FromAddress(address, Vorl::Procedural::AspectMode::None);
      data.componentType = "PImage";
      data.imageType = sliced ? Vorl::Procedural::ImageType::Sliced : Vorl::Procedural::ImageType::Simple;
      image->HandleCreate(&data, nullptr, nullptr);
      image->HandleSetup();
      image->HandleStart();
      ASSERT_TRUE(Pump([&] { return image->runningImageLoads() == 0; }));
      EXPECT_TRUE(image->Image()->hasPicture());
      EXPECT_EQ(image->Image()->drawnSliced(), sliced);
      // Clears the picture before the next address, so that hasPicture cannot be satisfied by the
      // one before.
      image->Reset();
    }
  }
  ::SpriteRef::isBundleReady = wasReady;
}

TEST_F(ProceduralImageTest, AReusedComponentShowsItsOwnPictureAndResetsGiveTheTexturesBack) {
  PImage* image = MakeImage();
  // The server keeps this answer back, which holds the download open for as long as the test
  // needs. Waiting for the held count to reach 1 makes sure the request has really arrived before
  // the component is reset.
  server.HoldAnswers("content/image/proc/test/hdpi/Icons/Old.png");
  Show(image, "static://Icons/Old.png");
  ASSERT_TRUE(Pump([&] { return server.HeldCount("content/image/proc/test/hdpi/Icons/Old.png") == 1; }));
  // Reset and reused for another picture while the first is still on its way.
  image->Reset();
  // The count falls at the reset itself, while the server is still holding the answer.
  EXPECT_EQ(image->runningImageLoads(), 0u);
  Show(image, "static://Icons/New.png");
  ASSERT_TRUE(Pump([&] { return image->Image()->hasPicture(); }));
  // The old answer is let go only after the new picture shows, so it arrives at a component that
  // has moved on. Twenty frames later the address must still be the new one.
  server.StopHolding("content/image/proc/test/hdpi/Icons/Old.png");
  Pump([] { return false; }, 20);
  EXPECT_NE(image->Image()->url().find("Icons/New.png"), std::string::npos) << image->Image()->url();

  // Build and reset a hundred times: the texture references end where they began.
  image->Reset();
  // Counted after the reset, so that whatever the two pictures above left in the containers is
  // part of the starting figure.
  const int before = HeldTextureReferences();
  for (int i = 0; i < 100; ++i) {
    // Three addresses take turns, so most rounds ask for one seen before. Every tenth round, such
    // as 0 or 10, waits for its picture; the others reset straight after Show. Both a shown
    // picture and a load that may still be running have to give their reference back.
    Show(image, "static://Icons/Cycle" + std::to_string(i % 3) + ".png");
    if (i % 10 == 0) Pump([&] { return image->Image()->hasPicture(); });
    image->Reset();
  }
  EXPECT_EQ(HeldTextureReferences(), before);
  EXPECT_EQ(image->heldImageCount(), 0u);
  EXPECT_FALSE(image->Image()->hasPicture());
  EXPECT_FLOAT_EQ(image->Image()->alpha(), 0.0f) << "a reset image is transparent";
}

// The shipped definition's preloaded pictures are asked for once when the builder starts, from the
// content host's folder, and kept; a second start asks nothing more.
TEST_F(ProceduralImageTest, TheScreensPreloadedPicturesAreAskedForOnceWhenTheBuilderStarts) {
  // Router and storage are declared before the controller that is given pointers to them, so they
  // are destroyed after it.
  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  Vorl::ProceduralUIController controller(Vorl::ProceduralUIController::MakeBuilderObject(), true);
  controller.SetupDependencies(nullptr, &router, &storage);
  Vorl::Procedural::ProceduralUIBuilder* builder = controller.builder();
  ASSERT_NE(builder, nullptr);
  builder->Initialize();
  EXPECT_EQ(builder->preloadedUrls(), std::set<std::string>{"static://banners/bottle.png"});
  const std::string path = "content/image/proc/test/hdpi/banners/bottle.png";
  ASSERT_TRUE(Pump([&] { return server.RequestCount(path) == 1; }));
  EXPECT_EQ(builder->preloadedHandleCount(), 1u);
  // The second start gets twenty frames in which a repeated request would reach the server. The
  // handle count must stay 1 too, so the kept picture is not held twice.
  builder->Initialize();
  Pump([] { return false; }, 20);
  EXPECT_EQ(server.RequestCount(path), 1);
  EXPECT_EQ(builder->preloadedHandleCount(), 1u);
  // The builder's object goes before the storage it publishes to, as the app's scene goes before
  // the services.
  engine::SceneObject::Destroy(builder->sceneObject());
  // One frame is stepped after the destruction while router and storage still exist.
  engine::Engine::Step(1);
}

// The developer folder's loose animations: the three files make a graphic under its parent in the
// asked skin, its starting animation looping; anything missing or out of place makes none.
TEST_F(ProceduralImageTest, ALooseAnimationFromTheDevelopersFolderPlaysAndABrokenOneMakesNothing) {
  using Vorl::Procedural::RemoteSpineAnimation;
  const std::string folder = RemoteSpineAnimation::AnimationsFolder();
  ASSERT_TRUE(engine::Folders::EnsureDirectory(folder));
  // A failed write marks the test as failed but leaves only this lambda; the lines after the call
  // still run.
  const auto put = [&](const std::string& file, const std::string& bytes) {
    ASSERT_TRUE(engine::Folders::WriteFileAtomically(folder + file, bytes));
  };
  const sandbox::SkeletonSample effect = sandbox::skeleton_samples::Effect("glow", 1.5f, 120);
  const std::string& page = effect.pages.front().second;
  // A whole one, and broken ones each lacking one thing.
  put("glow.json", effect.json);
  put("glow.png", page);
  // The page name stands behind an empty line and between spaces, and more text follows it. The
  // animation must load all the same, so the reader has to cope with this layout.
  put("glow.atlas.txt", "\n  glow.png  \nsize: 64,32\n");
  // Each broken set differs from the whole one: no atlas, an atlas naming a page other than its
  // picture, JSON cut in half, no picture. The last one's atlas names glow.png, which does lie in
  // the folder, but another animation's picture must not stand in for its own.
  put("noatlas.json", effect.json);
  put("noatlas.png", page);
  put("otherpage.json", effect.json);
  put("otherpage.png", page);
  put("otherpage.atlas.txt", "other.png\n");
  put("cut.json", effect.json.substr(0, effect.json.size() / 2));
  put("cut.png", page);
  put("cut.atlas.txt", "glow.png\n");
  put("nopicture.json", effect.json);
  put("nopicture.atlas.txt", "glow.png\n");

  engine::SceneObject* parent = engine::SceneObject::Create("AnimationParent", engine::Ui::canvas());
  auto* parentRect = parent->MakeComponent<engine::RectTransform>();
  parentRect->SetSize({64, 64});
  engine::SkeletonAnimation* graphic = RemoteSpineAnimation::InitializeAnimation("static://Animations/", "glow", parentRect, "gold", "animation");
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->sceneObject()->parent(), parent);
  EXPECT_EQ(graphic->skin(), "gold");
  ASSERT_NE(graphic->GetCurrent(0), nullptr);
  EXPECT_EQ(graphic->currentAnimation(0), "animation");
  EXPECT_TRUE(graphic->GetCurrent(0)->loop);
  ASSERT_EQ(graphic->skeletonDataAsset()->textures.size(), 1u);
  EXPECT_NE(graphic->skeletonDataAsset()->textures.front(), nullptr);

  // After the four broken sets come a name with no files and three that are not plain file names:
  // one climbing out of the folder, one starting with a dot and an empty one. Each must give null
  // from both entry points, and reading must also give a reason.
  for (const char* name : {"noatlas", "otherpage", "cut", "nopicture", "missing", "../xxhdpi/glow", ".glow", ""}) {
    std::string error;
    EXPECT_EQ(RemoteSpineAnimation::ReadAnimation(folder, name, error), nullptr) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(RemoteSpineAnimation::InitializeAnimation({}, name, parentRect, {}, "animation"), nullptr) << name;
  }
  // The count also shows that a failed attempt leaves no empty object behind under the parent.
  EXPECT_EQ(parent->children().size(), 1u) << "only the whole animation made a graphic";
  engine::SceneObject::Destroy(parent);
}

}  // namespace
