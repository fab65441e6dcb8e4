// The helix game's drawn goals, on the hardware path (OpenGL on llvmpipe in the shown 405x720
// window; the try's 3D view draws there only) and on the software path (its panel only):
//  - a try's frame, the game's step and then the drawn frame (polish, the scene graph's sync, its
//    render and the present, all on the main thread), within 8 ms of the main thread's time
//    (BM_HelixTryFrame: the scene "HelixIngame" up, the ball bouncing on its tower; bare: the
//    window's empty frame, BM_HelixEmptyFrame);
//  - from the start's answer (the scene's show, where the start's answer leads) to the first
//    drawn frame of the try playing within 0.5 s (BM_HelixStartToPlaying: its first run is the
//    first start of the process, the scene's description read cold; later runs are warm).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "RenderPaths.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/Scene3D.h"
#include "engine/ui/Ui.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/helix/HelixIngameScene.h"
#include "ui/framework/GameScenes.h"

namespace {

using Vorl::HelixGame::HelixIngameScene;
using Vorl::HelixGame::IngameState;
constexpr const char* kHelixFrameScenePath = "Scenes/hdpi/HelixIngame";
double gHelixColdStartSeconds = NAN;
double gHelixWarmStartSeconds = 0;
int gHelixWarmStarts = 0;

void HelixStepAndDraw() {
  engine::Engine::Step(1);
  engine::Ui::RenderFrame();
}

// The event's helix part as the options bring it: a try of 40 floors.
void HelixFrameBenchEvent() {
  static bool done = false;
  if (done) return;
  done = true;
  auto record = std::make_shared<Vorl::Config::EventContestConfig>();
  record->helix = std::make_shared<Vorl::Config::HelixConfig>();
  record->helix->SetMaxPointPerTry(40);
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  if (auto* module = modules.GetModule<Vorl::Config::EventContestConfig>()) module->Setup(record, true);
  HelixIngameScene::EnsureRegistered();
}

HelixIngameScene* HelixPlaying() {
  auto* scene = engine::Scene::FindFirstOfType<HelixIngameScene>(false);
  return scene && scene->manager() && scene->manager()->ingameState() == IngameState::Playing ? scene : nullptr;
}

// Shows the game's scene and draws frames until its try plays; false when it never does.
bool HelixShowUntilPlaying() {
  Vorl::UI::GameScenes::Show(Vorl::UI::GameScenes::kHelixScene);
  for (int i = 0; i < 600; ++i) {
    HelixStepAndDraw();
    if (HelixPlaying()) return true;
  }
  return false;
}

void HelixHide() {
  Vorl::UI::GameScenes::Hide(Vorl::UI::GameScenes::kHelixScene);
  for (int i = 0; i < 5 && engine::SceneLoader::GetSceneRoot(kHelixFrameScenePath); ++i) HelixStepAndDraw();
  HelixStepAndDraw();
}

void BM_HelixEmptyFrame(benchmark::State& state) {
  HelixStepAndDraw();
  for (auto _ : state) HelixStepAndDraw();
}
BENCHMARK(BM_HelixEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_HelixStartToPlaying(benchmark::State& state) {
  HelixFrameBenchEvent();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool playing = HelixShowUntilPlaying();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    if (std::isnan(gHelixColdStartSeconds)) {
      gHelixColdStartSeconds = seconds;
    } else {
      gHelixWarmStartSeconds += seconds;
      ++gHelixWarmStarts;
    }
    state.PauseTiming();
    HelixHide();
    state.ResumeTiming();
    if (!playing) {
      state.SkipWithError("the try never played");
      return;
    }
  }
}
BENCHMARK(BM_HelixStartToPlaying)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_HelixTryFrame(benchmark::State& state) {
  HelixFrameBenchEvent();
  if (!HelixShowUntilPlaying()) {
    state.SkipWithError("the try never played");
    return;
  }
  for (int i = 0; i < 30; ++i) HelixStepAndDraw();
  for (auto _ : state) HelixStepAndDraw();
  auto* scene = HelixPlaying();
  state.counters["playing"] = scene ? 1 : 0;
  state.counters["floors"] = scene ? static_cast<double>(scene->manager()->floors().size()) : 0;
  // Whether the tower was drawn is the 3D view's to say: it stands and built its rings.
  const engine::Scene3D* world = scene ? scene->world() : nullptr;
  state.counters["tower3d"] = world && world->available() && world->sectorBuilds() > 0 ? 1 : 0;
  state.counters["sectorBuilds"] = world ? world->sectorBuilds() : 0;
  HelixHide();
}
BENCHMARK(BM_HelixTryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return renderpaths::Main(argc, argv, [](const benchgoals::Reporter& r, const std::string& path) {
    const bool tower = r.Counter("BM_HelixTryFrame", "tower3d") > 0;
    const std::string drawn = tower ? "the tower drawn, " + benchgoals::Number(r.Counter("BM_HelixTryFrame", "sectorBuilds")) + " ring builds"
                                    : "its panel only: no 3D view stood on this path";
    benchgoals::Line("a helix try's frame on the main thread, stepped, synced and drawn in the 405x720 window, " + path + " (" + drawn + ")",
                     r.CpuMs("BM_HelixTryFrame"), "ms", true, 8, {"the empty frame", r.CpuMs("BM_HelixEmptyFrame")},
                     benchgoals::Number(r.RealMs("BM_HelixTryFrame")) + " ms wall, playing " +
                         benchgoals::Number(r.Counter("BM_HelixTryFrame", "playing")));
    benchgoals::Line("a helix start's answer to the try's first Playing frame, first start (cold), " + path,
                     gHelixColdStartSeconds, "s", true, 0.5, {},
                     "later starts (warm) " +
                         (gHelixWarmStarts ? benchgoals::Number(gHelixWarmStartSeconds / gHelixWarmStarts) + " s on average" : std::string("not run")));
  });
}
