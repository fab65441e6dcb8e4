// The spy table's voting on the main thread, with the table screen shown through the screen
// manager and the spy controller wired as the app wires it:
//   - a voting stage's snapshot replayed: twelve seats drawn again with 12×11 votes (every seat
//     voted for by the eleven others, the own player among them, so every badge shows), and the
//     frame after it. Goal: within 2 ms.
//   - the same live: the voting stage's push and then its 132 vote pushes read from their wire
//     text in one frame (the own player out, so it sees every badge). Goal: within 2 ms.
//
// Beside each, the same work with no screen: the controller and the state alone.
//
//   build/bench/SpyTableBench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomBenchSupport.h"
#include "UiBenchSupport.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomCollaborators.h"
#include "games/room_games/SpyRoomScreen.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/Profile.h"
#include "net/records/PushEventTable.h"
#include "room/game/RoomState.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/UIManager.h"

namespace {

// The constructor's channel name "party-7" spells this number out by hand, so a new room id has to
// be changed there too.
constexpr int kSpyBenchRoom = 7;
// Twelve seats with eleven voters each give 12 × 11 = 132 votes. The loops and SeatsWithAllVotes
// follow this constant, but the report texts in main spell 12x11, 132 and 11 out and need changing
// by hand.
constexpr int kSpyBenchSeats = 12;
constexpr int kSpyBenchVotingStage = 4;

// What the table screen reads of the composition root: the spy controller.
class SpyBenchLinks : public Vorl::UI::AppLinks {
 public:
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  // The token behind linksLife: callers get it as a weak pointer, so holding it does not keep the
  // token alive, and they can tell when it has gone.
  std::shared_ptr<char> life = std::make_shared<char>(0);
  Vorl::RoomGames::SpyRoomCollaborators spy;

 protected:
  const void* FindCollaborators(const std::type_info& record) const override {
    // The result is untyped, so the caller has to cast it back to exactly the record type it asked
    // for; a request for another type gets null.
    return record == typeid(Vorl::RoomGames::SpyRoomCollaborators) ? &spy : nullptr;
  }
};

// Player 1 is the own player: in the live voting voted out already, so every badge shows to it.
nlohmann::json SpyBenchSeat(int id, bool ownOut = false) {
  // Slots count from 0 and users from 1: id 3 sits in slot 2 and is the one seat with role 2.
  // gameStatus is 1 only for id 1 with ownOut set; the other ids ignore the flag.
  return {{"slotId", id - 1},  {"userId", id}, {"user", {{"userId", id}, {"firstName", "Player " + std::to_string(id)}}},
          {"onlineStatus", 0}, {"gameStatus", ownOut && id == 1 ? 1 : 0}, {"role", id == 3 ? 2 : 1}};
}

// The fields both benchmarks start from. The live one overwrites stageId for its opening snapshot
// and takes the base unchanged for the voting push.
nlohmann::json SpyBenchBase() {
  return {{"stageId", kSpyBenchVotingStage}, {"gameId", "g-1"}, {"roundNumber", 1}, {"roomId", kSpyBenchRoom}, {"stageDuration", 30},
          {"spyAliveCount", 1}};
}

nlohmann::json SpyBenchAnswers() {
  nlohmann::json answers = nlohmann::json::array();
  for (int id = 1; id <= kSpyBenchSeats; ++id)
    answers.push_back({{"userId", id}, {"answer", "It shines far at night, says player " + std::to_string(id)}});
  return answers;
}

// The room of twelve at a spy table, its controller, and (unless bare) the table screen shown over it.
struct SpyBenchTable {
  // Callbacks and collaborators receive this, &spy and &links, so a table must stay where it was
  // built: a copy or a move would leave them pointing at the old object.
  explicit SpyBenchTable(bool withScreen) {
    // The library may call a benchmark function several times while it settles the iteration
    // count, and each call builds a new table in the same process. Engine state and listeners are
    // static, so they are reset before anything registers.
    engine::Engine::ResetForTests();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    auto* boot = engine::SceneObject::Create("Boot");
    boot->keepAcrossLoads = true;
    boot->MakeComponent<Vorl::GameConfig>();
    Vorl::Config::ModulesConfig::instance().Setup();
    // The modules configuration is a singleton that outlives the table, which is why the
    // destructor disables this module again.
    Vorl::Config::ModulesConfig::instance().UpdateModules({{"spy_game", true, {"{}"}}});
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    // Id 1 makes the first seat the own player; the seats' JSON and the room's players use the
    // same ids 1 to 12.
    stats->profile().userId = 1;
    stats->profile().firstName = "You";
    room = boot->MakeComponent<Vorl::RoomState>();
    room->SetupDependencies(stats, nullptr);
    room->verboseLogging = false;
    auto start = std::make_shared<Vorl::RoomStartState>();
    start->roomId = kSpyBenchRoom;
    start->roomPlayType = 2;
    start->gameSettings = std::make_shared<Vorl::RoomStartState::GameSettings>(Vorl::RoomState::LocalSettings());
    for (int id = 1; id <= kSpyBenchSeats; ++id) {
      auto p = std::make_shared<Vorl::Profile>();
      p->userId = static_cast<uint64_t>(id);
      p->firstName = "Player " + std::to_string(id);
      start->players.push_back(p);
    }
    room->InitializeRoom(start, false, false);
    // The controller takes raw pointers to the room, its spy container and the stats, so this
    // comes after they are created and the room is initialised; the channel is connected last,
    // once the controller is initialised.
    spy.SetupDependencies(nullptr, room, &room->spyLoopContainer(), nullptr, stats);
    spy.Initialize();
    spy.ConnectChannel("party-7", [this](std::shared_ptr<Vorl::Network::AChannelData> data) { room->OnConnectedChannel(data); });
    links.playerStats = stats;
    links.spy.lifetime = links.life;
    links.spy.spyController = &spy;
    if (withScreen) {
      manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
      manager->SetupDependencies(nullptr, &links);
      manager->ShowScreen<Vorl::RoomGames::SpyRoomScreen>(std::any(Vorl::Room::RoomShowParameter{}));
      // The wait ends when the view is visible or the limit of 600 is reached. The constructor
      // reports no failure itself, so the benchmarks test view() before they measure.
      engine::Engine::StepUntil([this] { return view() != nullptr && view()->isVisible(); }, 600);
    }
    // Both variants take these steps ahead of the timed loop, so work left over from the setup is
    // not counted in it.
    engine::Engine::Step(10);
  }
  ~SpyBenchTable() {
    // The controller is cleared first, while the room and stats it points to still exist; the
    // scene and the engine are torn down after it.
    spy.Clear();
    engine::Scene::Clear();
    Vorl::Config::ModulesConfig::instance().DisableModules({"spy_game"});
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::Engine::ResetForTests();
  }
  // Null for a bare table, which has no manager, and also while no screen is current or the
  // current one has another kind of view.
  Vorl::RoomGames::SpyRoomScreenView* view() const {
    auto* screen = manager ? manager->currentScreen() : nullptr;
    return screen ? dynamic_cast<Vorl::RoomGames::SpyRoomScreenView*>(screen->view()) : nullptr;
  }
  // Seats showing a full row of badges (the eleven other players' votes).
  int SeatsWithAllVotes() const {
    // A seat counts only with exactly 11 vote items and a non-empty votesShown; 10 items add
    // nothing. A complete table gives 12, a bare one 0.
    int full = 0;
    if (auto* v = view())
      for (const auto& slot : v->playerSlots())
        full += slot.votesView().items().size() == kSpyBenchSeats - 1 && !slot.votesShown().empty() ? 1 : 0;
    return full;
  }

