// Cost of the two hot paths of the reactive layer, each next to a plain std::function call
// measured in the same run:
//   - one frame step with 10,000 routines waiting for the next frame (cost per routine resume);
//   - one publication of a Subject to 1,000 subscribers (cost per handler call).
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/Subject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"

namespace {

constexpr int kPlainCalls = 1000;
constexpr int kRoutines = 10000;
constexpr int kSubscribers = 1000;

long g_sink = 0;

void BM_PlainFunctionCall(benchmark::State& state) {
  std::vector<std::function<void(int)>> fns;
  fns.reserve(kPlainCalls);
  for (int i = 0; i < kPlainCalls; ++i) fns.emplace_back([](int v) { g_sink += v; });
  for (auto _ : state) {
    for (const auto& f : fns) f(1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPlainCalls);
}
BENCHMARK(BM_PlainFunctionCall)->Unit(benchmark::kNanosecond);

// The floor: a bare C++20 coroutine resumed by hand, no scheduler.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() { return BareCoroutine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareLoop() {
  while (true) {
    ++g_sink;
    co_await std::suspend_always{};
  }
}

void BM_BareCoroutineResume(benchmark::State& state) {
  std::vector<std::coroutine_handle<>> handles;
  handles.reserve(kRoutines);
  for (int i = 0; i < kRoutines; ++i) handles.push_back(BareLoop().handle);
  for (auto _ : state)
    for (auto h : handles) h.resume();
  for (auto h : handles) h.destroy();
  state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_BareCoroutineResume)->Unit(benchmark::kNanosecond);

engine::Routine WaitEveryFrame() {
  while (true) {
    ++g_sink;
    co_await engine::NextFrame();
  }
}

void BM_FrameStepWithWaitingRoutines(benchmark::State& state) {
  engine::Time::UseManualClock(true);
  engine::Engine::ResetForTests();
  std::vector<engine::RoutineHandle> handles;
  handles.reserve(kRoutines);
  for (int i = 0; i < kRoutines; ++i) handles.push_back(Merovint::Utils::CoroutinesHost::StartCoroutine(WaitEveryFrame()));
  for (auto _ : state) engine::Engine::Frame(engine::Engine::kFrameTime);
  state.SetItemsProcessed(state.iterations() * kRoutines);
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_FrameStepWithWaitingRoutines)->Unit(benchmark::kNanosecond);

void BM_SubjectPublication(benchmark::State& state) {
  Vorl::RX::Subject<int> subject;
  std::vector<Vorl::RX::SubscriptionPtr> subscriptions;
  subscriptions.reserve(kSubscribers);
  for (int i = 0; i < kSubscribers; ++i) subscriptions.push_back(subject.Subscribe([](const int& v) { g_sink += v; }));
  for (auto _ : state) {
    subject.OnNext(1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSubscribers);
}
BENCHMARK(BM_SubjectPublication)->Unit(benchmark::kNanosecond);

// Keeps the best time per iteration of every benchmark (over repetitions, when asked for) so the
// summary can put them side by side.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nsPerIteration;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime();
      auto it = nsPerIteration.find(name);
      if (it == nsPerIteration.end() || t < it->second) nsPerIteration[name] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto get = [&](const char* name) {
    auto it = reporter.nsPerIteration.find(name);
    return it == reporter.nsPerIteration.end() ? 0.0 : it->second;
  };
  const double plain = get("BM_PlainFunctionCall") / kPlainCalls;
  const double resume = get("BM_FrameStepWithWaitingRoutines") / kRoutines;
  const double handler = get("BM_SubjectPublication") / kSubscribers;
  const double bare = get("BM_BareCoroutineResume") / kRoutines;
  if (plain <= 0) return 0;
  std::printf("\nplain std::function call: %.2f ns\n", plain);
  if (bare > 0) std::printf("bare coroutine resume (reference): %.2f ns = %.2f plain calls\n", bare, bare / plain);
  if (resume > 0) std::printf("routine resume (frame step / %d): %.2f ns = %.2f plain calls (goal <= 5)\n", kRoutines, resume, resume / plain);
  if (handler > 0) std::printf("subject handler call (publication / %d): %.2f ns = %.2f plain calls (goal <= 3)\n", kSubscribers, handler, handler / plain);
  return 0;
}
