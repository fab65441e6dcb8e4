// The truth-or-dare game's goals: 50 "tod.voteUpdated" pushes read and counted in one frame
// (under 1 ms), and entering a room whose snapshot holds 50 open votings, read from the socket's
// text through the controller into the round state and the room's loop (under 10 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchGoals.h"
#include "RoomBenchSupport.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDVoting.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/ServerTime.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/PushEventTable.h"
#include "room/game/RoomState.h"

namespace {

// The "party-7" channel in ToDBenchRoom spells this number out by hand, so a new room number has
// to be changed there as well.
constexpr int kToDBenchRoom = 7;
// Rounds are named from r0 up to one less than this, so 50 gives r0 to r49. The entering
// snapshot's "r49" and the goal texts' 50 are written by hand and do not follow a change here.
constexpr int kToDBenchVotings = 50;

// A truth-or-dare room of twelve with the controller wired as the app wires it.
struct ToDBenchRoom {
  // The order matters: the reset comes before Boot, because the components made here live in the
  // scene, and the room is initialized before the controller receives its loop container.
  ToDBenchRoom() {
    engine::Engine::ResetForTests();
    engine::Time::UseManualClock(true);
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    auto* boot = engine::SceneObject::Create("Boot");
    boot->MakeComponent<Vorl::GameConfig>();
    Vorl::Config::ModulesConfig::instance().Setup();
    // The three configured votes have the ids 1 to 3, which are exactly the ids the benchmark's
    // pushes name with 1 + i % 3.
    Vorl::Config::ModulesConfig::instance().UpdateModules(
        {{"truth_or_dare", true, {R"({"voteInfo":{"votes":[{"id":1,"count":0},{"id":2,"count":0},{"id":3,"count":0}]}})"}}});
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = 1;
    room = boot->MakeComponent<Vorl::RoomState>();
    room->SetupDependencies(stats, nullptr);
    auto snapshot = std::make_shared<Vorl::RoomStartState>();
    snapshot->roomId = kToDBenchRoom;
    snapshot->roomPlayType = 1;
    // Players get the ids 1 to 12 and the player's own profile is 1, so the own user sits in the
    // room.
    for (uint64_t i = 1; i <= 12; ++i) {
      auto p = std::make_shared<Vorl::Profile>();
      p->userId = i;
      p->firstName = "P" + std::to_string(i);
      snapshot->players.push_back(p);
    }
    room->InitializeRoom(snapshot, false, false);
    tod.SetupDependencies(nullptr, room, &room->toDLoopContainer(), stats, nullptr);
    tod.Initialize();
    // The callback keeps `this`, so the struct must stay where it was built: hold it as a local
    // and do not copy or move it.
    tod.ConnectChannel("party-7", [this](std::shared_ptr<Vorl::Network::AChannelData> d) { room->OnConnectedChannel(d); });
    tod.SetupReadyState();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
  }
  // The controller lets go first, while the room and the stats it points to still exist. The
  // engine reset comes last because it drops the scene holding them, and the members themselves
  // are destroyed only after this body.
  ~ToDBenchRoom() {
    tod.Clear();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::Engine::ResetForTests();
  }
  // The scene owns both components through Boot, so they are plain pointers that must not be
  // deleted here or used after an engine reset.
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  Vorl::ToDController tod;
  Vorl::Network::BackendEventDispatch dispatch;
};

// The answering user runs over 2 to 12 and never is the own user 1: i = 0 gives 2, i = 10 gives
// 12, i = 11 gives 2 again. The finish time is fixed at the call, so a context built before a
// timing loop keeps the same one in each iteration.
nlohmann::json ToDBenchContext(int i) {
  return {{"user", {{"userId", 2 + i % 11}, {"firstName", "Voter " + std::to_string(i)}}},
          {"text", "An answer of round " + std::to_string(i)},
          {"isCompleted", true},
          {"voteFinishTime", Vorl::Network::ServerTime::time() + 60}};
}

void BM_FiftyVoteUpdatesInAFrame(benchmark::State& state) {
  ToDBenchRoom bench;
  std::vector<std::shared_ptr<Vorl::ToDVoting>> votings;
  for (int i = 0; i < kToDBenchVotings; ++i) {
    std::string error;
    Vorl::Config::ToDAnswerContext context;
    Vorl::Records::ReadJson(ToDBenchContext(i).dump(), context, error);
    votings.push_back(bench.tod.GetVoting(context, "r" + std::to_string(i)));
  }
  if (std::count(votings.begin(), votings.end(), nullptr) > 0) {
    state.SkipWithError("a round got no voting: the updates would count nothing");
    return;
  }
  std::vector<std::string> pushes;
  // The texts are built ahead so that only reading them is timed. Each names a round registered
  // above: r0 votes 1, r1 votes 2, r2 votes 3, r3 votes 1 again.
  for (int i = 0; i < kToDBenchVotings; ++i)
    pushes.push_back(roombench::Frame("tod.voteUpdated", {{"roundId", "r" + std::to_string(i)}, {"voteId", 1 + i % 3}, {"incVoteId", 0}}));
  for (auto _ : state) {
    // All fifty go in before the single frame. The votings are not reset between iterations, so
    // they take the same pushes again each time.
    for (const auto& push : pushes) bench.dispatch.OnSocketsRecieved(push);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  state.SetItemsProcessed(state.iterations() * kToDBenchVotings);
}
BENCHMARK(BM_FiftyVoteUpdatesInAFrame)->Unit(benchmark::kMicrosecond);

void BM_EnteringWithFiftyOpenVotings(benchmark::State& state) {
  ToDBenchRoom bench;
  nlohmann::json votings = nlohmann::json::array();
  for (int i = 0; i < kToDBenchVotings; ++i) votings.push_back({{"todContextType", 2}, {"todContext", ToDBenchContext(i)}});
  // Serialized once, outside the loop, so an iteration pays for parsing this text but not for
  // writing it.
  const std::string snapshot =
      nlohmann::json{{"roomId", kToDBenchRoom}, {"stageId", 5}, {"roundId", "r49"}, {"player", 3}, {"choice", 2},
                     {"usersAtStart", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {"usersCanVote", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                     {"activity", {{"id", 2}, {"type", 2}, {"text", "Tell us"}}}, {"activeVotingList", votings}}
          .dump();
  for (auto _ : state) {
    // A new record for each iteration, so that nothing read by the last one remains in it.
    Vorl::Network::Events::ToDStateData data;
    std::string error;
    Vorl::Records::ReadJson(snapshot, data, error);
    bench.tod.OnSnapshot(data);
    for (const auto& context : bench.tod.activeVotingContextList()) benchmark::DoNotOptimize(bench.tod.GetVoting(*context, "r"));
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
}
BENCHMARK(BM_EnteringWithFiftyOpenVotings)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  // The lookup goes by the registered function's name, so renaming a benchmark means changing its
  // string here. `true` makes the limit a ceiling, and 1.0 ms is 1000 in the microseconds the
  // benchmark itself prints.
  benchgoals::Line("truth or dare: 50 \"tod.voteUpdated\" read and counted in a frame", r.CpuMs("BM_FiftyVoteUpdatesInAFrame"), "ms",
                   true, 1.0);
  benchgoals::Line("truth or dare: entering with 50 open votings (snapshot read, state, loop replay, votings)",
                   r.CpuMs("BM_EnteringWithFiftyOpenVotings"), "ms", true, 10.0);
  return 0;
}
