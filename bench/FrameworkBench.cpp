// The dialog framework's goals, measured in one run against instantiating the same prefab bare:
//  - a new dialog from its prefab (request to its first frame): at most 1.3 times
//    BM_BarePrefabInstantiation;
//  - a cached dialog (kept after its hide) opened again: under 1 ms.
// The prefab has thirty template parts, which the dialog's view binds.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Framework.h"
#include "UiBenchSupport.h"

namespace BenchDialogs {

using namespace Vorl::UI;

// One view serves both dialog types below, so the new and the cached measurement bind the same
// parts and differ in the dialog's lifetime alone.
class BenchFrameworkDialogView : public AnimatedAppearDialogView<IDialogViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    // This override replaces the base's binding, so the base has to be called for its own part of
    // the work.
    AnimatedAppearDialogView<IDialogViewModel>::BindTemplateParts(parts);
    // Steps by three, so a pass binds one text, one button and one image from three consecutive
    // part numbers: i = 3 fills slot 1 of each array from _text3, _button4 and _image5. The last
    // pass, i = 27, fills slot 9 and ends at _image29, which makes thirty parts. A change of the
    // count must change the array sizes and the prefab's part names with it.
    for (int i = 0; i < 30; i += 3) {
      parts.Bind(_texts[i / 3], "_text" + std::to_string(i));
      parts.Bind(_buttons[i / 3], "_button" + std::to_string(i + 1));
      parts.Bind(_images[i / 3], "_image" + std::to_string(i + 2));
    }
  }

 private:
  engine::Text* _texts[10] = {};
  engine::Button* _buttons[10] = {};
  engine::Image* _images[10] = {};
};

class BenchNewDialog : public ADialog<BenchFrameworkDialogView> {
 public:
  VORL_UI_MODEL(BenchNewDialog)
  bool queued() const override { return false; }
};

// A separate type, because the manager shows, hides and preloads dialogs by type: the kept dialog
// must not share its state with BenchNewDialog.
class BenchKeptDialog : public ADialog<BenchFrameworkDialogView> {
 public:
  VORL_UI_MODEL(BenchKeptDialog)
  bool queued() const override { return false; }
  // Keeps the dialog after its hide, which is what lets BM_CachedDialog open the same one again.
  bool destroyingOnHide() const override { return false; }
};

VORL_DIALOG_RESOURCE(BenchNewDialog, "BenchFrameworkDlg", BenchFrameworkDialogView)
VORL_DIALOG_RESOURCE(BenchKeptDialog, "BenchFrameworkDlg", BenchFrameworkDialogView)

}  // namespace BenchDialogs

namespace {

using namespace BenchDialogs;
// Has to name the prefab that the two dialogs are registered with, or the ratio would compare
// different contents.
constexpr const char* kPrefab = "Dialogs/hdpi/BenchFrameworkDlg";

void BM_BarePrefabInstantiation(benchmark::State& state) {
  // Loaded ahead of the loop, so the first iteration doesn't pay for the load;
  // BM_NewDialogFromPrefab does the same.
  engine::Prefabs::Preload(kPrefab);
  for (auto _ : state) {
    engine::SceneObject* dialog = engine::Prefabs::Instantiate(kPrefab, engine::Ui::canvas());
    // The frame is timed here too, since the dialog's measurement also runs up to its first frame.
    engine::Engine::Frame(engine::Engine::kFrameTime);
    benchmark::DoNotOptimize(dialog);
    // Removal stays outside the timing, and is finished before the next iteration so that dialogs
    // don't pile up on the canvas.
    state.PauseTiming();
    engine::SceneObject::Destroy(dialog);
    engine::Scene::ProcessDestroyed();
    engine::Engine::ProcessEvents(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BarePrefabInstantiation)->Unit(benchmark::kMillisecond);

void BM_NewDialogFromPrefab(benchmark::State& state) {
  engine::Prefabs::Preload(kPrefab);
  auto* manager = uibench::DialogManager();
  for (auto _ : state) {
    auto task = manager->ShowDialog<BenchNewDialog>();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    benchmark::DoNotOptimize(task);
    state.PauseTiming();
    // Checked before the hide, while visibility still tells whether the show worked; a dialog that
    // failed to open would otherwise count as a very fast one.
    if (!manager->IsDialogVisible<BenchNewDialog>()) state.SkipWithError(task->error().c_str());
    manager->HideDialog<BenchNewDialog>();
    uibench::SettleDialogs();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewDialogFromPrefab)->Unit(benchmark::kMillisecond);

void BM_CachedDialog(benchmark::State& state) {
  auto* manager = uibench::DialogManager();
  // Readies the dialog before the timing, so the first timed show is already a reopening.
  manager->PreloadDialog<BenchKeptDialog>();
  for (auto _ : state) {
    auto task = manager->ShowDialog<BenchKeptDialog>();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    benchmark::DoNotOptimize(task);
    state.PauseTiming();
    if (!manager->IsDialogVisible<BenchKeptDialog>()) state.SkipWithError(task->error().c_str());
    manager->HideDialog<BenchKeptDialog>();
    uibench::SettleDialogs();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CachedDialog)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::RatioLine("new 30-part dialog from its prefab, request to first frame", r.CpuMs("BM_NewDialogFromPrefab"),
                          r.CpuMs("BM_BarePrefabInstantiation"), "the prefab instantiated bare", 1.3, "ms");
    // The limit is in milliseconds, as CpuMs gives them, although the benchmark itself is
    // registered to print microseconds.
    benchgoals::Line("cached dialog opened again", r.CpuMs("BM_CachedDialog"), "ms", true, 1.0);
  });
}
