/*
 * Checks how a picture path becomes an atlas group and a sprite name, and how these form the key
 * under which a sprite is looked up. The tests register sprites under hand-built keys, then read
 * them through a SpriteRef or the static LoadSprite. Loading depends on the shared isBundleReady
 * flag, which a test sets itself and TearDown clears.
 */
#include "core/utils/images/SpriteRef.h"

#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "engine/media/ContentGroups.h"
#include "ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

class SpriteRefTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    density = Vorl::Utils::Resolution::currentBuildInName();
    upper = density;
    // The cast matters: std::toupper is undefined for negative values, which a plain char can
    // hold.
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  // The flag and the registrations are shared by the whole process, so leaving them would let a
  // later test find this test's sprites.
  void TearDown() override {
    SpriteRef::isBundleReady = false;
    engine::ContentGroups::ClearRegistrations();
    imagetest::ImageTest::TearDown();
  }
  std::shared_ptr<const engine::Sprite> Register(const std::string& key) {
    auto sprite = std::make_shared<const engine::Sprite>(engine::Sprite{key, "SpriteAtlases/x.png"});
    engine::ContentGroups::RegisterSprite(key, sprite);
    return sprite;
  }
  std::string density, upper;
};

TEST_F(SpriteRefTest, PathsSplitIntoAtlasGroupAndName) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  config->shortAppName = "ed2";
  struct Case {
    const char* path;
    const char* group;
    const char* name;
  };
  // The group is the third part from the end and the name is the last part without its extension,
  // so a/b/c gives a and c. Two parts are too few and give empty strings. Below ImagesPerApp the
  // short app name goes in front: ed2_Lobby.
  const std::vector<Case> cases = {
      {"Images/Lobby/hdpi/button.png", "Lobby", "button"},
      {"Images\\Lobby\\hdpi\\button.png", "Lobby", "button"},
      {"Images/ImagesPerApp/Lobby/hdpi/logo.png", "ed2_Lobby", "logo"},
      {"a/b/c", "a", "c"},
      {"Lobby/button.png", "", ""},
      {"button.png", "", ""},
      {"Images/Lobby/hdpi/.png", "Lobby", ""},
      {"Images//hdpi/x.png", "", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto [group, name] = SpriteRef::GetGroupAndNameFromPath(c.path);
    EXPECT_EQ(group, c.group);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(SpriteRefTest, LoadsFromTheAtlasKeyOnceTheContentGroupIsReady) {
  const std::string key = "Assets/SpriteAtlases/Lobby" + upper + ".spriteatlas[button]";
  auto expected = Register(key);
  SpriteRef ref("Images/Lobby/{resolution}/button.png");
  int changes = 0;
  ref.onSpriteChanged.Add([&] { ++changes; });

  // Not ready: nothing, and the next read tries again.
  const int loads = engine::ContentGroups::loadCount();
  EXPECT_EQ(ref.sprite(), nullptr);
  EXPECT_EQ(engine::ContentGroups::loadCount(), loads);
  // A read that finds nothing still reports a change once.
  EXPECT_EQ(changes, 1);

  SpriteRef::isBundleReady = true;
  EXPECT_EQ(ref.sprite(), expected);
  EXPECT_EQ(static_cast<std::shared_ptr<const engine::Sprite>>(ref), expected);
  // Two reads, one through sprite() and one through the conversion, cost a single load.
  EXPECT_EQ(engine::ContentGroups::loadCount(), loads + 1);  // kept once loaded

  ref.SetPath("Images/Lobby/" + density + "/missing.png");
  EXPECT_EQ(ref.sprite(), nullptr);
  EXPECT_GE(changes, 3);
}

TEST_F(SpriteRefTest, EditionFoldersUseTheEditionsAtlas) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  config->shortAppName = "ed2";
  SpriteRef::isBundleReady = true;
  auto expected = Register("Assets/SpriteAtlases/ed2_Lobby" + upper + ".spriteatlas[logo]");
  EXPECT_EQ(SpriteRef::LoadSprite("Images/ImagesPerApp/Lobby/{resolution}/logo.png"), expected);
}

TEST_F(SpriteRefTest, PathsWithoutASpriteNeverLoad) {
  SpriteRef::isBundleReady = true;
  const int loads = engine::ContentGroups::loadCount();
  for (const char* path : {"", "Lobby/button.png", "Images/Lobby/hdpi/.png"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(SpriteRef::LoadSprite(path), nullptr);
  }
  // An empty group or name is turned away before the content groups are asked, even though they
  // are ready.
  EXPECT_EQ(engine::ContentGroups::loadCount(), loads);
}

}  // namespace
