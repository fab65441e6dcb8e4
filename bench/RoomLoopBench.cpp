// One frame of the bottle room with twelve seats and a push arriving every frame (the round
// loop, the room controller's routing and the room state's listeners), next to the plain
// dispatch of the same pushes with nobody listening, measured in the same run.
// Goal: under 0.2 ms of main-thread time a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomTableBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"

namespace {

// Nobody listening: the same pushes go through the dispatch alone.
void PlainFrames(benchmark::State& state) {
  engine::Engine::ResetForTests();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  Vorl::Network::BackendEventDispatch dispatch;
  dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
  const std::vector<std::string> pushes = roombench::PushStream(roombench::kRoomId, true);
  size_t next = 0;
  for (auto _ : state) {
    dispatch.OnSocketsRecieved(pushes[next]);
    next = (next + 1) % pushes.size();
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  engine::Engine::ResetForTests();
}

void RunFrames(benchmark::State& state, bool listening) {
  engine::Time::UseManualClock(true);
  if (!listening) return PlainFrames(state);
  roombench::TableOptions options;
  options.withScreen = false;
  options.withVorles = true;
  roombench::Table table(options);
  for (auto _ : state) {
    table.PushNext();
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PlainDispatchAndFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_PlainDispatchAndFrame)->Unit(benchmark::kMicrosecond);

void BM_RoomFrameWithTwelveSeats(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_RoomFrameWithTwelveSeats)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  benchgoals::Line("room frame, 12 seats, a push a frame", r.CpuMs("BM_RoomFrameWithTwelveSeats"), "ms", true, 0.2,
                   {"plain dispatch and frame", r.CpuMs("BM_PlainDispatchAndFrame")});
  return 0;
}
