// The relations list's stable sort of 1,000 relations, by the latest action and by level, with a
// reward to collect first.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchGoals.h"
#include "social/relations/RelationsService.h"
#include "social/relations/UserRelationProgressViewModel.h"

namespace {

using Vorl::Relations::UserRelationsModel;

// Every value comes from the index, so each run sorts the same input in the same starting order.
std::vector<UserRelationsModel::Item> ThousandRelations() {
  std::vector<UserRelationsModel::Item> items;
  for (int i = 0; i < 1000; ++i) {
    auto relation = std::make_shared<Vorl::Relations::UserRelationProgressViewModel>();
    relation->profile = std::make_shared<Vorl::ShortProfile>();
    relation->profile->userId = 9000 + static_cast<uint64_t>(i);
    relation->profile->datingGoalsProgress = std::make_shared<Vorl::Network::Events::RelationProgressState>();
    // Levels run 0, 7, 2, 9 and so on through all of 0 to 11. Each is shared by 83 or 84
    // relations, so the sort by level meets many ties.
    relation->profile->datingGoalsProgress->level = (i * 7) % 12;
    // The offsets are scattered but all different: index 1 gives 7,919 and index 13 gives 2,947.
    relation->actionTagsInfo.lastActionTagTs = 1'700'000'000u + static_cast<uint64_t>((i * 7919) % 100'000);
    // Five stages each; one relation in ten has a reward left to take.
    for (int level = 1; level <= 5; ++level) {
      Vorl::Relations::StageProgress stage;
      stage.level = level * 2;
      stage.reward.isTaken = i % 10 != 0;
      relation->stages[stage.level] = stage;
    }
    items.push_back(std::move(relation));
  }
  return items;
}

// The model is emptied and refilled in each pass because a second sort would otherwise start from
// sorted data. That refill is inside the timed loop, so with `sort` false the same loop measures
// it alone and `sortType` has no effect.
void Sort(benchmark::State& state, Vorl::SortType sortType, bool sort) {
  const auto items = ThousandRelations();
  UserRelationsModel model;
  for (auto _ : state) {
    model.Reset();
    model.AppendSilently(items);
    if (sort) model.SortUserRelationsByType(sortType);
    benchmark::DoNotOptimize(model.relations().data());
  }
  state.counters["relations"] = static_cast<double>(model.size());
}
void BM_SortByDate(benchmark::State& state) { Sort(state, Vorl::SortType::Date, true); }
void BM_SortByLevel(benchmark::State& state) { Sort(state, Vorl::SortType::Level, true); }
void BM_SortBare(benchmark::State& state) { Sort(state, Vorl::SortType::Date, false); }
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortByLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  // The refill time is passed beside the sort figures, not subtracted from them: both sorts below
  // include it.
  const benchgoals::Bare bare{"the list refilled unsorted", reporter.RealMs("BM_SortBare")};
  benchgoals::Line("a stable sort of 1,000 relations by the latest action", reporter.RealMs("BM_SortByDate"), "ms", true, 2, bare);
  benchgoals::Line("a stable sort of 1,000 relations by level", reporter.RealMs("BM_SortByLevel"), "ms", true, 2, bare);
  return 0;
}
