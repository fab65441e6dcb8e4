// Skeletons in drawn frames, on the hardware path (OpenGL on llvmpipe in a shown window, goal 3 ms)
// and on the software path (the fallback where no OpenGL is there, goal 8 ms; its triangles are
// filled by the engine's own fill on the raster threads, the main thread taking a band): 20 skeletons of 60 bones and 40 slots, every second slot a weighted mesh of
// 64 vertices, each playing its animation, over 600 frames of the stepped clock. Each frame is
// stepped (the poses and the runs of triangles worked out) and drawn (the scene graph's sync, its
// render and the present). The goal is the skeletons' share of the main thread's frame, that
// frame less the bare one (BM_EmptyFrame); the posing arithmetic alone stands beside it
// (BM_20SkeletonsPoseMath).
//
// The story's scene switch: from asking the story's scene player for the next scene (the scene's
// skeleton read from the downloaded content group, its pages decoded, the skeleton built and its
// first step started) to the first drawn frame that shows it, wall time on the main thread, for
// scenes of a shipped scene's size (one 2048² page, 60 bones, 40 slots); the same scene read from
// memory alone stands beside it (BM_StorySceneRead).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderPaths.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/ProgressState.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Folders.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonPose.h"
#include "engine/ui/Ui.h"
#include "games/story/SaveTheGirlSceneController.h"
#include "net/backend/ServerTime.h"
#include "platform/ContentGroupService.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/SkeletonSamples.h"
#include "sandbox/StartupWorld.h"
#include "sandbox/StoryRoutes.h"

