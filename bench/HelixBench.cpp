// The helix game's goal: one frame of a try's model within 0.2 ms with 10 floors of 12 pieces,
// 30 coins and two floors of flying debris (BM_HelixTryStep; bare: the same frames of a tower of
// one floor without items). Each iteration steps 30 frames of 1/60 s from the same state.
#include <benchmark/benchmark.h>

#include "BenchGoals.h"
#include "engine/device/Preferences.h"
#include "progress/events/helix/HelixTry.h"

namespace {

using namespace Vorl::HelixGame;
// Used both for the steps of an iteration and for the division in main, which must agree for the
// per-frame time to be right.
constexpr int kHelixBenchFrames = 30;

// Piece 0 is chosen by the caller, the rest are normal. With coins, pieces 5, 7 and 9 become gaps
// holding one item each, so ten such floors carry the goal's 30 coins.
FloorLayout HelixBenchFloor(PieceKind underBall, bool coins) {
  FloorLayout layout;
  layout.pieces.fill(PieceKind::Normal);
  layout.pieces[0] = underBall;
  if (coins)
    for (int k : {5, 7, 9}) {
      layout.pieces[k] = PieceKind::Gap;
      layout.items[k] = 0;
    }
  return layout;
}

// A try stepped until two floors broke and their pieces fly.
IngameManager HelixBenchTry(bool full) {
  TrySettings settings;
  settings.seed = 5;
  settings.maxPointPerTry = full ? 40 : 1;
  LevelConfiguration level;
  level.listHelixPackConfiguration = {HelixConfiguration{}};
  settings.listLevelConfiguration = {level};
  settings.firstHelixAmount = full ? 10 : 1;
  if (full) {
    const FloorLayout gap = HelixBenchFloor(PieceKind::Gap, true), normal = HelixBenchFloor(PieceKind::Normal, true);
    // The list opens with two floors whose piece 0 is a gap, followed by one where it is normal,
    // so that the preparation below can reach two broken floors.
    settings.layouts = {gap, gap, normal, gap, gap, normal, normal};
  } else {
    settings.layouts = {HelixBenchFloor(PieceKind::Normal, false)};
  }
  IngameManager manager(settings);
  // Stops as soon as two floors are broken, while their debris is still new. The cap of 2000
  // steps, about 33 seconds of play, ends the loop if that doesn't happen.
  for (int i = 0; i < 2000 && full && manager.brokenHelixCount() < 2; ++i) manager.Step(1.0 / 60, false, 0.5f);
  if (!full)
    for (int i = 0; i < 60; ++i) manager.Step(1.0 / 60, false, 0.5f);
  return manager;
}

void HelixSteps(benchmark::State& state, bool full) {
  const IngameManager start = HelixBenchTry(full);
  int items = 0, floors = 0;
  // Items and floors are counted on the starting state, before any timed step, so the counters
  // describe what each iteration begins with.
  start.ForEachItem([&items](const ItemController& item) { items += item.active; });
  for (const auto& floor : start.floors()) floors += floor.active;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration steps its own copy, made outside the timing. Stepping one manager on would
    // measure a different tower each time, with the debris gone after a while.
    IngameManager manager = start;
    state.ResumeTiming();
    for (int i = 0; i < kHelixBenchFrames; ++i) manager.Step(1.0 / 60, true, 0.3f);
    benchmark::DoNotOptimize(manager.ball().y);
  }
  state.counters["floors"] = floors;
  state.counters["items"] = items;
  state.counters["broken"] = start.brokenHelixCount();
}
void BM_HelixTryStep(benchmark::State& state) { HelixSteps(state, true); }
void BM_HelixTryStepBare(benchmark::State& state) { HelixSteps(state, false); }
BENCHMARK(BM_HelixTryStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelixTryStepBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  // An iteration is 30 frames, so 6 ms per iteration is 0.2 ms per frame, exactly the limit.
  const double perFrame = reporter.RealMs("BM_HelixTryStep") / kHelixBenchFrames;
  const double barePerFrame = reporter.RealMs("BM_HelixTryStepBare") / kHelixBenchFrames;
  // The counters are printed next to the time so that a reader can see that the measured try
  // really had its floors, coins and broken floors.
  benchgoals::Line("a helix try's model step (10 floors of 12 pieces, coins, two floors of debris)", perFrame, "ms", true, 0.2,
                   {"a tower of one floor without items", barePerFrame},
                   "floors " + benchgoals::Number(reporter.Counter("BM_HelixTryStep", "floors")) + ", items " +
                       benchgoals::Number(reporter.Counter("BM_HelixTryStep", "items")) + ", broken " +
                       benchgoals::Number(reporter.Counter("BM_HelixTryStep", "broken")));
  return 0;
}
