// The widgets' two goals, each next to the same work bare in the same run:
//  - a chat list of 10,000 lines scrolled a screen a frame: under 2 ms a frame, with as many row
//    views at the end as after the first screen (BM_ChatScroll10000 against BM_ChatScroll10000Bare,
//    the same list whose rows are not bound);
//  - 500 flights of lent pictures a frame, each picture an item of its owner's (BM_500Flights
//    against BM_500FlightsBareMath, the motion arithmetic without writing the pictures);
//  - the shared particle batch's cost per particle per frame (BM_ParticleBatchFrame with N
//    particles against its bare run with none, both rendering the whole frame);
//  - 500 gift flights and 1,000 particles together, as a busy table draws them: under 1 ms of
//    main-thread time a frame without rasterising, and within 10x of their bare arithmetic
//    (BM_500FlightsAnd1000Particles against BM_500FlightsAnd1000ParticlesBareMath).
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
#include "UiBenchSupport.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace Vorl::Widgets;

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

AnimationParameters Gift() {
  AnimationParameters p;
  p.type = "regular";
  p.time = 1.0f;
  p.normalDistance = 300;
  p.beginDelayRange = 0.2f;
  p.moveCurveXMin = Curve{{{0, 0}, {0.6f, 0.7f}, {1, 1}}};
  p.moveCurveXMax = Curve{{{0, 0}, {0.4f, 0.8f}, {1, 1}}};
  p.moveCurveYMin = Curve{{{0, 0}, {0.5f, -0.2f}, {1, 0}}};
  p.moveCurveYMax = Curve{{{0, 0}, {0.5f, 0.3f}, {1, 0}}};
  p.rotationCurveMin = Curve::Linear(0, -30);
  p.rotationCurveMax = Curve::Linear(0, 30);
  p.moveCurveScaleMin = Curve::Linear(1, 0.6f);
  p.moveCurveScaleMax = Curve::Linear(1.2f, 0.8f);
  return p;
}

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
  const AnimationParameters p = Gift();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540);
  auto launch = [&] {
    return std::make_unique<ParticleFlyingItem>(BaseFlyingItem::Places{nullptr, nullptr, {x(random), 50, 0}, {x(random), 900, 0}, false},
                                                p, nullptr, nullptr, random, nullptr);
  };
  std::vector<std::unique_ptr<ParticleFlyingItem>> items;
  for (int i = 0; i < 500; ++i) items.push_back(launch());
  for (auto _ : state) {
    for (auto& item : items) {
      if (item->completed()) {
        state.PauseTiming();
        item = launch();
        state.ResumeTiming();
      }
      item->Update(engine::Engine::kFrameTime);
      benchmark::DoNotOptimize(item->position());
    }
  }
}
BENCHMARK(BM_500FlightsBareMath)->Unit(benchmark::kMicrosecond);

// The shared particle batch: N particles moved and drawn each frame, the frame rendered in
// software. Arg 0 is the same frame bare (the batch empty); the cost of one particle per frame
// is (time(N) - time(0)) / N, reported as usPerParticle against the bare run's time.
void BM_ParticleBatchFrame(benchmark::State& state) {
  engine::Engine::ResetForTests();
  const int n = static_cast<int>(state.range(0));
  auto* object = engine::SceneObject::Create("Particles", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>()->FillParent();
  auto* batch = object->MakeComponent<engine::ParticleBatch>();
  auto texture = engine::Texture::Create(64, 64);
  texture->Fill({240, 80, 140, 255});
  texture->Apply();
  batch->SetTexture(texture);
  batch->startLifetime = 1e6f;
  batch->Emit(n);
  std::vector<engine::Particle> particles;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 540), y(0, 900);
  batch->GetParticles(particles);
  for (int i = 0; i < n; ++i) {
    particles[static_cast<size_t>(i)].position = {x(random), y(random), 0.001f * static_cast<float>(i)};
    particles[static_cast<size_t>(i)].startSize = 40;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      engine::Particle& p = particles[static_cast<size_t>(i)];
      p.position.x = p.position.x >= 540 ? 0 : p.position.x + 3;
      p.rotation += 2;
    }
    batch->SetParticles(particles, n);
    engine::Engine::Step(1);
    benchmark::DoNotOptimize(engine::Ui::SampleRenderedPixel({270, 450}));
    ++frames;
  }
  state.counters["particles"] = n;
  state.counters["draws"] = batch->drawCount();
  state.counters["frames"] = static_cast<double>(frames);
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_ParticleBatchFrame)->Arg(0)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);


