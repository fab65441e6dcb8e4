// Cold start: from an empty data folder to the lobby on screen, through the app's own boot object
// and start-up chain against the sandbox (served from a thread of its own), next to the same
// requests sent bare with Qt Network in the same run. The client's own share is the difference;
// goal: under 200 ms on this machine.
//
//   build/bench/StartupBench
//
// Frames run back to back (the frame clock still advances 1/60 s per frame, so the loading
// screen's fades take their 30 frames each); the sandbox's thread answers meanwhile.
//
// The counters "trace N <milestone>" trace where the time goes: the milliseconds from the previous
// start-up milestone (the start, for the first) to this one, on average; "trace lobby shown" is
// the rest, to the lobby on screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BenchGoals.h"
#include "analytics/PerformanceStatistics.h"
#include "app/startup/GameInitializer.h"
#include "app/shell/LocalizationData.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendRequestsCache.h"
#include "platform/ContentGroupService.h"
#include "platform/SecretStore.h"
#include "sandbox/BackgroundSandbox.h"
#include "sandbox/StartupWorld.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"

namespace {

sandbox::BackgroundSandbox& Server() {
  static sandbox::BackgroundSandbox server;
  return server;
}

// What a cold start sends before the lobby shows (a new player: the template path).
std::vector<std::string> ColdStartPaths() {
  std::vector<std::string> paths{"pre_login/get", "api/session", "content/groups/manifest.json"};
  for (const auto& [group, files] : sandbox::StartupWorld::DefaultContentGroups())
    if (group == "hdpi" || group == "pets_2" || group == "rich_effects" || group == "wedding_rings")
      for (const auto& [name, bytes] : files) paths.push_back("content/groups/" + group + "/" + name);
  return paths;
}

void ForgetEverything() {
  engine::Preferences::DeleteAll();
  platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  Vorl::Network::BackendRequestsCache::ClearCache();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  Vorl::Config::ModulesConfig::instance().Reset();
  engine::WebRequest::ClearCookies();
  std::filesystem::remove_all(Vorl::Platform::ContentGroupService::CacheFolder());
  Vorl::Platform::ContentGroupService::instance().Reset();
}

// Milliseconds spent before each milestone, summed over the runs, in the order first met.
std::vector<std::pair<std::string, double>>& Trace() {
  static std::vector<std::pair<std::string, double>> trace;
  return trace;
}

void AddToTrace(const std::string& milestone, double ms) {
  auto& trace = Trace();
  auto it = std::find_if(trace.begin(), trace.end(), [&](auto& entry) { return entry.first == milestone; });
  if (it == trace.end()) trace.emplace_back(milestone, ms);
  else it->second += ms;
}

// One cold start; the seconds from the first frame to the lobby shown.
double ColdStart(benchmark::State& state) {
  ForgetEverything();
  const auto begin = std::chrono::steady_clock::now();
  // The app's own milestones, as main's analytics object records them.
  auto* performance = engine::SceneObject::Create("Analytics")->MakeComponent<Vorl::PerformanceStatistics>();
  performance->logLoadingPerformance = true;
  const double startedAt = engine::Time::realtimeSinceStartup();
  auto* boot = engine::SceneObject::Create("Boot");
  auto* settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
  const std::string base = Server().baseUrl();
  const std::string socket = "ws" + base.substr(4) + "v1";
  settings->LoadSettingsJson(R"({"defaultServerName":"Bench","requestTimeoutSeconds":30,"serversSettings":[{"name":"Bench","serverUrl":")" +
                             base + R"(","socketUrl":")" + socket + R"("}]})");
  boot->MakeComponent<Vorl::PlayerStats>();
  boot->MakeComponent<Vorl::Network::BackendConnection>();
  boot->MakeComponent<Vorl::GameConfig>();
  auto* manager = boot->MakeComponent<Vorl::UI::UIManager>();
  boot->MakeComponent<Vorl::UI::VorlUI>();
  boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
  engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
  boot->MakeComponent<Vorl::GameInitializer>();
  int frames = 0;
  while (!(manager->currentScreen() && manager->currentScreen()->name() == "LobbyScreen")) {
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    if (++frames > 20000) {
      state.SkipWithError("no lobby");
      break;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  state.counters["frames"] = frames;
  double previous = startedAt;
  for (const auto& point : performance->loadingTimePoints) {
    // The recorded name ends with its own delta, measured from the process's start.
    const std::string milestone = point.name.substr(0, point.name.rfind(' '));
    AddToTrace(milestone, 1000 * (point.time - previous));
    previous = point.time;
  }
  AddToTrace("lobby shown", 1000 * (engine::Time::realtimeSinceStartup() - previous));
  engine::Routines::StopAll();
  engine::Scene::Clear();
  return seconds;
}

double BareRequests() {
  const auto begin = std::chrono::steady_clock::now();
  for (const std::string& path : ColdStartPaths()) sandbox::RawHttp::Get(Server().baseUrl() + path);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_ColdStartToLobby(benchmark::State& state) {
  double client = 0, bare = 0;
  int runs = 0;
  for (auto _ : state) {
    const double seconds = ColdStart(state);
    state.SetIterationTime(seconds);
    client += seconds;
    bare += BareRequests();
    ++runs;
  }
  if (runs == 0) return;
  state.counters["bare_requests_ms"] = 1000 * bare / runs;
  state.counters["client_own_ms"] = 1000 * (client - bare) / runs;
  int n = 0;
  for (const auto& [milestone, ms] : Trace()) {
    char order[8];
    std::snprintf(order, sizeof order, "%02d", n++);
    state.counters[std::string("trace ") + order + " " + milestone] = ms / runs;
  }
}
BENCHMARK(BM_ColdStartToLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // The lobby is drawn offscreen where no display is given.
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  engine::Application app(argc, argv);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "vorl-startup-bench";
  std::filesystem::remove_all(data);
  setenv("VORL_DATA_DIR", data.c_str(), 1);
  static sandbox::StartupWorld world;
  static std::string contentUrl;
  if (!Server().Start([](sandbox::Sandbox& s) {
        // The socket lives on the sandbox's thread, beside the server it is served from.
        static auto* socket = new sandbox::SessionSocket;
        sandbox::InstallStartupRoutes(s, *socket, world);
      }))
    return 1;
  contentUrl = Server().baseUrl() + "content/groups/";
  setenv("VORL_CONTENT_URL", contentUrl.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter r;
  benchgoals::RunAll(r);
  const std::string cold = "BM_ColdStartToLobby/iterations:10/manual_time";
  benchgoals::Line("cold start to the lobby, the client's own share", r.Counter(cold, "client_own_ms"), "ms", true, 200,
                   {"the same requests sent bare", r.Counter(cold, "bare_requests_ms")});
  // While the application exists: the server's thread quits through its event loop.
  Server().Stop();
  std::filesystem::remove_all(data);
  return 0;
}
