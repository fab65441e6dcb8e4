// The widgets' two goals, each next to the same work bare in the same run:
//  - a chat list of 10,000 lines scrolled a screen a frame: under 1 ms a frame, with as many row
//    views at the end as after the first screen (BM_ChatScroll10000 against BM_ChatScroll10000Bare,
//    the same list whose rows are not bound);
//  - 500 flights of lent pictures a frame, each picture an item of its owner's: within 10x of the
//    motion arithmetic without writing the pictures (BM_500Flights against BM_500FlightsBareMath).
//  - the album of 40 sets of 5 stickers built at its show: under 16 ms (BM_Album40x5Show, the
//    view's build of its head, counters and the lines in sight, with the first frame that binds
//    them, in a screen made from its prefab, against BM_AlbumScreenPrefab, the screen's prefab
//    made bare; BM_Album40x5Rebuild, the same build again over the lines it made, stands beside it).
// The drawn frames of gift flights and particles are SpriteFrameBench's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
#include "data/config/GameConfig.h"
#include "net/records/AlbumsRecords.h"
#include "progress/inventory/AlbumScreen.h"
#include "progress/inventory/AlbumStickersLine.h"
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

// An album of 40 sets of 5 stickers and 5 actions, in the configuration the screen reads.
void UseAlbum40x5() {
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  nlohmann::json actions = nlohmann::json::array(), collections = nlohmann::json::array();
  for (int a = 1; a <= 5; ++a) actions.push_back({{"action_id", a}, {"count", a + 1}, {"description", "Send {{number}} gifts"}});
  for (int c = 1; c <= 40; ++c) {
    nlohmann::json stickers = nlohmann::json::array();
    for (int k = 0; k < 5; ++k) stickers.push_back({{"id", c * 10 + k}, {"name", "Sticker " + std::to_string(c * 10 + k)}});
    collections.push_back({{"collection_id", c}, {"name", "Set " + std::to_string(c)}, {"stickers", stickers},
                           {"prizes", {{"products", {{{"product", 1}, {"count", 100}}}}, {"goods", nlohmann::json::array()}}}});
  }
  const nlohmann::json album = {{"name", "Summer"}, {"sticker_template", ""}, {"album_template", ""}, {"action_template", ""},
                                {"remain_time", 86400}, {"actions", actions}, {"collections", collections}};
  Vorl::GameConfig* config = Vorl::GameConfig::instance();
  config->albums = std::make_shared<Vorl::Albums::AlbumsConfig>();
  config->albums->ReadFromJson(album.dump());
}

Vorl::AlbumScreenView* MakeAlbumScreen() {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/AlbumScreen", engine::Ui::canvas());
  auto* view = screen ? screen->FindComponent<Vorl::AlbumScreenView>() : nullptr;
  // As the screens' manager does: the declared parts first, then the view's own.
  if (view) {
    view->BindDeclaredParts(engine::TemplateParts(screen));
    view->OnInitialized();
  }
  return view;
}

void BM_AlbumScreenPrefab(benchmark::State& state) {
  engine::Engine::ResetForTests();
  for (auto _ : state) {
    engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/AlbumScreen", engine::Ui::canvas());
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    engine::SceneObject::Destroy(screen);
    engine::Engine::Step(1);
    state.ResumeTiming();
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_AlbumScreenPrefab)->Unit(benchmark::kMillisecond);

void BM_Album40x5Show(benchmark::State& state) {
  engine::Engine::ResetForTests();
  UseAlbum40x5();
  for (auto _ : state) {
    state.PauseTiming();
    Vorl::AlbumScreenView* view = MakeAlbumScreen();
    state.ResumeTiming();
    if (!view) {
      state.SkipWithError("the album screen did not load");
      break;
    }
    view->Initialize();
    // The first frame: the lines in sight finish their items and are bound again with them.
    engine::Engine::Step(1);
    state.PauseTiming();
    const auto lines = view->lines();
    if (!view->linesList() || view->linesList()->itemCount() != 40 || lines.empty() || lines.front()->stickers().size() != 5)
      state.SkipWithError("the album did not make the lines in sight of its 40 sets");
    state.counters["lines_made"] = static_cast<double>(view->linesList()->createdItemViews());
    engine::SceneObject::Destroy(view->sceneObject());
    engine::Engine::Step(1);
    state.ResumeTiming();
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Album40x5Show)->Unit(benchmark::kMillisecond);

void BM_Album40x5Rebuild(benchmark::State& state) {
  engine::Engine::ResetForTests();
  UseAlbum40x5();
  Vorl::AlbumScreenView* view = MakeAlbumScreen();
  if (!view) {
    state.SkipWithError("the album screen did not load");
    return;
  }
  view->Initialize();
  for (auto _ : state) view->Initialize();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Album40x5Rebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    uibench::ScrollGoal(r, "chat scroller of 10,000 rows, a screen a frame", "BM_ChatScroll10000", 1.0);
    benchgoals::RatioLine("500 flights of lent pictures a frame", r.CpuMs("BM_500Flights"), r.CpuMs("BM_500FlightsBareMath"),
                          "their motion arithmetic", 10, "ms");
    benchgoals::Line("the album of 40 sets of 5 stickers built at its show", r.CpuMs("BM_Album40x5Show"), "ms", true, 16,
                     {"the album screen's prefab made bare", r.CpuMs("BM_AlbumScreenPrefab")},
                     "built again over its lines " + benchgoals::Number(r.CpuMs("BM_Album40x5Rebuild")) + " ms");
  });
}
