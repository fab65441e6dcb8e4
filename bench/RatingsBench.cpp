// The ratings goal: a rating list of 10,000 rows scrolled a screen a frame, under 1 ms of
// main-thread time a frame without rasterising (BM_RatingsScroll10000), next to the same list
// whose rows are not bound (BM_RatingsScroll10000Bare); the row views made stay as many as after
// the first screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RatingRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "progress/leagues/RatingsScreen.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::RatingTopUserData;
using Vorl::RatingsOsaListAdapter;

constexpr int kRows = 10000;

void ScrollRatings(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/RatingsScreen", engine::Ui::canvas());
  auto* adapter = root->FindChild("_osa", true)->FindComponent<RatingsOsaListAdapter>();
  adapter->Initialization(nullptr);
  std::vector<RatingTopUserData> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    Vorl::Config::RatingTopUser user;
    user.place = i + 4;
    user.points = kRows * 10 - i;
    user.profile = std::make_shared<Vorl::ShortProfile>();
    user.profile->userId = static_cast<uint64_t>(1000 + i);
    user.profile->firstName = "Player" + std::to_string(i % 97);
    rows.emplace_back(user, i % 50 == 0);
  }
  // The rows' own code links the screen's source, whose components the prefab names.
  benchmark::DoNotOptimize(rows.front().PointsText());
  adapter->SetData(rows);
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  uibench::ScrollEveryFrame(state, list, 576);
  engine::Engine::ResetForTests();
}

void BM_RatingsScroll10000(benchmark::State& state) { ScrollRatings(state, true); }
void BM_RatingsScroll10000Bare(benchmark::State& state) { ScrollRatings(state, false); }
BENCHMARK(BM_RatingsScroll10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatingsScroll10000Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    uibench::ScrollGoal(r, "rating list of 10,000 rows scrolled a screen a frame", "BM_RatingsScroll10000", 1.0);
  });
}
