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

std::string Frame(const std::string& method, nlohmann::json data) {
  return nlohmann::json{{"version", 1}, {"id", method}, {"method", method}, {"data", std::move(data)}}.dump();
}

// A round's worth of pushes and a few seat and chat pushes, in the order a table sends them.
std::vector<std::string> PushStream() {
  std::vector<std::string> out;
  for (int round = 0; round < 6; ++round) {
    const uint64_t spinner = 2 + round % 11, chosen = 2 + (round + 5) % 11;
    const std::string id = "r" + std::to_string(round);
    nlohmann::json vorles = nlohmann::json::object();
    for (uint64_t u = 1; u <= 12; ++u) vorles[std::to_string(u)] = u * 3;
    out.push_back(Frame("room.started", {{"fromUserId", spinner}, {"roomId", kRoomId}, {"roundId", id}, {"vorles", vorles},
                                         {"increaseChanceFactor", nlohmann::json::object()}}));
    out.push_back(Frame("room.incrementedChance", {{"roundId", id}, {"senderId", chosen}, {"fromUserId", chosen}, {"percent", 50},
                                                   {"roomId", kRoomId}}));
    out.push_back(Frame("room.spinned", {{"roomId", kRoomId}, {"roundId", id}, {"fromUserId", spinner}, {"toUserId", chosen},
                                         {"mutualVorlAnimationId", 1}, {"moveCenterAnimationId", 2}}));
    for (uint64_t sender : {spinner, chosen})
      out.push_back(Frame("room.answered", {{"answer", 2}, {"answerBefore", 0}, {"fromUserId", spinner},
                                            {"receiverId", sender == spinner ? chosen : spinner}, {"senderId", sender},
                                            {"toUserId", chosen}, {"roomId", kRoomId}, {"roundId", id}, {"timeoutAnswered", 0}}));
    out.push_back(Frame("chat.new", {{"chatMessage", {{"type", "ChatMessage"}, {"text", "hi"}, {"user", {{"userId", spinner}}}}},
                                     {"roomId", kRoomId}}));
    out.push_back(Frame("room.userExit", {{"roomId", kRoomId}, {"userId", 12}}));
    out.push_back(Frame("room.userEnter", {{"position", 11}, {"roomId", kRoomId},
                                           {"user", {{"userId", 12}, {"firstName", "Bot"}, {"gender", 0}}}}));
  }
  return out;
}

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

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nsPerIteration;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1000.0 : 1.0);
      auto it = nsPerIteration.find(name);
      if (it == nsPerIteration.end() || t < it->second) nsPerIteration[name] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double plain = reporter.nsPerIteration["BM_PlainDispatchAndFrame"];
  const double room = reporter.nsPerIteration["BM_RoomFrameWithTwelveSeats"];
  if (plain > 0 && room > 0)
    std::printf("\nplain dispatch + frame: %.3f ms; room frame (12 seats, a push a frame): %.3f ms (goal < 0.2 ms), %.2fx\n",
                plain / 1e6, room / 1e6, room / plain);
  return 0;
}
