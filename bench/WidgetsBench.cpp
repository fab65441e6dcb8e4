// The widgets' two goals, each next to the same work bare in the same run:
//  - a chat list of 10,000 lines scrolled a screen a frame: under 1 ms a frame, with as many row
//    views at the end as after the first screen (BM_ChatScroll10000 against BM_ChatScroll10000Bare,
//    the same list whose rows are not bound);
//  - 500 flights of lent pictures a frame, each picture an item of its owner's: within 10x of the
//    motion arithmetic without writing the pictures (BM_500Flights against BM_500FlightsBareMath).
// The drawn frames of gift flights and particles are SpriteFrameBench's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/ThreadPool.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/media/Texture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/lists/SimpleTextElement.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "FlightsBenchSupport.h"
#include "UiBenchSupport.h"

namespace {

using namespace Vorl::Widgets;
using flightsbench::Gift;

constexpr int kLines = 10000;

void ScrollChat(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/ChatScroller", engine::Ui::canvas());
  auto* adapter = root->FindChild("_list")->FindComponent<VerticalScrollerOsaAdapter>();
  std::vector<VerticalScrollerOsaAdapter::Data> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i)
    lines.push_back(std::make_shared<SimpleTextElementData>(i % 25 == 0 ? "notice" : "line", "Player" + std::to_string(i % 97),
                                                            "message number " + std::to_string(i)));
  adapter->InsertItemsAtEnd(lines, false);
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  const float screen = 576;
  int firstViews = list->createdItemViews();
  float travelled = 0;
  for (auto _ : state) {
    if (list->atEnd()) {
      list->ScrollToIndex(0);
      travelled = 0;
    }
    list->ScrollBy(screen);
    travelled += screen;
    engine::Engine::Step(1);
  }
  state.counters["rowViewsFirst"] = firstViews;
  state.counters["rowViewsNow"] = list->createdItemViews();
  engine::Engine::ResetForTests();
}

void BM_ChatScroll10000(benchmark::State& state) { ScrollChat(state, true); }
void BM_ChatScroll10000Bare(benchmark::State& state) { ScrollChat(state, false); }
BENCHMARK(BM_ChatScroll10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatScroll10000Bare)->Unit(benchmark::kMillisecond);


void BM_500Flights(benchmark::State& state) {
  engine::Engine::ResetForTests();
  auto* host = engine::SceneObject::Create("Flying", engine::Ui::canvas());
  host->MakeComponent<engine::RectTransform>()->FillParent();
  auto* mover = host->MakeComponent<FlyingItemsAnimator>();
  mover->animationTypesParameters = {Gift()};
  std::vector<engine::Graphic*> pieces;
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::SceneObject::Create("gift", engine::Ui::canvas());
    go->MakeComponent<engine::RectTransform>()->SetSize({40, 40});
    pieces.push_back(go->MakeComponent<engine::Image>());
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540);
  auto launch = [&](engine::Graphic* g) {
    mover->Animate("regular", g, {x(random), 50}, {x(random), 900}, nullptr, [](engine::Graphic*) {}, nullptr, nullptr);
  };
  for (auto* p : pieces) launch(p);
  int64_t frames = 0;
  for (auto _ : state) {
    mover->Step(engine::Engine::kFrameTime);
    // Landed gifts take off again, so 500 are always in the air.
    if (mover->flyingCount() < 500) {
      state.PauseTiming();
      for (int i = mover->flyingCount(); i < 500; ++i) launch(pieces[static_cast<size_t>(i)]);
      state.ResumeTiming();
    }
    ++frames;
  }
  state.counters["flights"] = mover->flyingCount();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_500Flights)->Unit(benchmark::kMicrosecond);

void BM_500FlightsBareMath(benchmark::State& state) {
  flightsbench::BareFlights flights(500);
  for (auto _ : state) flights.Frame(state);
}
BENCHMARK(BM_500FlightsBareMath)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    uibench::ScrollGoal(r, "chat scroller of 10,000 rows, a screen a frame", "BM_ChatScroll10000", 1.0);
    benchgoals::RatioLine("500 flights of lent pictures a frame", r.CpuMs("BM_500Flights"), r.CpuMs("BM_500FlightsBareMath"),
                          "their motion arithmetic", 10, "ms");
  });
}
