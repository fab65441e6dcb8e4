// The dating routes' goals, through the routes' controller and their screen with its real template:
//  - a refreshed module of 5 locations x 3 characters x 10 dialogs x 30 lines (about 300 KB)
//    applied and the screen redrawn: no main-thread frame over 33 ms;
//  - a tapped answer with 10 flying points, colour and flight started: within one 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesNetService.h"
#include "games/dating/DatingRoutesScreen.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/UIManager.h"
#include "net/records/Profile.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/popups/TextPopups.h"
#include "UiBenchSupport.h"

namespace {

using json = nlohmann::json;

// The module's record: every tenth line with three answers of rising points; the first dialog of each character available, the rest locked.
std::string DatingBenchModule(int locations, int girls, int dialogs, int lines) {
  // The locations by the names the screen draws a layout for, so that the redraw draws them.
  const char* names[] = {"restaurant", "beach", "restaurant_vorl", "restaurant_anime", "club_for_woman"};
  json record = {{"currentLocationId", names[0]},
                 {"progressBar", {{"active", true}, {"pointsCount", 1000}, {"currentPoints", 0}, {"rewards", json::array({{{"id", 1}, {"count", 50}}})}}},
                 {"ds61Data", {{"featuresEnabled", true}}},
                 {"locations", json::array()}};
  for (int l = 0; l < locations; ++l) {
    json location = {{"id", names[l % 5]}, {"status", 1}, {"currentSceneId", "main"}, {"currentGirl", ""},
                     {"intro", json::array({{{"id", "main"}, {"actor", "none"}, {"text", ""}}})}, {"girls", json::array()}};
    for (int g = 0; g < girls; ++g) {
      const std::string girl = "g" + std::to_string(l) + "_" + std::to_string(g);
      json character = {{"id", girl}, {"name", "Girl " + girl}, {"status", 1}, {"currentDialogCode", ""}, {"dialogs", json::array()}};
      for (int d = 0; d < dialogs; ++d) {
        const std::string code = girl + "_d" + std::to_string(d);
        json dialog = {{"code", code}, {"status", d == 0 ? 1 : 2}, {"prefabId", "RemoteSprite"}, {"spriteId", girl}, {"lines", json::array()}};
        for (int i = 0; i < lines; ++i) {
          json line = {{"code", "l" + std::to_string(i)}, {"actor", i % 3 == 0 ? "me" : "girl"}, {"text", "Hi, line " + std::to_string(i)}};
          // Every tenth line asks, as the story's choices do; the last one of a dialog never.
          if (i % 10 == 0 && i + 1 < lines) {
            line["answers"] = json::array();
            for (int a = 0; a < 3; ++a)
              line["answers"].push_back({{"code", "a" + std::to_string(a)}, {"text", "Answer " + std::to_string(a)}, {"flirtPoints", 5 * (a + 1)}});
          }
          dialog["lines"].push_back(std::move(line));
        }
        character["dialogs"].push_back(std::move(dialog));
      }
      location["girls"].push_back(std::move(character));
    }
    record["locations"].push_back(std::move(location));
  }
  return record.dump();
}

struct DatingBenchWorld {
  Vorl::UI::UIManager* manager = nullptr;
  Vorl::PlayerStats* stats = nullptr;
  Vorl::DatingRoutesController controller;
  std::string module;
  Vorl::DatingRoutesScreenView* view = nullptr;
};

DatingBenchWorld& DatingBench() {
  static DatingBenchWorld* world = nullptr;
  if (world) return *world;
  world = new DatingBenchWorld;
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  engine::SceneObject::Create("Flights")->MakeComponent<Vorl::Widgets::FlyingItemsAnimator>();
  world->stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
  world->stats->profile().firstName = "Alex";
  world->manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
  world->module = DatingBenchModule(5, 3, 10, 30);
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{"dating_routes", true, {world->module}}});
  world->controller.SetupDependencies(nullptr, world->stats, nullptr);
  world->controller.Initialize(nullptr);
  Vorl::UI::LobbyControllers::Get().datingRoutes = &world->controller;
  world->manager->ShowScreen<Vorl::DatingRoutesScreen>(std::string("bench"));
  for (int i = 0; i < 10; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  if (auto* screen = world->manager->currentScreen())
    world->view = dynamic_cast<Vorl::DatingRoutesScreenView*>(screen->view());
  return *world;
}

