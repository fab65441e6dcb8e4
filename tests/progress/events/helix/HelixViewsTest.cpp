// The helix game's view layer, spinners, pools, effects and level materials, and a try's copy:
// the top bar's slide and the progress shown, the spinners' turns, the pools handing out the first
// free instance, the ring's fade, the level's colours on its materials, the try's events, and a
// copied try playing on by itself.
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "progress/events/helix/HelixTry.h"

namespace helix_views_test {
namespace {

using namespace Vorl::HelixGame;

// One default pack is enough to build floors from. Tests that need colours or more packs edit or
// extend this list before they hand the level to IngameManager.
LevelConfiguration HelixViewsLevel() {
  LevelConfiguration level;
  HelixConfiguration pack;
  level.listHelixPackConfiguration = {pack};
  return level;
}

// Piece 0 is the one the ball comes down on, so the argument decides how the first landing ends.
// Deadly makes a try end without any input, and Normal lets it go on.
FloorLayout HelixViewsFloor(PieceKind underBall) {
  FloorLayout layout;
  layout.pieces.fill(PieceKind::Normal);
  layout.pieces[0] = underBall;
  return layout;
}

class HelixViewsTest : public ::testing::Test {
 protected:
  // These preferences outlive a single test. A saved level left by an earlier one would change
  // which level a new IngameManager starts on, and CurrentLevel() is expected to be 1 below.
  void SetUp() override {
    for (const char* key : {SoundManager::kSoundKey, SoundManager::kMusicKey, IngameManager::kSavedLevelKey})
      engine::Preferences::DeleteKey(key);
  }
};

TEST_F(HelixViewsTest, ThePlayingPanelSlidesItsBarInOnceAndShowsTheFloorsPassed) {
  // The test raises this event by hand, in place of a manager, so the panel's answer to each state
  // can be seen separately.
  HelixEvent<IngameState> stateChanged;
  ViewManager views;
  views.OnShowView(ViewType::INGAME_VIEW, stateChanged);
  EXPECT_FALSE(views.loadingViewController);
  PlayingViewController& panel = views.ingameViewController.playingViewController;
  stateChanged.Raise(IngameState::Prepare);
  EXPECT_FALSE(panel.active) << "the panel waits for play";

  stateChanged.Raise(IngameState::Playing);
  ASSERT_TRUE(panel.active);
  EXPECT_EQ(panel._counter, "0");
  EXPECT_EQ(panel.levelProgressImg, 0.0f);
  EXPECT_FLOAT_EQ(panel.topBarTrans.anchoredPosition.y, 100.0f);
  // The curve is quartic. At a quarter of the time it has covered 8 * 0.25^4 = 0.03125 of the way,
  // so y is 100 - 105 * 0.03125 = 96.72. Halfway it is 47.5, and at three quarters, by symmetry,
  // -1.72.
  struct Point {
    double at;
    float y;
  };
  // Eased in and out from 100 to -5 over a second.
  const std::vector<Point> path = {{0.25, 100.0f - 105.0f * 8 * 0.25f * 0.25f * 0.25f * 0.25f},
                                   {0.5, 100.0f - 105.0f * 0.5f},
                                   {0.75, 100.0f - 105.0f * (1 - 8 * 0.25f * 0.25f * 0.25f * 0.25f)},
                                   {1.0, -5.0f}};
  double t = 0;
  for (const Point& p : path) {
    // The small margin absorbs rounding in t. Thirty additions of 1/120 may land a hair under
    // 0.25, and a plain comparison would then take one step too many and miss the expected height.
    while (t < p.at - 1e-9) {
      views.Step(1.0 / 120);
      t += 1.0 / 120;
    }
    EXPECT_NEAR(panel.topBarTrans.anchoredPosition.y, p.y, 1e-3) << p.at;
  }
  EXPECT_FALSE(views.sliding());

  // Shown again with the bar already in place: it does not slide again.
  panel.OnShow(views);
  EXPECT_FALSE(views.sliding());
  EXPECT_FLOAT_EQ(panel.topBarTrans.anchoredPosition.y, -5.0f);

  // Three floors passed of twelve give 3 / 12 = 0.25 of the bar.
  panel.UpdateLevelProgressImg(3, 3, 12);
  EXPECT_FLOAT_EQ(panel.levelProgressImg, 0.25f);
  EXPECT_EQ(panel._counter, "3");
  // Dividing zero by zero floors would give NaN, which equals nothing, so this also proves that
  // the empty level is handled before the division.
  panel.UpdateLevelProgressImg(0, 0, 0);
  EXPECT_EQ(panel.levelProgressImg, 0.0f) << "no floors: an empty bar";
  panel.ShowExitPanel();
  EXPECT_TRUE(panel._exitPanel);
  panel.HideExitPanel();
  EXPECT_FALSE(panel._exitPanel);

  // Disabled, the view stops listening and the bar goes back above the screen.
  views.ingameViewController.OnHidden();
  EXPECT_FLOAT_EQ(panel.topBarTrans.anchoredPosition.y, 100.0f);
  // No listener may remain on the event, since it belongs to someone else and can be raised after
  // the view is hidden.
  EXPECT_EQ(stateChanged.count(), 0u);
}

TEST_F(HelixViewsTest, TheSpinnersTurnTheirObjects) {
  CameraRotator rotator;
  // Sixty steps of 1/60 s make one second, so the camera turns by -10 degrees a second.
  for (int i = 0; i < 60; ++i) rotator.Update(1.0 / 60);
  EXPECT_NEAR(rotator.eulerY, -10.0f, 1e-3);

  struct Case {
    float pointerX;
    float turned;
  };
  // At 90 degrees a second one frame of 1/60 s turns 1.5 degrees. The pointer only picks the
  // direction, and the exact middle, 0.5, still belongs to the left half. A new spinner for each
  // row keeps the angles from adding up.
  for (const Case& c : std::vector<Case>{{0.0f, 1.5f}, {0.5f, 1.5f}, {0.51f, -1.5f}, {1.0f, -1.5f}}) {
    RotatorController spinner;
    spinner.SetRotatingSpeed(90);
    spinner.Update(1.0 / 60, c.pointerX);
    EXPECT_NEAR(spinner.eulerY, c.turned, 1e-4) << c.pointerX;
  }
}

TEST_F(HelixViewsTest, PoolsHandOutTheFirstFreeInstanceAndTheRingFadesOut) {
  PoolManager pools;
  // Floors are handed out as indexes into the list, which stay good when the list grows.
  const int first = pools.GetHelixController();
  // Asking for an instance does not reserve it. The caller marks it active, and without this line
  // the next request would return the same floor again.
  pools.listHelixController[first].active = true;
  const int second = pools.GetHelixController();
  pools.listHelixController[second].active = true;
  EXPECT_NE(first, second);
  pools.listHelixController[first].active = false;  // it left the screen
  EXPECT_EQ(pools.GetHelixController(), first);
  EXPECT_EQ(pools.listHelixController.size(), 2u) << "no new floor while one is free";
  ItemController& coin = pools.GetCoinController();
  // With the one coin taken, the last coin request below has to grow the list, which is what shows
  // the template being copied. The magnet request in between must leave the coin list at one.
  coin.active = true;
  EXPECT_EQ(pools.GetMagnetController().type, ItemType::MAGNET);
  EXPECT_EQ(pools.listCoinController.size(), 1u);
  pools.coinControllerPrefab.rotatingSpeed = 200;
  EXPECT_EQ(pools.GetCoinController().rotatingSpeed, 200) << "a pool grows by copies of its template";

  // Two coin pickups in one frame use two effects; a third after both ended reuses the first.
  EffectManager effects;
  effects.CreateCollectCoinEffect({0, 1, 0});
  effects.CreateCollectCoinEffect({0, 2, 0});
  ASSERT_EQ(effects.listCollectCoinEffect.size(), 2u);
  // One step of 0.7 s is long enough to end both effects, which frees them for reuse.
  effects.Step(0.7);
  EXPECT_FALSE(effects.listCollectCoinEffect[0].active);
  EXPECT_FALSE(effects.listCollectCoinEffect[1].active);
  effects.CreateCollectCoinEffect({0, 3, 0});
  EXPECT_EQ(effects.listCollectCoinEffect.size(), 2u);
  // Two plays on entry 0 and the new position show that the old effect was restarted where the
  // third coin was, with no third entry made.
  EXPECT_EQ(effects.listCollectCoinEffect[0].plays, 2);
  EXPECT_FLOAT_EQ(effects.listCollectCoinEffect[0].position.y, 3.0f);

  // The ring: the broken colour, widening from 0.8 to 3 as it fades in 0.5 s, then back to the pool.
  const engine::Color broken = engine::Color::FromBytes(10, 20, 30);
  effects.CreateFadingHelixEffect({0, -1, 0}, broken);
  ASSERT_EQ(effects.listFadingHelixController.size(), 1u);
  FadingHelixController& ring = effects.listFadingHelixController[0];
  EXPECT_EQ(ring.color, broken);
  // Until its first step the ring has scale 1. The widening from 0.8 begins with the stepping.
  EXPECT_FLOAT_EQ(ring.scale, 1.0f);
  effects.Step(0.25);
  // After 0.25 s of 0.5 s the ring is halfway: 0.8 + 0.5 * (3 - 0.8) = 1.9, with half of its alpha
  // left.
  EXPECT_NEAR(ring.scale, 0.8f + 0.5f * 2.2f, 1e-5);
  EXPECT_NEAR(ring.alpha, 0.5f, 1e-5);
  effects.Step(0.25);
  EXPECT_NEAR(ring.alpha, 0.0f, 1e-5);
  EXPECT_TRUE(ring.active) << "it goes on the frame after";
  effects.Step(1.0 / 60);
  EXPECT_FALSE(ring.active);
}

TEST_F(HelixViewsTest, TheLevelColoursItsMaterialsAndTheTryRaisesItsStates) {
  LevelConfiguration level = HelixViewsLevel();
  level.backgroundTopColor = engine::Color::FromBytes(1, 2, 3);
  level.backgroundBottomColor = engine::Color::FromBytes(4, 5, 6);
  level.deadlyPieceColor = engine::Color::FromBytes(200, 0, 0);
  level.brokenPieceColor = engine::Color::FromBytes(0, 200, 0);
  level.rotatorColor = engine::Color::FromBytes(0, 0, 200);
  level.listHelixPackConfiguration[0].helixPieceColor = engine::Color::FromBytes(9, 9, 9);
  HelixConfiguration second;
  second.helixPieceColor = engine::Color::FromBytes(7, 7, 7);
  level.listHelixPackConfiguration.push_back(second);
  TrySettings settings;
  settings.maxPointPerTry = 3;
  settings.listLevelConfiguration = {level};
  // A deadly piece under the ball ends the try at the first landing, so the loop below finishes
  // without a press.
  settings.layouts = {HelixViewsFloor(PieceKind::Deadly)};
  IngameManager manager(settings);
  const BuiltLevel& built = manager.currentLevelConfig();
  EXPECT_EQ(built.backgroundMaterial.GetColor("_TopColor"), level.backgroundTopColor);
  EXPECT_EQ(built.backgroundMaterial.GetColor("_BottomColor"), level.backgroundBottomColor);
  EXPECT_EQ(built.deadlyPieceMaterial.color(), level.deadlyPieceColor);
  EXPECT_EQ(built.brokenPieceMaterial.color(), level.brokenPieceColor);
  EXPECT_EQ(built.rotatorMaterial.color(), level.rotatorColor);
  ASSERT_EQ(built.packMaterials.size(), 2u);
  EXPECT_EQ(built.packMaterials[0].color(), engine::Color::FromBytes(9, 9, 9));
  EXPECT_EQ(built.packMaterials[1].color(), engine::Color::FromBytes(7, 7, 7));
  // A floor holds the index of its material in packMaterials, not a colour, so it has to match the
  // index of the pack the floor was made from.
  for (const HelixParameterData& floor : built.listHelixParameterData) EXPECT_EQ(floor.HelixPieceMaterial, floor.pack);
  EXPECT_EQ(manager.CurrentLevel(), 1);
  // Every floor made at the start (seven at most here): the platform stands where the next would.
  ASSERT_TRUE(manager.IsCreatedAllHelix());
  // Floors stand 7 units apart going down and the first has index 0, so the place after the last
  // floor is the total times 7 below the first. Seven floors would put the platform 49 lower.
  EXPECT_FLOAT_EQ(manager.FinishPlatformTrans().y, kFirstFloorY - 7.0f * static_cast<float>(manager.totalHelixAmount()));
  EXPECT_FLOAT_EQ(manager.nextHelixPosition().y, manager.FinishPlatformTrans().y);

  std::vector<IngameState> states;
  std::vector<PlayerState> balls;
  // The listeners join after construction, so the lists hold just what stepping the try raises.
  manager.IngameStateChanged.Add([&states](IngameState s) { states.push_back(s); });
  manager.PlayerStateChanged.Add([&balls](PlayerState s) { balls.push_back(s); });
  while (!manager.reported() && manager.time() < 5) manager.Step(1.0 / 60, false, 0.5f);
  EXPECT_EQ(states, std::vector<IngameState>{IngameState::Playing}) << "once, and no other state";
  EXPECT_EQ(balls, (std::vector<PlayerState>{PlayerState::Living, PlayerState::Died}));
  EXPECT_TRUE(manager.view().active);
}

TEST_F(HelixViewsTest, ACopiedTryPlaysOnByItself) {
  TrySettings settings;
  settings.maxPointPerTry = 5;
  settings.listLevelConfiguration = {HelixViewsLevel()};
  settings.layouts = {HelixViewsFloor(PieceKind::Normal)};
  IngameManager original(settings);
  // The copy is taken while the wait for play is still running, so it has to carry a wait that
  // acts on itself. One still bound to the original would start the wrong try.
  original.Step(0.05, false, 0.5f);  // still preparing: the start of play is a wait of its own
  IngameManager copy = original;
  int reportsToOriginal = 0;
  // Set after the copy was made, this callback belongs to the original alone. Any count here would
  // mean that the copy's steps reached the original.
  original.onReturnToVorl = [&reportsToOriginal](int, bool) { ++reportsToOriginal; };
  // Half a second with the pointer held left of the middle is enough for play to start, the bar to
  // move and the tower to turn by a positive angle.
  for (int i = 0; i < 30; ++i) copy.Step(1.0 / 60, true, 0.2f);
  EXPECT_EQ(copy.ingameState(), IngameState::Playing);
  EXPECT_EQ(copy.ball().state, PlayerState::Living) << "the copy's ball follows the copy's state";
  EXPECT_TRUE(copy.view().active);
  EXPECT_LT(copy.view().topBarTrans.anchoredPosition.y, 100.0f) << "the copy's bar slides";
  EXPECT_GT(copy.towerAngle(), 0.0f);
  EXPECT_EQ(original.ingameState(), IngameState::Prepare) << "the original stands still";
  EXPECT_EQ(original.ball().state, PlayerState::Prepare);
  EXPECT_EQ(original.towerAngle(), 0.0f);
  EXPECT_FLOAT_EQ(original.view().topBarTrans.anchoredPosition.y, 100.0f);
  EXPECT_EQ(reportsToOriginal, 0);
}

}  // namespace
}  // namespace helix_views_test
