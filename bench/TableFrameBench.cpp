// The drawn frame of a busy table, on the hardware path (OpenGL on llvmpipe in a shown window)
// and on the software path: the room screen at a full table mid-round with the seats' photos
// loaded from the sandbox's content server and 1,000 chat lines arrived, a push a frame, each
// frame stepped and drawn (polish, the scene graph's sync, its render and the present, all on the
// main thread):
//  - BM_TableFrame: the table alone, the bare frame of the two;
//  - BM_TableFrameWith500FlightsAnd1000Particles: the same with 500 gift flights in the air and
//    1,000 particles: under 4 ms of the main thread's time a frame on the hardware path, the
//    software path's figure beside it.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "FlightsBenchSupport.h"
#include "RenderPaths.h"
#include "RoomTableBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "sandbox/Sandbox.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace {

constexpr int kFlights = 500;
constexpr int kParticles = 1000;

void TableFrames(benchmark::State& state, bool withSprites) {
  sandbox::Sandbox server;
  if (!server.Start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  roombench::TableOptions options;
  options.photosFrom = server.baseUrl();
  options.chatLines = 1000;
  roombench::Table table(options);
  if (!table.view) {
    state.SkipWithError("the room screen's prefab did not load");
    return;
  }
  flightsbench::GiftFlights flights;
  flightsbench::ScatteredParticles sparks;
  if (withSprites) {
    if (!flights.Start(server.baseUrl() + "content/image/rose.png?w=40&h=40", kFlights)) {
      state.SkipWithError("the gift picture did not load");
      return;
    }
    sparks = flightsbench::Scatter(kParticles, engine::Ui::canvas());
  }
  engine::Ui::RenderFrame();
  for (auto _ : state) {
    table.PushNext();
    if (withSprites) {
      flightsbench::MoveParticles(sparks.particles, kParticles);
      sparks.batch->SetParticles(sparks.particles, kParticles);
    }
    engine::Engine::Step(1);
    engine::Ui::RenderFrame();
    if (withSprites) flights.Refill(state);
  }
  if (withSprites) {
    state.counters["flights"] = flights.flying();
    state.counters["particles"] = sparks.batch->particleCount();
  }
}

void BM_TableFrame(benchmark::State& state) { TableFrames(state, false); }
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

void BM_TableFrameWith500FlightsAnd1000Particles(benchmark::State& state) { TableFrames(state, true); }
BENCHMARK(BM_TableFrameWith500FlightsAnd1000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return renderpaths::Main(argc, argv, [](const benchgoals::Reporter& r, const std::string& path) {
    const std::string full = "BM_TableFrameWith500FlightsAnd1000Particles";
    benchgoals::Line("drawn frame of a full table mid-round, 1,000 chat lines, photos, 500 flights, 1,000 particles, " + path,
                     r.CpuMs(full), "ms", true, 4, {"the table without flights and particles", r.CpuMs("BM_TableFrame")},
                     benchgoals::Number(r.RealMs(full)) + " ms wall");
    // On OpenGL without a GPU the rasteriser runs on the processor: the whole frame's wall time,
    // render thread and present included, has to hold 60 frames a second.
    if (path != "software path")
      benchgoals::Line("the same frame's wall time, " + path, r.RealMs(full), "ms", true, 16.7,
                       {"the table without flights and particles", r.RealMs("BM_TableFrame")});
  });
}
