// One frame of the bottle room with twelve seats and a push arriving every frame (the round
// loop, the room controller's routing and the room state's listeners), next to the plain
// dispatch of the same pushes with nobody listening, measured in the same run.
// Goal: under 0.2 ms of main-thread time a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomBenchSupport.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"

namespace {

constexpr int kRoomId = 7;

std::vector<std::string> PushStream() { return roombench::PushStream(kRoomId, true); }

struct Room {
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  std::unique_ptr<Vorl::RoomController> controller;
  Vorl::Network::BackendEventDispatch dispatch;

  explicit Room(bool listening) {
    engine::Time::UseManualClock(true);
    engine::Engine::ResetForTests();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    if (!listening) return;
    auto* boot = engine::SceneObject::Create("Boot");
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = 1;
    room = boot->MakeComponent<Vorl::RoomState>();
    room->SetupDependencies(stats, nullptr);
    room->verboseLogging = false;
    controller = std::make_unique<Vorl::RoomController>();
    Vorl::RoomControllerDependencies deps;
    deps.roomState = room;
    deps.playerStats = stats;
    controller->SetupDependencies(std::move(deps));
    auto snapshot = std::make_shared<Vorl::RoomStartState>();
    snapshot->roomId = kRoomId;
    snapshot->gameSettings = std::make_shared<Vorl::RoomStartState::GameSettings>(Vorl::RoomState::LocalSettings());
    for (uint64_t u = 1; u <= 12; ++u) {
      auto p = std::make_shared<Vorl::Profile>();
      p->userId = u;
      snapshot->players.push_back(p);
    }
    room->InitializeRoom(snapshot, false, false);
  }
  ~Room() {
    controller.reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::Engine::ResetForTests();
  }
};

void RunFrames(benchmark::State& state, bool listening) {
  Room room(listening);
  const std::vector<std::string> pushes = PushStream();
  size_t next = 0;
  for (auto _ : state) {
    room.dispatch.OnSocketsRecieved(pushes[next]);
    next = (next + 1) % pushes.size();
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
