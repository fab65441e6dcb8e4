// The carrom board's playback on the match screen's own board: a frame of a shot played as its
// prediction and blended into a slightly different confirmation (14 pieces, the striker's and the
// queen's highlight discs on), beside the same positions computed bare; whether the pieces move in
// the frame the shot is released; and that playing moves makes no scene objects (the pieces, the
// board and the highlights are made once, when the board is set up).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "UiBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/physics/CarromPhysics.h"
#include "games/minigames/CarromView.h"

namespace {

namespace Carrom = Vorl::Carrom;
namespace Physics = Vorl::Carrom::Physics;
using Vorl::MiniGames::CarromView;
using Vorl::MiniGames::CarromViewMove;
using Vorl::MiniGames::CarromViewParameters;

// Six pieces of each colour, the queen and the striker: 14 on the board.
constexpr int32_t kBoardBenchColoured = 6;

int CountBoardBenchObjects(const engine::SceneObject* object) {
  int count = 1;
  for (const engine::SceneObject* child : object->children()) count += CountBoardBenchObjects(child);
  return count;
}

// The match screen's board with the view set up on it, and two simulated moves of one break: the
// prediction and its confirmation, shot a little harder.
struct BoardBenchScene {
  Carrom::RulesSettings settings;
  Physics::CarromPhysics physics;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* board = nullptr;
  CarromView view;
  CarromViewMove predicted, confirmed;

  BoardBenchScene() : settings(MakeSettings()), physics(settings, true) {
    // The striker stands on the bottom line before each shot, where the player released it.
    physics.TryPlaceStriker(Carrom::BoardGeometry::StrikerPosition(settings, Carrom::PlayerSide::Bottom, 0.1f));
    root = engine::Prefabs::Instantiate("Scenes/hdpi/CarromScreen", engine::Ui::canvas());
    engine::Engine::Step();
    board = root ? root->FindChild("_board", true) : nullptr;
    if (!board) return;
    CarromViewParameters parameters;
    parameters.rulesSettings = settings;
    parameters.staticPosProvider = [this](int32_t id) -> std::optional<engine::Vector2> {
      if (id < 0 || static_cast<size_t>(id) >= physics.positions().size()) return std::nullopt;
      return physics.positions()[static_cast<size_t>(id)];
    };
    parameters.posCalculator = [this](const Physics::MoveSegment& segment, float t) { return physics.GetPositionAtTime(segment, t); };
    view.mapping().boardSize = settings.boardSize;
    if (auto* rect = engine::RectTransform::Of(board)) view.mapping().pictureSize = std::max(1.0f, rect->width());
    view.Init(board, engine::Prefabs::FindTemplate(root, "_pieceTemplate"), std::move(parameters));
    view.SetStrikerHighlight(Carrom::Visual::HighlightColor::White);
    view.SetQueenHighlight(Carrom::Visual::HighlightColor::Yellow);
    predicted = Shoot(1.0f, 1);
    confirmed = Shoot(1.04f, 1);
    engine::Engine::Step();
    view.Update();
  }
  static Carrom::RulesSettings MakeSettings() {
    Carrom::RulesSettings s;
    s.coloredPiecesCount = kBoardBenchColoured;
    return s;
  }
  // The break from the middle of the bottom line, straight up at `force`; the board is put back.
  CarromViewMove Shoot(float force, int32_t moveNum) {
    const auto start = physics.positions();
    Physics::SegmentLists segments = physics.MakeSegmentLists();
    std::vector<int32_t> pocketed;
    float duration = 0;
    Physics::CollisionInfo first;
    physics.TryHitStriker({0.05f * force, force}, segments, pocketed, duration, first);
    CarromViewMove move;
    move.moveNum = moveNum;
    move.duration = duration;
    move.TakeSegments(&segments);
    move.pocketed = pocketed;
    physics.ResetPhysicsTo(start);
    return move;
  }
};

BoardBenchScene& Scene() {
  static BoardBenchScene scene;
  return scene;
}

int gObjectsMadeByPlayback = -1;
int gFramesBeforeMoving = -1;

// One frame of playback: the clock steps, the board plays. A cycle is a shot released, its
// confirmation 6 frames later (blending from the drawn positions), played to its end; only the
// board's update is timed, the clock's step is not.
void BM_CarromPlaybackFrame(benchmark::State& state) {
  BoardBenchScene& s = Scene();
  if (!s.board) {
    state.SkipWithError("no carrom board in the match screen");
    return;
  }
  const int before = CountBoardBenchObjects(s.board);
  int frameInCycle = 0;
  int32_t moveNum = 1;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Step();
    CarromViewMove predicted = s.predicted, confirmed = s.confirmed;
    predicted.moveNum = confirmed.moveNum = moveNum;
    state.ResumeTiming();
    if (frameInCycle == 0) s.view.ShowPredictedMove(std::move(predicted));
    if (frameInCycle == 6) s.view.CorrectPredictionWithMove(std::move(confirmed), 0.0f);
    s.view.Update();
    ++frameInCycle;
    if (frameInCycle > 6 && !s.view.isPlaying()) {
      frameInCycle = 0;
      ++moveNum;
    }
  }
  gObjectsMadeByPlayback = CountBoardBenchObjects(s.board) - before;
}
BENCHMARK(BM_CarromPlaybackFrame)->Unit(benchmark::kMicrosecond);

