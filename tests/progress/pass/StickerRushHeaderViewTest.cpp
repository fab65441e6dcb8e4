// The sticker rush's header: the current level's target progress and a collection name that is
// shown as typed inside the styled sentence, never read as styling.
#include <gtest/gtest.h>

#include "data/player/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using StickerRushHeaderViewTest = EngineTest;

TEST_F(StickerRushHeaderViewTest, ShowsTheCurrentTargetAndTheCollectionNameAsTyped) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StickerRushHeader", engine::Ui::canvas());
  Step();
  auto* header = root ? root->FindComponent<Vorl::StickerRushHeaderView>() : nullptr;
  ASSERT_NE(header, nullptr);
  Vorl::Config::RewardTrackEventConfig config;
  Vorl::RewardTrackModel model(config, Vorl::RewardTrackEventType::StickerRush);
  for (int i = 1; i <= 3; ++i) {
    Vorl::RewardTrackLevel level;
    level.level = i;
    level.points = 10 * i;
    level.currentPoints = i == 2 ? 5 : 0;
    level.isCurrentLevel = i == 2;
    model.levels.push_back(level);
  }
  header->Initialize(model, 7, "<b>Sea</b> & <color=#00ff00>");
  EXPECT_EQ(header->shownProgress(), "5/20");
  EXPECT_FLOAT_EQ(header->progressFill(), 0.25f);
  const std::string shown = header->descriptionText()->renderedText();
  EXPECT_NE(shown.find("Collect any stickers from the set"), std::string::npos);
  EXPECT_EQ(shown.find("<b>Sea</b>"), std::string::npos) << "the name's tags style nothing";
  EXPECT_EQ(shown.find("color:#00ff00"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Sea"), std::string::npos);
}

TEST_F(StickerRushHeaderViewTest, ATargetOfNoPointsHasADefinedFill) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StickerRushHeader", engine::Ui::canvas());
  Step();
  auto* header = root->FindComponent<Vorl::StickerRushHeaderView>();
  Vorl::Config::RewardTrackEventConfig config;
  Vorl::RewardTrackModel model(config, Vorl::RewardTrackEventType::StickerRush);
  Vorl::RewardTrackLevel level;
  level.isCurrentLevel = true;
  model.levels.push_back(level);
  header->Initialize(model, 0, "");
  EXPECT_EQ(header->shownProgress(), "0/0");
  EXPECT_FLOAT_EQ(header->progressFill(), 0.0f);
}

}  // namespace
}  // namespace vorltest::progress