// 1,000 particles of one batch, scattered over the table.
struct ScatteredParticles {
  engine::ParticleBatch* batch = nullptr;
  std::vector<engine::Particle> particles;
};
ScatteredParticles Scatter(int n) {
  ScatteredParticles s;
  auto* object = engine::SceneObject::Create("Particles", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>()->FillParent();
  s.batch = object->MakeComponent<engine::ParticleBatch>();
  auto texture = engine::Texture::Create(64, 64);
  texture->Fill({240, 80, 140, 255});
  texture->Apply();
  s.batch->SetTexture(texture);
  s.batch->startLifetime = 1e6f;
  s.batch->Emit(n);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 540), y(0, 900);
  s.batch->GetParticles(s.particles);
  for (int i = 0; i < n; ++i) {
    s.particles[static_cast<size_t>(i)].position = {x(random), y(random), 0.001f * static_cast<float>(i)};
    s.particles[static_cast<size_t>(i)].startSize = 40;
  }
  return s;
}
// One frame of the particles' own motion.
void MoveParticles(std::vector<engine::Particle>& particles, int n) {
  for (int i = 0; i < n; ++i) {
    engine::Particle& p = particles[static_cast<size_t>(i)];
    p.position.x = p.position.x >= 540 ? 0 : p.position.x + 3;
    p.rotation += 2;
  }
}

constexpr int kTableFlights = 500;
constexpr int kTableParticles = 1000;

// Gift flights go through the flying animator's particle path, the one the room's gift flights
// take: every flight of one picture is a particle of one batch. The frames are stepped but never
// rendered, so the time is the main thread's without rasterising.
void BM_500FlightsAnd1000Particles(benchmark::State& state) {
  engine::Engine::ResetForTests();
  sandbox::Sandbox server;
  if (!server.Start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  auto* host = engine::SceneObject::Create("Flying", engine::Ui::canvas());
  host->MakeComponent<engine::RectTransform>()->FillParent();
  auto* mover = host->MakeComponent<FlyingItemsAnimator>();
  mover->animationTypesParameters = {Gift()};
  const std::string rose = server.baseUrl() + "content/image/rose.png?w=40&h=40";
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540);
  auto launch = [&] {
    mover->AnimateWithParticles(rose, nullptr, GiftAnimationType::RegularGift, "regular", engine::Vector2{x(random), 50},
                                engine::Vector2{x(random), 900}, nullptr, nullptr);
  };
  for (int i = 0; i < kTableFlights; ++i) launch();
  // The picture arrives before the first measured frame.
  const bool loaded = engine::Engine::StepUntil([&] {
    engine::ThreadPool::WaitForIdle(1000);
    const auto groups = mover->particleGroups();
    return !groups.empty() && groups.front().batch && groups.front().batch->particleCount() > 0;
  }, 3000, engine::Engine::kFrameTime, 5);
  if (!loaded) {
    state.SkipWithError("the gift picture did not load");
    return;
  }
  ScatteredParticles scattered = Scatter(kTableParticles);
  for (auto _ : state) {
    MoveParticles(scattered.particles, kTableParticles);
    scattered.batch->SetParticles(scattered.particles, kTableParticles);
    engine::Engine::Step(1);
    // Landed gifts take off again, so 500 are always in the air.
    state.PauseTiming();
    const auto groups = mover->particleGroups();
    for (int i = groups.empty() ? 0 : groups.front().items; i < kTableFlights; ++i) launch();
    state.ResumeTiming();
  }
  const auto groups = mover->particleGroups();
  state.counters["flights"] = groups.empty() ? 0 : groups.front().items;
  state.counters["batches"] = static_cast<double>(groups.size()) + 1;
  state.counters["particles"] = scattered.batch->particleCount();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_500FlightsAnd1000Particles)->Unit(benchmark::kMicrosecond);

void BM_500FlightsAnd1000ParticlesBareMath(benchmark::State& state) {
  const AnimationParameters p = Gift();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540), y(0, 900);
  auto launch = [&] {
    return std::make_unique<ParticleFlyingItem>(BaseFlyingItem::Places{nullptr, nullptr, {x(random), 50, 0}, {x(random), 900, 0}, false},
                                                p, nullptr, nullptr, random, nullptr);
  };
  std::vector<std::unique_ptr<ParticleFlyingItem>> items;
  for (int i = 0; i < kTableFlights; ++i) items.push_back(launch());
  std::vector<engine::Particle> particles(kTableParticles);
  for (auto& particle : particles) particle.position = {x(random), y(random), 0};
  for (auto _ : state) {
    for (auto& item : items) {
      if (item->completed()) {
        state.PauseTiming();
        item = launch();
        state.ResumeTiming();
      }
      item->Update(engine::Engine::kFrameTime);
      benchmark::DoNotOptimize(item->position());
    }
    MoveParticles(particles, kTableParticles);
    benchmark::DoNotOptimize(particles.data());
  }
}
BENCHMARK(BM_500FlightsAnd1000ParticlesBareMath)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return uibench::RunUiBenchmarks(argc, argv); }
