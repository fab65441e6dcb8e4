// The mini-games lobby's slider filled again as each showing of the lobby fills it, on the lobby's
// own scene: lists of games of changing length (7, 2, 5, 3 games in turn), each fill after the
// last one's clear. Goals: no page or tab view is ever destroyed (cleared views wait hidden in
// their pools), and no view is made beyond the longest list's (the pools are used before the
// templates). The fill's own time is printed for information beside the same entries' records
// copied bare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "UiBenchSupport.h"
#include "data/config/MiniGameRecords.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "games/minigames/MiniGameModeSlider.h"

namespace {

using Vorl::MiniGames::MiniGameModeSlider;

constexpr size_t kSliderBenchLongest = 7;

std::vector<Vorl::Config::MiniGameData> SliderBenchGames(size_t count) {
  static const char* kTypes[] = {"carrom", "domino", "spyfall", "chess", "ludo", "darts", "pool"};
  std::vector<Vorl::Config::MiniGameData> games;
  for (size_t i = 0; i < count; ++i) {
    Vorl::Config::MiniGameData game;
    game.gameType = kTypes[i % kSliderBenchLongest];
    game.gameTitle = "Game " + std::to_string(i + 1);
    game.isEnabled = true;
    game.isComingSoon = i == 3;
    games.push_back(std::move(game));
  }
  return games;
}

// Every page and tab view the slider has shown, by its scene object; destroyed ones read empty.
struct SliderBenchViews {
  std::vector<engine::Weak<engine::SceneObject>> pages, tabs;
  std::set<const engine::SceneObject*> pageSet, tabSet;

  void Note(MiniGameModeSlider* slider) {
    for (auto* page : slider->_miniGamesScroll->pages())
      if (pageSet.insert(page->sceneObject()).second) pages.push_back(page->sceneObject()->weak());
    for (auto* tab : slider->_togglePanel->tabs())
      if (tabSet.insert(tab->sceneObject()).second) tabs.push_back(tab->sceneObject()->weak());
  }
  int Destroyed() const {
    int count = 0;
    for (const auto& views : {&pages, &tabs})
      for (const auto& view : *views) count += view.get() ? 0 : 1;
    return count;
  }
  int MadeBeyondLongest() const {
    return static_cast<int>(pages.size() > kSliderBenchLongest ? pages.size() - kSliderBenchLongest : 0) +
           static_cast<int>(tabs.size() > kSliderBenchLongest ? tabs.size() - kSliderBenchLongest : 0);
  }
};

struct SliderBenchScene {
  engine::SceneObject* root = nullptr;
  MiniGameModeSlider* slider = nullptr;
  SliderBenchViews views;
  SliderBenchScene() {
    root = engine::Prefabs::Instantiate("Scenes/hdpi/MiniGamesLobbyScreen", engine::Ui::canvas());
    engine::Engine::Step();
    slider = root ? root->FindComponentInChildren<MiniGameModeSlider>(true) : nullptr;
    if (!slider) return;
    // As the lobby fills it: shown, then filled (which binds its parts).
    slider->sceneObject()->SetActive(true);
    slider->Initialize(SliderBenchGames(kSliderBenchLongest), "");
    engine::Engine::Step();
    if (slider->_miniGamesScroll && slider->_togglePanel) views.Note(slider);
  }
};

SliderBenchScene& Scene() {
  static SliderBenchScene scene;
  return scene;
}

int gDestroyedViews = -1;
int gViewsBeyondLongest = -1;
int gFills = 0;

// One fill of the next list (the slider clears the last one first), and the frame that lays it out.
void BM_MiniGameSliderRefill(benchmark::State& state) {
  SliderBenchScene& s = Scene();
  if (!s.slider || !s.slider->_miniGamesScroll || !s.slider->_togglePanel) {
    state.SkipWithError("no slider on the mini-games lobby");
    return;
  }
  const size_t lengths[] = {kSliderBenchLongest, 2, 5, 3};
  std::vector<std::vector<Vorl::Config::MiniGameData>> lists;
  for (size_t length : lengths) lists.push_back(SliderBenchGames(length));
  size_t next = 0;
  for (auto _ : state) {
    s.slider->Initialize(lists[next % lists.size()], "");
    engine::Engine::Step();
    state.PauseTiming();
    s.views.Note(s.slider);
    ++next;
    ++gFills;
    state.ResumeTiming();
  }
  gDestroyedViews = s.views.Destroyed();
  gViewsBeyondLongest = s.views.MadeBeyondLongest();
}
BENCHMARK(BM_MiniGameSliderRefill)->Unit(benchmark::kMicrosecond);

// The same entries copied bare, and a frame.
void BM_MiniGameSliderRefillBare(benchmark::State& state) {
  const size_t lengths[] = {kSliderBenchLongest, 2, 5, 3};
  std::vector<std::vector<Vorl::Config::MiniGameData>> lists;
  for (size_t length : lengths) lists.push_back(SliderBenchGames(length));
  size_t next = 0;
  for (auto _ : state) {
    std::vector<Vorl::Config::MiniGameData> copy = lists[next++ % lists.size()];
    benchmark::DoNotOptimize(copy.data());
    engine::Engine::Step();
  }
}
BENCHMARK(BM_MiniGameSliderRefillBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::CountLine("mini-games slider: page and tab views destroyed over " + std::to_string(gFills) +
                              " fills of 7, 2, 5 and 3 games (cleared views are pooled)",
                          gDestroyedViews < 0 ? 1000 : gDestroyedViews, 0,
                          "a fill and its frame " + benchgoals::Number(r.CpuMs("BM_MiniGameSliderRefill")) + " ms, the entries copied and a frame " +
                              benchgoals::Number(r.CpuMs("BM_MiniGameSliderRefillBare")) + " ms");
    benchgoals::CountLine("mini-games slider: views made beyond the longest list's 7 pages and 7 tabs (pools are used first)",
                          gViewsBeyondLongest < 0 ? 1000 : gViewsBeyondLongest, 0);
  });
}