namespace {

constexpr int kSkeletons = 20;
constexpr int kFrames = 600;

std::shared_ptr<const engine::SkeletonDataAsset> CrowdData() {
  static std::shared_ptr<engine::SkeletonDataAsset> data = [] {
    const auto sample = sandbox::skeleton_samples::Crowd(60, 40, 64);
    std::string error;
    auto d = engine::ReadSkeletonData(sample.json, error);
    if (d) engine::LoadSkeletonPages(*d, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error);
    return d;
  }();
  return data;
}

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
BENCHMARK(BM_EmptyFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_20SkeletonsFrame(benchmark::State& state) {
  engine::Engine::ResetForTests();
  auto data = CrowdData();
  if (!data) {
    state.SkipWithError("the skeleton did not read");
    return;
  }
  for (int i = 0; i < kSkeletons; ++i) {
    auto* object = engine::SceneObject::Create("Skeleton" + std::to_string(i), engine::Ui::canvas());
    auto* rect = object->MakeComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSize({120, 120});
    rect->SetAnchoredPosition({70.0f + static_cast<float>(i % 4) * 130, 80.0f + static_cast<float>(i / 4) * 150});
    auto* skeleton = object->MakeComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->Initialize(true);
    skeleton->SetAnimation(0, "move", true);
    skeleton->timeScale = 0.8f + 0.02f * static_cast<float>(i);
  }
  StepAndDraw();
  for (auto _ : state) StepAndDraw();
  state.counters["skeletons"] = kSkeletons;
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_20SkeletonsFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_20SkeletonsPoseMath(benchmark::State& state) {
  auto data = CrowdData();
  std::vector<engine::SkeletonPose> poses(kSkeletons, engine::SkeletonPose(data));
  std::vector<float> corners;
  float time = 0;
  for (auto _ : state) {
    time += 1.0f / 60;
    for (auto& pose : poses) {
      pose.SetToSetupPose();
      pose.Apply(data->animations.front(), std::fmod(time, 2.0f));
      pose.UpdateWorld();
      for (int slot : pose.drawOrder) pose.ComputeVertices(slot, corners);
      benchmark::DoNotOptimize(corners.data());
    }
  }
}
BENCHMARK(BM_20SkeletonsPoseMath)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The sandbox story's scenes, served at a shipped scene's size under their own addresses.
const char* const kStoryScenes[] = {"scene_1", "scene_2", "scene_3", "scene_4"};
constexpr int kSwitches = 12;

void BM_StorySceneSwitch(benchmark::State& state) {
  engine::Engine::ResetForTests();
  // A data folder of its own, so that another run's downloads cannot come and go under this one.
  std::string folder = (std::filesystem::temp_directory_path() / "vorl-scene-switch-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no data folder");
    return;
  }
  engine::Folders::SetRoot(folder);
  sandbox::Sandbox server;
  if (!server.Start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  sandbox::SessionSocket socket;
  sandbox::StartupWorld startup;
  int hue = 200;
  for (const char* scene : kStoryScenes) {
    const auto sample = sandbox::skeleton_samples::LargeStoryScene(scene, 2048, hue);
    hue = (hue + 47) % 360;
    auto& group = startup.contentGroups["save_the_girl"];
    group[std::string(scene) + ".json"] = sample.json;
    for (const auto& [file, bytes] : sample.pages) group[file] = bytes;
  }
  sandbox::InstallStartupRoutes(server, socket, startup);
  auto& content = Vorl::Platform::ContentGroupService::instance();
  content.SetRemoteLoadPath(server.baseUrl() + "content/groups/");
  auto download = std::make_shared<Merovint::Utils::ProgressState>();
  auto fetch = engine::Routines::Start(nullptr, Vorl::AddressableLoader::InitByGroup(download, "save_the_girl", {}));
  engine::Engine::StepUntil([&] { return !fetch.IsRunning(); }, 6000);
  if (!download->isSuccess()) {
    state.SkipWithError(("the story's group did not download: " + download->error()).c_str());
    return;
  }

  sandbox::StoryWorld world;
  Vorl::Network::ServerTime::Initialize(1'800'000'000);
  world.now = 1'800'000'000;
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {world.ModuleParameters().dump()}}});

  auto* object = engine::SceneObject::Create("StgScene", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>()->SetSize({360, 640});
  auto* graphic = object->MakeComponent<engine::SkeletonAnimation>();
  auto* player = object->MakeComponent<Vorl::SaveTheGirlSceneController>();
  player->SetGraphic(graphic);
  player->SetLoader([](Vorl::SaveTheGirlSceneController::SceneAssetState s, std::string address) {
    return Vorl::VorlAddressableResourcesProvider::instance()->LoadAsset<engine::SkeletonDataAsset>(s, address);
  });
  std::string broken;
  Vorl::SaveTheGirlSceneController::Hooks hooks;
  hooks.onBroken = [&](const std::string& error) { broken = error; };
  player->Init(hooks);
  // The scene shown: the first scene's step started, as the story screen starts it.
  const auto show = [&](const std::string& scene) {
    bool shown = false;
    player->SetScene(scene, [&] {
      player->PlayAnimationStep("intro", false);
      shown = true;
    });
    engine::Engine::StepUntil([&] { return shown || !broken.empty(); }, 600);
    StepAndDraw();
    return shown;
  };
  // Every measured switch leaves a scene that is shown.
  if (!show(kStoryScenes[3])) {
    state.SkipWithError(("the first scene did not show: " + broken).c_str());
    return;
  }
  int next = 0;
  for (auto _ : state) {
    if (!show(kStoryScenes[next++ % 4])) {
      state.SkipWithError(("a scene did not show: " + broken).c_str());
      break;
    }
  }
  state.counters["page_side"] = 2048;
  engine::Engine::ResetForTests();
  Vorl::Config::ModulesConfig::instance().Reset();
  content.SetRemoteLoadPath("");
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StorySceneSwitch)->Iterations(kSwitches)->Unit(benchmark::kMillisecond);

// The same scene's document read and its page decoded, from memory, nothing shown.
void BM_StorySceneRead(benchmark::State& state) {
  const auto sample = sandbox::skeleton_samples::LargeStoryScene("scene_1", 2048);
  for (auto _ : state) {
    std::string error;
    auto data = engine::ReadSkeletonData(sample.json, error);
    if (data) engine::LoadSkeletonPages(*data, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error);
    if (!data || !error.empty()) {
      state.SkipWithError(("the scene did not read: " + error).c_str());
      break;
    }
    benchmark::DoNotOptimize(data.get());
  }
}
BENCHMARK(BM_StorySceneRead)->Iterations(kSwitches)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return renderpaths::Main(argc, argv, [](const benchgoals::Reporter& r, const std::string& path) {
    const double bare = r.CpuMs("BM_EmptyFrame/iterations:600"), frame = r.CpuMs("BM_20SkeletonsFrame/iterations:600");
    benchgoals::Line("20 skeletons (60 bones, 40 slots, half 64-vertex weighted meshes) over 600 stepped frames, the main thread's "
                     "share with the scene graph's sync, " + path,
                     frame - bare, "ms", true, path == "software path" ? 8 : 3, {"their posing arithmetic", r.CpuMs("BM_20SkeletonsPoseMath/iterations:600")},
                     "the whole frame " + benchgoals::Number(frame) + " ms against " + benchgoals::Number(bare) + " ms empty, " +
                         benchgoals::Number(r.RealMs("BM_20SkeletonsFrame/iterations:600")) + " ms wall");
    const std::string switchName = "BM_StorySceneSwitch/iterations:" + std::to_string(kSwitches);
    benchgoals::Line("the story's scene switch, from asking the scene player for the next scene (a shipped scene's size: one 2048² "
                     "page, 60 bones, 40 slots, read from the downloaded group) to its first drawn frame, wall time, " + path,
                     r.RealMs(switchName), "ms", true, 1500,
                     {"the scene's read from memory", r.RealMs("BM_StorySceneRead/iterations:" + std::to_string(kSwitches))},
                     "main thread " + benchgoals::Number(r.CpuMs(switchName)) + " ms");
  });
}
