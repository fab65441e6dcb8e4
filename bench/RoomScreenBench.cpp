// One frame of the whole room screen at a full table mid-round: the screen's prefab with its
// twelve seats and their photos (served by the sandbox's content server and loaded before the
// measured frames), 1,000 chat lines arrived, the bottle turning to the chosen seat, the round
// timer counting, and a push of the table arriving every frame through the room controller to
// the room state and the screen; next to the round loop alone (the same pushes and frames without
// the screen) in the same run. The time is the main thread's work of a frame; nothing is drawn
// (TableFrameBench draws it). Goal: under 2 ms of main-thread time a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/AppServices.h"
#include "RoomTableBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "sandbox/Sandbox.h"

namespace {

void RunFrames(benchmark::State& state, bool withScreen) {
  sandbox::Sandbox server;
  if (withScreen && !server.Start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  roombench::TableOptions options;
  options.withScreen = withScreen;
  if (withScreen) {
    options.photosFrom = server.baseUrl();
    options.chatLines = 1000;
  }
  roombench::Table table(options);
  if (withScreen && !table.view) {
    state.SkipWithError("the room screen's prefab did not load");
    return;
  }
  for (auto _ : state) {
    table.PushNext();
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_RoundLoopAlone(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_RoundLoopAlone)->Unit(benchmark::kMicrosecond);

void BM_RoomScreenFrameFullTableMidRound(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_RoomScreenFrameFullTableMidRound)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  engine::Application app(argc, argv);
  // What the app's views reach below the features (remote pictures, template instances), as the app installs it.
  Vorl::AppServices::Install();
  engine::Time::UseManualClock(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  benchgoals::Line("room screen frame, full table mid-round", r.CpuMs("BM_RoomScreenFrameFullTableMidRound"), "ms", true, 2,
                   {"the round loop alone", r.CpuMs("BM_RoundLoopAlone")});
  return 0;
}
