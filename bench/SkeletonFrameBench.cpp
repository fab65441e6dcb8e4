// Skeletons in drawn frames, on the hardware path (OpenGL on llvmpipe in a shown window) and on
// the software path: 20 skeletons of 60 bones and 40 slots, every second slot a weighted mesh of
// 64 vertices, each playing its animation, over 600 frames of the stepped clock. Each frame is
// stepped (the poses and the runs of triangles worked out) and drawn (the scene graph's sync, its
// render and the present). The goal is the skeletons' share of the main thread's frame, that
// frame less the bare one (BM_EmptyFrame); the posing arithmetic alone stands beside it
// (BM_20SkeletonsPoseMath).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderPaths.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonPose.h"
#include "engine/ui/Ui.h"
#include "sandbox/SkeletonSamples.h"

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

}  // namespace

int main(int argc, char** argv) {
  return renderpaths::Main(argc, argv, [](const benchgoals::Reporter& r, const std::string& path) {
    const double bare = r.CpuMs("BM_EmptyFrame/iterations:600"), frame = r.CpuMs("BM_20SkeletonsFrame/iterations:600");
    benchgoals::Line("20 skeletons (60 bones, 40 slots, half 64-vertex weighted meshes) over 600 stepped frames, the main thread's "
                     "share with the scene graph's sync, " + path,
                     frame - bare, "ms", true, 3, {"their posing arithmetic", r.CpuMs("BM_20SkeletonsPoseMath/iterations:600")},
                     "the whole frame " + benchgoals::Number(frame) + " ms against " + benchgoals::Number(bare) + " ms empty, " +
                         benchgoals::Number(r.RealMs("BM_20SkeletonsFrame/iterations:600")) + " ms wall");
  });
}
