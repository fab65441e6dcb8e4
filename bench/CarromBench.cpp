// Carrom shots and bot plans, the two pieces of work of a game server's tick that grow with the
// board: every shot of a seeded bot-against-bot match timed one by one, and every plan of its bots.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchGoals.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "core/utils/log/Logg.h"
#include "games/carrom_rules/bot/CarromBotPlanner.h"

namespace {

using namespace Vorl::Carrom;
using Physics::CarromPhysics;
using Physics::PiecePositions;

// Processor time the calling thread has used, in milliseconds, so time spent preempted is left
// out. Only the difference of two calls means anything: 2 s and 500,000,000 ns read as 2500.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// `before` is copied after the striker has been placed, so it holds the board exactly as the hit
// finds it.
struct RecordedShot {
  PiecePositions before;
  Physics::Vector2 striker;
  Physics::Vector2 hit;
};

// The board is a copy, because the match plays on after the plan. The side is not stored:
// PlanTimes derives it from `black`, so it depends on how Record ties colour to player.
struct RecordedPlan {
  PiecePositions board;
  bool black;
  int32_t round;
};

// A match of two bots to its end, kept as the board before every shot and before every plan.
struct Recording {
  std::vector<RecordedShot> shots;
  std::vector<RecordedPlan> plans;
};

// Plays a fixed 80 moves on one board, each shot starting from what the last one left. Every move
// adds a plan, but a shot only when the bot finds one and its striker can be placed, so there may
// be fewer shots than plans.
Recording Record() {
  Recording out;
  const RulesSettings settings;
  CarromPhysics board(settings, true);
  CarromBotPlanner bots[2] = {{settings, CarromBotSettings{}, 11}, {settings, CarromBotSettings{}, 12}};
  int player = 0;
  Physics::SegmentLists segments = board.MakeSegmentLists();
  std::vector<int32_t> pocketed;
  for (int move = 0; move < 80; ++move) {
    BotTurnView view;
    view.positions = &board.positions();
    view.isPlayingBlack = player % 2 == 0;
    // Both players share a round: moves 0 and 1 are round 0, moves 78 and 79 round 39.
    view.roundNumber = move / 2;
    // `player` is captured by reference, so the answer is for whoever is to move at the time of
    // the call.
    view.canPlaceStriker = [&](float shift) -> std::optional<Physics::Vector2> {
      const auto p = BoardGeometry::StrikerPosition(settings, static_cast<PlayerSide>(player), shift);
      if (!board.CanPlaceStriker(p)) return std::nullopt;
      return p;
    };
    out.plans.push_back({board.positions(), view.isPlayingBlack, view.roundNumber});
    const auto shot = bots[player].CalculateMove(view);
    if (shot) {
      const auto at = BoardGeometry::StrikerPosition(settings, static_cast<PlayerSide>(player), shot->StrikerPlace);
      if (board.TryPlaceStriker(at)) {
        // Must come between placing and hitting, since the hit moves the pieces.
        out.shots.push_back({board.positions(), at, shot->HitVector});
        float duration = 0;
        Physics::CollisionInfo first;
        board.TryHitStriker(shot->HitVector, segments, pocketed, duration, first);
        // Pieces that dropped come back now and then, so the board never runs empty.
        if (board.CountWhite() + board.CountBlack() < 6) board.ResetPhysicsTo(CarromPhysics(settings, true).positions());
      }
    }
    // The turn passes after every move, whether or not a shot was made or a piece dropped.
    player = 1 - player;
  }
  return out;
}

// Recorded once, on the first call, so the shot and plan timings work from the same match.
const Recording& Match() {
  static const Recording recording = Record();
  return recording;
}

// The bare work the goal lines compare with: one shot on a board cleared of the other pieces.
void BM_LoneStrikerShot(benchmark::State& state) {
  const RulesSettings settings;
  CarromPhysics board(settings, true);
  for (int32_t id = 1; id <= board.MaxPieceId(); ++id) board.ForcePiecePos(id, std::nullopt);
  Physics::SegmentLists segments = board.MakeSegmentLists();
  std::vector<int32_t> pocketed;
  for (auto _ : state) {
    // The last shot moved the striker, so each iteration has to put it back to time the same shot.
    board.ForcePiecePos(StrikerId, Physics::Vector2{0.0f, -1.7f});
    float duration = 0;
    Physics::CollisionInfo first;
    board.TryHitStriker({0.2f, 0.3f}, segments, pocketed, duration, first);
    benchmark::DoNotOptimize(duration);
  }
}
BENCHMARK(BM_LoneStrikerShot)->Unit(benchmark::kMicrosecond);

// Each recorded shot's time: the least of a few runs, so a preempted run does not count.
std::vector<double> ShotTimes() {
  const RulesSettings settings;
  CarromPhysics board(settings, true);
  Physics::SegmentLists segments = board.MakeSegmentLists();
  std::vector<int32_t> pocketed;
  std::vector<double> times;
  for (const auto& shot : Match().shots) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
      // Each run changes the board, so it is restored first, before the clock starts.
      board.ResetPhysicsTo(shot.before);
      board.TryPlaceStriker(shot.striker);
      const double start = ThreadMs();
      float duration = 0;
      Physics::CollisionInfo first;
      board.TryHitStriker(shot.hit, segments, pocketed, duration, first);
      best = std::min(best, ThreadMs() - start);
    }
    times.push_back(best);
  }
  std::sort(times.begin(), times.end());
  return times;
}

