// The spy answer's countdown bar, through the dialogs' manager with its real template: what the
// bar adds to a frame's main-thread work, at most 0.2 ms, measured as the dialog's frame with the bar running less
// the same dialog's frame with the bar off (BM_SpyCountdownFrame against BM_SpyAnswerStillFrame),
// and the same for the last seconds, whose colours blend to the alert ones over 30 frames
// (BM_SpyCountdownAlertFrames, a blend a iteration).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "dialogs/games/SpyGameDialogs.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/timers/Countdowns.h"
#include "BenchGoals.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::FeatureDialogs::SpyAnswerDialog;
using Vorl::FeatureDialogs::SpyAnswerDialogView;

constexpr int kAlertBlendFrames = 30;

// What the bar adds over the still frame; not a number when either did not run.
double Share(double withBar, double still) {
  if (std::isnan(withBar) || std::isnan(still)) return benchgoals::Reporter::kNotRun;
  return std::max(0.0, withBar - still);
}

// The answer dialog shown for `seconds`, past its appearance.
SpyAnswerDialogView* ShowAnswer(Vorl::UI::UIManager* manager, int seconds) {
  Vorl::FeatureDialogs::SpyAnswerDialogParameters parameters;
  parameters.word = "lighthouse";
  parameters.time = seconds;
  parameters.send = [](const std::string&, std::function<void()> done, std::function<void(const std::string&)>) { done(); };
  manager->ShowDialog<SpyAnswerDialog>(std::any(parameters));
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  auto* dialog = dynamic_cast<SpyAnswerDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<SpyAnswerDialog>()));
  return dialog ? dynamic_cast<SpyAnswerDialogView*>(dialog->view()) : nullptr;
}

void Frames(benchmark::State& state, bool barRunning) {
  auto* manager = uibench::DialogManager(true);
  // Ten minutes: the fixed number of frames below never reaches the end.
  auto* view = ShowAnswer(manager, 600);
  if (!view || !view->timer()) {
    state.SkipWithError("the answer dialog did not show with its bar");
    return;
  }
  if (!barRunning) view->timer()->SetTime(0, {});
  for (auto _ : state) engine::Engine::Frame(engine::Engine::kFrameTime);
  manager->HideDialog<SpyAnswerDialog>();
  uibench::SettleDialogs(4);
}

void BM_SpyCountdownFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_SpyCountdownFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);
void BM_SpyAnswerStillFrame(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_SpyAnswerStillFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_SpyCountdownAlertFrames(benchmark::State& state) {
  auto* manager = uibench::DialogManager(true);
  auto* view = ShowAnswer(manager, 600);
  if (!view || !view->timer()) {
    state.SkipWithError("the answer dialog did not show with its bar");
    return;
  }
  bool alerted = true;
  for (auto _ : state) {
    state.PauseTiming();
    // Five seconds left: the alert's blend starts at once.
    view->timer()->SetTime(5, {});
    state.ResumeTiming();
    for (int i = 0; i < kAlertBlendFrames; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
    alerted = alerted && view->timer()->isAlert();
  }
  if (!alerted) state.SkipWithError("the bar did not turn to its alert colours");
  manager->HideDialog<SpyAnswerDialog>();
  uibench::SettleDialogs(4);
}
BENCHMARK(BM_SpyCountdownAlertFrames)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    const double still = r.CpuMs("BM_SpyAnswerStillFrame/iterations:3000");
    const double running = r.CpuMs("BM_SpyCountdownFrame/iterations:3000");
    const double alert = r.CpuMs("BM_SpyCountdownAlertFrames/iterations:100") / kAlertBlendFrames;
    benchgoals::Line("the spy answer's countdown bar, its share of a frame", Share(running, still), "ms", true, 0.2,
                     {"the dialog's frame with the bar off", still}, "a frame with the bar " + benchgoals::Number(running) + " ms");
    benchgoals::Line("the bar's alert blend, its share of a frame", Share(alert, still), "ms", true, 0.2,
                     {"the dialog's frame with the bar off", still}, "a frame of the blend " + benchgoals::Number(alert) + " ms");
  });
}
