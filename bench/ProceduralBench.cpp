// Building a procedural screen of 200 components: three layers holding 60 texts, 40 panels, 40
// buttons and two columns of 20 texts (with their loader and spacers), from a warm pool (every
// instance idle from an earlier build), from empty pools, and its reset. The build is measured
// from the request through the next frame, where the components are created, set up and started.
// Then a list over a source of 50,000 notices, built up to its container's cap, and the frames of
// the shipped home's cross-fade from one screen to the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "UiBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "core/reactive/ReactiveCollection.h"
#include "ui/procedural/LazyNotification.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace {

using Vorl::Procedural::ProceduralScreenBuilder;

// Puts the comma before each copy but the first, so "x" three times gives "x,x,x". Zero copies
// give an empty string, which would leave two commas side by side where a layer joins its groups,
// so the counts passed there stay at 1 or more.
std::string ProcBenchRepeat(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// The definition: 3 layers, 60 texts, 40 panels, 40 buttons, 2 columns of 20 texts, 12 spacers
// and the loader's 3 components: 200 in all.
std::string ProcBenchDefinition() {
  const std::string text = R"({"componentType":"PText","defaultText":"A line of text","fontSize":22,"preferredHeight":30})";
  const std::string panel = R"({"componentType":"PBackground","bgType":"SolidColor","preferredHeight":40})";
  const std::string button = R"({"componentType":"PButton","buttonCallLine":"gotoScreen Rating","preferredHeight":48})";
  const std::string spacer = R"({"componentType":"PEmpty","preferredHeight":4})";
  const std::string column = R"({"componentType":"PVerticalFixedContainer","children":[)" + ProcBenchRepeat(text, 20) + "]}";
  // The text in extra has to bring its own leading comma, since none is added before it; the last
  // layer passes an empty string and so ends after its spacers.
  auto layer = [&](int texts, int panels, int buttons, int spacers, const std::string& extra) {
    std::string children = ProcBenchRepeat(text, texts) + "," + ProcBenchRepeat(panel, panels) + "," +
                           ProcBenchRepeat(button, buttons) + "," + ProcBenchRepeat(spacer, spacers) + extra;
    return R"({"componentType":"PScreenContainer","children":[)" + children + "]}";
  };
  // The first layer comes to 74 components: 20 + 14 + 14 + 4 children, a column with its 20 texts,
  // and the layer itself. The second comes to 72 and the third, without a column, to 51. With the
  // loader's 3 that makes 200, which main prints as fixed text, so a count changed here needs that
  // text changed too.
  const std::string layers = layer(20, 14, 14, 4, "," + column) + "," + layer(20, 13, 13, 4, "," + column) + "," +
                             layer(20, 13, 13, 4, "");
  return R"({"screens":[{"screenName":"Bench","isRoot":true,"loader":{"componentType":"PScreenLoaderContainer",)"
         R"("fullScreenComponent":{"componentType":"PBackground","bgType":"SolidColor"},)"
         R"("children":[{"componentType":"PLoaderMain"}]},"layers":[)" +
         layers + "]}],\"blocks\":[]}";
}

// One screen with one list of notice rows, its definition setting no limit: the container's cap.
std::string ProcBenchListDefinition() {
  // The name under collectionDataSource has to equal the one ProcBenchListWorld passes to
  // ProvideCollection, as it is what ties the list to its notices.
  return R"({"screens":[{"screenName":"List","isRoot":true,"loader":{"componentType":"PScreenLoaderContainer",)"
         R"("children":[{"componentType":"PLoaderMain"}]},"layers":[{"componentType":"PScreenContainer","children":[)"
         R"({"componentType":"PVerticalDynamicContainer","collectionDataSource":"DBenchNotices",)"
         R"("elementData":{"componentType":"PLazyNotificationElement","buttonCallLine":"activateLazyNotification",)"
         R"("closeCallLine":"dismissLazyNotification","iconsBaseUrl":""}}]}]}],"blocks":[]})";
}

// The builder is given the addresses of styles, router, storage and the pool, so an instance has
// to stay where it was made. Members are destroyed in reverse order of declaration, so the builder
// goes before the pool and the pool before the rest.
struct ProcBenchWorld {
  Vorl::Procedural::ProceduralUIDefinition definition;
  Vorl::Procedural::ProceduralStylesDictionary styles;
  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  std::unique_ptr<Vorl::Procedural::ProceduralUIPool> pool;
  std::unique_ptr<ProceduralScreenBuilder> builder;
  engine::SceneObject* root = nullptr;

  // The definition has to be read before NewPool, which takes its first screen. A refusal is only
  // printed here, with the reader's reason.
  ProcBenchWorld() {
    std::string error;
    if (!Vorl::Procedural::ReadProceduralDefinition(ProcBenchDefinition(), definition, error))
      std::fprintf(stderr, "the benchmark's definition was refused: %s\n", error.c_str());
    root = engine::Prefabs::Instantiate(Vorl::Procedural::ProceduralUIBuilder::kScreenRootPrefab, engine::Ui::canvas());
    NewPool();
  }
  // Drops the builder first, because it was given a raw pointer to the pool about to be replaced.
  // The new builder starts on a pool with no instances from earlier builds, while definition, root
  // and the other members carry over.
  void NewPool() {
    builder.reset();
    pool = std::make_unique<Vorl::Procedural::ProceduralUIPool>(1, 400, Vorl::Procedural::ProceduralComponentTemplates(),
                                                                engine::Ui::canvas());
    builder = std::make_unique<ProceduralScreenBuilder>(definition.screens.at(0),
                                                        Vorl::Procedural::ProceduralBuildContext{&styles, pool.get(), &router, &storage, nullptr});
  }
  // The count is read after the frame because the components are created in it, not in the
  // builder's own Build call. Timed callers therefore measure request and frame together.
  int Build() {
    builder->Build(root, true, nullptr);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    return builder->builtCount();
  }
};

// Made on the first call, not during static initialisation, so the canvas is not asked for before
// main runs. The warm, cold and reset benchmarks share this one instance, so each has to leave it
// reset for the next.
ProcBenchWorld& ProcBench() {
  static ProcBenchWorld world;
  return world;
}

struct ProcBenchListWorld {
  Vorl::Procedural::ProceduralUIDefinition definition;
  Vorl::Procedural::ProceduralStylesDictionary styles;
  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  Vorl::RX::ReactiveCollection<Vorl::LazyNotification> notices;
  std::unique_ptr<Vorl::Procedural::ProceduralUIPool> pool;
  std::unique_ptr<ProceduralScreenBuilder> builder;
  engine::SceneObject* root = nullptr;

  ProcBenchListWorld() {
    std::string error;
    if (!Vorl::Procedural::ReadProceduralDefinition(ProcBenchListDefinition(), definition, error))
      std::fprintf(stderr, "the benchmark's list definition was refused: %s\n", error.c_str());
    std::vector<Vorl::LazyNotification> many(50000);
    // The number in type and header makes every notice distinct, from "Kind0" to "Kind49999".
    for (size_t i = 0; i < many.size(); ++i) {
      many[i].type = "Kind" + std::to_string(i);
      many[i].localizedHeader = "Notice " + std::to_string(i);
      many[i].localizedText = "What the notice says";
    }
    notices.ResetData(many);
    storage.ProvideCollection("DBenchNotices", &notices);
    root = engine::Prefabs::Instantiate(Vorl::Procedural::ProceduralUIBuilder::kScreenRootPrefab, engine::Ui::canvas());
    pool = std::make_unique<Vorl::Procedural::ProceduralUIPool>(1, 400, Vorl::Procedural::ProceduralComponentTemplates(),
                                                                engine::Ui::canvas());
    builder = std::make_unique<ProceduralScreenBuilder>(definition.screens.at(0),
                                                        Vorl::Procedural::ProceduralBuildContext{&styles, pool.get(), &router, &storage, nullptr});
  }
  // Leaves nothing running behind for the other figures.
  ~ProcBenchListWorld() {
    // The reset comes while builder and pool both still exist, then the builder goes before the
    // pool it points to. The closing frame runs before the members are destroyed, so notices and
    // storage are still there for anything that frame touches.
    builder->Reset();
    builder.reset();
    pool.reset();
    engine::SceneObject::Destroy(root);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  // Gives the number of rows the list holds after the frame, or 0 if no list was found under the
  // root, so a build that failed shows up as 0 rows in the report.
  size_t Build() {
    builder->Build(root, true, nullptr);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    auto* list = root->FindComponentInChildren<Vorl::Procedural::PVerticalDynamicContainer>(true);
    return list ? list->elementCount() : 0;
  }
};

// Warm: the rows of an earlier build are idle in the pool, as when the popup shows again.
void BM_ProceduralListCap(benchmark::State& state) {
  ProcBenchListWorld w;
  w.Build();
  w.builder->Reset();
  engine::Engine::Frame(engine::Engine::kFrameTime);
  size_t rows = 0;
  for (auto _ : state) {
    rows = w.Build();
    // Handing the rows back, and the frame that follows, stay out of the timing. Without the reset
    // the next build would not find its rows idle in the pool.
    state.PauseTiming();
    w.builder->Reset();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
// Google Benchmark appends the fixed iteration count to the name, giving
// "BM_ProceduralListCap/iterations:20". Main looks results up by that full name, so a count
// changed here has to be changed there as well; the same holds for the other benchmarks in this
// file.
BENCHMARK(BM_ProceduralListCap)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shipped home cross-fading to the next screen and back: every frame of the fade is timed on
// the main thread, the longest kept.
void BM_ProceduralCrossFadeFrames(benchmark::State& state) {
  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  auto controller = std::make_unique<Vorl::ProceduralUIController>(Vorl::ProceduralUIController::MakeBuilderObject(), true);
  controller->SetupDependencies(nullptr, &router, &storage);
  engine::SceneObject* object = engine::SceneObject::Create("ProcBenchHost", engine::Ui::canvas());
  auto* host = object->MakeComponent<engine::RectTransform>();
  host->FillParent();
  controller->BuildScreen("CarromLobby", host);
  // These frames are not timed, so building the first screen does not count towards the longest
  // frame.
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  double longest = 0;
  bool toChat = true;
  for (auto _ : state) {
    // This call lies outside the stopwatch below: its cost enters the benchmark's own time but not
    // longest_ms. The six iterations alternate, three fades each way, which makes 180 frames
    // measured.
    controller->BuildScreen(toChat ? "ChatLobby" : "CarromLobby", host);
    toChat = !toChat;
    for (int i = 0; i < 30; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      engine::Engine::Frame(engine::Engine::kFrameTime);
      // The maximum runs over all iterations and is taken from a wall clock, so a single stall of
      // the machine in one frame is enough to set the figure.
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
  }
  state.counters["longest_ms"] = longest;
  // The home and its routines end here, so the other figures run without them.
  controller.reset();
  engine::SceneObject::Destroy(object);
  for (int i = 0; i < 3; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
}
BENCHMARK(BM_ProceduralCrossFadeFrames)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_ProceduralBuildWarm(benchmark::State& state) {
  ProcBenchWorld& w = ProcBench();
  w.Build();
  w.builder->Reset();
  int built = 0;
  for (auto _ : state) {
    built = w.Build();
    state.PauseTiming();
    w.builder->Reset();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
  }
  state.counters["components"] = built;
}
BENCHMARK(BM_ProceduralBuildWarm)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ProceduralBuildCold(benchmark::State& state) {
  ProcBenchWorld& w = ProcBench();
  for (auto _ : state) {
    // Replacing the pool and the frame after it are untimed, so tearing down the previous
    // iteration's instances is not charged to the cold build.
    state.PauseTiming();
    w.NewPool();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
    w.Build();
    state.PauseTiming();
    w.builder->Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProceduralBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

// Only the Reset call is timed. Work it leaves for a later frame falls into the frame of the next
// Build, which is untimed.
void BM_ProceduralReset(benchmark::State& state) {
  ProcBenchWorld& w = ProcBench();
  for (auto _ : state) {
    state.PauseTiming();
    w.Build();
    state.ResumeTiming();
    w.builder->Reset();
  }
}
BENCHMARK(BM_ProceduralReset)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("200 components created, set up and started from a warm pool (main thread)",
                     r.CpuMs("BM_ProceduralBuildWarm/iterations:30"), "ms", true, 8.0);
    benchgoals::Line("the same from empty pools", r.CpuMs("BM_ProceduralBuildCold/iterations:10"), "ms", true, 33.0);
    benchgoals::Line("its reset", r.CpuMs("BM_ProceduralReset/iterations:30"), "ms", true, 4.0);
    benchgoals::Line("a 50,000-element source building its cap (" +
                         std::to_string(static_cast<int>(r.Counter("BM_ProceduralListCap/iterations:20", "rows"))) + " rows)",
                     r.CpuMs("BM_ProceduralListCap/iterations:20"), "ms", true, 8.0);
    // Read from the counter because the benchmark's own time covers BuildScreen and thirty frames
    // together, which says nothing about a single frame.
    benchgoals::Line("the longest frame of a cross-fade between two home screens (main thread)",
                     r.Counter("BM_ProceduralCrossFadeFrames/iterations:6", "longest_ms"), "ms", true, 16.7);
  });
}
