// The board's playback on the stepped clock: an opponent's move waits out its delay, a
// prediction blends into its confirmation (or keeps its end until one comes), pockets are told
// once each as the confirmed pieces reach them, and between moves the pieces ease to their places.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "games/minigames/CarromView.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

namespace Physics = Vorl::Carrom::Physics;
using Vorl::MiniGames::CarromView;
using Vorl::MiniGames::CarromViewMove;
using Vorl::MiniGames::CarromViewParameters;

// A piece `id` at rest at `from` until `start`, then moving at `velocity` (board units a second);
// a second part begins at `turn` for `why`, at rest where the first left it.
std::vector<Physics::MoveSegment> BoardTestPath(int32_t id, engine::Vector2 from, engine::Vector2 velocity, float turn) {
  std::vector<Physics::MoveSegment> path;
  Physics::MoveSegment moving(id, 0.0f, from);
  moving.Ray.Velocity = velocity;
  path.push_back(moving);
  path.emplace_back(id, turn, from + velocity * turn);
  return path;
}

class CarromBoardPlaybackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("CarromBoardTestPanel", engine::Ui::canvas());
    ASSERT_TRUE(root);
    engine::Engine::Step();
    CarromViewParameters parameters;
    parameters.rulesSettings.coloredPiecesCount = 2;
    parameters.rulesSettings.visualizationTimeScale = 1.0f;
    parameters.staticPosProvider = [this](int32_t id) -> std::optional<engine::Vector2> {
      const auto at = places.find(id);
      return at == places.end() ? std::nullopt : std::optional<engine::Vector2>(at->second);
    };
    // Moving parts go straight on at their velocity: positions are easy to tell.
    parameters.posCalculator = [](const Physics::MoveSegment& segment, float t) {
      return segment.Ray.StartPoint + segment.Ray.Velocity * (t - segment.StartTime);
    };
    view.mapping().boardSize = 5.0f;
    view.mapping().pictureSize = 500.0f;
    view.Init(root->FindChild("_board", true), engine::Prefabs::FindTemplate(root, "_pieceTemplate"), std::move(parameters));
    view.OnPocketedPiece = [this](int32_t id, const CarromViewMove& move) { pocketed.push_back({id, move.moveNum}); };
    view.OnCollidedPiece = [this](Physics::MovementReason reason) { collided.push_back(reason); };
    view.OnDoneVisualizingMove = [this](const CarromViewMove& move) { done.push_back(move.moveNum); };
  }
  // One frame of the app: the clock moves, then the board.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Engine::Step();
      view.Update();
    }
  }
  std::optional<engine::Vector2> At(int32_t id) const {
    const auto texture = view.PieceTexturePos(id);
    return texture ? std::optional<engine::Vector2>(view.mapping().TexturePosToGamePos(*texture)) : std::nullopt;
  }
  // A move of piece 2 sliding right at 1 unit a second for 1 s, then resting; `pocketedPiece2`
  // puts it in a pocket at its end.
  static CarromViewMove Slide(int32_t moveNum, float speed, bool pocketedPiece2, float duration = 1.2f) {
    CarromViewMove move;
    move.moveNum = moveNum;
    move.duration = duration;
    move.segments.resize(3);
    move.reasons.resize(3);
    move.segments[2] = BoardTestPath(2, {0, 0}, {speed, 0}, 1.0f);
    move.reasons[2] = {Physics::MovementReason::None, pocketedPiece2 ? Physics::MovementReason::Pocket : Physics::MovementReason::Board};
    if (pocketedPiece2) move.pocketed = {2};
    return move;
  }

  engine::SceneObject* root = nullptr;
  CarromView view;
  std::map<int32_t, engine::Vector2> places{{0, {0, -1.5f}}, {1, {0, 0}}, {2, {0, 0}}, {3, {1, 1}}};
  std::vector<std::pair<int32_t, int32_t>> pocketed;
  std::vector<Physics::MovementReason> collided;
  std::vector<int32_t> done;
};

