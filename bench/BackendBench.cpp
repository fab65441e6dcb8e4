// The backend request pipeline against the sandbox on loopback:
//   - round trips through SendServerRequestAsync against plain Qt Network requests to the same
//     server in the same run (goal: the pipeline's median at most 1.5 times the plain one's);
//   - a 5 MB answer decoded while the frame loop runs (goal: no frame above 16 ms on the main
//     thread). The sandbox serves from a thread of its own, so only the client's work is timed;
//   - the response cache's cut of the options answer into its group files, JSON and MessagePack
//     (the writer thread's work after each whole options answer).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendRequestsCache.h"
#include "sandbox/BackgroundSandbox.h"
#include "sandbox/OptionsWorld.h"
#include "core/mapping/RecordImpl.h"

namespace bench {

using namespace Vorl::Network;
using Clock = std::chrono::steady_clock;

class PingRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/bench/ping", Get, None)
  int n = 1;
};
VORL_RECORD_DERIVED(PingRequest, ServerRequestBase, VORL_FIELD(n))

struct PingResponse : ServerResponseBase {
  int value = 0;
};
VORL_RECORD_DERIVED(PingResponse, ServerResponseBase, VORL_FIELD(value))

class BigRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/bench/big", Get, None)
};
VORL_RECORD_DERIVED(BigRequest, ServerRequestBase)

struct BigItem {
  int64_t id = 0;
  std::string name;
  std::string description;
  std::vector<int> prices;
  double weight = 0;
  bool enabled = false;
};
VORL_RECORD(BigItem, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(description), VORL_FIELD(prices), VORL_FIELD(weight),
            VORL_FIELD(enabled))

struct BigResponse : ServerResponseBase {
  std::vector<BigItem> items;
  std::map<std::string, std::string> texts;
};
VORL_RECORD_DERIVED(BigResponse, ServerResponseBase, VORL_FIELD(items), VORL_FIELD(texts))

// About 5 MB of options-like JSON: many small records and a text table.
nlohmann::json BigBody() {
  nlohmann::json items = nlohmann::json::array();
  nlohmann::json texts = nlohmann::json::object();
  size_t bytes = 0;
  for (int i = 0; bytes < 5'000'000; ++i) {
    nlohmann::json item = {{"id", 100000 + i},
                           {"name", "item_" + std::to_string(i)},
                           {"description", "A configured product with a fairly long description text " + std::to_string(i)},
                           {"prices", {i, i * 2, i * 3, 99, 199}},
                           {"weight", i * 0.25},
                           {"enabled", i % 3 == 0}};
    bytes += item.dump().size() + 1;
    items.push_back(std::move(item));
    if (i % 4 == 0) {
      texts["key_" + std::to_string(i)] = "Localised text number " + std::to_string(i);
      bytes += 40;
    }
  }
  return {{"response", {{"success", true}, {"items", items}, {"texts", texts}}}, {"status", sandbox::Answer::DefaultStatus()}};
}

struct World {
  sandbox::BackgroundSandbox server;
  BackendConnection* backend = nullptr;
  size_t bigBytes = 0;
};

World& W() {
  static World w;
  return w;
}

bool SetUpWorld() {
  auto body = BigBody();
  W().bigBytes = body.dump().size();
  const bool started = W().server.Start([&](sandbox::Sandbox& s) {
    s.SetAnswer("api/bench/ping", sandbox::Answer::Envelope({{"success", true}, {"value", 1}}));
    s.SetAnswer("api/bench/big", sandbox::Answer::Json(body));
  });
  if (!started) return false;
  auto* boot = engine::SceneObject::Create("Boot");
  auto* settings = boot->MakeComponent<BackendConnectionSettings>();
  const std::string json = R"({"defaultServerName":"Bench","requestTimeoutSeconds":30,"serversSettings":[{"name":"Bench","serverUrl":")" +
                           W().server.baseUrl() + R"("}]})";
  if (!settings->LoadSettingsJson(json)) return false;
  auto* stats = boot->MakeComponent<Vorl::PlayerStats>();
  W().backend = boot->MakeComponent<BackendConnection>();
  W().backend->SetupDependencies(stats);
  return true;
}