// The same frame's arithmetic bare: every piece's position on its path at the frame's time.
void BM_CarromPlaybackFrameBare(benchmark::State& state) {
  BoardBenchScene& s = Scene();
  float t = 0;
  for (auto _ : state) {
    float sum = 0;
    for (const auto& path : s.confirmed.segments) {
      for (size_t i = 0; i < path.size(); ++i) {
        if (i + 1 < path.size() && path[i + 1].StartTime <= t) continue;
        const auto p = s.physics.GetPositionAtTime(path[i], t);
        sum += p.x + p.y;
        break;
      }
    }
    benchmark::DoNotOptimize(sum);
    t = t > s.confirmed.duration ? 0 : t + 1.0f / 60.0f;
  }
}
BENCHMARK(BM_CarromPlaybackFrameBare)->Unit(benchmark::kMicrosecond);

// Frames from a shot's release until its pieces have moved on the board (0: in that frame).
void MeasureBoardBenchRelease() {
  BoardBenchScene& s = Scene();
  if (!s.board) return;
  s.view.StopPlayback();
  for (int i = 0; i < 120; ++i) {
    engine::Engine::Step();
    s.view.Update();
  }
  const auto at = s.view.PieceTexturePos(Carrom::StrikerId);
  CarromViewMove move = s.predicted;
  move.moveNum = 100000;
  s.view.ShowPredictedMove(std::move(move));
  for (int frame = 0; frame < 30; ++frame) {
    engine::Engine::Step();
    s.view.Update();
    const auto now = s.view.PieceTexturePos(Carrom::StrikerId);
    if (at && now && (now->x != at->x || now->y != at->y)) {
      gFramesBeforeMoving = frame;
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    MeasureBoardBenchRelease();
    const double frame = r.CpuMs("BM_CarromPlaybackFrame");
    benchgoals::Line("a carrom playback frame (14 pieces, a prediction blended into its confirmation, highlights), main-thread update", frame,
                     "ms", true, 2.0, {"the positions computed bare", r.CpuMs("BM_CarromPlaybackFrameBare")});
    benchgoals::CountLine("frames after a shot's release before the board moves (0: the release frame)",
                          gFramesBeforeMoving < 0 ? 1000 : gFramesBeforeMoving, 0);
    benchgoals::CountLine("scene objects made while moves play (the pieces, board and highlights are made once)",
                          gObjectsMadeByPlayback < 0 ? 1000 : gObjectsMadeByPlayback, 0);
  });
}
