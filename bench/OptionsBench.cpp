// The options snapshot the sandbox generates (about 1.5 MB of JSON): simdjson's parse alone, the
// parse with the record mapping, the same data as MessagePack through the same declaration, and
// GameConfig::Load end to end (request to the sandbox on its own thread, decode, LoadData with
// every controller's initialisation). Goal: the end-to-end load at most 4 times the parse alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "app/Game.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendRequestsCache.h"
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

void BM_MsgPackIntoRecords(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    Vorl::Network::OptionsGetResponse options;
    std::string error;
    if (!Vorl::Records::ReadMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), options, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(options);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packed.size()));
  state.counters["bytes"] = double(packed.size());
}
BENCHMARK(BM_MsgPackIntoRecords)->Unit(benchmark::kMillisecond);

// For reference: unpacking the MessagePack form alone.
void BM_MsgPackUnpackOnly(benchmark::State& state) {
  const std::vector<uint8_t>& packed = Packed();
  for (auto _ : state) {
    msgpack::object_handle handle;
    std::string error;
    if (!Vorl::Records::UnpackMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), handle, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(handle);
  }
}
BENCHMARK(BM_MsgPackUnpackOnly)->Unit(benchmark::kMillisecond);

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
  auto* boot = engine::GameObject::Create("Boot");
  W().settings = boot->AddComponent<Vorl::Network::BackendConnectionSettings>();
  const std::string json = R"({"defaultServerName":"Bench","requestTimeoutSeconds":60,"serversSettings":[{"name":"Bench","serverUrl":")" +
                           W().server.baseUrl() + R"("}]})";
  if (!W().settings->LoadSettingsJson(json)) return false;
  auto* stats = boot->AddComponent<Vorl::PlayerStats>();
  W().backend = boot->AddComponent<Vorl::Network::BackendConnection>();
  W().backend->SetupDependencies(stats);
  Vorl::Config::ModulesConfig::instance().Setup();
  W().config = boot->AddComponent<Vorl::GameConfig>();
  W().game = std::make_unique<Vorl::Game>();
  W().game->playerStats = stats;
  W().game->backendConnection = W().backend;
  Vorl::GameConfigDependencies dependencies;
  dependencies.contentHosts = {"content.vorlroom.example"};
  W().config->SetupDependencies(dependencies);
  W().game->SetupGameConfig(*W().config);
  return true;
}

// One whole options load: request, decode on the client's worker, LoadData on the main thread.
void LoadOnce(benchmark::State& state, bool msgPack) {
  W().settings->enableMsgPack = msgPack;
  // Each load asks for everything: a cached group would shorten the answer the parse is measured
  // on. The client forgets its index with the files, or it would send tags for groups it no longer has.
  W().backend->requestsCache().Clear();
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  auto handle = engine::Routines::Start(nullptr, W().config->Load(progress));
  while (handle.IsRunning()) {
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  if (progress->isFailed()) state.SkipWithError(progress->error().c_str());
}

void BM_OptionsLoadEndToEndJson(benchmark::State& state) {
  for (auto _ : state) LoadOnce(state, false);
  state.counters["bytes"] = double(Text().size());
}
BENCHMARK(BM_OptionsLoadEndToEndJson)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsLoadEndToEndMsgPack(benchmark::State& state) {
  for (auto _ : state) LoadOnce(state, true);
}
BENCHMARK(BM_OptionsLoadEndToEndMsgPack)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Application app(argc, argv, false);
  if (!SetUpWorld()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
