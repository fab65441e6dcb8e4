// The story's small widgets on the stepped clock: the play view's stage bar (one piece per stage
// with the start mark on the first and the count on the last, pieces that fill frame by frame up
// to the stages reached, a count past the cap), rating stars that report their value, and a photo
// drawn from the content host at its size, veiled from the first draw until it is the player's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "games/story/StgPhotoGallery.h"
#include "games/story/StgSceneProgressBar.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

class StgSceneProgressBarTest : public vorltest::EngineTest {};

TEST_F(StgSceneProgressBarTest, PiecesShowTheirCountersAndFillUpToTheStagesReached) {
  auto* bar = vorltest::MakeFromPrefab<StgSceneProgressBar>("Widgets/hdpi/Story/StgSceneProgressBar");
  ASSERT_TRUE(bar);
  struct Case {
    int stages;
    size_t pieces;
    bool lastCounterOnLast;
  };
  // One stage: the start mark and no count; four: the count 4 on the last; past the cap: the cap.
  for (const Case& c : {Case{1, 1, false}, Case{4, 4, true}, Case{1'000'000'000, 20, true}, Case{-3, 0, false}}) {
    SCOPED_TRACE(c.stages);
    bar->CreateProgressPiece(c.stages);
    ASSERT_EQ(bar->pieces().size(), c.pieces);
    if (c.pieces == 0) continue;
    EXPECT_TRUE(bar->pieces().front()->firstCounterShown());
    EXPECT_EQ(bar->pieces().back()->lastCounterShown(), c.lastCounterOnLast);
    for (size_t i = 1; i < c.pieces; ++i) EXPECT_FALSE(bar->pieces()[i]->firstCounterShown());
    for (size_t i = 0; i + 1 < c.pieces; ++i) EXPECT_FALSE(bar->pieces()[i]->lastCounterShown());
  }
  Step(1);
  EXPECT_EQ(bar->sceneObject()->FindChild("_barPlace", true)->children().size(), 0u) << "old pieces are gone";

  // Three stages, two reached: pieces 1 and 2 fill in about fifty frames, piece 3 stays empty.
  bar->CreateProgressPiece(3);
  bar->IncreaseProgress();
  bar->IncreaseProgress();
  Step(25);
  EXPECT_GT(bar->pieces()[0]->fillAmount(), 0.4f);
  EXPECT_LT(bar->pieces()[0]->fillAmount(), 0.6f) << "a piece fills frame by frame";
  EXPECT_FALSE(bar->pieces()[0]->isFilled());
  Step(30);
  EXPECT_TRUE(bar->pieces()[0]->isFilled());
  EXPECT_TRUE(bar->pieces()[1]->isFilled());
  EXPECT_FLOAT_EQ(bar->pieces()[1]->fillAmount(), 1.0f);
  EXPECT_FALSE(bar->pieces()[2]->isFilled());
  EXPECT_FLOAT_EQ(bar->pieces()[2]->fillAmount(), 0.0f);

  // A reset empties them at once, a fill under way included.
  bar->IncreaseProgress();
  Step(5);
  bar->ResetProgress();
  for (auto* piece : bar->pieces()) {
    EXPECT_FALSE(piece->isFilled());
    EXPECT_FLOAT_EQ(piece->fillAmount(), 0.0f);
  }
  Step(60);
  EXPECT_FLOAT_EQ(bar->pieces()[2]->fillAmount(), 0.0f) << "a stopped fill does not go on";
}

TEST_F(StgSceneProgressBarTest, ARatingStarShowsAndReportsItsValue) {
  auto* star = vorltest::MakeFromPrefab<StgRateStar>("Widgets/hdpi/Story/StgRateStar");
  ASSERT_TRUE(star);
  std::vector<int> rated;
  star->Init(4, [&](int value) { rated.push_back(value); });
  auto* title = star->sceneObject()->FindChild("_title", true)->FindComponent<engine::Text>();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "4");
  star->sceneObject()->FindChild("_starButton", true)->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(rated, std::vector<int>{4});
  star->SetLightStar(true);
  EXPECT_TRUE(star->isLight());
  star->SetLightStar(false);
  EXPECT_FALSE(star->isLight());
}

TEST_F(StgSceneProgressBarTest, APhotoComesFromTheContentHostAtItsSizeAndIsVeiledUntilItIsThePlayers) {
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"save_the_girl", true, {R"({"photoPathTemplate": "https://content.vorlroom.example/stg/{size}/{id}.jpg"})"}}});
  auto* view = vorltest::MakeFromPrefab<StgPhotoView>("Widgets/hdpi/Story/StgPhotoFrame");
  ASSERT_TRUE(view);
  auto veiled = [&] { return view->sceneObject()->FindChild("_photoEffect", true)->isActive(); };
  Config::StgPhotoData photo;
  photo.photoId = "photo_7";
  for (auto [state, shut] : {std::pair{Config::StgPhotoState::Locked, true}, std::pair{Config::StgPhotoState::Paid, true},
                             std::pair{Config::StgPhotoState::Default, false}}) {
    SCOPED_TRACE(static_cast<int>(state));
    photo.state = state;
    view->Init(photo, nullptr, StgPhotoSize::Small, StgPhotoShowPlaces::FromSceneEnd);
    EXPECT_EQ(view->photoUrl(), "https://content.vorlroom.example/stg/Small/photo_7.jpg");
    EXPECT_NE(view->photo(), nullptr) << "the picture's part is found though it is made after the view";
    EXPECT_EQ(view->blurred(), shut);
    EXPECT_EQ(veiled(), shut) << "the veil is there before any picture has come";
  }
  // The server's answer that it was bought lifts the veil; another photo's answer changes nothing.
  photo.state = Config::StgPhotoState::Paid;
  view->UpdateData(photo);
  EXPECT_TRUE(veiled());
  Config::StgPhotoData other = photo;
  other.photoId = "photo_8";
  other.state = Config::StgPhotoState::Default;
  view->UpdateData(other);
  EXPECT_TRUE(veiled());
  photo.state = Config::StgPhotoState::Default;
  view->UpdateData(photo);
  EXPECT_FALSE(veiled());
  Config::ModulesConfig::instance().Reset();
}

}  // namespace
