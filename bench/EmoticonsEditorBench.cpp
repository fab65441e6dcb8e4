// The emoticon editor's goal, through the dialogs' manager with its real template: the seat's
// picker holding 200 owned emoticons (six in the slots), its editor opened from the press to the
// first frame: at most 16 ms, against the picker of 8 emoticons, whose editor holds two in one
// row (BM_EmoticonEditorOpen200 against BM_EmoticonEditorOpen8). Each iteration closes the editor
// again, untimed. The emoticons carry no picture address, so nothing is downloaded.
#include <benchmark/benchmark.h>

#include <vector>

#include "dialogs/games/EmoticonsDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/UIManager.h"
#include "BenchGoals.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::EmoticonModel;
using Vorl::FeatureDialogs::EmoticonsDialog;
using Vorl::FeatureDialogs::EmoticonsDialogView;

EmoticonsDialog::ShowParameters Emoticons(int count) {
  EmoticonsDialog::ShowParameters parameters;
  for (int id = 1; id <= count; ++id) parameters.emoticons.push_back(EmoticonModel{id, "", id <= 6 ? id : 0, id % 10 != 0});
  parameters.onEmoticonSelected = [](int) {};
  return parameters;
}

void EditorOpens(benchmark::State& state, int count) {
  auto* manager = uibench::DialogManager(true);
  manager->ShowDialog<EmoticonsDialog>(std::any(Emoticons(count)));
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  auto* dialog = dynamic_cast<EmoticonsDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<EmoticonsDialog>()));
  auto* view = dialog ? dialog->view()->sceneObject()->FindComponent<EmoticonsDialogView>() : nullptr;
  if (!view || !dialog->editorEnabled()) {
    state.SkipWithError("the picker did not show with its editor");
    return;
  }
  bool opened = true;
  for (auto _ : state) {
    view->OnEditorOpenPressed();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.PauseTiming();
    opened = opened && view->currentState() == Vorl::Widgets::EmoticonDialogViewState::Editor;
    view->CloseEditor();
    for (int i = 0; i < 30; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
  }
  if (!opened) state.SkipWithError("the editor did not open");
  manager->HideDialog<EmoticonsDialog>();
  uibench::SettleDialogs(4);
}

// Six in the slots and the rest free (every tenth locked): 194 in the grid, and 2 for the bare figure.
void BM_EmoticonEditorOpen200(benchmark::State& state) { EditorOpens(state, 200); }
BENCHMARK(BM_EmoticonEditorOpen200)->Unit(benchmark::kMillisecond);
void BM_EmoticonEditorOpen8(benchmark::State& state) { EditorOpens(state, 8); }
BENCHMARK(BM_EmoticonEditorOpen8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("the emoticon editor over 200 emoticons, press to first frame", r.CpuMs("BM_EmoticonEditorOpen200"), "ms", true, 16,
                     {"over 8", r.CpuMs("BM_EmoticonEditorOpen8")});
  });
}