TEST_F(CarromBoardPlaybackTest, AnOpponentsMoveWaitsOutItsDelayThenTellsItsPocketOnceAndEnds) {
  Frames(1);
  ASSERT_TRUE(At(2));
  view.CorrectPredictionWithMove(Slide(7, 1.0f, true), 0.5f);
  Frames(29);
  EXPECT_TRUE(view.isPlaying());
  EXPECT_EQ(view.visualizationTime(), 0.0f);
  EXPECT_NEAR(At(2)->x, 0.0f, 1e-4f);
  Frames(31);  // 0.5 s of delay, then half a second of the move
  EXPECT_NEAR(At(2)->x, 0.5f, 0.02f);
  EXPECT_TRUE(pocketed.empty());
  Frames(32);  // the piece reaches its last part: its pocket is told, and it is out of sight
  EXPECT_EQ(pocketed, (std::vector<std::pair<int32_t, int32_t>>{{2, 7}}));
  EXPECT_FALSE(At(2));
  // A new part of the path is told once, as it begins.
  EXPECT_EQ(collided, std::vector<Physics::MovementReason>{Physics::MovementReason::Pocket});
  EXPECT_TRUE(done.empty());
  Frames(20);
  EXPECT_EQ(done, std::vector<int32_t>{7});
  EXPECT_EQ(pocketed.size(), 1u);
  EXPECT_FALSE(view.isPlaying());
}

TEST_F(CarromBoardPlaybackTest, APredictionBlendsIntoItsConfirmationAndOneNeverConfirmedWaitsForTheNextMove) {
  Frames(1);
  // The same shot confirmed as predicted: nothing visible changes.
  view.ShowPredictedMove(Slide(3, 1.0f, false));
  Frames(12);
  const float before = At(2)->x;
  view.CorrectPredictionWithMove(Slide(3, 1.0f, false), 0.0f);
  Frames(1);
  EXPECT_NEAR(At(2)->x, before + 1.0f / 60.0f, 1e-3f);
  Frames(80);
  EXPECT_EQ(done, std::vector<int32_t>{3});

  // A mispredicted shot: the confirmed path takes over within half a second of playback.
  view.ShowPredictedMove(Slide(4, 1.0f, false, 2.0f));
  Frames(6);
  view.CorrectPredictionWithMove(Slide(4, -1.0f, false, 2.0f), 0.0f);
  Frames(15);  // a quarter second into the blend: halfway between the two paths
  const float t = view.visualizationTime();
  EXPECT_NEAR(At(2)->x, t + (-t - t) * ((t - 0.1f) / 0.5f), 0.03f);
  Frames(20);
  EXPECT_NEAR(At(2)->x, -view.visualizationTime(), 1e-3f);

  // A piece pocketed only in the prediction stays out of sight until the confirmed path shows it.
  Frames(90);
  view.ShowPredictedMove(Slide(5, 0.5f, true, 3.0f));
  Frames(66);
  EXPECT_FALSE(At(2));
  view.CorrectPredictionWithMove(Slide(5, 0.5f, false, 3.0f), 0.0f);
  view.Update();  // the same frame: the blend has not begun
  EXPECT_FALSE(At(2));
  Frames(1);
  ASSERT_TRUE(At(2));
  EXPECT_NEAR(At(2)->x, 0.5f, 1e-3f);
  EXPECT_TRUE(pocketed.empty());

  // A shot nobody confirms keeps its end on the board; the next move, a time-out or the
  // opponent's, plays from its own start.
  Frames(200);
  view.ShowPredictedMove(Slide(6, 1.0f, false));
  Frames(120);
  EXPECT_TRUE(view.isHolding());
  EXPECT_FALSE(view.isPlaying());
  EXPECT_NEAR(At(2)->x, 1.0f, 1e-3f);
  const size_t ended = done.size();
  view.CorrectPredictionWithMove(Slide(7, -1.0f, false), 0.5f);
  EXPECT_TRUE(view.isPlaying());
  EXPECT_EQ(view.visualizationTime(), 0.0f);
  Frames(120);
  EXPECT_EQ(done.size(), ended + 1);
  EXPECT_EQ(done.back(), 7);
}

