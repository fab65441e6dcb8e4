// A carrom match's start on the app's own server: from the match screen's show (its scene loaded,
// as every match loads it again) until its board shows the first state the game server sent, for
// a session matched against the bot on 127.0.0.1 at a free port, through the mini-games
// controller and the screen manager as the matchmaking opens it. Goal: within 500 ms.
//
//   build/bench/CarromMatchStartBench
//
// Frames run back to back on the stepped clock (1/60 s a frame, so the game server's ticks come
// as on a device); a frame counts as long as it took, and at least 1/60 s, as a device drawing at
// 60 frames a second shows it. The bare work beside it: the same session made and connected
// through the controller alone, without the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "UiBenchSupport.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "net/records/GameSessionRecords.h"
#include "net/records/ModuleRecords.h"
#include "net/records/Profile.h"
#include "sandbox/MiniGamesRoutes.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/UIManager.h"

namespace {

namespace MiniGames = Vorl::MiniGames;

// What the match screen reads of the composition root: the mini-games controller and the player.
class MatchStartBenchLinks : public Vorl::UI::AppLinks {
 public:
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  std::shared_ptr<char> life = std::make_shared<char>(0);
  MiniGames::MiniGamesCollaborators games;

 protected:
  const void* FindCollaborators(const std::type_info& record) const override {
    return record == typeid(MiniGames::MiniGamesCollaborators) ? &games : nullptr;
  }
};

// The player, the controller with the carrom module as the options carry it, and the screen
// manager, made once.
struct MatchStartBenchWorld {
  sandbox::MiniGamesWorld world;
  Vorl::PlayerStats* stats = nullptr;
  Vorl::MiniGamesController controller;
  Vorl::UI::UIManager* manager = nullptr;
  MatchStartBenchLinks links;

  MatchStartBenchWorld() {
    // The tutorial's first match is over: a plain match.
    world.finishedSteps = {100, 200, 300, 301, 302, 303};
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().UpdateModules({{"mini_games", true, {world.ModuleParameters().dump()}}});
    auto* boot = engine::SceneObject::Create("Boot");
    boot->keepAcrossLoads = true;
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = world.ownUserId;
    stats->profile().firstName = "You";
    controller.SetupDependencies(nullptr, stats, nullptr);
    controller.Initialize();
    links.playerStats = stats;
    links.games.lifetime = links.life;
    links.games.miniGames = &controller;
    links.games.playerStats = stats;
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    manager->SetupDependencies(nullptr, &links);
    engine::Engine::Step();
  }

  // A new session against the bot, as the "matched" status carries it.
  std::shared_ptr<Vorl::MiniGameSessionData> NewSession() {
    auto session = std::make_shared<Vorl::MiniGameSessionData>();
    std::string error;
    if (!Vorl::ReadMiniGameSession(world.MatchedWithBot("carrom")["sessionData"].dump(), *session, error)) return nullptr;
    return session;
  }
};

MatchStartBenchWorld& World() {
  static MatchStartBenchWorld world;
  return world;
}

// Steps frames until `done`, at most `limit`; the milliseconds a device at 60 frames a second
// takes over them (a frame no shorter than 1/60 s), and in `computeMs` their own time.
template <class Done>
double FramesUntil(Done done, int limit, double* computeMs, bool* reached) {
  double shown = 0, compute = 0;
  *reached = false;
  for (int frame = 0; frame < limit; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    compute += ms;
    shown += std::max(ms, 1000.0 / 60.0);
    if (done()) {
      *reached = true;
      break;
    }
  }
  *computeMs = compute;
  return shown;
}

// The match screen shown with a new session, to its board's first state; then another screen
// hides it (destroying it and ending its session) and the in-process server is let go.
void BM_CarromShowToFirstState(benchmark::State& state) {
  MatchStartBenchWorld& w = World();
  double computeTotal = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MiniGames::CarromScreen::ShowParameters parameters;
    parameters.session = w.NewSession();
    parameters.opponent.profile.userId = 777;
    parameters.opponent.profile.firstName = "Carrom bot";
    if (!parameters.session) {
      state.SkipWithError("the matched session did not read");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    w.manager->ShowScreen<MiniGames::CarromScreen>(std::any(parameters));
    const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bool reached = false;
    double compute = 0;
    const double shown = call + FramesUntil(
                                    [&] {
                                      auto* screen = dynamic_cast<MiniGames::CarromScreen*>(w.manager->currentScreen());
                                      return screen && screen->readyCount() >= 1;
                                    },
                                    600, &compute, &reached);
    if (!reached) {
      state.SkipWithError("the match never showed its first state");
      return;
    }
    state.SetIterationTime(shown / 1000.0);
    computeTotal += call + compute;
    ++runs;
    w.manager->ShowScreen<MiniGames::MiniGamesLobbyScreen>();
    engine::Engine::Step(30);
    w.controller.ClearForLogout();
    w.controller.Initialize();
    engine::Engine::Step(2);
    state.ResumeTiming();
  }
  state.counters["computeMs"] = runs ? computeTotal / runs : 0;
}
BENCHMARK(BM_CarromShowToFirstState)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// The bare work: the same session made and connected through the controller, with no screen.
void BM_CarromSessionToFirstStateBare(benchmark::State& state) {
  MatchStartBenchWorld& w = World();
  for (auto _ : state) {
    state.PauseTiming();
    auto session = w.NewSession();
    bool ready = false;
    const auto start = std::chrono::steady_clock::now();
    w.controller.CreateLocalSession(*session, nullptr, [&ready] { ready = true; }, nullptr);
    const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bool reached = false;
    double compute = 0;
    const double shown = call + FramesUntil([&] { return ready; }, 600, &compute, &reached);
    if (!reached) {
      state.SkipWithError("the session never became ready");
      return;
    }
    state.SetIterationTime(shown / 1000.0);
    w.controller.ClearForLogout();
    w.controller.Initialize();
    engine::Engine::Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CarromSessionToFirstStateBare)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("a carrom match on the app's own server, from the match screen's show to its first state (frames at 60 a second)",
                     r.RealMs("BM_CarromShowToFirstState/iterations:12/manual_time"), "ms", true, 500.0,
                     {"the session alone, connected without the screen", r.RealMs("BM_CarromSessionToFirstStateBare/iterations:12/manual_time")},
                     "the frames' own time " + benchgoals::Number(r.Counter("BM_CarromShowToFirstState/iterations:12/manual_time", "computeMs")) + " ms");
  });
}
