// The medals' and the mentors' goals, on the app's own prefabs and the hand-stepped clock:
// - a row of 5 medals filled from its pool (the medals of the last filling go back to it first)
//   within 0.1 ms, with no allocation once warm (BM_MedalsRowFromPool; bare: the same row's
//   clear alone);
// - the medals screen's body (30 medals in its grid, 5 slots in its row) shown the first time
//   within 50 ms (BM_MedalsScreenFirst) and again, with a frame, within 16 ms (BM_MedalsScreenAgain);
// - 50 wards with 3 tags each put into the mentor's list and drawn a frame within 16 ms
//   (BM_Wards50; bare: the list emptied and drawn).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/records/MastersRecords.h"
#include "net/records/ShortProfile.h"
#include "progress/mentors/AchievementMedalSlotService.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "progress/mentors/WardModel.h"
#include "progress/mentors/WardsStatScrollPanel.h"
#include "UiBenchSupport.h"

// Counts the allocations of the main loop while a benchmark measures.
namespace {
// Counts for the whole process from its start, on whichever thread, so a benchmark has to take the
// difference of two readings. Relaxed order is enough, as no other data depends on the number.
std::atomic<long> gMentorsBenchAllocations{0};
}  // namespace
// Replaces the global operator for the whole program. The standard array and nothrow forms forward
// here, so they are counted too; direct malloc calls and over-aligned allocations are not. A size
// of 0 asks for 1 byte, because malloc(0) may return null while operator new must not.
void* operator new(std::size_t size) {
  gMentorsBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Vorl;

// Sets up what the medal widgets read: a GameConfig if there is none yet, and the medals' module
// filled with 30 medals and 5 slots. The modules are set up first, since the record is given to
// one of them.
void EnableMedals() {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  auto config = std::make_shared<Config::AchievementMedalsConfig>();
  for (int i = 0; i < 30; ++i) {
    Config::AchievementMedal medal;
    medal.version = MedalVersion::achievement;
    // Types run from 1 to 9 and stages from 0 to 3: medal 10 has type 2 and stage 2. Since 9 and 4
    // share no factor, a pair would first repeat at medal 36, so the 30 medals all differ.
    medal.medalType = static_cast<MedalTypes>(1 + i % 9);
    medal.currentStage = static_cast<uint32_t>(i % 4);
    medal.currentStageName = "Stage " + std::to_string(i);
    config->medals.push_back(medal);
  }
  // Four open slots and a locked one, the last, so both looks of a slot are part of the screen.
  for (int i = 0; i < 5; ++i) config->slots.push_back({static_cast<AchievementMedalSlotType>(i), i == 4});
  if (auto* module = modules.GetModule<Config::AchievementMedalsConfig>()) module->Setup(config, true);
}

std::vector<AchievementMedalShort> FiveMedals() {
  std::vector<AchievementMedalShort> medals;
  for (int i = 0; i < 5; ++i) {
    AchievementMedalShort medal;
    medal.version = MedalVersion::achievement;
    medal.medalType = static_cast<MedalTypes>(1 + i);
    medal.currentStage = 1;
    medals.push_back(medal);
  }
  return medals;
}

// Runs the same loop with or without the filling, so the two benchmarks differ by the Initialize
// call alone.
void MedalsRow(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  EnableMedals();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerDataView", engine::Ui::canvas());
  auto* panel = root->FindComponentInChildren<Medals::AchievementMedalsPanel>(true);
  const auto medals = FiveMedals();
  // Warm: the pool holds the five views.
  for (int i = 0; i < 3; ++i) {
    // Clear comes first, so that from the second round on the views are taken back before they are
    // asked for again. The loop ends with a filled row, which is the state the first timed Clear
    // meets.
    panel->Clear();
    panel->Initialize(medals);
  }
  long allocations = 0;
  for (auto _ : state) {
    // Read right around the two calls, so allocations made by the benchmark library between
    // iterations don't count.
    const long before = gMentorsBenchAllocations.load(std::memory_order_relaxed);
    panel->Clear();
    if (fill) panel->Initialize(medals);
    allocations += gMentorsBenchAllocations.load(std::memory_order_relaxed) - before;
  }
  // A plain total over all the iterations, not an average: one allocation in a single pass is
  // enough to miss the goal of 0.
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["views"] = static_cast<double>(panel->medalViews().size());
  engine::Engine::ResetForTests();
}
void BM_MedalsRowFromPool(benchmark::State& state) { MedalsRow(state, true); }
void BM_MedalsRowFromPoolBare(benchmark::State& state) { MedalsRow(state, false); }
BENCHMARK(BM_MedalsRowFromPool)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MedalsRowFromPoolBare)->Unit(benchmark::kMicrosecond);

// Plain pointers into the instantiated screen, which this struct doesn't own; they must not be
// used after the engine's reset.
struct MedalsBody {
  engine::SceneObject* root = nullptr;
  AchievementsMedalsGridPanel* grid = nullptr;
  AchievementsMedalSlotsPanel* slots = nullptr;
};

// Covers the whole way from the prefab to the first frame: instantiating, filling the grid and the
// row, and one step. BM_MedalsScreenFirst times all of it, while BM_MedalsScreenAgain calls it
// once as preparation.
MedalsBody ShowMedalsBody(const std::vector<const Config::AchievementMedal*>& medals,
                          const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots) {
  MedalsBody body;
  body.root = engine::Prefabs::Instantiate("Scenes/hdpi/AchievementMedalsScreen", engine::Ui::canvas());
  body.grid = body.root->FindComponentInChildren<AchievementsMedalsGridPanel>(true);
  body.slots = body.root->FindComponentInChildren<AchievementsMedalSlotsPanel>(true);
  body.grid->Show(medals, [](const Config::AchievementMedal&) {});
  body.slots->Show(slots);
  engine::Engine::Step(1);
  return body;
}

