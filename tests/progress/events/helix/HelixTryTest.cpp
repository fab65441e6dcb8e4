// The helix game's try on the stepped clock: the tower build and its bounds, the layout over many
// seeds, the ball's landings, breaks, deaths and finish at several frame rates (one outcome), the
// turning, the music's ramps and the end of the try.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "progress/events/helix/HelixTry.h"

namespace helix_try_test {
namespace {

using namespace Vorl::HelixGame;

// One pack means the tower has exactly maxPointPerTry floors, so tests can predict floor counts.
// The level range 1 to 5 has to include level 1, or BuildLevel returns nothing.
LevelConfiguration OnePackLevel() {
  LevelConfiguration level;
  level.minLevel = 1;
  level.maxLevel = 5;
  HelixConfiguration pack;
  pack.minDisablePieceAmount = 2;
  pack.maxDisablePieceAmount = 4;
  pack.minDeadlyPieceAmount = 1;
  pack.maxDeadlyPieceAmount = 3;
  level.listHelixPackConfiguration = {pack};
  return level;
}

// Forces what the ball meets on a floor. This holds only while nothing turns the tower, so tests
// using it must step with the pointer up.
FloorLayout Floor(PieceKind underBall) {
  FloorLayout layout;
  layout.pieces.fill(PieceKind::Normal);
  layout.pieces[0] = underBall;  // the tower stands still: piece 0 is under the ball
  return layout;
}

class HelixTryTest : public ::testing::Test {
 protected:
  // Preferences outlive a test: the music test leaves the music key at 0 and a won try writes the
  // saved level. Without this the results would depend on test order.
  void SetUp() override {
    for (const char* key : {SoundManager::kSoundKey, SoundManager::kMusicKey, IngameManager::kSavedLevelKey})
      engine::Preferences::DeleteKey(key);
  }
};

TEST_F(HelixTryTest, TheBuildSizesTheFirstPackAndRefusesCountsOutsideItsBounds) {
  // Both ends of the accepted range are probed from outside: 0 just below the smallest count,
  // kMaxPointPerTry + 1 just above the largest.
  for (int64_t hostile : {int64_t{0}, int64_t{-1}, int64_t{INT_MAX}, int64_t{kMaxPointPerTry + 1}}) {
    HelixRandom random(7);
    EXPECT_FALSE(BuildLevel({OnePackLevel()}, hostile, kFirstFloorY, 0, kPieceHeight, 7, random)) << hostile;
    TrySettings settings;
    settings.maxPointPerTry = hostile;
    IngameManager manager(settings);
    EXPECT_FALSE(manager.playable());
    EXPECT_TRUE(manager.floors().empty());
    // A refused build must leave a manager that can still be stepped. A playable try is already
    // Playing after 0.2 s in the pointer test, so a full second with the pointer down shows this
    // one never starts.
    manager.Step(1.0, true, 0.2f);
    EXPECT_EQ(manager.ingameState(), IngameState::Prepare);
  }
  HelixRandom random(7);
  auto one = BuildLevel({OnePackLevel()}, 15, kFirstFloorY, 0, kPieceHeight, 7, random);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->totalHelixAmount(), 15);
  EXPECT_EQ(one->listHelixParameterData[0].DeadlyPieceAmount, 0);
  // The platform lies one spacing below the last floor: floors run from -1 down to -1 - 14 * 7 =
  // -99, and the platform is at -106.
  EXPECT_FLOAT_EQ(one->finishPlatformTrans.position.y, kFirstFloorY - 15 * 7);
  // Pole: h + s*n + g, g = round(0 - (-1 + 0.5)) = round(0.5) = 0 (halves to even).
  EXPECT_FLOAT_EQ(one->rotatorTrans.localScale.y, 0.5f + 7 * 15);
  // Default ranges: falling speed 10, turning 60..79, coins 1..4.
  for (uint32_t seed = 1; seed < 200; ++seed) {
    LevelConfiguration level;
    level.listHelixPackConfiguration = {HelixConfiguration{}};
    HelixRandom r(seed);
    auto built = BuildLevel({level}, 3, kFirstFloorY, 0, kPieceHeight, 7, r);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->fallingSpeedFigure, 10);
    EXPECT_GE(built->rotatingSpeed, 60);
    EXPECT_LE(built->rotatingSpeed, 79);
    for (auto& f : built->listHelixParameterData) EXPECT_TRUE(f.CoinAmount >= 1 && f.CoinAmount <= 4);
  }
  // Three packs: pack 0 always has maxPointPerTry floors wherever the shuffle puts it, and every
  // pack's first floor has no deadly piece.
  for (uint32_t seed = 1; seed < 100; ++seed) {
    HelixRandom r(seed);
    auto built = BuildLevel(SceneLevels(), 20, kFirstFloorY, 0, kPieceHeight, 7, r);
    ASSERT_TRUE(built);
    int inFirstPack = 0;
    for (size_t i = 0; i < built->listHelixParameterData.size(); ++i) {
      inFirstPack += built->listHelixParameterData[i].pack == 0;
      // A floor starts a pack when its neighbour above belongs to another one. The i == 0 test
      // comes first because i - 1 would wrap round for an unsigned index.
      if (i == 0 || built->listHelixParameterData[i - 1].pack != built->listHelixParameterData[i].pack) {
        EXPECT_EQ(built->listHelixParameterData[i].DeadlyPieceAmount, 0);
      }
    }
    EXPECT_EQ(inFirstPack, 20);
    EXPECT_EQ(built->packOrder.size(), 3u);
  }
  // No record serving level 1: nothing is built.
  LevelConfiguration later = OnePackLevel();
  // The level now serves 2 to 5, so level 1 falls outside it although the pack itself is valid.
  later.minLevel = 2;
  HelixRandom r(1);
  EXPECT_FALSE(BuildLevel({later}, 5, kFirstFloorY, 0, kPieceHeight, 7, r));
}

