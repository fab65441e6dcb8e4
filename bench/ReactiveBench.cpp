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

#include "BenchGoals.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/Subject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"

namespace {

constexpr int kPlainCalls = 1000;
constexpr int kRoutines = 10000;
constexpr int kSubscribers = 1000;

// Every plain call, coroutine body and subject handler adds to this one counter, so each measured
// call has an effect that the next one depends on.
long g_sink = 0;

void BM_PlainFunctionCall(benchmark::State& state) {
  std::vector<std::function<void(int)>> fns;
  fns.reserve(kPlainCalls);
  // The closures are built and stored before the timed loop. Each pass then pays only for 1,000
  // calls through std::function, which is the unit the other figures are divided by.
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
    // Creating the coroutine runs none of its body. The first resume() enters the loop, increments
    // once and stops at the co_await, so each resume costs the same single increment.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  // A plain handle with no destructor behind it: copying it out of the temporary BareCoroutine
  // leaves the coroutine frame alive, and whoever holds the copy must call destroy() on it once.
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
  // BareLoop never finishes, so its frames are freed here by hand, after the timed loop has ended.
  for (auto h : handles) h.destroy();
  state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_BareCoroutineResume)->Unit(benchmark::kNanosecond);

// The loop has no exit, so all 10,000 routines are waiting again after each frame and every timed
// step has the same number to resume.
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
  // Declared after the subject, so the subscriptions are destroyed before it. They are held for
  // the whole run to keep the handlers' subscriptions at hand while publishing.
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  // Turns milliseconds per iteration into nanoseconds: 0.002 ms becomes 2,000 ns, or 2 ns a call
  // once divided by 1,000. The name must match the registered benchmark function exactly.
  auto get = [&](const char* name) { return reporter.RealMs(name) * 1e6; };
  const double plain = get("BM_PlainFunctionCall") / kPlainCalls;
  const double resume = get("BM_FrameStepWithWaitingRoutines") / kRoutines;
  const double handler = get("BM_SubjectPublication") / kSubscribers;
  const double bare = get("BM_BareCoroutineResume") / kRoutines;
  // Printed only when both figures are above zero, which also keeps the ratio from dividing by
  // zero.
  if (bare > 0 && plain > 0) std::printf("bare coroutine resume (reference): %.2f ns = %.2f plain calls\n", bare, bare / plain);
  benchgoals::RatioLine("routine resume in a frame step with 10,000 waiting", resume, plain, "a plain std::function call", 5, "ns");
  benchgoals::RatioLine("subject handler call in a publication to 1,000", handler, plain, "a plain std::function call", 3, "ns");
  return 0;
}
