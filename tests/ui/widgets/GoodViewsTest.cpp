/*
 * Checks how the rarity of a good is looked up and how the widgets draw it. The fixture installs a
 * small rarity table and a game config holding one frame and one hat, and the lookups and widgets
 * under test read both through shared instances. Rarity numbers then pick sprites and colours from
 * the table and names from the config, so the two are filled to overlap only in part. The last
 * test runs without the fixture, on the table that loads by itself and on text handed to the
 * parser.
 */
#include <gtest/gtest.h>

#include "net/records/AlbumsRecords.h"

#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GoodsRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/GoodViews.h"

namespace {

using namespace Vorl::Widgets;

class GoodViewsTest : public vorltest::EngineTest {
 protected:
  // The base set-up runs first, since the scene object that carries the config is created on the
  // engine it prepares. Rarity 3 is in both the table and the config, 4 only in the table and 9
  // only in the config, which gives the sticker test its different outcomes. There is deliberately
  // no icons group, because one lookup case depends on its absence.
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    FrameRarityData table;
    table.rarityData = {{3, "emoji:🟣", "emoji:🟪", "", "", engine::Color::FromBytes(200, 100, 255)},
                        {4, "emoji:🟡", "emoji:🟨", "", "", engine::Color::FromBytes(255, 200, 64)}};
    FrameRarityData::SetInstanceForTests(&table);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    config->rarity = {{3, "epic"}, {9, "vip four"}};
    auto inventory = std::make_shared<Vorl::Config::InventoryConfig>();
    Vorl::Config::InventoryGroup frames;
    frames.type = Vorl::Artifact::Type::Frames;
    Vorl::InventoryItem frame;
    frame.id = "12";
    frame.rarity = 3;
    frames.items.push_back(frame);
    Vorl::Config::InventoryGroup hats;
    hats.type = Vorl::Artifact::Type::Hats;
    Vorl::InventoryItem hat;
    hat.id = "5";
    hat.rarity = 4;
    hats.items.push_back(hat);
    inventory->groups = {frames, hats};
    config->inventory = inventory;
  }
  // The table is cleared before the engine goes down, so the rarities of this fixture do not reach
  // a later test through the shared instance.
  void TearDown() override {
    FrameRarityData::SetInstanceForTests(nullptr);
    vorltest::EngineTest::TearDown();
  }
  // The level is 7 for every good built here, which is where the "7 lvl." expected on the cards
  // comes from. A rarity left at 0 shows whether a lookup used the catalogue: frame "12" built
  // this way must still come out as 3.
  static Vorl::ExpiredGood Good(Vorl::Artifact::Type type, const std::string& id, uint32_t rarity = 0) {
    Vorl::ExpiredGood g;
    g.type = type;
    g.id = id;
    g.rarity = rarity;
    g.displayLevel = 7;
    return g;
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(GoodViewsTest, RarityComesFromTheCatalogueForFramesHatsAndIconsOnly) {
  vorltest::LogCapture logs;
  struct Case {
    const char* name;
    Vorl::ExpiredGood good;
    uint32_t expected;
    const char* logged;
  };
  // The own rarity of a catalogue good is set to something other than the expected answer wherever
  // it could hide a mistake: frame "12" carries 9 but must give 3, and hat "77" carries 2 but must
  // give 0, not fall back to its own value.
  const Case cases[] = {
      {"frame from the catalogue, its own value ignored", Good(Vorl::Artifact::Type::Frames, "12", 9), 3, nullptr},
      {"hat from the catalogue", Good(Vorl::Artifact::Type::Hats, "5"), 4, nullptr},
      {"hat missing from the catalogue", Good(Vorl::Artifact::Type::Hats, "77", 2), 0, "[FrameRarityData] relevant hat was not found"},
      {"icon without an icons group", Good(Vorl::Artifact::Type::Icons, "1", 2), 0, "[FrameRarityData] icon inventory group is null"},
      {"a bottle carries its own", Good(Vorl::Artifact::Type::Bottles, "1", 5), 5, nullptr},
      {"a background carries its own", Good(Vorl::Artifact::Type::Backgrounds, "nope", 2), 2, nullptr},
  };
  for (const auto& c : cases) {
    // Captured lines would otherwise carry over, and a message from one case could satisfy or
    // spoil the check of the next.
    logs.Clear();
    EXPECT_EQ(FrameRarityData::GetRarityOfGood(&c.good), c.expected) << c.name;
    if (c.logged) { EXPECT_TRUE(logs.Contains(c.logged)) << c.name; }
    else EXPECT_FALSE(logs.Contains("[FrameRarityData]")) << c.name;
  }
  // Album prizes name their kind by text: "frame", "hat", anything else an icon.
  const struct {
    Vorl::Albums::Good good;
    uint32_t expected;
  } prizes[] = {{{"frame", "12", 3}, 3}, {{"hat", "5", 1}, 4}, {{"sticker", "5", 1}, 0}, {{"", "12", 0}, 0}};
  // Sticker "5" shares its id with the hat of rarity 4 and still gives 0, so the kind picks the
  // group before the id is searched. An empty kind is treated as an icon too, and with no icons
  // group that is 0.
  for (const auto& p : prizes) EXPECT_EQ(FrameRarityData::GetRarityOfGood(&p.good), p.expected) << p.good.type;
  // The cast picks the overload, as a bare nullptr would fit more than one pointer type.
  EXPECT_EQ(FrameRarityData::GetRarityOfGood(static_cast<const Vorl::Albums::Good*>(nullptr)), 0u);
  // With the whole inventory gone a lookup must log and answer 0 without reading any group.
  config->inventory.reset();
  logs.Clear();
  EXPECT_EQ(FrameRarityData::GetFrameRarity("12"), 0u);
  EXPECT_TRUE(logs.Contains("[FrameRarityData] Gameconfig.instance.inventory is null"));
  EXPECT_EQ(FrameRarityData::GetRarityOfGood(static_cast<const Vorl::Artifact*>(nullptr)), 0u);
}

TEST_F(GoodViewsTest, StickerShowsKnownLooksAndServerNames) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/GoodViews", engine::Ui::canvas());
  // One sticker is initialised three times in a row, so each call also has to undo what the
  // previous rarity left behind.
  auto* sticker = root->FindChild("_sticker0")->FindComponent<RaritySticker>();
  ASSERT_NE(sticker, nullptr);
  sticker->Initialize(3);
  // White leaves the sprite untinted; the rarity colour goes to the text alone. The name "epic"
  // from the config is shown in capitals.
  EXPECT_EQ(sticker->_rarityBg->color(), engine::Color::white());
  EXPECT_EQ(sticker->_rarityBg->sprite(), "emoji:🟣");
  EXPECT_EQ(sticker->_rarityText->color(), engine::Color::FromBytes(200, 100, 255));
  EXPECT_TRUE(sticker->_rarityText->sceneObject()->isActive());
  EXPECT_EQ(sticker->_rarityText->text(), "EPIC");

  // Known to the server only: the flag goes transparent, the name still shows.
  sticker->Initialize(9);
  EXPECT_EQ(sticker->_rarityBg->color(), engine::Color::clear());
  EXPECT_EQ(sticker->_rarityText->text(), "VIP FOUR");
  EXPECT_TRUE(sticker->_rarityText->sceneObject()->isActive());

  // Known to neither: no flag and no name.
  sticker->Initialize(11);
  EXPECT_EQ(sticker->_rarityBg->color(), engine::Color::clear());
  EXPECT_FALSE(sticker->_rarityText->sceneObject()->isActive());
}

TEST_F(GoodViewsTest, CardShowsRarityLevelAndSelection) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/GoodViews", engine::Ui::canvas());
  auto* card = root->FindChild("_good0")->FindComponent<GoodView>();
  ASSERT_NE(card, nullptr);
  // The good itself carries rarity 0, so the visible background proves that the card asked the
  // catalogue and got 3. Its sprite is the second one of the table row, where the sticker uses the
  // first.
  card->Initialize(Good(Vorl::Artifact::Type::Frames, "12"), true);
  EXPECT_TRUE(card->_rarityBg->sceneObject()->isActive());
  EXPECT_EQ(card->_rarityBg->sprite(), "emoji:🟪");
  EXPECT_TRUE(card->_levelText->sceneObject()->isActive());
  EXPECT_EQ(card->_levelText->text(), "7 lvl.");
  EXPECT_TRUE(card->_selectedCheckmark->isActive());