double DatingFrameMs(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  if (work) work();
  engine::Engine::Frame(engine::Engine::kFrameTime);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The module applied alone, without a redraw: what the refresh cannot go below.
void BM_DatingModuleApplyBare(benchmark::State& state) {
  DatingBenchWorld& world = DatingBench();
  for (auto _ : state) {
    Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{"dating_routes", true, {world.module}}});
    benchmark::DoNotOptimize(world.controller.config());
  }
  state.counters["moduleKB"] = static_cast<double>(world.module.size()) / 1024.0;
}
BENCHMARK(BM_DatingModuleApplyBare)->Unit(benchmark::kMillisecond);

// The refresh as the server's news ends: the module replaced, then the screen redrawn; the
// iteration's time is its longest frame of five.
void BM_DatingModuleRefreshRedrawn(benchmark::State& state) {
  DatingBenchWorld& world = DatingBench();
  if (!world.view) {
    state.SkipWithError("the routes' screen did not show");
    return;
  }
  for (auto _ : state) {
    bool applied = true;
    double longest = DatingFrameMs([&] {
      // The server's answer applied as the refresh applies it, then the redraw it asks for.
      std::string error;
      applied = Vorl::DatingRoutesNetService::ApplyRefreshedModule(Vorl::Config::Module{"dating_routes", true, {world.module}}, error);
      world.controller.onRedrawCurrentLine.Invoke();
    });
    if (!applied) {
      state.SkipWithError("the refreshed module did not read");
      break;
    }
    for (int i = 0; i < 4; ++i) longest = std::max(longest, DatingFrameMs(nullptr));
    state.SetIterationTime(longest / 1000.0);
  }
  state.counters["moduleKB"] = static_cast<double>(world.module.size()) / 1024.0;
}
BENCHMARK(BM_DatingModuleRefreshRedrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

// A dialog opened at a line with three answers; the tap on the 50-point answer flies 10 graphics.
void BM_DatingAnswerTapTenPoints(benchmark::State& state) {
  DatingBenchWorld& world = DatingBench();
  if (!world.view) {
    state.SkipWithError("the routes' screen did not show");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    world.controller.config()->progressBar->SetCurrentPoints(0);
    world.view->OnDialogActiveSelect(0);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
    auto answers = world.view->lineView(Vorl::DatingRoutesScreenView::userLine).answerViews();
    if (answers.size() != 3) {
      state.SkipWithError("the dialog's first line shows no three answers");
      break;
    }
    // 15 points: the third answer; ten graphics, 1 or 2 points each.
    Vorl::DatingRoutesAnswerView* tapped = answers[2];
    state.ResumeTiming();
    const double ms = DatingFrameMs([&] { tapped->OnAnswerPressed(); });
    state.SetIterationTime(ms / 1000.0);
    state.PauseTiming();
    auto* flights = Vorl::Widgets::FlyingItemsAnimator::instance();
    state.counters["flying"] = flights ? flights->flyingCount() : -1;
    if (!world.view->player().isAnimatedAnswers()) state.SkipWithError("the answer did not animate");
    for (int i = 0; i < 200; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
    world.view->player().Clear();
    world.view->OnDialogHide();
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DatingAnswerTapTenPoints)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("dating routes' 300 KB module refreshed and the screen redrawn, longest frame",
                     r.RealMs("BM_DatingModuleRefreshRedrawn/manual_time"), "ms", true, 33,
                     {"the module applied alone", r.RealMs("BM_DatingModuleApplyBare")});
    benchgoals::Line("an answer tapped with 10 flying points, its frame", r.RealMs("BM_DatingAnswerTapTenPoints/manual_time"), "ms",
                     true, 16.7);
  });
}