struct MedalsData {
  // These point at the medals inside the config's own vector. They hold as long as that config
  // lives and its vector isn't changed; the slots, by contrast, are shared objects of their own.
  std::vector<const Config::AchievementMedal*> medals;
  std::vector<std::shared_ptr<AchievementMedalSlotData>> slots;
};

MedalsData MakeMedalsData() {
  // The config has to be in place before it is read back below.
  EnableMedals();
  MedalsData data;
  auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
  for (const auto& medal : config->medals) data.medals.push_back(&medal);
  for (const auto& slot : config->slots) {
    data.slots.push_back(std::make_shared<AchievementMedalSlotData>(slot.type, slot.isLocked));
  }
  return data;
}

void BM_MedalsScreenFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The reset makes each iteration a first showing. It comes before the data is made, because
    // the data points into the config that is set up anew after it.
    engine::Engine::ResetForTests();
    const MedalsData data = MakeMedalsData();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ShowMedalsBody(data.medals, data.slots).root);
  }
  engine::Engine::ResetForTests();
}
// The fixed iteration count limits how often the untimed reset and setup run. It also becomes part
// of the benchmark's name, so main looks the result up with "/iterations:10" at the end.
BENCHMARK(BM_MedalsScreenFirst)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MedalsScreenAgain(benchmark::State& state) {
  engine::Engine::ResetForTests();
  const MedalsData data = MakeMedalsData();
  // Built once, outside the timing; the loop then refills the same grid and row, so no prefab of
  // the screen is instantiated there.
  MedalsBody body = ShowMedalsBody(data.medals, data.slots);
  for (auto _ : state) {
    body.grid->Show(data.medals, [](const Config::AchievementMedal&) {});
    body.slots->Show(data.slots);
    engine::Engine::Step(1);
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_MedalsScreenAgain)->Unit(benchmark::kMillisecond);

// Wards with varied contents, so that rows don't all look alike: 0 to 3 of 3 conditions completed,
// leagues 1 to 6, and a reward of 20 for each seventh ward, from 0 to 49, which makes eight of
// them.
std::vector<std::shared_ptr<WardModel>> FiftyWards() {
  std::vector<std::shared_ptr<WardModel>> wards;
  for (int i = 0; i < 50; ++i) {
    auto ward = std::make_shared<WardModel>();
    ward->profile = std::make_shared<ShortProfile>();
    ward->profile->userId = 8001 + static_cast<uint64_t>(i);
    ward->profile->firstName = "Ward " + std::to_string(i);
    ward->profile->age = 20;
    ward->description = "Played " + std::to_string(i) + " days";
    ward->completedConditions = i % 4;
    ward->maxConditions = 3;
    ward->leagueLevel = 1 + i % 6;
    ward->rewardAmount = i % 7 == 0 ? 20 : 0;
    // Three tags of different types and text lengths for each ward, 150 tags in the whole list.
    ward->playerTags = {{WardTagType::New, "New"}, {WardTagType::DailyInactive, "Away 3 days"},
                        {WardTagType::PointsToTargetLeague, "2 000 points to Gold"}};
    wards.push_back(std::move(ward));
  }
  return wards;
}

void Wards(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/MentorsScreen", engine::Ui::canvas());
  auto* panel = root->FindComponentInChildren<WardsStatScrollPanel>(true);
  // The callbacks do nothing, as the benchmark presses no button; they are given before the first
  // ShowWards.
  panel->Initialization([](const Widgets::WardItem&, WardItemButtonType) {}, [] {}, [](const std::vector<Widgets::WardItem>&) {});
  const auto wards = FiftyWards();
  // Lets the new screen run its first frames before the timing, so their cost doesn't fall on the
  // first iteration.
  engine::Engine::Step(2);
  for (auto _ : state) {
    // Empties the list in each pass, so that the filling starts from no rows instead of meeting
    // the same 50 wards again. The bare run pays for this and for the frame as well, which leaves
    // the filling as the difference.
    panel->ShowWards({}, false);
    if (fill) panel->ShowWards(wards, false);
    engine::Engine::Step(1);
  }
  // Read after the last pass, so it shows whether the list really held its rows when it was drawn.
  state.counters["rows"] = panel->count();
  engine::Engine::ResetForTests();
}
void BM_Wards50(benchmark::State& state) { Wards(state, true); }
void BM_Wards50Bare(benchmark::State& state) { Wards(state, false); }
BENCHMARK(BM_Wards50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wards50Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    // The names must match the registered benchmarks. Times are taken as milliseconds here, so 0.1
    // stands for 100 of the microseconds that this benchmark prints.
    benchgoals::Line("a row of 5 medals filled from its pool", r.RealMs("BM_MedalsRowFromPool"), "ms", true, 0.1,
                     {"the row cleared alone", r.RealMs("BM_MedalsRowFromPoolBare")});
    benchgoals::CountLine("allocations of the row of 5 medals once warm",
                          static_cast<int>(r.Counter("BM_MedalsRowFromPool", "allocations")), 0);
    benchgoals::Line("the medals screen (30 medals, 5 slots) shown the first time", r.RealMs("BM_MedalsScreenFirst/iterations:10"), "ms",
                     true, 50);
    benchgoals::Line("the medals screen shown again, with a frame", r.RealMs("BM_MedalsScreenAgain"), "ms", true, 16);
    benchgoals::Line("50 wards with 3 tags put in the list, with a frame", r.RealMs("BM_Wards50"), "ms", true, 16,
                     {"the list emptied, with a frame", r.RealMs("BM_Wards50Bare")});
  });
}
