// The task list dialog's goals, on the app's own templates and the hand-stepped clock:
// - opened with 40 tasks, from the request to its first frame, within 8 ms (BM_TasksOpen40; bare:
//   the same dialog opened with no task);
// - each frame of a take while the server's answer brings a new task (the taken card slides out,
//   the cards below move up, the new one slides in), within 2 ms (BM_TasksDiffFrame; bare: the
//   same frames with nothing moving).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/TasksListDialog.h"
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
using FeatureDialogs::TasksListDialog;
using FeatureDialogs::TasksListDialogView;

void SetTasks(size_t count) {
  std::vector<Task> tasks;
  for (uint32_t i = 1; i <= count; ++i) tasks.push_back(BenchTask(i));
  Player()->tasks().tasks = tasks;
}

TasksListDialogView* Shown() {
  for (auto* m : uibench::DialogManager()->visibleDialogs())
    if (UI::UiTypes::Of<TasksListDialog>().IsExactTypeOf(m)) return dynamic_cast<TasksListDialogView*>(m->view());
  return nullptr;
}

void Open(benchmark::State& state, size_t tasks) {
  engine::Prefabs::Preload("Dialogs/hdpi/TasksListDialog");
  auto* manager = uibench::DialogManager();
  SetTasks(tasks);
  size_t cards = 0;
  for (auto _ : state) {
    manager->ShowDialog<TasksListDialog>();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.PauseTiming();
    TasksListDialogView* view = Shown();
    if (!view) {
      state.SkipWithError("the task list did not open");
      break;
    }
    cards = view->cards().cards().size();
    manager->HideDialog<TasksListDialog>();
    uibench::SettleDialogs();
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(cards);
}
void BM_TasksOpen40(benchmark::State& state) { Open(state, 40); }
void BM_TasksOpen40Bare(benchmark::State& state) { Open(state, 0); }
BENCHMARK(BM_TasksOpen40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksOpen40Bare)->Unit(benchmark::kMillisecond);

void DiffFrames(benchmark::State& state, bool moving) {
  auto* manager = uibench::DialogManager();
  SetTasks(40);
  manager->ShowDialog<TasksListDialog>();
  for (int i = 0; i < 60; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  TasksListDialogView* view = Shown();
  if (!view) {
    state.SkipWithError("the task list did not open");
    return;
  }
  uint32_t next = 1000;
  for (auto _ : state) {
    if (moving && !view->cards().animating()) {
      // A take of the top task, and the server's answer with a new one at once.
      state.PauseTiming();
      const uint32_t top = view->cards().cards().front().taskId;
      std::erase_if(Player()->tasks().tasks, [&](const Task& t) { return t.taskId == top; });
      Player()->tasks().tasks.push_back(BenchTask(++next));
      state.ResumeTiming();
      view->OnSkipTask(TaskReadOnly(BenchTask(top)));
      Player()->tasks().FireUpdateEvent();
    }
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  manager->HideDialog<TasksListDialog>();
  uibench::SettleDialogs();
}
void BM_TasksDiffFrame(benchmark::State& state) { DiffFrames(state, true); }
void BM_TasksDiffFrameBare(benchmark::State& state) { DiffFrames(state, false); }
BENCHMARK(BM_TasksDiffFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksDiffFrameBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("the task list opened with 40 tasks, request to first frame", r.CpuMs("BM_TasksOpen40"), "ms", true, 8,
                     {"opened with no task", r.CpuMs("BM_TasksOpen40Bare")});
    benchgoals::Line("a frame of a take while the answer's new task slides in (40 cards)", r.CpuMs("BM_TasksDiffFrame"), "ms", true, 2,
                     {"the same frames with nothing moving", r.CpuMs("BM_TasksDiffFrameBare")});
  });
}
