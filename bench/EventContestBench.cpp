// The seasonal event's goals, on the app's own templates and the hand-stepped clock:
// - a track of 50 reward points built afresh in the progress dialog and drawn a frame within
//   16 ms (BM_EventTrack50; bare: the track emptied and drawn);
// - a reward row of 30 prize views filled in the received-reward dialog and drawn a frame within
//   16 ms (BM_EventPrizes30; bare: the row emptied and drawn);
// - a helix top of 500 players put into the helix dialog's list after its answer, with a frame,
//   within 16 ms (BM_HelixTop500; bare: the list emptied), and that list scrolled a screen a frame
//   within a 60 fps frame (BM_HelixTopScroll; bare: its rows unbound);
// - a table of 200 country groups put into the country-groups screen after its answer (the podium,
//   the list, the own row, the ranges), with a frame, within 16 ms (BM_GeoGroups200; bare: an
//   empty table), and its list scrolled a screen a frame within a 60 fps frame (BM_GeoGroupsScroll;
//   bare: its rows unbound).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "net/records/EventContestRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/ShortProfile.h"
#include "progress/events/EventContestGeoScreen.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestProgressPanel.h"
#include "progress/events/PrizeFactory.h"
#include "UiBenchSupport.h"

namespace {

using namespace Vorl;

// Makes the track's input: ids 1 to 50 with thresholds rising by 40, so the first point needs 40
// and the last 40 * 50 = 2000.
std::vector<Config::ProgressRewardPoint> FiftyPoints() {
  std::vector<Config::ProgressRewardPoint> points;
  for (int i = 0; i < 50; ++i) {
    Config::ProgressRewardPoint point;
    point.id = i + 1;
    point.needPoints = 40 * (i + 1);
    // Ids 1 to 10 count as received and the other 40 do not, so one track holds points in both
    // states.
    point.isReceived = i < 10;
    // The prizes are held by pointer, so the object has to exist before its products are set on
    // the next line. A new one per point keeps the points from sharing a prize.
    point.prizes = std::make_shared<PrizesBasic>();
    point.prizes->products = {ProductBasic{static_cast<uint64_t>(10 + i), ProductType::Coins}};
    points.push_back(std::move(point));
  }
  return points;
}

// Builds the dialog once, then times Initialize plus one engine step on the same panel. From the
// second pass on, the filled run therefore also pays for replacing the track of the pass before.
// The reset at the start clears whatever an earlier benchmark left, including one that returned
// early.
void EventTrack(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestRewardProgressDlg", engine::Ui::canvas());
  // A missing template, child or component all end as a null panel, so the single test below
  // covers the three cases.
  engine::SceneObject* panelObject = dialog ? dialog->FindChild("_progressPanel") : nullptr;
  auto* panel = panelObject ? panelObject->FindComponent<EventContestProgressPanel>() : nullptr;
  if (!panel) {
    state.SkipWithError("the progress dialog has no track");
    return;
  }
  // Both vectors are made before the timed loop. They are const and of one type, so the
  // conditional in the loop picks one by reference and copies no points inside the measurement.
  const auto points = FiftyPoints();
  const std::vector<Config::ProgressRewardPoint> none;
  const auto pressed = [](const Config::ProgressRewardPoint&, EventContestProgressItemView&) {};
  // The new dialog runs its first two steps here, which keeps them out of the first timed pass.
  engine::Engine::Step(2);
  for (auto _ : state) {
    panel->Initialize(fill ? points : none, 620, pressed);
    engine::Engine::Step(1);
  }
  // Read after the loop, so it tells what the last pass left on the panel and shows whether the
  // filled run really had boxes to draw.
  state.counters["boxes"] = static_cast<double>(panel->itemViews().size());
  engine::Engine::ResetForTests();
}
void BM_EventTrack50(benchmark::State& state) { EventTrack(state, true); }
void BM_EventTrack50Bare(benchmark::State& state) { EventTrack(state, false); }
// The benchmark is registered under the function's own name, and main looks its result up by that
// name as a string. Renaming the function means changing the string too.
BENCHMARK(BM_EventTrack50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventTrack50Bare)->Unit(benchmark::kMillisecond);

// Times clearing the row, filling it and one step together. The prizes are built once beforehand,
// so their construction is not measured.
void EventPrizes(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestReceiveRewardDlg", engine::Ui::canvas());
  engine::SceneObject* row = dialog ? dialog->FindChild("_itemPlaceholder") : nullptr;
  if (!row) {
    state.SkipWithError("the received-reward dialog has no prize row");
    return;
  }
  // Of every kind the cards show: 12 products, 6 effects, 4 goods, 4 pieces and 4 pets.
  PrizesBasic prizes;
  // Even indexes give event currency and odd ones coins, six of each, with values from 5 to 16.
  for (int i = 0; i < 12; ++i)
    prizes.products.push_back(ProductBasic{static_cast<uint64_t>(5 + i), i % 2 ? ProductType::Coins : ProductType::EventCurrency});
  // Parity sets both the duration and the list: effect 0 gets 86400 and goes to the exit effects,
  // effect 1 gets 0 and goes to the enter effects. That makes three of each.
  for (int i = 0; i < 6; ++i) {
    EffectItem effect;
    effect.effectId = i;
    effect.duration = i % 2 ? 0 : 86400;
    (i % 2 ? prizes.effects.roomEnterEffects : prizes.effects.roomExitEffects).push_back(effect);
  }
  // One pass adds a good, a piece and a pet, so four passes add 12 prizes to the 12 products and 6
  // effects: 30 in all.
  for (int i = 0; i < 4; ++i) {
    ExpiredGood good;
    good.id = std::to_string(i);
    good.type = i % 2 ? Artifact::Type::Hats : Artifact::Type::Icons;
    prizes.goods.push_back(good);
    prizes.pieceItems.push_back(PieceItem{EventBoxType::First, static_cast<uint32_t>(i + 1)});
    Pet pet;
    pet.subtype = i;
    pet.name = "Pet " + std::to_string(i);
    prizes.pets.push_back(pet);
  }
  engine::Engine::Step(2);
  size_t views = 0;
  for (auto _ : state) {
    // Walks a copy of the children, because destroying a child may change the row's own list
    // during the loop. The clearing is timed in both variants.
    for (engine::SceneObject* old : std::vector<engine::SceneObject*>(row->children())) engine::SceneObject::Destroy(old);
    // Only the number of returned views is kept, and it becomes the counter after the loop. The
    // bare run skips the factory and reports 0.
    views = fill ? PrizeFactory::CreatePrizeViews(prizes, row, PrizePrefabType::PrizesPrefabs).size() : 0;
    engine::Engine::Step(1);
  }
  state.counters["views"] = static_cast<double>(views);
  engine::Engine::ResetForTests();
}
void BM_EventPrizes30(benchmark::State& state) { EventPrizes(state, true); }
void BM_EventPrizes30Bare(benchmark::State& state) { EventPrizes(state, false); }
BENCHMARK(BM_EventPrizes30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventPrizes30Bare)->Unit(benchmark::kMillisecond);

// Places rise from 1 while points fall by 7 a row, so the order by points agrees with the places.
// With 500 players the last has 5000 - 499 * 7 = 1507; the points would turn negative from the
// 716th player.
std::vector<Config::EventContestTopUser> HelixTop(int count) {
  std::vector<Config::EventContestTopUser> top;
  for (int i = 0; i < count; ++i) {
    Config::EventContestTopUser user;
    user.place = i + 1;
    user.inTop = true;
    user.points = 5000 - i * 7;
    // The profile is a pointer, so it must be created before its id and name are filled in.
    user.profile = std::make_shared<ShortProfile>();
    user.profile->userId = 7001 + static_cast<uint64_t>(i);
    user.profile->firstName = "Spinner " + std::to_string(i + 1);
    top.push_back(std::move(user));
  }
  return top;
}

// Returns null when the dialog, its panel or the component is missing; both callers test for that
// before they use the panel's list.
EventContestHelixTopPanel* MakeHelixTopPanel() {
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestHelixDlg", engine::Ui::canvas());
  // The top is the dialog's second tab: shown here as its tab shows it.
  engine::SceneObject* panelObject = dialog ? dialog->FindChild("_topsPanel") : nullptr;
  if (panelObject) panelObject->SetActive(true);
  return panelObject ? panelObject->FindComponent<EventContestHelixTopPanel>() : nullptr;
}

// Init replaces the rows of one panel on each pass, and the step after it is timed with it. The
// 500 players are made once, outside the loop.
void HelixTopFill(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  EventContestHelixTopPanel* panel = MakeHelixTopPanel();
  if (!panel) {
    state.SkipWithError("the helix dialog has no top");
    return;
  }
  const auto top = HelixTop(500);
  const std::vector<Config::EventContestTopUser> none;
  engine::Engine::Step(2);
  for (auto _ : state) {
    panel->Init(fill ? top : none, nullptr, nullptr);
    engine::Engine::Step(1);
  }
  // The panel was checked above but its list was not, so a missing list is reported as 0 rows.
  state.counters["rows"] = panel->list() ? panel->list()->count() : 0;
  engine::Engine::ResetForTests();
}
void BM_HelixTop500(benchmark::State& state) { HelixTopFill(state, true); }
void BM_HelixTop500Bare(benchmark::State& state) { HelixTopFill(state, false); }
BENCHMARK(BM_HelixTop500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelixTop500Bare)->Unit(benchmark::kMillisecond);

// Here the top is filled once, untimed, and only the scrolling is measured. Both variants hold the
// same 500 rows and differ only in the binder.
void HelixTopScroll(benchmark::State& state, bool bound) {
  engine::Engine::ResetForTests();
  EventContestHelixTopPanel* panel = MakeHelixTopPanel();
  if (panel) panel->Init(HelixTop(500), nullptr, nullptr);
  // Tested after Init and from the outside in: the panel, its list, then the virtual list inside
  // it, which the scrolling drives directly.
  if (!panel || !panel->list() || !panel->list()->list()) {
    state.SkipWithError("the helix dialog has no top");
    return;
  }
  engine::Engine::Step(2);
  engine::VirtualList* list = panel->list()->list();
  // Swapped after Init, so the list keeps its 500 rows while binding a row does nothing. The
  // difference between the two runs is then the cost of binding.
  if (!bound) list->SetBinder([](engine::SceneObject*, int) {});
  // Both variants start from the first row, and the two steps after this let the jump take effect
  // before timing begins.
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  uibench::ScrollEveryFrame(state, list, list->viewportHeight());
  engine::Engine::ResetForTests();
}
void BM_HelixTopScroll(benchmark::State& state) { HelixTopScroll(state, true); }
void BM_HelixTopScrollBare(benchmark::State& state) { HelixTopScroll(state, false); }
BENCHMARK(BM_HelixTopScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelixTopScrollBare)->Unit(benchmark::kMillisecond);

// Points fall by 37 a group, from 90000 to 90000 - 199 * 37 = 82637 for 200 groups. The
// subtraction is done in int and then cast to unsigned, so the count must stay at 2433 or below:
// one more group would go negative and wrap to a huge value.
std::vector<GeoGroupShort> GeoGroups(int count) {
  std::vector<GeoGroupShort> groups;
  for (int i = 0; i < count; ++i) {
    GeoGroupShort group;
    group.place = static_cast<uint32_t>(i + 1);
    group.points = static_cast<uint64_t>(90000 - i * 37);
    group.groupId = static_cast<uint32_t>(100 + i);
    // The code counts from 0 and the title from 1, so the first group is "C0" with "Country 1
    // team".
    group.countryCode = "C" + std::to_string(i);
    group.title = "Country " + std::to_string(i + 1) + " team";
    groups.push_back(std::move(group));
  }
  return groups;
}

EventContestGeoScreenView* MakeGeoScreen() {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/EventContestGeoScreen", engine::Ui::canvas());
  auto* view = screen ? screen->FindComponent<EventContestGeoScreenView>() : nullptr;
  // The screen manager binds a view's parts as it shows the screen; here the view stands alone.
  if (view) view->BindDeclaredParts(engine::TemplateParts(screen));
  return view;
}

// The list is checked before the loop, which is why the row counter at the end can read it without
// another test.
void GeoGroupsFill(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  EventContestGeoScreenView* view = MakeGeoScreen();
  if (!view || !view->list()) {
    state.SkipWithError("the country-groups screen has no list");
    return;
  }
  const auto groups = GeoGroups(200);
  const std::vector<GeoGroupShort> none;
  engine::Engine::Step(2);
  for (auto _ : state) {
    view->Init(fill ? groups : none);
    engine::Engine::Step(1);
  }
  state.counters["rows"] = view->list()->count();
  engine::Engine::ResetForTests();
}
void BM_GeoGroups200(benchmark::State& state) { GeoGroupsFill(state, true); }
void BM_GeoGroups200Bare(benchmark::State& state) { GeoGroupsFill(state, false); }
BENCHMARK(BM_GeoGroups200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeoGroups200Bare)->Unit(benchmark::kMillisecond);

// Fills the table once and then follows the same order as the helix scroll: settle, swap the
// binder for the bare run, return to the top, settle again, scroll.
void GeoGroupsScroll(benchmark::State& state, bool bound) {
  engine::Engine::ResetForTests();
  EventContestGeoScreenView* view = MakeGeoScreen();
  if (view) view->Init(GeoGroups(200));
  if (!view || !view->list() || !view->list()->list()) {
    state.SkipWithError("the country-groups screen has no list");
    return;
  }
  engine::Engine::Step(2);
  engine::VirtualList* list = view->list()->list();
  if (!bound) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  // The step is the list's own viewport height, read after the layout has run, so a frame moves by
  // one full screen whatever size the template gives it.
  uibench::ScrollEveryFrame(state, list, list->viewportHeight());
  engine::Engine::ResetForTests();
}
void BM_GeoGroupsScroll(benchmark::State& state) { GeoGroupsScroll(state, true); }
void BM_GeoGroupsScrollBare(benchmark::State& state) { GeoGroupsScroll(state, false); }
BENCHMARK(BM_GeoGroupsScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeoGroupsScrollBare)->Unit(benchmark::kMillisecond);

}  // namespace