  // Not owned: these two and the manager are components of scene objects and must not be used once
  // the destructor has cleared the engine.
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  Vorl::SpyController spy;
  Vorl::Network::BackendEventDispatch dispatch;
  SpyBenchLinks links;
  Vorl::UI::UIManager* manager = nullptr;
};

void SpyVotingSnapshotReplay(benchmark::State& state, bool withScreen) {
  SpyBenchTable table(withScreen);
  if (withScreen && !table.view()) {
    state.SkipWithError("the spy table screen did not show");
    return;
  }
  nlohmann::json j = SpyBenchBase();
  j["slotInfoList"] = nlohmann::json::array();
  for (int id = 1; id <= kSpyBenchSeats; ++id) j["slotInfoList"].push_back(SpyBenchSeat(id));
  j["answers"] = SpyBenchAnswers();
  j["word"] = "Lighthouse";
  j["votedLists"] = nlohmann::json::array();
  // Nobody votes for themselves: seat 1 gets voters 2 to 12, seat 2 gets 1 and 3 to 12, and so on,
  // eleven for each.
  for (int chosen = 1; chosen <= kSpyBenchSeats; ++chosen) {
    nlohmann::json voters = nlohmann::json::array();
    for (int voter = 1; voter <= kSpyBenchSeats; ++voter)
      if (voter != chosen) voters.push_back(SpyBenchSeat(voter));
    j["votedLists"].push_back({{"userChosen", SpyBenchSeat(chosen)}, {"userKillers", voters}});
  }
  // The JSON is read once, ahead of the loop, so the timing covers applying the snapshot and the
  // frame, not parsing.
  Vorl::Network::Events::SpyStateData snapshot;
  std::string error;
  if (!Vorl::Records::ReadJson(j.dump(), snapshot, error)) {
    state.SkipWithError(("the snapshot did not read: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    table.spy.ChannelSubscribe(snapshot);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  // Read after the loop, so the count costs no measured time; it shows in the report whether the
  // votes were really drawn.
  state.counters["seatsWithAllVotes"] = table.SeatsWithAllVotes();
}
// main finds results by these function names as strings, so a rename has to be made there as well.
void BM_SpyVotingSnapshotReplay(benchmark::State& state) { SpyVotingSnapshotReplay(state, true); }
void BM_SpyVotingSnapshotReplayBare(benchmark::State& state) { SpyVotingSnapshotReplay(state, false); }
BENCHMARK(BM_SpyVotingSnapshotReplay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpyVotingSnapshotReplayBare)->Unit(benchmark::kMicrosecond);

void SpyVotingStageAndItsVotes(benchmark::State& state, bool withScreen) {
  SpyBenchTable table(withScreen);
  if (withScreen && !table.view()) {
    state.SkipWithError("the spy table screen did not show");
    return;
  }
  // The stage's seats as a snapshot gives them; then the stage and its votes arrive as pushes.
  nlohmann::json seats = SpyBenchBase();
  // Replaces the base's stage 4, so that the first voting push changes the stage. This snapshot is
  // applied once; later iterations start from the state the previous one left.
  seats["stageId"] = 3;
  seats["slotInfoList"] = nlohmann::json::array();
  for (int id = 1; id <= kSpyBenchSeats; ++id) seats["slotInfoList"].push_back(SpyBenchSeat(id, true));
  seats["word"] = "Lighthouse";
  Vorl::Network::Events::SpyStateData snapshot;
  std::string error;
  Vorl::Records::ReadJson(seats.dump(), snapshot, error);
  table.spy.ChannelSubscribe(snapshot);
  engine::Engine::Step(2);
  nlohmann::json voting = SpyBenchBase();
  voting["answers"] = SpyBenchAnswers();
  // The stage push goes first and the votes follow, 1 + 132 = 133 texts. They are built ahead of
  // the loop, so only reading and handling them is timed.
  std::vector<std::string> pushes{roombench::Frame("spy.votingRound", voting)};
  for (int chosen = 1; chosen <= kSpyBenchSeats; ++chosen)
    for (int voter = 1; voter <= kSpyBenchSeats; ++voter)
      if (voter != chosen)
        pushes.push_back(roombench::Frame("spy.userVoted", {{"userChosen", SpyBenchSeat(chosen)}, {"userKiller", SpyBenchSeat(voter)},
                                                            {"roomId", kSpyBenchRoom}}));
  for (auto _ : state) {
    // Unlike the snapshot replay, which calls the controller directly, each text passes through
    // the dispatcher. No frame runs between pushes, so the single frame below meets all their
    // changes at once.
    for (const auto& push : pushes) table.dispatch.OnSocketsRecieved(push);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  state.counters["seatsWithAllVotes"] = table.SeatsWithAllVotes();
  // Items are pushes, 133 an iteration, so the reported rate is pushes per second, with the
  // frame's cost spread over them.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pushes.size()));
}
void BM_SpyVotingStageAndItsVotesInAFrame(benchmark::State& state) { SpyVotingStageAndItsVotes(state, true); }
void BM_SpyVotingStageAndItsVotesInAFrameBare(benchmark::State& state) { SpyVotingStageAndItsVotes(state, false); }
BENCHMARK(BM_SpyVotingStageAndItsVotesInAFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpyVotingStageAndItsVotesInAFrameBare)->Unit(benchmark::kMicrosecond);

}  // namespace

// The callback turns the collected results into two report lines, each setting the CPU time with
// the screen against the 2 ms goal and showing the bare run and the seat count beside it.
int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("spy table: a voting stage's snapshot replayed, 12 seats drawn again with 12x11 votes, and its frame",
                     r.CpuMs("BM_SpyVotingSnapshotReplay"), "ms", true, 2.0,
                     {"the state alone, no screen", r.CpuMs("BM_SpyVotingSnapshotReplayBare")},
                     "seats showing all 11 votes " + benchgoals::Number(r.Counter("BM_SpyVotingSnapshotReplay", "seatsWithAllVotes")));
    benchgoals::Line("spy table: the voting stage's push and its 132 vote pushes read and drawn in one frame",
                     r.CpuMs("BM_SpyVotingStageAndItsVotesInAFrame"), "ms", true, 2.0,
                     {"the state alone, no screen", r.CpuMs("BM_SpyVotingStageAndItsVotesInAFrameBare")},
                     "seats showing all 11 votes " + benchgoals::Number(r.Counter("BM_SpyVotingStageAndItsVotesInAFrame", "seatsWithAllVotes")));
  });
}
