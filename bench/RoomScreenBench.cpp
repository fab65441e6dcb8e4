// One frame of the whole room screen at a full table mid-round: the screen's prefab with its
// twelve seats (drawn avatars: a benchmark reaches no content host), the bottle turning to the chosen seat, the round timer counting, and a push of the
// table arriving every frame through the room controller to the room state and the screen; next
// to the round loop alone (the same pushes and frames without the screen) in the same run. The
// time is the main thread's work of a frame; nothing is rasterised.
// Goal: under 2 ms of main-thread time a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomScreenView.h"

namespace {

constexpr int kRoomId = 7;
constexpr uint64_t kOwn = 1;

std::vector<std::string> PushStream() { return roombench::PushStream(kRoomId, false); }

// The table: the room state and its controller, and with `withScreen` the room screen's prefab,
// its view the room's listener as the screen's model makes it at show.
struct Table {
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  std::unique_ptr<Vorl::RoomController> controller;
  Vorl::Network::BackendEventDispatch dispatch;
  engine::SceneObject* screen = nullptr;
  Vorl::Room::RoomScreenView* view = nullptr;

  explicit Table(bool withScreen) {
    engine::Engine::ResetForTests();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    auto* boot = engine::SceneObject::Create("Boot");
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = kOwn;
    room = boot->MakeComponent<Vorl::RoomState>();
    room->SetupDependencies(stats, nullptr);
    room->verboseLogging = false;
    controller = std::make_unique<Vorl::RoomController>();
    Vorl::RoomControllerDependencies deps;
    deps.roomState = room;
    deps.playerStats = stats;
    controller->SetupDependencies(std::move(deps));
    if (withScreen) {
      screen = engine::Prefabs::Instantiate("Scenes/hdpi/RoomScreen", engine::Ui::canvas());
      view = screen ? screen->FindComponent<Vorl::Room::RoomScreenView>() : nullptr;
      if (view) {
        view->BindTemplateParts(engine::TemplateParts(screen));
        view->OnInitialized();
        view->Show();
        room->AddTransportEventsDelegate(view);
        room->AddRoomUserEventsDelegate(view);
        room->AddKickEventsDelegate(view);
        room->AddRoomLoopEventsDelegate(view->centralZone());
      }
    }
    auto snapshot = std::make_shared<Vorl::RoomStartState>();
    snapshot->roomId = kRoomId;
    snapshot->gameSettings = std::make_shared<Vorl::RoomStartState::GameSettings>(Vorl::RoomState::LocalSettings());
    for (uint64_t u = 1; u <= 12; ++u) {
      auto p = std::make_shared<Vorl::Profile>();
      p->userId = u;
      p->firstName = "Player " + std::to_string(u);
      snapshot->players.push_back(p);
    }
    room->InitializeRoom(snapshot, false, false);
    // Mid-round before the measured frames begin.
    for (int i = 0; i < 3; ++i) dispatch.OnSocketsRecieved(PushStream()[static_cast<size_t>(i)]);
    engine::Engine::Step(30);
  }
  ~Table() {
    if (view) {
      room->RemoveTransportEventsDelegate(view);
      room->RemoveRoomUserEventsDelegate(view);
      room->RemoveKickEventsDelegate(view);
      room->RemoveRoomLoopEventsDelegate(view->centralZone());
    }
    controller.reset();
    engine::Scene::Clear();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::Engine::ResetForTests();
  }
};

void RunFrames(benchmark::State& state, bool withScreen) {
  Table table(withScreen);
  if (withScreen && !table.view) {
    state.SkipWithError("the room screen's prefab did not load");
    return;
  }
  const std::vector<std::string> pushes = PushStream();
  size_t next = 0;
  for (auto _ : state) {
    table.dispatch.OnSocketsRecieved(pushes[next]);
    next = (next + 1) % pushes.size();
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
  engine::Time::UseManualClock(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  roombench::SummaryReporter reporter(true);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double loop = reporter.nsPerIteration["BM_RoundLoopAlone"];
  const double screen = reporter.nsPerIteration["BM_RoomScreenFrameFullTableMidRound"];
  if (loop > 0 && screen > 0)
    std::printf("\nround loop alone: %.3f ms; room screen frame (12 seats, bottle, timer, a push a frame): %.3f ms (goal < 2 ms), %.2fx\n",
                loop / 1e6, screen / 1e6, screen / loop);
  return 0;
}
