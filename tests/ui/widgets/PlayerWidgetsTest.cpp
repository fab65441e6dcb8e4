/*
 * Runs the player widgets in a stepped engine scene against a local sandbox web server and checks
 * what they show, request and log. Most cases share one fixture, which starts the server, points
 * the frame template at it and fills a small catalogue; a test then initializes a widget, pumps
 * frames until the load lands, and reads the layers, textures and request counts. URL building and
 * the small text widgets are tested without the server. Loads finish on worker threads, so
 * conditions are polled rather than read at once, and static state such as the system language and
 * the module table is put back by the tests that change it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/utils/images/ImageTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "core/utils/images/AnimatedImage.h"
#include "core/utils/images/WebImageCache.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"

namespace {

using namespace Vorl::Widgets;

TEST(PlayerIconUrlTest, TemplatesAreFilledByPlainReplacement) {
  // Both lists must outlive the cases below, because the URL parts hold pointers to them.
  const std::vector<std::string> ru{"Russian", "en"};
  const std::vector<std::string> none;
  // A static that BuildUrl reads: Russian is in the first list and is used as it stands, while the
  // empty list and the null list both end in en.
  PlayerIcon::systemLanguage = "Russian";
  struct Case {
    const char* name;
    // Picks the template and is also passed to BuildUrl, so the two can't disagree within a case.
    bool isFrame;
    // Filled by position: id, level or hat type, sex, language list, the flag that turns ETC into
    // PVRTC, then resolution.
    PlayerIcon::UrlParts parts;
    std::string expected;
  };
  const std::string frames = "c/{format}/frames/{id}/{level-id}/{sex}/{language}/{resolution}";
  const std::string hats = "c/{format}/hats/{id}/{type}/{sex}/{language}/{resolution}";
  const Case cases[] = {
      {"frame on Android, listed language", true, {"12", "4", "all", &ru, false, "hdpi"}, "c/ETC/frames/12/4/all/Russian/hdpi"},
      {"frame on iOS", true, {"12", "4", "male", &ru, true, "xhdpi"}, "c/PVRTC/frames/12/4/male/Russian/xhdpi"},
      {"language missing from an empty list", true, {"3", "1", "female", &none, false, "mdpi"}, "c/ETC/frames/3/1/female/en/mdpi"},
      {"hat, animated", false, {"7", "animated", "all", nullptr, false, "hdpi"}, "c/ETC/hats/7/animated/all/en/hdpi"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayerIcon::BuildUrl(c.isFrame ? frames : hats, c.isFrame, c.parts), c.expected) << c.name;
  // Statics outlive the test, so Russian left here would reach later tests in the same process.
  PlayerIcon::systemLanguage = "English";
  // Arguments are the level, the first animated level and the highest level available. Level 7 is
  // not below 5, so it drops to 5 - 1 = 4.
  EXPECT_EQ(PlayerIcon::StaticFrameLevel(7, 5, 10), 4) << "at or above the animated threshold: the last static level";
  // Level 2 is below both limits and passes unchanged.
  EXPECT_EQ(PlayerIcon::StaticFrameLevel(2, 5, 10), 2);
  // Level 9 is still static, being below 12, but is capped at the highest available level, 3.
  EXPECT_EQ(PlayerIcon::StaticFrameLevel(9, 12, 3), 3);
  EXPECT_EQ(PlayerAvatar::RequestedSize(100, 1920), 200);
}

// The catalogue built here knows one frame, id 7, and no hats. Tests may change the config, but
// must do so before they initialize a widget for the change to affect its load.
class PlayerWidgetsTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // The server has to run before the template is built from its base URL. A failed assert in
    // SetUp also keeps the test body from running.
    ASSERT_TRUE(server.Start());
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    auto inventory = std::make_shared<Vorl::Config::InventoryConfig>();
    Vorl::Config::InventoryGroup frames;
    frames.type = Vorl::Artifact::Type::Frames;
    Vorl::InventoryItem item;
    item.id = "7";
    frames.items.push_back(item);
    Vorl::Config::InventoryGroup hats;
    hats.type = Vorl::Artifact::Type::Hats;
    inventory->groups = {frames, hats};
    config->inventory = inventory;
    // Frame 7 at level 4 for sex all becomes f7-4-all.bundle. The request counts in the tests name
    // this path without the query.
    config->framesTemplate = server.baseUrl() + "content/bundle/f{id}-{level-id}-{sex}.bundle?assets=frame&w=16&h=16";
    // With these limits levels 1 to 4 are static as asked, and level 5 and up are shown statically
    // at level 4.
    config->frames.minAvailableAnimatedLevel = 5;
    config->frames.maxAvailableFramesLevel = 10;
    config->frames.allowAllFramesAnimated = false;
  }
  // Lets the worker threads run dry before testing the condition, so a finished load is seen in
  // the same round. Returns false if the condition isn't met within the limit, so callers that
  // depend on it assert the result.
  bool Pump(const std::function<bool()>& done) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return done();
    }, 3000, engine::Engine::kFrameTime, 5);
  }
  sandbox::Sandbox server;
  Vorl::GameConfig* config = nullptr;
};

TEST_F(PlayerWidgetsTest, StaticFrameIsLoadedAtTheLastStaticLevelAndReloadedOnEnable) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerIcon", engine::Ui::canvas());
  auto* icon = root->FindComponent<PlayerIcon>();
  Vorl::ExpiredGood frame;
  frame.id = "7";
  frame.level = 7;
  // Level 7 is at or above the animated threshold of 5, so the static layer must ask for level 4.
  // The path ends in all although the player is male.
  icon->Initialize(std::make_shared<Vorl::UserPhoto>(server.baseUrl() + "content/image/me.png?w=32&h=32"), Vorl::Gender::Male,
                   &frame, nullptr);
  // A layer that merely exists is not enough: it is also there, without children, when its bundle
  // fails. Children mean the frame's content has arrived.
  ASSERT_TRUE(Pump([&] { return icon->frameStatic() && !icon->frameStatic()->children().empty(); }));
  EXPECT_EQ(server.RequestCount("content/bundle/f7-4-all.bundle"), 1);
  EXPECT_EQ(icon->frameAnimated(), nullptr) << "animated frames only on demand";
  // Hiding the icon drops the frame layer, which a couple of frames later reads as null. Showing
  // it again must rebuild the layer from the frame the icon still holds, with no second
  // Initialize.
  root->SetActive(false);
  Step(2);
  EXPECT_EQ(icon->frameStatic(), nullptr);
  root->SetActive(true);
  ASSERT_TRUE(Pump([&] { return icon->frameStatic() && !icon->frameStatic()->children().empty(); }));
  EXPECT_NE(icon->frame(), nullptr);
}

TEST_F(PlayerWidgetsTest, DebugGoodsAreOffByDefaultAndNeverInAReleaseBuild) {
  EXPECT_FALSE(Vorl::FramesConfig{}.debugFrames);
#ifndef NDEBUG
  // The skip leaves the test at once, so the default value above is checked in both kinds of build
  // and the rest only when NDEBUG is defined.
  GTEST_SKIP() << "developer builds honour the debug goods setting";
#endif
  // Switched on deliberately: the release build must ignore it and still request frame 7 at its
  // own level 2.
  config->frames.debugFrames = true;
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerIcon", engine::Ui::canvas());
  auto* icon = root->FindComponent<PlayerIcon>();
  Vorl::ExpiredGood frame;
  frame.id = "7";
  frame.level = 2;
  icon->Initialize(nullptr, Vorl::Gender::Male, &frame, nullptr);
  ASSERT_TRUE(Pump([&] { return icon->frameStatic() && !icon->frameStatic()->children().empty(); }));
  EXPECT_EQ(server.RequestCount("content/bundle/f7-2-all.bundle"), 1) << "the player's own frame, not a random one";
  EXPECT_EQ(icon->frameAnimated(), nullptr);
}

TEST_F(PlayerWidgetsTest, AFailedBundleLeavesTheLayerEmptyAndIsLogged) {
  // Replaces the fixture's template with one that makes the server answer with a damaged bundle.
  // Level and sex are left out because they don't matter here.
  config->framesTemplate = server.baseUrl() + "content/bundle/f{id}.bundle?damage=garbage";
  // Capturing starts before the load does, so the error line can't slip by.
  vorltest::LogCapture log;
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerIcon", engine::Ui::canvas());
  auto* icon = root->FindComponent<PlayerIcon>();
  Vorl::ExpiredGood frame;
  frame.id = "7";
  frame.level = 2;
  icon->Initialize(nullptr, Vorl::Gender::Female, &frame, nullptr);
  ASSERT_TRUE(Pump([&] { return log.Contains("Can't load frame: failed to load from:"); }));
  // The layer itself is created even though its bundle fails; the assert guards the dereference on
  // the next line.
  ASSERT_NE(icon->frameStatic(), nullptr);
  EXPECT_TRUE(icon->frameStatic()->children().empty());
}

TEST_F(PlayerWidgetsTest, NamesAreEscapedAndTheAgeIsWrittenOnce) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerNames", engine::Ui::canvas());
  auto* withIcons = root->FindChild("_nameWithIcons")->FindComponent<NameWithIcons>();
  auto* nameAge = root->FindChild("_nameAge")->FindComponent<NameAge>();
  // The name is made to look like a colour tag with zero alpha: read as markup it would vanish, so
  // it must come out letter for letter.
  Vorl::NameWithIconsData data("<color=#00000000>Max", nullptr, 0);
  withIcons->SetNameWithIcons(&data, true);
  EXPECT_EQ(withIcons->nameText()->renderedText(), "<color=#00000000>Max") << "shown as typed";
  EXPECT_FALSE(withIcons->nameText()->showsMarkup());
  vorltest::LogCapture log;
  // Null data has to be reported in the log and survived.
  withIcons->SetNameWithIcons(nullptr, true);
  EXPECT_TRUE(log.Contains("SetNameWithIcons error!!"));

  nameAge->SetName("Anna");
  nameAge->SetAge(25, false, false);
  // The repeat is the point: appending the separator on each call would give two of them after the
  // name.
  nameAge->SetAge(25, false, false);
  EXPECT_EQ(nameAge->nameText()->text(), "Anna, ") << "the separator is written once";
  EXPECT_EQ(nameAge->_ageText->text(), "25 year");
  // An age of 0 counts as unknown and empties the label, unless the second argument marks the
  // player's own age, as in the call after it.
  nameAge->SetAge(0, false, false);
  EXPECT_EQ(nameAge->_ageText->text(), "");
  nameAge->SetAge(0, true, false);
  EXPECT_EQ(nameAge->_ageText->text(), "0 year") << "the own age shows even at 0";
}

}  // namespace

#include "ui/widgets/player/SmallButtons.h"
#include "ui/widgets/popups/TextPopups.h"

namespace {

// Needs the engine but no server or catalogue. A class of its own gives these tests their own
// suite name.
class SmallWidgetsTest : public vorltest::EngineTest {};

TEST_F(SmallWidgetsTest, CityLineFillBarAndPlayerTextInPopups) {
  auto* row = engine::SceneObject::Create("row", engine::Ui::canvas());
  auto* line = row->MakeComponent<Vorl::Widgets::CityCountry>();
  // With neither city nor country the whole row is switched off; a city alone is enough to switch
  // it on again.
  line->Setup("", "", false, false);
  EXPECT_FALSE(row->isActive());
  line->Setup("Riga", "", false, false);
  EXPECT_TRUE(row->isActive());
  line->Setup("Riga", "Latvia", true, true);
  EXPECT_FALSE(row->isActive()) << "the own hidden location stays hidden";

  // The fill is the share of the maximum, held to a whole bar; a maximum of 0 is an empty bar.
  auto* barObject = engine::SceneObject::Create("bar", engine::Ui::canvas());
  // The children carry the names of the bar's fields. The bar is handed no references, so the
  // assert further down proves that it found all three by itself.
  engine::SceneObject::Create("_progressImage", barObject)->MakeComponent<engine::Image>();
  engine::SceneObject::Create("_progressText", barObject)->MakeComponent<engine::Text>();
  engine::SceneObject::Create("_progressMaskText", barObject)->MakeComponent<engine::Text>();
  auto* bar = barObject->MakeComponent<Vorl::Widgets::ImageFillProgressBar>();
  ASSERT_TRUE(bar->_progressImage && bar->_progressText && bar->_progressMaskText);
  struct Case {
    int current, max;
    float fill;
    const char* text;
  } cases[] = {{3, 0, 0, "3/0"}, {5, 10, 0.5f, "5/10"}, {12, 10, 1, "12/10"}, {0, 0, 0, "0/0"}};
  // Only the fill is limited, not the label: 12 of 10 gives a fill of 1, yet the text still reads
  // 12/10. Both text objects must match, since one is the masked copy of the other.
  for (const auto& c : cases) {
    bar->SetProgress(c.current, c.max, "/");
    EXPECT_FLOAT_EQ(bar->_progressImage->fillAmount(), c.fill) << c.text;
    EXPECT_EQ(bar->_progressText->text(), c.text);
    EXPECT_EQ(bar->_progressMaskText->text(), c.text);
  }

  // Only the inserted value is escaped. The bold tags of the template survive, while the opening
  // bracket in the name is replaced so that it can't start a tag.
  EXPECT_EQ(engine::Markup::Format("<b>{name}</b> sent you a gift", {{"{name}", "<i>Eve"}}).str(),
            "<b><lt>i>Eve</b> sent you a gift");
}

}  // namespace

#include "data/config/ModulesConfig.h"
#include "net/records/ShortProfile.h"
#include "ui/widgets/player/PlayerAvatarBorderView.h"
#include "ui/widgets/player/PlayerIconVariants.h"

namespace {

TEST_F(PlayerWidgetsTest, AMissingCatalogueEntryIsLoggedOnceAndNothingIsFetched) {
  // With animation allowed for all frames, level 7 calls for both a static and an animated load,
  // which is what could log the error twice.
  config->frames.allowAllFramesAnimated = true;
  vorltest::LogCapture log;
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerIcon", engine::Ui::canvas());
  auto* icon = root->FindComponent<PlayerIcon>();
  Vorl::ExpiredGood frame;
  // The fixture's catalogue holds only id 7, so this look-up must fail.
  frame.id = "99";
  frame.level = 7;
  icon->Initialize(nullptr, Vorl::Gender::Female, &frame, nullptr);
  Step(10);
  // Lines are counted instead of using Contains, which would not notice a duplicate.
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.find("Can't load frame: can't find invetory item with id:99") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1) << "the static and the animated load share the one look-up";
  EXPECT_EQ(server.RequestCount("content/bundle/f99"), 0);
  EXPECT_EQ(icon->frameAnimated(), nullptr);
}

TEST_F(PlayerWidgetsTest, HallOfFameBorderOnlyWhileTheHallOfFameIsOn) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  // The module table is a singleton shared across tests, so the test starts from a reset one, with
  // the hall of fame off, and resets it again at the end.
  modules.Reset();
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerIconWithAvatarBorder", engine::Ui::canvas());
  Step(1);
  auto* withBorder = root->FindComponent<PlayerIconWithAvatarBorder>();
  ASSERT_NE(withBorder, nullptr);
  Vorl::ShortProfile profile;
  profile.avatarBorderId = 7;
  Vorl::ExpiredGood frame;
  frame.type = Vorl::Artifact::Type::Frames;
  frame.id = "7";
  frame.level = 2;
  profile.activeGoods = {frame};
  auto borders = [&] {
    Step(1);  // a border taken away goes at the end of the frame
    return root->FindChild("_avatarBorderView")->children().size();
  };

  withBorder->Initialize(profile);
  EXPECT_EQ(borders(), 0u) << "hall of fame off";
  auto* icon = withBorder->_playerIcon;
  // The frame doesn't depend on the module: it loads through the inner icon while the border is
  // still off.
  ASSERT_TRUE(Pump([&] { return icon->frameStatic() && !icon->frameStatic()->children().empty(); }));
  // The sum accepts either sex variant of the path but requires exactly one request in total.
  EXPECT_EQ(server.RequestCount("content/bundle/f7-2-female.bundle") + server.RequestCount("content/bundle/f7-2-all.bundle"), 1)
      << "the profile's active frame";

  modules.UpdateModules({{"hall_of_fame", true, {"{}"}}});
  withBorder->Initialize(profile);
  EXPECT_EQ(borders(), 1u);
  // Initializing again with the same profile, as happens when a widget is reused, must replace the
  // border and not stack a second one.
  withBorder->Initialize(profile);
  EXPECT_EQ(borders(), 1u) << "the old border goes before the new one comes";
  profile.avatarBorderId = 0;
  withBorder->Initialize(profile);
  EXPECT_EQ(borders(), 0u) << "no border id: cleared";
  profile.avatarBorderId = 12;
  withBorder->Initialize(profile);
  EXPECT_EQ(borders(), 0u) << "an id the table lacks shows nothing";
  modules.Reset();
}

}  // namespace

namespace {

// An avatar that carries an animated-image view plays a photo's animated original, pauses it
// while hidden and plays on when shown; one that cannot be decoded falls back to the still photo;
// a blacklisted player's animation is never played.
TEST_F(PlayerWidgetsTest, AnimatedPhotoPlaysPausesWhileHiddenAndFallsBackToTheStillPhoto) {
  struct Avatar {
    engine::SceneObject* object = nullptr;
    PlayerAvatar* avatar = nullptr;
    AnimatedImage* animated = nullptr;
  };
  // PlayerAvatar is added last, when the picture and the child with the animated view are already
  // in place.
  auto make = [](const char* name) {
    Avatar a;
    a.object = engine::SceneObject::Create(name);
    a.object->MakeComponent<engine::RawPicture>();
    auto* gifObject = engine::SceneObject::Create("Animated", a.object);
    gifObject->MakeComponent<engine::RawPicture>();
    a.animated = gifObject->MakeComponent<AnimatedImage>();
    a.avatar = a.object->MakeComponent<PlayerAvatar>();
    return a;
  };
  // All three avatars share one still URL, so its request count runs on through the test: 0 after
  // the first avatar, 1 after the second.
  auto photo = [&](const std::string& gif) {
    auto p = std::make_shared<Vorl::UserPhoto>(server.baseUrl() + "content/image/still.png?w=16&h=16");
    p->originalGif = server.baseUrl() + gif;
    return p;
  };

  Avatar playing = make("Playing");
  playing.avatar->LoadAvatar(photo("content/gif/a.gif?w=16&h=16&frames=3"), false);
  ASSERT_TRUE(Pump([&] { return playing.animated->state() == AnimatedImage::State::Playing; }));
  EXPECT_EQ(server.RequestCount("content/image/still.png"), 0) << "the animation, not the still photo";
  // No frame is stepped between the switch and the check, so pausing and resuming must happen
  // within SetActive itself.
  playing.object->SetActive(false);
  EXPECT_EQ(playing.animated->state(), AnimatedImage::State::Paused);
  playing.object->SetActive(true);
  EXPECT_EQ(playing.animated->state(), AnimatedImage::State::Playing);
  EXPECT_EQ(server.RequestCount("content/gif/a.gif"), 1) << "its frames are kept, not fetched again";

  // Bytes kept for the animated original that are no GIF: the still photo is loaded instead.
  Avatar broken = make("Broken");
  // Makes the view look in the memory store. The key must equal the photo's animated URL exactly,
  // which is why this one has no query.
  broken.animated->memoryCache = true;
  WebImageCache::instance()->StoreImageDataInMemory(server.baseUrl() + "content/gif/b.gif",
                                                    std::make_shared<const std::string>("not a gif at all"));
  broken.avatar->LoadAvatar(photo("content/gif/b.gif"), false);
  ASSERT_TRUE(Pump([&] { return server.RequestCount("content/image/still.png") == 1; }));
  // The still photo is 16 wide, which tells it apart from the placeholder.
  ASSERT_TRUE(Pump([&] { return broken.avatar->avatarTexture() && broken.avatar->avatarTexture()->width() == 16; }));

  Avatar blocked = make("Blocked");
  blocked.avatar->LoadAvatar(photo("content/gif/c.gif?w=16&h=16"), true);
  // The result is not asserted: whether the animation is fetched is left open, and only playing it
  // is ruled out.
  Pump([&] { return server.RequestCount("content/gif/c.gif") == 1; });
  // The expected outcome is that nothing changes, so there is no condition to wait for and a fixed
  // number of rounds is run instead.
  for (int i = 0; i < 30; ++i) {  // let the still load finish
    engine::ThreadPool::WaitForIdle(100);
    engine::Engine::Step(1, engine::Engine::kFrameTime);
  }
  EXPECT_EQ(blocked.animated->state(), AnimatedImage::State::None) << "a blacklisted player's animation is not played";
  EXPECT_NE(blocked.avatar->avatarTexture()->width(), 16) << "the placeholder stays";
}

}  // namespace

namespace {

// A reused avatar: a reset while the last player's photo is still on its way ends that load, so
// the reset avatar shows the placeholder and the next player's photo is never replaced by it.
TEST_F(PlayerWidgetsTest, AResetAvatarNeverShowsThePhotoItsLastPlayerWasLoading) {
  auto* object = engine::SceneObject::Create("Avatar");
  object->MakeComponent<engine::RawPicture>();
  auto* avatar = object->MakeComponent<PlayerAvatar>();
  // Width tells the pictures apart: 16 for the old photo, 24 for the new one, and the
  // placeholder's own width.
  const int placeholderWidth = PlayerAvatar::UnknownAvatarTexture()->width();
  auto shownWidth = [&] { return avatar->avatarTexture() ? avatar->avatarTexture()->width() : 0; };
  // Gives a late load time to finish and be applied, so that a picture arriving after the reset
  // would show up in the check that follows.
  auto settle = [&] {
    for (int i = 0; i < 30; ++i) {
      engine::ThreadPool::WaitForIdle(100);
      engine::Engine::Step(1, engine::Engine::kFrameTime);
    }
  };

  // The hold must be set before the load starts, or the answer could arrive ahead of the reset.
  server.HoldAnswers("content/image/old.png");
  avatar->LoadAvatar(std::make_shared<Vorl::UserPhoto>(server.baseUrl() + "content/image/old.png?w=16&h=16"), false);
  // Waits until the request has reached the server, so the reset really interrupts a load under
  // way.
  ASSERT_TRUE(Pump([&] { return server.HeldCount("content/image/old.png") == 1; }));
  avatar->Reset();
  // The old answer is let go only after the reset, which is the order that could put the wrong
  // photo on the avatar.
  ASSERT_TRUE(server.ReleaseHeld("content/image/old.png"));
  settle();
  EXPECT_EQ(shownWidth(), placeholderWidth) << "the old player's photo does not land on the reset avatar";

  avatar->LoadAvatar(std::make_shared<Vorl::UserPhoto>(server.baseUrl() + "content/image/new.png?w=24&h=24"), false);
  ASSERT_TRUE(Pump([&] { return shownWidth() == 24; }));
  // Seeing 24 once is not enough; the extra rounds would reveal the old photo replacing it later.
  settle();
  EXPECT_EQ(shownWidth(), 24) << "the new player's photo stays";
  engine::SceneObject::Destroy(object);
}

}  // namespace