TEST_F(HelixTryTest, TheLayoutKeepsGapsAndDeadlyPiecesApartOverManySeeds) {
  // A pack asking for more gaps and deadly pieces than a floor has: clamped, never a hang.
  LevelConfiguration greedy = OnePackLevel();
  // Even the smallest draws, 9 gaps and 8 deadly pieces, add up to 17, so a placement loop that
  // kept looking for a free piece would have to stop by itself.
  greedy.listHelixPackConfiguration[0].minDisablePieceAmount = 9;
  greedy.listHelixPackConfiguration[0].maxDisablePieceAmount = 13;
  greedy.listHelixPackConfiguration[0].minDeadlyPieceAmount = 8;
  greedy.listHelixPackConfiguration[0].maxDeadlyPieceAmount = 12;
  greedy.coinFrequency = 0.7f;
  greedy.magnetFrequency = 0.6f;
  for (const auto& levels : {SceneLevels(), std::vector<LevelConfiguration>{greedy}}) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
      TrySettings settings;
      settings.seed = seed;
      settings.maxPointPerTry = 25;
      settings.listLevelConfiguration = levels;
      // With every floor made in the constructor, the checks below need no Step and cover the
      // entire tower.
      settings.firstHelixAmount = 1000;  // every floor at once
      IngameManager manager(settings);
      ASSERT_TRUE(manager.playable());
      ASSERT_TRUE(manager.IsCreatedAllHelix());
      const auto& floors = manager.floors();
      ASSERT_EQ(static_cast<int>(floors.size()), manager.totalHelixAmount());
      for (size_t slot = 0; slot < floors.size(); ++slot) {
        const auto& floor = floors[slot];
        const auto& data = manager.level().listHelixParameterData[floor.parameterIndex];
        int gaps = 0, deadly = 0, coins = 0, magnets = 0;
        for (const auto& piece : floor.listHelixPieceController) {
          gaps += piece.kind == PieceKind::Gap;
          deadly += piece.kind == PieceKind::Deadly;
        }
        // Gaps are served first and deadly pieces share what remains, so the second clamp uses the
        // counted gaps and not the requested number.
        EXPECT_EQ(gaps, std::min(data.DisablePieceAmount, kPieceCount));
        EXPECT_EQ(deadly, std::min(data.DeadlyPieceAmount, kPieceCount - gaps));
        bool packStart = floor.parameterIndex == 0 || manager.level().listHelixParameterData[floor.parameterIndex - 1].pack != data.pack;
        if (packStart) {
          EXPECT_EQ(deadly, 0);
        }
        // Items of all floors come through one callback, so they are filtered by their slot in
        // floors(). That is a different index from parameterIndex, which selects the build data.
        manager.ForEachItem([&](const ItemController& item) {
          if (!item.active || item.floor != static_cast<int>(slot)) return;
          (item.type == ItemType::COIN ? coins : magnets)++;
          // Inverts the placement localAngle = (piece + 1) * kPieceDegrees - 15. Rounding rather
          // than truncating keeps a float result such as 2.9999 from naming the neighbouring
          // piece.
          int piece = static_cast<int>(std::lround((item.localAngle + 15.0f) / kPieceDegrees)) - 1;
          EXPECT_EQ(floor.listHelixPieceController[piece].kind, PieceKind::Gap) << "an item outside a gap";
        });
        EXPECT_LE(magnets, 1);
        EXPECT_LE(coins, std::min(gaps, data.CoinAmount));
      }
      // Uses the total and not the 25 asked for, because with several packs only pack 0 is tied to
      // maxPointPerTry.
      EXPECT_FLOAT_EQ(manager.platformY(), kFirstFloorY - 7.0f * manager.totalHelixAmount());
    }
  }
}

