// The options snapshot the sandbox generates (about 1.5 MB of JSON): simdjson's parse alone, the
// parse with the record mapping, the same data as MessagePack through the same declaration,
// LoadData alone on a decoded snapshot, and GameConfig::Load end to end (request to the sandbox on
// its own thread, decode, LoadData with every controller's initialisation). Goal: the end-to-end
// load at most 4 times the parse alone. Beside them: the answer's decode alone as the load runs it,
// the cache writer's work on the answer after the load, and a returning player's load, its groups
// read from the cache files.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "BenchGoals.h"
#include "app/Game.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendRequestsCache.h"
#include "net/backend/UrlRequest.h"
#include "net/records/OptionsRecords.h"
#include "sandbox/BackgroundSandbox.h"
#include "sandbox/OptionsWorld.h"

namespace {

using Json = nlohmann::ordered_json;

// The sandbox's generated snapshot: the same bytes the end-to-end load below receives.
const std::string& Text() {
  static const std::string text = sandbox::MakeOptionsSnapshot().dump();
  return text;
}

const std::vector<uint8_t>& Packed() {
  static const std::vector<uint8_t> packed = Json::to_msgpack(Json::parse(Text()));
  return packed;
}

void BM_SimdjsonParseOnly(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SimdjsonParseOnly)->Unit(benchmark::kMillisecond);

void BM_JsonIntoRecords(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    Vorl::Network::OptionsGetResponse options;
    std::string error;
    if (!Vorl::Records::ReadJson(text, options, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonIntoRecords)->Unit(benchmark::kMillisecond);

// Reads the packed snapshot into a new record each round with `read`, one of the reader's entry points.
template <class Read>
void ReadPackedRounds(benchmark::State& state, Read read) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    Vorl::Network::OptionsGetResponse options;
    std::string error;
    if (!read(reinterpret_cast<const char*>(packed.data()), packed.size(), options, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packed.size()));
}

void BM_MsgPackIntoRecords(benchmark::State& state) {
  ReadPackedRounds(state, [](const char* data, size_t size, Vorl::Network::OptionsGetResponse& options, std::string& error) {
    return Vorl::Records::ReadMsgPack(data, size, options, error);
  });
  state.counters["bytes"] = double(Packed().size());
}
BENCHMARK(BM_MsgPackIntoRecords)->Unit(benchmark::kMillisecond);

// The same two reads as the client makes them: large objects and lists spread over the reader's
// threads, and the JSON text parsed in pieces there too.
void BM_JsonIntoRecordsOnThreads(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    Vorl::Records::JsonText parsed;
    std::string error;
    if (!parsed.Parse(text, error)) state.SkipWithError(error.c_str());
    Vorl::Network::OptionsGetResponse options;
    std::vector<Vorl::Records::ReadError> errors;
    if (Vorl::Records::ReadJsonTextSpread(parsed, options, errors) != 0)
      state.SkipWithError(errors.front().message.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonIntoRecordsOnThreads)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MsgPackIntoRecordsOnThreads(benchmark::State& state) {
  ReadPackedRounds(state, [](const char* data, size_t size, Vorl::Network::OptionsGetResponse& options, std::string& error) {
    return Vorl::Records::ReadMsgPackSpread(data, size, options, error);
  });
}
BENCHMARK(BM_MsgPackIntoRecordsOnThreads)->UseRealTime()->Unit(benchmark::kMillisecond);

// For reference: unpacking the MessagePack form alone into msgpack-cxx's objects, which the
// reader no longer does.
void BM_MsgPackUnpackOnly(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  const msgpack::unpack_reference_func referToData = [](msgpack::type::object_type, std::size_t, void*) { return true; };
  for (auto _ : state) {
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(packed.data()), packed.size(), referToData, nullptr);
    benchmark::DoNotOptimize(handle);
  }
}
BENCHMARK(BM_MsgPackUnpackOnly)->Unit(benchmark::kMillisecond);

// The check of the bytes that comes before the reader walks them.
void BM_MsgPackCheckOnly(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    Vorl::Records::MsgPackNode root;
    std::string error;
    if (!Vorl::Records::OpenMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), root, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(root);
  }
}
BENCHMARK(BM_MsgPackCheckOnly)->Unit(benchmark::kMillisecond);

struct World {
  sandbox::BackgroundSandbox server;
  Vorl::GameConfig* config = nullptr;
  Vorl::Network::BackendConnectionSettings* settings = nullptr;
  Vorl::Network::BackendConnection* backend = nullptr;
  std::unique_ptr<Vorl::Game> game;
};

World& W() {
  static World w;
  return w;
}

bool SetUpWorld() {
  if (!W().server.Start([](sandbox::Sandbox& s) { sandbox::InstallOptionsRoutes(s); })) return false;
  auto* boot = engine::SceneObject::Create("Boot");
  W().settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
  const std::string json = R"({"defaultServerName":"Bench","requestTimeoutSeconds":60,"serversSettings":[{"name":"Bench","serverUrl":")" +
                           W().server.baseUrl() + R"("}]})";
  if (!W().settings->LoadSettingsJson(json)) return false;
  auto* stats = boot->MakeComponent<Vorl::PlayerStats>();
  W().backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  W().backend->SetupDependencies(stats);
  Vorl::Config::ModulesConfig::instance().Setup();
  W().config = boot->MakeComponent<Vorl::GameConfig>();
  W().game = std::make_unique<Vorl::Game>();
  W().game->playerStats = stats;
  W().game->backendConnection = W().backend;
  Vorl::GameConfigDependencies dependencies;
  dependencies.contentHosts = {"content.vorlroom.example"};
  W().config->SetupDependencies(dependencies);
  W().game->SetupGameConfig(*W().config);
  return true;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What the main thread spent on the loads, and its longest frame (a stall the player would see).