// Times each recorded plan once, with no best of several runs. The results are sorted because main
// reads the median and the longest by position.
std::vector<double> PlanTimes() {
  const RulesSettings settings;
  CarromBotPlanner planner(settings, CarromBotSettings{}, 21);
  std::vector<double> times;
  for (const auto& plan : Match().plans) {
    PiecePositions board = plan.board;
    // A board of its own answers the planner's placement questions; setting it up is not timed,
    // but the questions asked during planning are.
    CarromPhysics placement(settings, true);
    placement.ResetPhysicsTo(board);
    BotTurnView view;
    view.positions = &board;
    view.isPlayingBlack = plan.black;
    view.roundNumber = plan.round;
    const PlayerSide side = plan.black ? PlayerSide::Bottom : PlayerSide::Top;
    view.canPlaceStriker = [&](float shift) -> std::optional<Physics::Vector2> {
      const auto p = BoardGeometry::StrikerPosition(settings, side, shift);
      if (!placement.CanPlaceStriker(p)) return std::nullopt;
      return p;
    };
    const double start = ThreadMs();
    benchmark::DoNotOptimize(planner.CalculateMove(view));
    times.push_back(ThreadMs() - start);
  }
  std::sort(times.begin(), times.end());
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  Vorl::Logg::SetFilter(Vorl::LogLevelType::error);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  // Not a number if a filter left this benchmark out; the match is still timed, and its lines then
  // call the baseline not measured.
  const double lone = reporter.CpuMs("BM_LoneStrikerShot");
  const auto shots = ShotTimes();
  const auto plans = PlanTimes();
  // Needs sorted input. With an even count it takes the upper middle value: index 40 of 80.
  const auto median = [](const std::vector<double>& v) { return v.empty() ? benchgoals::Reporter::kNotRun : v[v.size() / 2]; };
  const auto most = [](const std::vector<double>& v) { return v.empty() ? benchgoals::Reporter::kNotRun : v.back(); };
  const std::string count = std::to_string(shots.size()) + " shots of a bot match";
  benchgoals::Line("carrom shot, median of " + count, median(shots), "ms", true, 0.3, {"a lone striker's shot", lone});
  benchgoals::Line("carrom shot, longest of " + count, most(shots), "ms", true, 2.0, {"a lone striker's shot", lone});
  benchgoals::Line("carrom bot plan, longest of " + std::to_string(plans.size()), most(plans), "ms", true, 20.0,
                   {"a lone striker's shot", lone}, "median " + benchgoals::Number(median(plans)) + " ms");
  return 0;
}