  // A hat's level is set but never shown.
  card->Initialize(Good(Vorl::Artifact::Type::Hats, "5"), false);
  EXPECT_FALSE(card->_levelText->sceneObject()->isActive());
  EXPECT_EQ(card->_levelText->text(), "7 lvl.");
  EXPECT_FALSE(card->_selectedCheckmark->isActive());
  EXPECT_EQ(card->_rarityBg->sprite(), "emoji:🟨");

  // No rarity hides the background; reused with rarity 3 it takes the sprite but stays hidden.
  auto* other = root->FindChild("_good1")->FindComponent<GoodView>();
  // Bottles keep their own rarity, so the argument 0 reaches the card unchanged.
  other->Initialize(Good(Vorl::Artifact::Type::Bottles, "1", 0), false);
  EXPECT_FALSE(other->_rarityBg->sceneObject()->isActive());
  other->Initialize(Good(Vorl::Artifact::Type::Bottles, "1", 3), false);
  EXPECT_FALSE(other->_rarityBg->sceneObject()->isActive());
  EXPECT_EQ(other->_rarityBg->sprite(), "emoji:🟪");
}

TEST(FrameRarityTableTest, ShippedTableLoadsOnceAndBadTextIsRefused) {
  // Without this an instance set earlier could be returned and the shipped table would not be
  // loaded. The second call must then give the same pointer, not a fresh copy.
  FrameRarityData::SetInstanceForTests(nullptr);
  FrameRarityData* first = FrameRarityData::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rarityData.size(), 16u);
  EXPECT_EQ(FrameRarityData::instance(), first);
  FrameRarityData parsed;
  // An array at the root and a number in place of the row list are both refused with false.
  EXPECT_FALSE(FrameRarityData::Parse("[1, 2]", parsed));
  EXPECT_FALSE(FrameRarityData::Parse("{\"rarityData\": 4}", parsed));
  // A row may leave out its sprites. The blue value 510 ends up as 255, and the missing alpha
  // counts as fully opaque.
  ASSERT_TRUE(FrameRarityData::Parse(R"({"rarityData": [{"id": 2, "textColor": {"r": 255, "g": 0, "b": 510}}]})", parsed));
  ASSERT_EQ(parsed.rarityData.size(), 1u);
  EXPECT_EQ(parsed.rarityData[0].textColor, engine::Color::FromBytes(255, 0, 255, 255));
  // Drops the loaded table again, so the next test starts without one.
  FrameRarityData::SetInstanceForTests(nullptr);
}

}  // namespace