struct MainThreadCost {
  double cpuMs = 0;
  double longestFrameMs = 0;
  int loads = 0;
};

// One whole options load: request, decode on the client's worker, LoadData on the main thread.
// `fromCache`: the load goes with the cache as it is, instead of asking for everything.
void LoadOnce(benchmark::State& state, bool msgPack, MainThreadCost& cost, bool fromCache = false) {
  W().settings->enableMsgPack = msgPack;
  // Each load asks for everything: a cached group would shorten the answer the parse is measured
  // on. The client forgets its index with the files, or it would send tags for groups it no longer has.
  // Not timed: it waits for the previous load's cache files, which the writer thread makes while
  // the client goes on.
  if (!fromCache) {
    state.PauseTiming();
    W().backend->requestsCache().Clear();
    state.ResumeTiming();
  }
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  const double cpu0 = ThreadCpuMs();
  auto handle = engine::Routines::Start(nullptr, W().config->Load(progress));
  while (handle.IsRunning()) {
    const auto t0 = std::chrono::steady_clock::now();
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    cost.longestFrameMs = std::max(cost.longestFrameMs,
                                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  cost.cpuMs += ThreadCpuMs() - cpu0;
  ++cost.loads;
  if (progress->isFailed()) state.SkipWithError(progress->error().c_str());
}

void Report(benchmark::State& state, const MainThreadCost& cost) {
  if (cost.loads == 0) return;
  // The main thread's processor time includes polling for the answer while it is on its way.
  state.counters["mainCpuMs"] = cost.cpuMs / cost.loads;
  state.counters["longestFrameMs"] = cost.longestFrameMs;
}

// The load's last stage alone: LoadData on a snapshot decoded once, with the end of its frame
// (the preferences it changed are handed to their writer there).
void BM_LoadDataOnly(benchmark::State& state) {
  auto options = std::make_shared<Vorl::Network::OptionsGetResponse>();
  std::string error;
  if (!Vorl::Records::ReadJson(Text(), *options, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    W().config->LoadData(options);
    engine::Preferences::FlushIfDirty();
  }
}
BENCHMARK(BM_LoadDataOnly)->Unit(benchmark::kMillisecond);

// One options request through the engine's web request, frames running as in the load.
std::unique_ptr<engine::WebRequest> FetchOptions(bool msgPack) {
  auto request = engine::WebRequest::Post(W().server.baseUrl() + "api/SmartOptions/get",
                                          msgPack ? R"({"msgpack":"enable"})" : R"({"msgpack":""})", "application/json");
  request->SendWebRequest();
  while (!request->isDone()) {
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  return request;
}

// The load's first stage alone: the answer's bytes from the sandbox to the main thread.
void TransferOnce(benchmark::State& state, bool msgPack) {
  auto request = FetchOptions(msgPack);
  if (request->result() != engine::WebRequest::Result::Success) state.SkipWithError(request->error().c_str());
  state.counters["bytes"] = double(request->text().size());
}

void BM_OptionsTransferOnlyJson(benchmark::State& state) {
  for (auto _ : state) TransferOnce(state, false);
}
BENCHMARK(BM_OptionsTransferOnlyJson)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsTransferOnlyMsgPack(benchmark::State& state) {
  for (auto _ : state) TransferOnce(state, true);
}
BENCHMARK(BM_OptionsTransferOnlyMsgPack)->UseRealTime()->Unit(benchmark::kMillisecond);

// The answer's bytes as the sandbox sends them, envelope and all.
std::shared_ptr<const std::string> AnswerBytes(bool msgPack) {
  return std::make_shared<const std::string>(FetchOptions(msgPack)->TakeText());
}

// The load's middle stage alone: the answer's bytes, envelope and all, decoded on the client's
// decoding worker while the main thread runs its frames, as in the load. The record is freed by the
// worker, untimed, as the load frees its snapshot there.
void DecodeOnWorkerOnce(benchmark::State& state, bool msgPack) {
  namespace Detail = Vorl::Network::UrlRequestDetail;
  using Envelope = Vorl::Network::ServerResponseData<Vorl::Network::OptionsGetResponse>;
  const auto bytes = AnswerBytes(msgPack);
  for (auto _ : state) {
    auto job = std::make_shared<Detail::DecodeJob<Envelope>>();
    job->body = bytes;
    Detail::RunOnDecodeWorker([job, msgPack] {
      if (msgPack) Detail::ParseMsgPack(*job);
      else Detail::ParseJson(*job);
      job->done.store(true, std::memory_order_release);
    });
    while (!job->done.load(std::memory_order_acquire)) {
      engine::Engine::ProcessEvents(0);
      engine::Engine::Frame(engine::Engine::kFrameTime);
    }
    state.PauseTiming();
    if (!job->result || !job->error.empty()) state.SkipWithError("the answer did not decode");
    Detail::RunOnDecodeWorker([job = std::move(job)] {});
    while (Detail::DecodeWorkerPending() > 0) std::this_thread::yield();
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(bytes->size());
}

void BM_OptionsDecodeOnWorkerJson(benchmark::State& state) { DecodeOnWorkerOnce(state, false); }
BENCHMARK(BM_OptionsDecodeOnWorkerJson)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsDecodeOnWorkerMsgPack(benchmark::State& state) { DecodeOnWorkerOnce(state, true); }
BENCHMARK(BM_OptionsDecodeOnWorkerMsgPack)->UseRealTime()->Unit(benchmark::kMillisecond);

// The cache writer's own work on a whole answer, after the load: its groups cut from the answer's
// bytes into the JSON texts of their files (the MessagePack form is written out as JSON).
void CutGroupsOnce(benchmark::State& state, bool msgPack) {
  const auto bytes = AnswerBytes(msgPack);
  std::map<int, std::vector<std::string>> byGroup;
  for (const auto& [key, group] : Vorl::Network::OptionsGetResponse::SmartTagGroups()) byGroup[group].push_back(key);
  std::vector<std::vector<std::string>> groups;
  for (auto& [group, keys] : byGroup) groups.push_back(keys);
  size_t written = 0;
  for (auto _ : state) {
    std::vector<std::string> texts;
    std::string error;
    if (!Vorl::Network::BackendRequestsCache::CutGroups(*bytes, msgPack, true, groups, texts, error))
      state.SkipWithError(error.c_str());
    written = 0;
    for (const auto& text : texts) written += text.size();
    benchmark::DoNotOptimize(texts);
  }
  state.counters["bytes"] = double(bytes->size());
  state.counters["written"] = double(written);
}

void BM_CacheCutGroupsJson(benchmark::State& state) { CutGroupsOnce(state, false); }
BENCHMARK(BM_CacheCutGroupsJson)->Unit(benchmark::kMillisecond);

void BM_CacheCutGroupsMsgPack(benchmark::State& state) { CutGroupsOnce(state, true); }
BENCHMARK(BM_CacheCutGroupsMsgPack)->Unit(benchmark::kMillisecond);

void BM_OptionsLoadEndToEndJson(benchmark::State& state) {
  MainThreadCost cost;
  for (auto _ : state) LoadOnce(state, false, cost);
  state.counters["bytes"] = double(Text().size());
  Report(state, cost);
}
BENCHMARK(BM_OptionsLoadEndToEndJson)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsLoadEndToEndMsgPack(benchmark::State& state) {
  MainThreadCost cost;
  for (auto _ : state) LoadOnce(state, true, cost);
  Report(state, cost);
}
BENCHMARK(BM_OptionsLoadEndToEndMsgPack)->UseRealTime()->Unit(benchmark::kMillisecond);

// A returning player's load: every cache group is on disk under its current tag, so the answer
// leaves them all out and the decoding worker reads them from their files.
void LoadFromCache(benchmark::State& state, bool msgPack) {
  MainThreadCost cost;
  {
    MainThreadCost filling;
    W().backend->requestsCache().Clear();
    LoadOnce(state, msgPack, filling, true);
    W().backend->requestsCache().WaitForWrites();
  }
  for (auto _ : state) LoadOnce(state, msgPack, cost, true);
  Report(state, cost);
}

void BM_OptionsLoadFromCacheJson(benchmark::State& state) { LoadFromCache(state, false); }
BENCHMARK(BM_OptionsLoadFromCacheJson)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsLoadFromCacheMsgPack(benchmark::State& state) { LoadFromCache(state, true); }
BENCHMARK(BM_OptionsLoadFromCacheMsgPack)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

static int Run(int argc, char** argv) {
  engine::Application app(argc, argv, false);
  if (!SetUpWorld()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  const double parse = r.RealMs("BM_SimdjsonParseOnly");
  benchgoals::RatioLine("options load end to end, JSON", r.RealMs("BM_OptionsLoadEndToEndJson/real_time"), parse, "the parse alone", 4, "ms");
  benchgoals::RatioLine("options load end to end, MessagePack", r.RealMs("BM_OptionsLoadEndToEndMsgPack/real_time"), parse,
                        "the JSON parse alone", 4, "ms");
  // The client goes while the engine and the backend's listener tables still exist: its
  // controllers unsubscribe on the way out.
  W().backend->requestsCache().WaitForWrites();
  W().game.reset();
  W().server.Stop();
  return 0;
}

int main(int argc, char** argv) {
  // A data folder of its own: the cache files of another process running at the same time (another
  // run of this benchmark, a test) must not come and go under this one's loads.
  std::string folder = (std::filesystem::temp_directory_path() / "vorl-options-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 2;
  engine::Folders::SetRoot(folder);
  int code = Run(argc, argv);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return code;
}
