// The relations views' goals, in the screens' own templates on the stepped clock:
// - a keystroke of the followers search over 1,000 loaded followers: the filter by first name, the
//   following page refilled with what is left (as the screen's search does) and the frame that
//   binds its rows in sight, under 5 ms of main-thread time (BM_FollowersSearchKeystroke), beside the filter alone;
// - one relation row bound (name, level, heart, stages, tags and buttons) under 1 ms
//   (BM_RelationRowBind), beside the row's data made from its wire entry;
// - 12 seat hearts playing a level up together over 600 stepped frames, their share of the main
//   thread's frame under the skeletons' budget of 3 ms (BM_12SeatHeartsAnimating), beside the 12
//   seats resting (BM_12SeatHeartsResting).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "net/records/Profile.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/AdvancedRelationsAdapter.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "social/relations/UserRelationScrollItemView.h"
#include "social/relations/UserSubscriptionOsaList.h"
#include "social/relations/UserSubscriptionsScreen.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::UserSubscriptionRows;

UserSubscriptionRows ThousandFollowerRows() {
  const char* names[] = {"Mila", "Nora", "Oscar", "Pia", "Quinn", "Rosa", "Sam", "Tara", "Uma", "Vera"};
  UserSubscriptionRows rows;
  for (int i = 0; i < 1000; ++i) {
    auto row = std::make_shared<Vorl::UserSubscriptionElementWidgetData>();
    row->user = std::make_shared<Vorl::Profile>();
    row->user->userId = 50000 + static_cast<uint64_t>(i);
    row->user->firstName = std::string(names[i % 10]) + " " + std::to_string(i);
    row->statPlace = "following";
    row->isCanBeDeleted = true;
    rows.push_back(std::move(row));
  }
  return rows;
}

// A name typed and taken back letter by letter.
constexpr const char* kSearchKeys[] = {"m", "mi", "mil", "mila", "mila 1", "mila", "mil", "mi", "m", ""};

void FollowersSearch(benchmark::State& state, bool refill) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/UserSubscriptionsScreen", engine::Ui::canvas());
  // The following page as the screen's search refills it.
  auto* page = root->FindChild("_followingPage", true)->FindComponent<Vorl::UserSubscriptionOsaList>();
  const UserSubscriptionRows rows = ThousandFollowerRows();
  page->SetList(rows, false);
  engine::Engine::Step(2);
  size_t key = 0;
  size_t kept = 0;
  for (auto _ : state) {
    const char* text = kSearchKeys[key++ % std::size(kSearchKeys)];
    UserSubscriptionRows found = Vorl::UserSubscriptionsScreen::FilterByFirstName(rows, text);
    kept += found.size();
    if (refill) {
      page->SetList(found, text[0] != 0);
      engine::Engine::Step(1);
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rowsKept"] = benchmark::Counter(static_cast<double>(kept), benchmark::Counter::kAvgIterations);
  engine::Engine::ResetForTests();
}
void BM_FollowersSearchKeystroke(benchmark::State& state) { FollowersSearch(state, true); }
void BM_FollowersSearchFilterOnly(benchmark::State& state) { FollowersSearch(state, false); }
BENCHMARK(BM_FollowersSearchKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FollowersSearchFilterOnly)->Unit(benchmark::kMicrosecond);

// A relation as the server sends it: level, points, five stages with rewards, a tag.
Vorl::Network::AdvancedRelationProgress RelationEntry(int i) {
  Vorl::Network::AdvancedRelationProgress entry;
  entry.profile = std::make_shared<Vorl::ShortProfile>();
  entry.profile->userId = 8100 + static_cast<uint64_t>(i);
  entry.profile->firstName = "Partner " + std::to_string(i);
  entry.profile->datingGoalsProgress = std::make_shared<Vorl::Network::Events::RelationProgressState>();
  entry.profile->datingGoalsProgress->level = 1 + i % 5;
  entry.profile->datingGoalsProgress->currentPoints = 4;
  entry.profile->datingGoalsProgress->maxPoints = 10;
  for (int level = 1; level <= 5; ++level) {
    Vorl::Network::StageInfo stage;
    stage.level = level;
    stage.min = (level - 1) * 10;
    stage.max = level * 10;
    stage.rewardData.reward.id = Vorl::ProductType::Coins;
    stage.rewardData.reward.count = 10;
    stage.rewardData.isTaken = level < 1 + i % 5;
    entry.rewardInfo.push_back(stage);
  }
  entry.actionTagsData = std::make_shared<Vorl::Network::ActionTagsData>();
  entry.actionTagsData->lastActionTagTs = 1'767'225'600 - static_cast<uint64_t>(i) * 3600;
  entry.actionTagsData->tags.push_back({"Sent a gift", Vorl::ActionTagType::SendGift});
  return entry;
}

void BM_RelationRowBind(benchmark::State& state) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/AdvancedRelationsScreen", engine::Ui::canvas());
  auto* adapter = root->FindChild("_relations", true)->FindComponent<Vorl::Widgets::AdvancedRelationsAdapter>();
  adapter->Initialization(nullptr, nullptr, nullptr);
  std::vector<Vorl::Widgets::RelationItem> items;
  for (int i = 0; i < 16; ++i) items.push_back(Vorl::Relations::UserRelationProgressViewModel::FromEntry(RelationEntry(i), true, true));
  adapter->SetItems(items);
  engine::Engine::Step(2);
  std::vector<Vorl::Relations::UserRelationScrollItemView*> rows;
  root->FindComponentsInChildren(rows);
  Vorl::Relations::UserRelationScrollItemView* row = rows.empty() ? nullptr : rows.front();
  size_t next = 0;
  for (auto _ : state) {
    if (!row) break;
    // Another relation each time, as a recycled row gets.
    row->Initialize(items[next++ % items.size()], nullptr);
  }
  state.counters["rowsInSight"] = static_cast<double>(rows.size());
  engine::Engine::ResetForTests();
}
void BM_RelationRowDataMade(benchmark::State& state) {
  const auto entry = RelationEntry(3);
  for (auto _ : state) benchmark::DoNotOptimize(Vorl::Relations::UserRelationProgressViewModel::FromEntry(entry, true, true));
}
BENCHMARK(BM_RelationRowBind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelationRowDataMade)->Unit(benchmark::kMicrosecond);

