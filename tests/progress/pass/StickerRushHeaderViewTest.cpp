// The sticker rush's header: the current level's target progress and a collection name that is
// shown as typed inside the styled sentence, never read as styling.
#include <gtest/gtest.h>

#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/AlbumsRecords.h"
#include "progress/inventory/StickerRushLine.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using StickerRushHeaderViewTest = EngineTest;

// Only the level flagged as current feeds the progress text and the fill, and the collection name
// has to reach the rendered sentence as plain characters.
TEST_F(StickerRushHeaderViewTest, ShowsTheCurrentTargetAndTheCollectionNameAsTyped) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StickerRushHeader", engine::Ui::canvas());
  Step();
  auto* header = root ? root->FindComponent<Vorl::StickerRushHeaderView>() : nullptr;
  ASSERT_NE(header, nullptr);
  Vorl::Config::RewardTrackEventConfig config;
  Vorl::RewardTrackModel model(config, Vorl::RewardTrackEventType::StickerRush);
  // Three levels get the targets 10, 20 and 30, and only the second is current with 5 points.
  // Picking the first level would show 0/10 and the last 0/30, so 5/20 proves that the header goes
  // by isCurrentLevel.
  for (int i = 1; i <= 3; ++i) {
    Vorl::RewardTrackLevel level;
    level.level = i;
    level.points = 10 * i;
    level.currentPoints = i == 2 ? 5 : 0;
    level.isCurrentLevel = i == 2;
    model.levels.push_back(level);
  }
  Vorl::Albums::Collection set;
  set.collectionId = 7;
  // The name mixes a closed tag pair, a bare ampersand and a colour tag that is never closed, so
  // text pasted unescaped into the sentence would change its styling.
  set.name = "<b>Sea</b> & <color=#00ff00>";
  header->Initialize(model, 7, &set);
  EXPECT_EQ(header->shownProgress(), "5/20");
  // 5 of 20 points is a quarter of the bar.
  EXPECT_FLOAT_EQ(header->progressFill(), 0.25f);
  const std::string shown = header->descriptionText()->renderedText();
  EXPECT_NE(shown.find("Collect any stickers from the set"), std::string::npos);
  // The literal tag pair must not stand in the rendered markup either. The search for Sea further
  // down keeps this from passing just because the name was dropped.
  EXPECT_EQ(shown.find("<b>Sea</b>"), std::string::npos) << "the name's tags style nothing";
  // The search uses a colon, the form of an applied style, while the typed name has an equals
  // sign. A hit would therefore mean that the colour was taken as styling.
  EXPECT_EQ(shown.find("color:#00ff00"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Sea"), std::string::npos);
}

// A default level has 0 points of 0. Dividing those would give a NaN, which compares equal to
// nothing, so the fill check would fail without a rule for a zero target.
TEST_F(StickerRushHeaderViewTest, ATargetOfNoPointsHasADefinedFill) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StickerRushHeader", engine::Ui::canvas());
  Step();
  auto* header = root->FindComponent<Vorl::StickerRushHeaderView>();
  Vorl::Config::RewardTrackEventConfig config;
  Vorl::RewardTrackModel model(config, Vorl::RewardTrackEventType::StickerRush);
  Vorl::RewardTrackLevel level;
  level.isCurrentLevel = true;
  model.levels.push_back(level);
  // The header also has to accept a null collection here, with 0 as its id.
  header->Initialize(model, 0, nullptr);
  EXPECT_EQ(header->shownProgress(), "0/0");
  EXPECT_FLOAT_EQ(header->progressFill(), 0.0f);
}