TEST_F(CarromBoardPlaybackTest, BetweenMovesPiecesEaseToTheirPlacesAndTheHeldStrikerStandsWhereItIsHeld) {
  Frames(1);
  // A board just built shows every piece in its place at once.
  EXPECT_NEAR(At(3)->x, 1.0f, 1e-4f);
  EXPECT_FALSE(At(4));  // off the board
  places[3] = {2, 1};
  Frames(1);
  EXPECT_NEAR(At(3)->x, 1.0f + 3.0f / 60.0f, 1e-3f);
  Frames(180);
  EXPECT_NEAR(At(3)->x, 2.0f, 0.01f);

  view.ForceStrikerPos(engine::Vector2{0.7f, -1.5f});
  Frames(1);
  EXPECT_NEAR(At(0)->x, 0.7f, 1e-4f);
  // A striker the move does not name keeps standing where the hand holds it.
  CarromViewMove shot = Slide(9, 1.0f, false);
  shot.segments[0] = BoardTestPath(0, {0.7f, -1.5f}, {0, 1}, 1.0f);
  shot.reasons[0] = {Physics::MovementReason::None, Physics::MovementReason::CollidedPiece};
  view.CorrectPredictionWithMove(std::move(shot), 0.0f);
  view.ForceStrikerPos(engine::Vector2{-0.4f, -1.5f});
  Frames(10);
  EXPECT_NEAR(At(0)->x, -0.4f, 1e-4f);

  // A confirmation that comes after its prediction was put away is told as played at once.
  Frames(120);
  view.ShowPredictedMove(Slide(10, 1.0f, true));
  view.StopPlayback();
  view.CorrectPredictionWithMove(Slide(10, 1.0f, true), 0.0f);
  EXPECT_EQ(pocketed, (std::vector<std::pair<int32_t, int32_t>>{{2, 10}}));
  EXPECT_EQ(done.back(), 10);
  EXPECT_FALSE(view.isPlaying());

  // A board without a picture maps everything to its centre and says why.
  LogCapture log;
  Vorl::MiniGames::CarromBoardMapping none;
  none.pictureSize = 0;
  EXPECT_EQ(none.GamePosToTexturePos({1, 2}).x, 0.0f);
  EXPECT_EQ(none.TexturePosToGamePos({100, 50}).y, 0.0f);
  EXPECT_TRUE(log.Contains("[CarromView] No camera or render texture set for carrom view", engine::LogLevel::Error));
}


// The next move confirmed while a confirmed one still plays (the opponent answered quickly): the
// first is told as played at once, its pot and its end marked as overtaken, and the second then
// plays from its start to its own end.
TEST_F(CarromBoardPlaybackTest, AConfirmedMoveOvertakenByTheNextIsToldAsPlayedFirst) {
  Frames(1);
  std::vector<bool> overtaken;
  view.OnDoneVisualizingMove = [&](const CarromViewMove& move) {
    done.push_back(move.moveNum);
    overtaken.push_back(move.overtaken);
  };
  view.CorrectPredictionWithMove(Slide(3, 1.0f, true), 0.0f);
  Frames(20);
  ASSERT_TRUE(view.isPlaying());
  EXPECT_TRUE(pocketed.empty()) << "the piece has not reached its pocket yet";
  view.CorrectPredictionWithMove(Slide(4, 0.5f, false), 0.0f);
  EXPECT_EQ(done, std::vector<int32_t>{3});
  EXPECT_EQ(overtaken, std::vector<bool>{true});
  EXPECT_EQ(pocketed, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}})) << "its pot is told once";
  EXPECT_TRUE(view.isPlaying()) << "the next move plays";
  Frames(90);
  EXPECT_EQ(done, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(overtaken, (std::vector<bool>{true, false}));
  EXPECT_EQ(pocketed.size(), 1u);
  EXPECT_FALSE(view.isPlaying());
}

}  // namespace
}  // namespace vorltest