// Holds only what must be identical at every frame rate, since the defaulted comparison is exact
// for each field, targetY included. Anything that depends on the step size belongs in Played.
struct Outcome {
  PlayerState ball;
  bool reported;
  int score;
  bool isWin;
  int broken;
  int deadlyOff;
  float targetY;
  int created;
  bool operator==(const Outcome&) const = default;
};

// Adds the timings to the comparable outcome. They vary with dt, so they are checked only for the
// 60 frames a second run; -1 means the event never came.
struct Played {
  Outcome outcome;
  double reportedAt = -1;  // game time of the report
  double endedAt = -1;     // game time of the death or the finish
  int framesToReport = -1;
};

// Plays one try with the pointer never down, so the forced layouts stay under the ball. It stops
// at the report, or after 12 s of game time for a ball that goes on hopping and never reports.
Played PlayTry(const std::vector<FloorLayout>& layouts, int64_t maxPoint, int firstHelixAmount, double dt, bool hitch,
               int testingLevel = 0) {
  TrySettings settings;
  settings.maxPointPerTry = maxPoint;
  settings.listLevelConfiguration = {OnePackLevel()};
  settings.layouts = layouts;
  settings.firstHelixAmount = firstHelixAmount;
  settings.testingLevel = testingLevel;
  IngameManager manager(settings);
  Played played;
  int calls = 0;
  manager.onReturnToVorl = [&](int, bool) { ++calls; };
  int frame = 0, endFrame = -1;
  while (manager.time() < 12.0 && !manager.reported()) {
    // The hitch replaces a single step, the 21st, with 0.25 s. At 1/60 that is a jump of 15 frames
    // about a third of a second into the try.
    double step = hitch && frame == 20 ? 0.25 : dt;
    manager.Step(step, false, 0.5f);
    ++frame;
    // A try ends in two ways: death changes the state, while at the finish the ball stays Living
    // and only isStopControl tells. The first such frame is kept, so framesToReport counts the
    // steps after it.
    bool ended = manager.ball().state == PlayerState::Died || manager.ball().isStopControl;
    if (ended && endFrame < 0) {
      endFrame = frame;
      played.endedAt = manager.time();
    }
  }
  EXPECT_LE(calls, 1);
  if (manager.reported()) {
    played.reportedAt = manager.time();
    played.framesToReport = frame - endFrame;
  }
  int broken = manager.brokenHelixCount(), deadlyOff = 0;
  for (const auto& f : manager.floors()) {
    for (const auto& p : f.listHelixPieceController) deadlyOff += p.kind == PieceKind::Deadly && !p.active;
  }
  // Bounce off the final landing: the ball living on a floor hops on it.
  played.outcome = Outcome{manager.ball().state, manager.reported(), manager.reportedScore(), manager.reportedWin(),
                           broken, deadlyOff, static_cast<float>(manager.ball().targetY),
                           manager.helixParameterDataIndex()};
  return played;
}

