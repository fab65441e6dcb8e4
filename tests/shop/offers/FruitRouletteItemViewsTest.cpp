// The roulette dialogs' item views on their prefabs: a past bet's rows (right for the winning
// fruit, wrong for the others, the last row without its separator), the winners top's badges for
// the first three places only, short points, and the jackpots' logos and skins by type.
#include <gtest/gtest.h>

#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonPose.h"

#include <memory>
#include <string>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using namespace Vorl;

// Each test builds a view through Make, binds it with Initialize to a plain record or type, and
// reads the result back from the view's accessors and its scene children. Children such as
// _separator are found by name, so renaming them in a prefab breaks these tests even when the
// views are unchanged. Rows are bound more than once on purpose, because state left from an
// earlier binding must not show in the next. A null from Make ends the test at its ASSERT_NE,
// before anything is dereferenced.
class FruitRouletteItemViewsTest : public EngineTest {
 protected:
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
};

TEST_F(FruitRouletteItemViewsTest, APastBetMarksTheWinningFruitRightAndEndsWithoutASeparator) {
  auto* record = Make<FruitRouletteBetRecordView>("Widgets/hdpi/FruitRoulette/FruitRouletteBetRecord");
  ASSERT_NE(record, nullptr);
  // Round 12 was won by fruit 3; each pair is an amount and the fruit it was placed on.
  const Config::FruitRouletteLastBetInfo bet(12, 3, 1'700'000'000, {{1500, 1}, {250, 3}, {40, 7}});
  // The view gets fruit names only through this callback, so the expected "fruit 3" shows that it
  // passed on the winning fruit's number.
  record->Initialize([](int32_t fruit) { return "fruit " + std::to_string(fruit); }, bet);
  EXPECT_EQ(record->roundText()->text(), "Round: 12");
  EXPECT_EQ(record->winningFruitText()->text(), "fruit 3");
  ASSERT_EQ(record->fruits().size(), 3u);
  struct Row {
    const char* status;
    bool separator;
  };
  // Rows follow the order of the bets: fruits 1, 3 and 7 against the winner 3 give Wrong, Right,
  // Wrong.
  const Row rows[] = {{"Wrong", true}, {"Right", true}, {"Wrong", false}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* row = record->fruits()[i];
    EXPECT_EQ(row->statusText()->text(), rows[i].status);
    EXPECT_EQ(row->sceneObject()->FindChild("_separator", true)->isActive(), rows[i].separator);
  }
  EXPECT_EQ(record->fruits()[0]->sceneObject()->FindChild("_betValueText", true)->FindComponent<engine::Text>()->text(), "1.5K");

  // The same view bound again, as the history reuses a row: a bet only on the winning fruit shows
  // its one line, the first of before, as the last; three fruits again give that line back its
  // separator and its background.
  auto background = [](SelectedFruitBetView* row) { return row->sceneObject()->FindChild("_background", true)->FindComponent<engine::Image>()->sprite(); };
  // Copied before the next binding changes this line's background, to be compared once three bets
  // are back.
  const std::string rowSprite = background(record->fruits()[0]);
  SelectedFruitBetView* first = record->fruits()[0];
  const Config::FruitRouletteLastBetInfo single(13, 2, 1'700'000'060, {{20, 2}});
  record->Initialize([](int32_t fruit) { return "fruit " + std::to_string(fruit); }, single);
  ASSERT_EQ(record->fruits().size(), 1u);
  EXPECT_EQ(record->fruits()[0], first) << "the line is bound again, not made anew";
  EXPECT_EQ(first->statusText()->text(), "Right");
  EXPECT_FALSE(first->sceneObject()->FindChild("_separator", true)->isActive());
  EXPECT_EQ(background(first), "Sprites/fruit_roulette_last_bet_row.png");
  // The size of fruits() says nothing about leftover objects in the container, so the active
  // children are counted too, each adding 0 or 1.
  int shownLines = 0;
  for (engine::SceneObject* line : record->sceneObject()->FindChild("_fruitsContainer", true)->children()) shownLines += line->isActive();
  EXPECT_EQ(shownLines, 1) << "the lines it has over are hidden";
  record->Initialize([](int32_t fruit) { return "fruit " + std::to_string(fruit); }, bet);
  ASSERT_EQ(record->fruits().size(), 3u);
  EXPECT_EQ(record->fruits()[0], first);
  EXPECT_TRUE(first->sceneObject()->FindChild("_separator", true)->isActive());
  EXPECT_EQ(background(first), rowSprite);
  EXPECT_EQ(background(record->fruits()[2]), "Sprites/fruit_roulette_last_bet_row.png");
}

TEST_F(FruitRouletteItemViewsTest, OnlyTheFirstThreePlacesOfTheTopWearABadge) {
  auto* row = Make<FruitRouletteTopWinnerView>("Widgets/hdpi/FruitRoulette/FruitRouletteTopWinner");
  ASSERT_NE(row, nullptr);
  Config::FruitRouletteTopWinner winner;
  winner.profile = std::make_shared<ShortProfile>();
  winner.profile->firstName = "<b>Bold</b>";
  winner.points = 12'345;
  // One row takes all the places in turn, so the step from 3 to 4 also proves that a badge already
  // shown is taken off again.
  for (int32_t place : {1, 2, 3, 4, 10}) {
    SCOPED_TRACE(place);
    row->Initialize(winner, place);
    EXPECT_EQ(row->placeText()->text(), std::to_string(place));
    EXPECT_EQ(row->badgeShown(), place <= 3);
  }
  // 12345 points are 12.345 thousand, shown with one decimal.
  EXPECT_EQ(row->pointsText()->text(), "12.3K");
}

TEST_F(FruitRouletteItemViewsTest, AJackpotShowsTheLogoAndSkinOfItsType) {
  const auto& logos = FruitRouletteJackpotData::Default();
  EXPECT_FALSE(logos.GetLogo(Config::FruitRouletteJackpotType::Grand, JackpotLogoSize::Big).empty());
  // A type without a logo yields an empty string, which callers can test for.
  EXPECT_TRUE(logos.GetLogo(Config::FruitRouletteJackpotType::Unknown, JackpotLogoSize::Small).empty()) << "no logo of that type";
  auto* panel = Make<FruitRouletteJackpotAnimatedPanel>("Widgets/hdpi/FruitRoulette/FruitRouletteJackpotAnimated");
  ASSERT_NE(panel, nullptr);
  panel->Initialize(Config::FruitRouletteJackpotType::Grand);
  EXPECT_EQ(panel->skin(), "grand");
  auto* shine = panel->sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  ASSERT_NE(shine, nullptr);
  EXPECT_EQ(shine->currentAnimation(), "animation") << "played as it is shown";
  // The test steps no frame after Initialize, so the pose is worked out by hand before it is read.
  shine->UpdatePose();
  ASSERT_TRUE(shine->pose());
  // The panel's skin() only reports a name; the region of the attachment in the first slot shows
  // that the skin reached the skeleton itself.
  EXPECT_FLOAT_EQ(shine->pose()->slotList[0].attachment->region[0], 64) << "the grand skin's shine";
}

}  // namespace
}  // namespace vorltest
