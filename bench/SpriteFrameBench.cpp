// Gift flights and particles in drawn frames, on the hardware path (OpenGL on llvmpipe in a shown
// window) and on the software path, each frame stepped and then drawn (polish, the scene graph's
// sync, its render and the present, all on the main thread):
//  - the particle batch with N particles (BM_ParticleBatchFrame/N; N = 0 is the bare frame);
//  - 500 gift flights through the flying animator's particle path, the one the room's gifts take,
//    and 1,000 particles of another batch, as a busy table draws them: the sprites' share of the
//    main thread's time a frame (the frame less the bare frame, BM_EmptyFrame) under 1 ms on both
//    paths. Their motion arithmetic alone is beside them (BM_500FlightsAnd1000ParticlesBareMath).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "FlightsBenchSupport.h"
#include "RenderPaths.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "sandbox/Sandbox.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace {

constexpr int kTableFlights = 500;
constexpr int kTableParticles = 1000;

// One frame as the display shows it: the game's frame, then the drawn one.
void StepAndDraw() {
  engine::Engine::Step(1);
  engine::Ui::RenderFrame();
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine::ResetForTests();
  StepAndDraw();
  for (auto _ : state) StepAndDraw();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_ParticleBatchFrame(benchmark::State& state) {
  engine::Engine::ResetForTests();
  const int n = static_cast<int>(state.range(0));
  flightsbench::ScatteredParticles s = flightsbench::Scatter(n, engine::Ui::canvas());
  for (auto _ : state) {
    flightsbench::MoveParticles(s.particles, n);
    s.batch->SetParticles(s.particles, n);
    StepAndDraw();
  }
  state.counters["particles"] = n;
  state.counters["draws"] = s.batch->drawCount();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_ParticleBatchFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_500FlightsAnd1000Particles(benchmark::State& state) {
  engine::Engine::ResetForTests();
  sandbox::Sandbox server;
  if (!server.Start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  flightsbench::GiftFlights flights;
  if (!flights.Start(server.baseUrl() + "content/image/rose.png?w=40&h=40", kTableFlights)) {
    state.SkipWithError("the gift picture did not load");
    return;
  }
  flightsbench::ScatteredParticles scattered = flightsbench::Scatter(kTableParticles, engine::Ui::canvas());
  for (auto _ : state) {
    flightsbench::MoveParticles(scattered.particles, kTableParticles);
    scattered.batch->SetParticles(scattered.particles, kTableParticles);
    StepAndDraw();
    flights.Refill(state);
  }
  state.counters["flights"] = flights.flying();
  state.counters["batches"] = flights.batches() + 1;
  state.counters["particles"] = scattered.batch->particleCount();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_500FlightsAnd1000Particles)->Unit(benchmark::kMicrosecond);

void BM_500FlightsAnd1000ParticlesBareMath(benchmark::State& state) {
  flightsbench::BareFlights flights(kTableFlights);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540), y(0, 900);
  std::vector<engine::Particle> particles(kTableParticles);
  for (auto& particle : particles) particle.position = {x(random), y(random), 0};
  for (auto _ : state) {
    flights.Frame(state);
    flightsbench::MoveParticles(particles, kTableParticles);
    benchmark::DoNotOptimize(particles.data());
  }
}
BENCHMARK(BM_500FlightsAnd1000ParticlesBareMath)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return renderpaths::Main(argc, argv, [](const benchgoals::Reporter& r, const std::string& path) {
    const double bare = r.CpuMs("BM_EmptyFrame"), frame = r.CpuMs("BM_500FlightsAnd1000Particles");
    benchgoals::Line("500 gift flights and 1,000 particles, drawn, their share of the main thread's frame, " + path,
                     frame - bare, "ms", true, 1, {"their motion arithmetic", r.CpuMs("BM_500FlightsAnd1000ParticlesBareMath")},
                     "the whole frame " + benchgoals::Number(frame) + " ms against " + benchgoals::Number(bare) + " ms empty, " +
                         benchgoals::Number(r.RealMs("BM_500FlightsAnd1000Particles")) + " ms wall");
  });
}
