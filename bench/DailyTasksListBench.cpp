// The daily list's goal, on the app's own templates and the hand-stepped clock: the task button's
// tabbed dialog opened on the own tasks' tab with 40 own tasks, from the request to its first
// frame, within 16 ms (BM_DailyTasksFirstFrame40; bare: the same dialog with no own task). The
// four daily tabs' cards are the template's own and are made with it either way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/DailyTasksListDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/UIManager.h"
#include "TasksBenchSupport.h"
#include "UiBenchSupport.h"

namespace {

using namespace Vorl;
using tasksbench::BenchTask;
using tasksbench::Player;
using FeatureDialogs::DailyTasksListDialog;
using FeatureDialogs::DailyTasksListDialogView;
using FeatureDialogs::DailyTaskTabPanel;

DailyTasksListDialogView* Shown() {
  for (auto* m : uibench::DialogManager()->visibleDialogs())
    if (UI::UiTypes::Of<DailyTasksListDialog>().IsExactTypeOf(m)) return dynamic_cast<DailyTasksListDialogView*>(m->view());
  return nullptr;
}

void Open(benchmark::State& state, size_t tasks) {
  engine::Prefabs::Preload("Dialogs/hdpi/DailyTasksListDlg");
  auto* manager = uibench::DialogManager();
  std::vector<Task> list;
  for (uint32_t i = 1; i <= tasks; ++i) list.push_back(BenchTask(i, {1, 2, 3}));
  Player()->tasks().tasks = list;
  size_t cards = 0;
  for (auto _ : state) {
    manager->ShowDialog<DailyTasksListDialog>(std::any(DailyTaskTabPanel::NoviceTasks));
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.PauseTiming();
    DailyTasksListDialogView* view = Shown();
    if (!view || !view->noviceTaskPanel()) {
      state.SkipWithError("the daily list did not open");
      break;
    }
    cards = view->noviceTaskPanel()->cards().size();
    manager->HideDialog<DailyTasksListDialog>();
    uibench::SettleDialogs();
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(cards);
}
void BM_DailyTasksFirstFrame40(benchmark::State& state) { Open(state, 40); }
void BM_DailyTasksFirstFrame40Bare(benchmark::State& state) { Open(state, 0); }
BENCHMARK(BM_DailyTasksFirstFrame40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyTasksFirstFrame40Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("the daily list opened on 40 own tasks, request to first frame", r.CpuMs("BM_DailyTasksFirstFrame40"), "ms", true,
                     16, {"opened with no own task", r.CpuMs("BM_DailyTasksFirstFrame40Bare")});
  });
}