TEST_F(HelixTryTest, TheBallHopsDiesOrBreaksAsItFellWithOneOutcomeAtEveryFrameRate) {
  const FloorLayout gap = Floor(PieceKind::Gap), normal = Floor(PieceKind::Normal), deadly = Floor(PieceKind::Deadly);
  struct Case {
    const char* name;
    std::vector<FloorLayout> layouts;
    PlayerState ball;
    bool died;
    int broken;
    // Floor n, counted from 0, lies at -1 - 7n. In the breaking cases floor 2 at -15 gives way and
    // the ball lands on floor 3 at -22. That floor holds, so a break restarts the count of floors
    // fallen past.
    float landedFloorY;  // the floor it last landed on
  };
  const std::vector<Case> cases = {
      {"normal under the ball: it hops on the first floor", {normal}, PlayerState::Living, false, 0, -1.0f},
      {"deadly after no floor fallen past: death", {deadly}, PlayerState::Died, true, 0, -1.0f},
      {"one floor past, then normal: a hop", {gap, normal}, PlayerState::Living, false, 0, -8.0f},
      {"one floor past, then deadly: death, the piece gone", {gap, deadly}, PlayerState::Died, true, 0, -8.0f},
      {"two floors past, then deadly: the floor breaks", {gap, gap, deadly, normal}, PlayerState::Living, false, 1, -22.0f},
      {"two floors past, then normal: the floor breaks", {gap, gap, normal, normal}, PlayerState::Living, false, 1, -22.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Played reference = PlayTry(c.layouts, 12, 7, 1.0 / 60, false);
    EXPECT_EQ(reference.outcome.ball, c.ball);
    EXPECT_EQ(reference.outcome.reported, c.died);
    // Only the piece that killed the ball is switched off. A deadly floor that was broken through
    // adds nothing, so the fifth case expects 0.
    EXPECT_EQ(reference.outcome.deadlyOff, c.died && c.layouts.back().pieces[0] == PieceKind::Deadly ? 1 : 0);
    EXPECT_EQ(reference.outcome.broken, c.broken);
    EXPECT_FLOAT_EQ(reference.outcome.targetY, c.landedFloorY);
    if (c.died) {
      EXPECT_FALSE(reference.outcome.isWin);
      EXPECT_EQ(reference.framesToReport, 54);  // 0.9 s at 60 frames a second
    }
    for (double dt : {1.0 / 30, 1.0 / 144}) EXPECT_EQ(PlayTry(c.layouts, 12, 7, dt, false).outcome, reference.outcome) << dt;
    EXPECT_EQ(PlayTry(c.layouts, 12, 7, 1.0 / 60, true).outcome, reference.outcome) << "with a 0.25 s hitch";
  }
}

TEST_F(HelixTryTest, TheFinishWaitsForEveryFloorAndReportsAWinOnce) {
  const FloorLayout gap = Floor(PieceKind::Gap);
  for (int testingLevel : {0, 5}) {
    // The previous pass stored a level, which would make the testingLevel 5 pass read 1 where it
    // must find nothing saved.
    engine::Preferences::DeleteKey(IngameManager::kSavedLevelKey);
    // One floor made at the start: the others come as the ball falls past.
    Played played = PlayTry({gap}, 3, 1, 1.0 / 60, false, testingLevel);
    EXPECT_EQ(played.outcome.ball, PlayerState::Living);  // bouncing on the platform
    EXPECT_TRUE(played.outcome.reported);
    EXPECT_TRUE(played.outcome.isWin);
    EXPECT_EQ(played.outcome.created, 3);
    EXPECT_GE(played.outcome.score, 1);
    EXPECT_LE(played.outcome.score, 3);
    EXPECT_EQ(played.framesToReport, 54);
    // A win is saved only when no testing level is set. This has to be read before the plays
    // below, which win too and use the same key.
    EXPECT_EQ(engine::Preferences::GetInt(IngameManager::kSavedLevelKey, 0), testingLevel == 0 ? 1 : 0);
    for (double dt : {1.0 / 30, 1.0 / 144}) EXPECT_EQ(PlayTry({gap}, 3, 1, dt, false).outcome, played.outcome) << dt;
    EXPECT_EQ(PlayTry({gap}, 3, 1, 1.0 / 60, true).outcome, played.outcome);
  }
  // Every floor passed and the finish's one more: the count sent never passes maxPointPerTry.
  TrySettings settings;
  // The smallest tower makes the cap visible: one floor passed plus the finish would count 2, yet
  // the score and the counter must both show 1.
  settings.maxPointPerTry = 1;
  settings.listLevelConfiguration = {OnePackLevel()};
  settings.layouts = {gap};
  IngameManager manager(settings);
  EXPECT_FALSE(manager.completedLevelEffects().active);
  while (!manager.reported() && manager.time() < 20) manager.Step(1.0 / 60, false, 0.5f);
  ASSERT_TRUE(manager.reported());
  // The celebration plays at the platform the ball bounces on.
  EXPECT_TRUE(manager.completedLevelEffects().active);
  EXPECT_FLOAT_EQ(manager.completedLevelEffects().root.y, static_cast<float>(manager.ball().platformY));
  EXPECT_EQ(manager.reportedScore(), 1);
  EXPECT_LE(manager.view().levelProgressImg, 1.0f);
  EXPECT_EQ(manager.view()._counter, "1");
}

TEST_F(HelixTryTest, SpeedTenHopsAboutAQuarterAboveOneUnitAndNeverFallsFasterThanTen) {
  TrySettings settings;
  settings.maxPointPerTry = 4;
  LevelConfiguration level = OnePackLevel();  // falling speed 10 by default
  settings.listLevelConfiguration = {level};
  settings.layouts = {Floor(PieceKind::Normal)};
  IngameManager manager(settings);
  // Height of the ball at rest on the first floor: -1 + 0.25 + 0.1 = -0.65, so the peak is
  // expected near 0.6.
  const double landing = kFirstFloorY + kPieceHeight / 2 + 0.1;
  double peak = -1e9;
  bool landedOnce = false;
  for (int i = 0; i < 600; ++i) {
    manager.Step(1.0 / 60, false, 0.5f);
    EXPECT_GE(manager.ball().currentJumpVelocity, -10.0 - 1e-9);
    if (manager.ball().targetY == kFirstFloorY) landedOnce = true;
    // Peaks count only from the first landing, because the ball starts above the floor and that
    // height is no hop. Sampling once a frame can miss the exact top, hence the 0.01 tolerance.
    if (landedOnce) peak = std::max(peak, manager.ball().y);
  }
  EXPECT_NEAR(peak - landing, 1.25, 0.01);
}

TEST_F(HelixTryTest, ThePointerTurnsTheTowerOnlyWhilePlayingAndTheMiddleTurnsPositive) {
  TrySettings settings;
  settings.maxPointPerTry = 10;
  settings.listLevelConfiguration = {OnePackLevel()};
  IngameManager manager(settings);
  manager.Step(0.1, true, 0.2f);  // still preparing
  EXPECT_EQ(manager.towerAngle(), 0.0f);
  manager.Step(0.1, false, 0.5f);
  ASSERT_EQ(manager.ingameState(), IngameState::Playing);
  // Exactly 0.5 is the edge case and belongs to the positive side. The speed is drawn per build,
  // so the expected angle is taken from the manager.
  manager.Step(0.01, true, 0.5f);
  EXPECT_NEAR(manager.towerAngle(), manager.rotatingSpeed() * 0.01, 1e-4);
  manager.Step(0.02, true, 0.51f);
  // The angle wraps into 0 to 360. At speed 60 the first step gives +0.6 and the second -1.2, so
  // -0.6 reads as 359.4. The tolerance is wider because floats are coarser near 360.
  EXPECT_NEAR(manager.towerAngle(), 360.0 - manager.rotatingSpeed() * 0.01, 1e-3);
}

TEST_F(HelixTryTest, TheMusicFadesInToAThirdAndStaysOffWhenItsPreferenceIsOff) {
  for (int musicOn : {1, 0}) {
    // Set before the manager is built, since its constructor already settles the sound
    // preferences, as the stored sound key below shows.
    engine::Preferences::SetInt(SoundManager::kMusicKey, musicOn);
    TrySettings settings;
    settings.maxPointPerTry = 10;
    settings.listLevelConfiguration = {OnePackLevel()};
    settings.layouts = {Floor(PieceKind::Normal)};
    IngameManager manager(settings);
    EXPECT_EQ(engine::Preferences::GetInt(SoundManager::kSoundKey, -1), 1);  // a missing key is stored as on
    // Two seconds outlast the fade, and the normal floors keep the ball hopping, so no death cuts
    // the music short.
    for (int i = 0; i < 120; ++i) manager.Step(1.0 / 60, false, 0.5f);
    EXPECT_EQ(manager.sound().musicPlaying, musicOn == 1);
    EXPECT_NEAR(manager.sound().musicVolume, musicOn ? 0.3f : 0.0f, 1e-5);
    EXPECT_FALSE(manager.sound().pending.empty()) << "effects still play";
  }
}

}  // namespace
}  // namespace helix_try_test
