// Cost of one statistics event through every channel to the event logger's pack on disk, next to
// one plain formatted write of the same line to a file in the same run (goal: at most 3 times the
// plain write), and the longest main-thread stall while 10,000 events are written (goal: none
// over 1 ms that the code caused: a Send in which the kernel preempted the thread is listed
// apart). The pack files are written by the storage's own thread; the event cost includes waiting
// for that thread at the end of each batch, so the disk work is counted too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BenchGoals.h"
#include "analytics/ChannelUtils.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/Statistic.h"
#include "engine/device/Folders.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"

namespace {

constexpr int kBatch = 1000;
constexpr int kStallEvents = 10000;

Vorl::MerovintEventLogger* MakeLogger() {
  Vorl::MerovintEventLogger::Settings s;
  s.Domain = "bench";
  s.AutoFlushTimeout = 0;
  s.Uri = "";  // no endpoint: every pack stays on disk
  s.MaxStoredPacks = 1000000;
  return engine::SceneObject::Create("Logger")->MakeComponent<Vorl::MerovintEventLogger>(s);
}

void ClearPacks() {
  std::error_code ec;
  std::filesystem::remove_all(engine::Folders::persistentDataPath() + "/MerovintEventLogger", ec);
}

// The line the event logger writes for the benchmark's event, formatted by hand.
void BM_PlainFormattedWrite(benchmark::State& state) {
  const std::string path = engine::Folders::persistentDataPath() + "/plain.txt";
  FILE* f = std::fopen(path.c_str(), "wb");
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      std::fprintf(f,
                   "[\"bench__click_button\",%d,{\"count\":%d,\"app\":%d,\"dev\":%d,\"cvn\":\"%s\",\"plt\":\"%s\","
                   "\"sex\":%d,\"age\":%d,\"league\":%d,\"val\":\"%s\",\"plc\":\"%s\",\"ref\":\"%s\",\"bundle\":\"%s\"},"
                   "{\"reg_\":%d,\"user_id_\":\"%s\",\"bundle_\":\"%s\",\"region_\":\"%s\",\"device_\":\"%s\","
                   "\"device_uid_\":\"%s\",\"screen_\":\"%s\",\"memory_\":%d},%d]\n",
                   1700000000, 1, 6, 0, "", "", 0, 0, 0, "change_sex", "confirmation", "", "org.vorl.room", 0, "0",
                   "org.vorl.room", "US", "Desktop", "0123456789abcdef", "hdpi", 16000, i);
      std::fflush(f);
    }
  }
  std::fclose(f);
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PlainFormattedWrite)->Unit(benchmark::kMicrosecond);

void BM_StatisticEventToDiskPack(benchmark::State& state) {
  engine::Engine::ResetForTests();
  ClearPacks();
  auto* logger = MakeLogger();
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) Vorl::Statistic::Send("click_button", "change_sex", "confirmation");
    logger->storage()->persistentStorage().WaitForWrites();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  engine::Engine::ResetForTests();
  ClearPacks();
}
BENCHMARK(BM_StatisticEventToDiskPack)->Unit(benchmark::kMicrosecond);

double LoadAverage() {
  double load = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  return load;
}

// Times the main thread was taken off the processor against its will (the kernel's count).
long Preemptions() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

// Every single Send on the main thread while 10,000 events are written: how many took over 1 ms,
// the worst of them, and which of those the kernel preempted the thread in (a stall the code did
// not cause).
int MeasureStalls() {
  engine::Engine::ResetForTests();
  ClearPacks();
  auto* logger = MakeLogger();
  struct Stall {
    double ms;
    int index;
    bool preempted;
  };
  std::vector<Stall> stalls;
  std::vector<double> all;
  all.reserve(kStallEvents);
  const double loadBefore = LoadAverage();
  for (int i = 0; i < kStallEvents; ++i) {
    const long preemptedBefore = Preemptions();
    const auto t0 = std::chrono::steady_clock::now();
    Vorl::Statistic::Send("click_button", "change_sex", "confirmation");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    all.push_back(ms);
    if (ms > 1.0) stalls.push_back({ms, i, Preemptions() != preemptedBefore});
  }
  logger->storage()->persistentStorage().WaitForWrites();
  std::sort(all.begin(), all.end());
  std::sort(stalls.begin(), stalls.end(), [](const Stall& a, const Stall& b) { return a.ms > b.ms; });
  const int preempted = static_cast<int>(std::count_if(stalls.begin(), stalls.end(), [](const Stall& s) { return s.preempted; }));
  std::printf("\nmain-thread Send over %d events (load average %.1f before, %.1f after): median %.4f ms, 99.9%% %.3f ms, "
              "longest %.3f ms\n",
              kStallEvents, loadBefore, LoadAverage(), all[all.size() / 2], all[all.size() * 999 / 1000], all.back());
  std::printf("over 1 ms: %zu (goal: none), of which %d with the thread preempted by the kernel\n", stalls.size(), preempted);
  for (size_t i = 0; i < stalls.size() && i < 5; ++i)
    std::printf("  event %d: %.3f ms%s\n", stalls[i].index, stalls[i].ms, stalls[i].preempted ? " (preempted)" : "");
  engine::Engine::ResetForTests();
  ClearPacks();
  // A preempted Send waited for the processor, not for our code: the goal counts the others.
  return static_cast<int>(stalls.size()) - preempted;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = (std::filesystem::temp_directory_path() / "vorl-statistic-bench").string();
  std::filesystem::create_directories(root);
  engine::Folders::SetRoot(root);
  Vorl::Statistic::SetDevelopmentBuildForTests(false);
  // A signed-in player, as in a real session.
  Vorl::ChannelUtils::SetEnvironment({[] { return std::optional<Vorl::ChannelUtils::ProfileFacts>({4242, true, 27, 5, false}); },
                                      [] { return Vorl::ChannelUtils::Socnet{4, "Google"}; },
                                      [] { return std::optional<int64_t>(1'600'000'000); },
                                      [] { return std::string("1.0.0"); }});

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  const double plain = reporter.RealMs("BM_PlainFormattedWrite") * 1e6 / kBatch;
  const double event = reporter.RealMs("BM_StatisticEventToDiskPack") * 1e6 / kBatch;
  const int stalls = MeasureStalls();
  benchgoals::RatioLine("statistics event to the disk pack", event, plain, "a plain formatted write", 3, "ns");
  benchgoals::CountLine("main-thread Sends over 1 ms in 10,000 events, the thread not preempted", stalls, 0);
  std::filesystem::remove_all(root);
  return 0;
}
