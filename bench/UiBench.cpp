// The UI layer's two goals, measured in one run:
//  - instantiating a dialog prefab with 30 template parts: under 5 ms, and at most 1.3 times the
//    time of creating the same QML without binding its parts (BM_RawQmlDialog);
//  - one frame with 500 running tweens: under 1 ms of main-thread time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "app/AppServices.h"
#include "BenchGoals.h"

#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"

namespace {

constexpr const char* kDialog = "Dialogs/hdpi/BenchThirtyPartsDlg";

void BM_InstantiateDialogWith30Parts(benchmark::State& state) {
  engine::Prefabs::Preload(kDialog);
  for (auto _ : state) {
    engine::SceneObject* dialog = engine::Prefabs::Instantiate(kDialog, engine::Ui::canvas());
    benchmark::DoNotOptimize(dialog);
    state.PauseTiming();
    engine::SceneObject::Destroy(dialog);
    engine::Scene::ProcessDestroyed();
    engine::Engine::ProcessEvents(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateDialogWith30Parts)->Unit(benchmark::kMillisecond);

void BM_RawQmlDialog(benchmark::State& state) {
  engine::Prefabs::Preload(kDialog);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Prefabs::CreateAndDestroyRawQml(kDialog));
}
BENCHMARK(BM_RawQmlDialog)->Unit(benchmark::kMillisecond);

void BM_FrameWith500Tweens(benchmark::State& state) {
  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::SceneObject::Create("Tweened", engine::Ui::canvas());
    auto* rt = go->MakeComponent<engine::RectTransform>();
    rt->SetSize({20, 20});
    rects.push_back(rt);
    engine::Tweens::Move(rt, {static_cast<float>(i % 200), 300}, 2.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
  }
  for (auto _ : state) engine::Tweens::Update(engine::Engine::kFrameTime, engine::Engine::kFrameTime);
  state.counters["tweens"] = engine::Tweens::activeCount();
  engine::Tweens::KillAll();
  for (auto* rt : rects) engine::SceneObject::Destroy(rt->sceneObject());
  engine::Scene::ProcessDestroyed();
}
BENCHMARK(BM_FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  engine::Application app(argc, argv);
  // What the app's views reach below the features (remote pictures, template instances), as the app installs it.
  Vorl::AppServices::Install();
  engine::Time::UseManualClock(true);
  // The thirty-part dialog is the benchmark's own, kept beside it.
  engine::Prefabs::AddSearchRoot(VORL_BENCH_ASSETS_DIR);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  const double dialog = r.CpuMs("BM_InstantiateDialogWith30Parts"), raw = r.CpuMs("BM_RawQmlDialog");
  benchgoals::Line("dialog prefab with 30 template parts", dialog, "ms", true, 5.0, {"its QML bare", raw});
  benchgoals::RatioLine("dialog prefab with 30 template parts against its QML bare", dialog, raw, "bare QML", 1.3, "ms");
  benchgoals::Line("frame with 500 running tweens", r.CpuMs("BM_FrameWith500Tweens"), "ms", true, 1.0);
  return 0;
}