// Twelve seats of a table, each with its relation heart; `animate` starts a level up on every one
// each time the last has come to rest.
void SeatHearts(benchmark::State& state, bool animate) {
  engine::Engine::ResetForTests();
  std::vector<Vorl::HeartAnimationComponent*> hearts;
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject* seat = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerSlot", engine::Ui::canvas());
    if (!seat) continue;
    std::vector<Vorl::HeartAnimationComponent*> found;
    seat->FindComponentsInChildren(found, true);
    for (auto* heart : found) {
      for (engine::SceneObject* o = heart->sceneObject(); o; o = o->parent()) o->SetActive(true);
      hearts.push_back(heart);
    }
  }
  engine::Engine::Step(2);
  Vorl::Network::Events::RelationProgressChanged change;
  change.fromState = std::make_shared<Vorl::Network::Events::RelationProgressState>();
  change.fromState->level = 2;
  change.fromState->currentPoints = 6;
  change.fromState->maxPoints = 10;
  change.toState = std::make_shared<Vorl::Network::Events::RelationProgressState>(*change.fromState);
  change.toState->level = 3;
  change.toState->currentPoints = 3;
  for (auto* heart : hearts) heart->Init(*change.fromState);
  engine::Engine::Step(2);
  for (auto _ : state) {
    if (animate && !hearts.empty() && hearts.back()->isResting())
      for (auto* heart : hearts) heart->UpdateProgress(change, nullptr);
    engine::Engine::Step(1);
  }
  state.counters["hearts"] = static_cast<double>(hearts.size());
  engine::Engine::ResetForTests();
}
void BM_12SeatHeartsAnimating(benchmark::State& state) { SeatHearts(state, true); }
void BM_12SeatHeartsResting(benchmark::State& state) { SeatHearts(state, false); }
BENCHMARK(BM_12SeatHeartsAnimating)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_12SeatHeartsResting)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("a followers search keystroke over 1,000 followers (filter, list refilled, its frame)", r.CpuMs("BM_FollowersSearchKeystroke"),
                     "ms", true, 5, {"the filter alone", r.CpuMs("BM_FollowersSearchFilterOnly")});
    benchgoals::Line("one relation row bound", r.CpuMs("BM_RelationRowBind"), "ms", true, 1,
                     {"its data made from the wire entry", r.CpuMs("BM_RelationRowDataMade")});
    const double resting = r.CpuMs("BM_12SeatHeartsResting/iterations:600");
    const double animating = r.CpuMs("BM_12SeatHeartsAnimating/iterations:600");
    benchgoals::Line("12 seat hearts playing a level up, their share of a stepped frame", animating - resting, "ms", true, 3,
                     {"the 12 seats resting, the whole frame", resting},
                     "the animating frame " + benchgoals::Number(animating) + " ms");
  });
}