// The callback turns the measured times into goal lines: the filled run against its limit, with
// the bare run beside it for comparison.
int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("a track of 50 points built afresh, with a frame", r.RealMs("BM_EventTrack50"), "ms", true, 16,
                     {"the track emptied, with a frame", r.RealMs("BM_EventTrack50Bare")});
    benchgoals::Line("a row of 30 prize views filled, with a frame", r.RealMs("BM_EventPrizes30"), "ms", true, 16,
                     {"the row emptied, with a frame", r.RealMs("BM_EventPrizes30Bare")});
    benchgoals::Line("a helix top of 500 rows put in the list after its answer, with a frame", r.RealMs("BM_HelixTop500"), "ms", true, 16,
                     {"the list emptied, with a frame", r.RealMs("BM_HelixTop500Bare")});
    // The limit is one frame at 60 frames a second: 1000 / 60 is about 16.7 ms.
    uibench::ScrollGoal(r, "the helix top of 500 rows scrolled a screen a frame (60 fps)", "BM_HelixTopScroll", 16.7);
    benchgoals::Line("a table of 200 country groups put in the screen after its answer, with a frame", r.RealMs("BM_GeoGroups200"), "ms",
                     true, 16, {"an empty table, with a frame", r.RealMs("BM_GeoGroups200Bare")});
    uibench::ScrollGoal(r, "the 200 country groups scrolled a screen a frame (60 fps)", "BM_GeoGroupsScroll", 16.7);
  });
}