// The line shows every sticker of the set as collected, hides the views the set does not fill, and
// a press reports the view, the set and the sticker's column; without a set it shows nothing.
TEST_F(StickerRushHeaderViewTest, TheStickerLineShowsTheSetAndReportsTheColumnPressed) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StickerRushHeader", engine::Ui::canvas());
  Step();
  auto* header = root->FindComponent<Vorl::StickerRushHeaderView>();
  ASSERT_NE(header, nullptr);
  Vorl::StickerRushLine* line = header->stickerLine();
  ASSERT_NE(line, nullptr);
  Vorl::Config::RewardTrackEventConfig config;
  Vorl::RewardTrackModel model(config, Vorl::RewardTrackEventType::StickerRush);
  Vorl::Albums::Collection set;
  set.collectionId = 3;
  set.name = "Sea";
  set.stickers = {{31, "Crab"}, {32, "Whale"}, {33, "Squid"}};
  header->Initialize(model, 3, &set);
  // At least four views are needed for a set of three stickers, otherwise no surplus view would
  // exist and the hidden case would go unchecked.
  ASSERT_GE(line->stickers().size(), 4u);
  EXPECT_EQ(line->shownCount(), 3);
  for (size_t i = 0; i < line->stickers().size(); ++i) {
    Vorl::AlbumSticker* view = line->stickers()[i];
    EXPECT_EQ(view->sceneObject()->isActive(), i < 3) << i;
    // Only the first three views are compared with the set, since reading set.stickers at 3 or
    // beyond would run past its end.
    if (i < 3) {
      EXPECT_EQ(view->sticker(), set.stickers[i]);
      EXPECT_TRUE(view->collected());
      EXPECT_FALSE(view->newShown());
    }
  }
  // The starting values -1, 0 and null differ from the expected 1, 3 and second view, so a
  // callback that never runs cannot pass.
  int pressedIndex = -1;
  int32_t pressedSet = 0;
  Vorl::AlbumSticker* pressedView = nullptr;
  // The line is initialized again directly, this time with the test's own callback. The callback
  // writes to locals by reference, so it may only run while this test body is active.
  line->Initialize(set, [&](Vorl::AlbumSticker* v, const Vorl::Albums::Collection& c, int index) {
    pressedView = v;
    pressedSet = c.collectionId;
    pressedIndex = index;
  });
  // The second view is pressed. The expected index is its column, 1, and not the sticker's id, 32.
  line->stickers()[1]->OnPressed();
  EXPECT_EQ(pressedIndex, 1);
  EXPECT_EQ(pressedSet, 3);
  EXPECT_EQ(pressedView, line->stickers()[1]);

  // An id without a collection must clear what the earlier set left behind, so the three views
  // shown before have to be hidden again.
  header->Initialize(model, 9, nullptr);
  EXPECT_EQ(line->shownCount(), 0);
  for (Vorl::AlbumSticker* view : line->stickers()) EXPECT_FALSE(view->sceneObject()->isActive());
}

// The albums configuration is read once; the collections, their stickers and the sticker
// picture address come from it, and a configuration that does not read leaves it as it was.
TEST(AlbumsConfigTest, ReadsCollectionsAndStickerAddressesFromItsJson) {
  Vorl::Albums::AlbumsConfig albums;
  EXPECT_TRUE(albums.collections.empty());
  // Before anything is read there is no address template, so any sticker gets an empty address.
  EXPECT_EQ(albums.GetStickerIconURL(5, true), "");
  // The input covers a sticker without a name and a collection without stickers; both are
  // accepted. The address template has one placeholder for the size and one for the sticker id.
  ASSERT_TRUE(albums.ReadFromJson(R"({"name":"Summer","sticker_template":"https://cdn/{size}/{sticker_id}.png","actions":[],
    "collections":[{"collection_id":4,"name":"Sea","stickers":[{"id":41,"name":"Crab"},{"id":42}]},
                   {"collection_id":5,"name":"Sky","stickers":[]}]})"));
  const auto& sets = albums.collections;
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].collectionId, 4);
  ASSERT_EQ(sets[0].stickers.size(), 2u);
  EXPECT_EQ(sets[0].stickers[0].name, "Crab");
  EXPECT_EQ(sets[0].stickers[1].id, 42);
  // Sticker 42 has no name in the JSON, which reads as an empty name and does not fail the whole
  // configuration.
  EXPECT_EQ(sets[0].stickers[1].name, "");
  // An unknown id gives null, so the pointer is checked before the name is read through it.
  ASSERT_NE(albums.FindCollection(5), nullptr);
  EXPECT_EQ(albums.FindCollection(5)->name, "Sky");
  EXPECT_EQ(albums.FindCollection(6), nullptr);
  // The flag picks the size word: true gives regular and false gives big. The id 41 fills the
  // other placeholder.
  EXPECT_EQ(albums.GetStickerIconURL(41, true), "https://cdn/regular/41.png");
  EXPECT_EQ(albums.GetStickerIconURL(41, false), "https://cdn/big/41.png");
  std::string error;
  // The object is never closed, so the text does not parse. The call returns false, fills the
  // error and keeps the two collections read earlier.
  EXPECT_FALSE(albums.ReadFromJson(R"({"collections":"broken")", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(albums.collections.size(), 2u) << "a configuration that does not read changes nothing";
}

}  // namespace
}  // namespace vorltest::progress
