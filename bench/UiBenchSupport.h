#pragma once
// What the benchmarks that draw the UI share: an offscreen application on the hand-stepped clock,
// a dialog manager and its settling between iterations, and a recycling list scrolled by a screen
// a frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "app/AppServices.h"
#include "data/config/GameConfig.h"
#include "ui/framework/UIManager.h"
#include "BenchGoals.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiLayout.h"

namespace uibench {

// The dialog manager the benchmarks show their dialogs on, made again after a scene reset; with
// `withConfig` a game configuration is made first, for dialogs that read it.
inline Vorl::UI::UIManager* DialogManager(bool withConfig = false) {
  static Vorl::UI::UIManager* manager = nullptr;
  if (!manager || manager->isDestroyed()) {
    if (withConfig && !Vorl::GameConfig::hasInstance())
      engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  return manager;
}

// Whole seconds of frames, past the hide animation and the 2 s of delayed destruction, so no
// instance piles up between iterations.
inline void SettleDialogs(int seconds = 3) {
  for (int i = 0; i < seconds; ++i) engine::Engine::Frame(1.0f);
  engine::Engine::ProcessEvents(0);
}

// Scrolls `list` by `screen` units a frame (from the top again at its end) and counts the row
// views made before the first frame and after the last.
inline void ScrollEveryFrame(benchmark::State& state, engine::VirtualList* list, float screen) {
  const int firstViews = list->createdItemViews();
  for (auto _ : state) {
    if (list->atEnd()) list->ScrollToIndex(0);
    list->ScrollBy(screen);
    engine::Engine::Step(1);
  }
  state.counters["rowViewsFirst"] = firstViews;
  state.counters["rowViewsNow"] = list->createdItemViews();
}

// Runs the registered benchmarks in an offscreen application on the hand-stepped clock, then
// prints the goal lines `goals` gives from their figures.
inline int RunUiBenchmarks(int argc, char** argv, const std::function<void(const benchgoals::Reporter&)>& goals) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  engine::Application app(argc, argv);
  // What the app's views reach below the features (remote pictures, template instances), as the app installs it.
  Vorl::AppServices::Install();
  engine::Time::UseManualClock(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  goals(reporter);
  return 0;
}

// The goal of a list scrolled a screen a frame: its main-thread time a frame under `limitMs`,
// against the same list whose rows are not bound.
inline void ScrollGoal(const benchgoals::Reporter& r, const std::string& what, const std::string& bench, double limitMs) {
  benchgoals::Line(what, r.CpuMs(bench), "ms", true, limitMs, {"rows unbound", r.CpuMs(bench + "Bare")});
}

}  // namespace uibench
