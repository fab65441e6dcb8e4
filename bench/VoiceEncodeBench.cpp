// Encoding a voice recording to Ogg Vorbis as the file storage does (16-bit samples, silent ends
// trimmed): ten seconds of speech-like sound at 44.1 kHz. The counter "realtime" is the seconds
// of sound encoded per second of work. Goal: at least 20 times real time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "BenchGoals.h"

#include "engine/media/AudioClip.h"

namespace {

constexpr float kSeconds = 10.0f;

// A voice-like signal: a wandering pitch with harmonics, a syllable envelope and some breath.
const engine::AudioClip& Speech() {
  static const engine::AudioClip clip = [] {
    engine::AudioClip c;
    c.frequency = 44100;
    c.samples.resize(static_cast<size_t>(kSeconds * static_cast<float>(c.frequency)));
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    double phase = 0;
    for (size_t i = 0; i < c.samples.size(); ++i) {
      const double t = static_cast<double>(i) / c.frequency;
      const double pitch = 160 + 40 * std::sin(t * 2.1) + 15 * std::sin(t * 7.3);
      phase += 2 * M_PI * pitch / c.frequency;
      const double envelope = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 3.5);
      const double voiced = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
      c.samples[i] = static_cast<float>(0.25 * envelope * voiced) + noise(rng);
    }
    return c;
  }();
  return clip;
}

void BM_EncodeVoiceRecording(benchmark::State& state) {
  const engine::AudioClip& clip = Speech();
  std::string bytes, error;
  for (auto _ : state) {
    if (!engine::EncodeOggVorbis(clip, true, bytes, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["realtime"] =
      benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["kbit/s"] = static_cast<double>(bytes.size()) * 8 / 1000 / kSeconds;
}
BENCHMARK(BM_EncodeVoiceRecording)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  benchgoals::Line("voice recording encoded, times real time", r.Counter("BM_EncodeVoiceRecording", "realtime"), "x", false, 20);
  return 0;
}