// Runs frames back to back until the request's routine ends; returns the longest frame in ms.
template <class TResponse, class TRequest>
double RunThroughPipeline(const ResponseStatePtr<TResponse>& state, TRequest request, int* frames = nullptr) {
  auto handle = engine::Routines::Start(nullptr, W().backend->SendServerRequestAsync<TRequest, TResponse>(state, request));
  double longest = 0;
  int count = 0;
  while (handle.IsRunning()) {
    const auto start = Clock::now();
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ++count;
  }
  if (frames) *frames = count;
  return longest;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_PlainQtRoundTrip(benchmark::State& st) {
  const std::string url = W().server.baseUrl() + "api/bench/ping?&n=1&bundle_id=b";
  for (auto _ : st) {
    if (sandbox::RawHttp::Get(url) != 200) st.SkipWithError("plain request failed");
  }
}
BENCHMARK(BM_PlainQtRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SendServerRequestAsyncRoundTrip(benchmark::State& st) {
  for (auto _ : st) {
    auto state = std::make_shared<ResponseState<PingResponse>>();
    RunThroughPipeline(state, PingRequest{});
    if (state->isFailed()) st.SkipWithError(state->error().c_str());
  }
}
BENCHMARK(BM_SendServerRequestAsyncRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Both kinds alternately in one run; the counters hold the two medians and their ratio.
void BM_RoundTripMedianRatio(benchmark::State& st) {
  const std::string url = W().server.baseUrl() + "api/bench/ping?&n=1&bundle_id=b";
  std::vector<double> plain, pipeline;
  for (auto _ : st) {
    auto t0 = Clock::now();
    if (sandbox::RawHttp::Get(url) != 200) st.SkipWithError("plain request failed");
    auto t1 = Clock::now();
    auto state = std::make_shared<ResponseState<PingResponse>>();
    RunThroughPipeline(state, PingRequest{});
    auto t2 = Clock::now();
    if (state->isFailed()) st.SkipWithError(state->error().c_str());
    plain.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    pipeline.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  st.counters["plain_median_us"] = Median(plain);
  st.counters["pipeline_median_us"] = Median(pipeline);
  st.counters["ratio"] = Median(plain) > 0 ? Median(pipeline) / Median(plain) : 0;
}
BENCHMARK(BM_RoundTripMedianRatio)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_Decode5MBWhileFramesRun(benchmark::State& st) {
  double longest = 0;
  int frames = 0;
  for (auto _ : st) {
    auto state = std::make_shared<ResponseState<BigResponse>>();
    int n = 0;
    longest = std::max(longest, RunThroughPipeline(state, BigRequest{}, &n));
    frames += n;
    if (state->isFailed() || !state->result() || state->result()->items.empty())
      st.SkipWithError(("big answer failed: " + state->error()).c_str());
  }
  st.counters["answer_mb"] = static_cast<double>(W().bigBytes) / 1e6;
  st.counters["longest_frame_ms"] = longest;
  st.counters["frames_per_request"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Decode5MBWhileFramesRun)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The generated options answer in its envelope, cut into the four cache groups.
void CutOptionsGroups(benchmark::State& st, bool msgPack) {
  const nlohmann::json envelope = {{"response", nlohmann::json(sandbox::MakeOptionsSnapshot())},
                                   {"status", sandbox::Answer::DefaultStatus()}};
  std::string bytes;
  if (msgPack) {
    const auto packed = nlohmann::json::to_msgpack(envelope);
    bytes.assign(packed.begin(), packed.end());
  } else {
    bytes = envelope.dump();
  }
  for (auto _ : st) {
    std::vector<std::string> texts;
    std::string error;
    if (!BackendRequestsCache::CutGroups(bytes, msgPack, true, sandbox::OptionsCacheGroups(), texts, error))
      st.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(texts);
  }
  st.counters["answer_kb"] = static_cast<double>(bytes.size()) / 1e3;
}
void BM_CutOptionsCacheGroupsJson(benchmark::State& st) { CutOptionsGroups(st, false); }
BENCHMARK(BM_CutOptionsCacheGroupsJson)->Unit(benchmark::kMillisecond);
void BM_CutOptionsCacheGroupsMsgPack(benchmark::State& st) { CutOptionsGroups(st, true); }
BENCHMARK(BM_CutOptionsCacheGroupsMsgPack)->Unit(benchmark::kMillisecond);

VORL_RECORD_IMPL(PingRequest, PingResponse, BigRequest, BigItem, BigResponse)

}  // namespace bench

int main(int argc, char** argv) {
  engine::Application app(argc, argv, false);
  if (!bench::SetUpWorld()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  const std::string ratio = "BM_RoundTripMedianRatio/iterations:2000/real_time";
  benchgoals::RatioLine("request round trip through the pipeline, median", r.Counter(ratio, "pipeline_median_us"),
                        r.Counter(ratio, "plain_median_us"), "a plain Qt Network request", 1.5, "us");
  benchgoals::Line("longest main-thread frame while a 5 MB answer decodes",
                   r.Counter("BM_Decode5MBWhileFramesRun/iterations:10/real_time", "longest_frame_ms"), "ms", true, 16);
  // While the application still exists: the server thread's quit is an event, and after the
  // application has gone (the statics' turn) it never arrives.
  bench::W().server.Stop();
  return 0;
}
