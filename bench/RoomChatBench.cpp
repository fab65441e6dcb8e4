// The room chat's goals: 10,000 lines arriving in the real room chat view and the list scrolled a
// screen a frame: under 1 ms of main-thread time a frame (without rasterising), with the list and
// its row views bounded (BM_RoomChatScroll10000 against BM_RoomChatScroll10000Bare, the same list
// whose rows are not bound). The view keeps its newest RoomChatView::kMaxLines (500) lines only,
// so the resident memory stays flat: measured after the lines arrived and again after scrolling,
// growth under 5%.
// Truth or dare's lines: 200 task lines, each with its voting's live counts, flung a screen a frame
// while the counts of the lines in sight rise every frame: the frame's time over the rows bound in
// it (those in sight, bound again as their counts change) under 1 ms a bind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "data/player/PlayerStats.h"
#include "games/room_games/ToDVoting.h"
#include "net/backend/ServerTime.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "room/chat/RoomChatView.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::Chat::RoomChatView;

constexpr int kLines = 10000;

// Fills the chat through the view's own entry point before timing starts, then times only the
// scrolling. Both variants take the same lines; with `bind` false the rows' binder is replaced by
// an empty one, which leaves the cost of the list itself.
void ScrollRoomChat(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  // The same id is given to every seventh line below, so the chat mixes the player's own lines
  // with those of others.
  stats->profile().userId = 4242;
  stats->profile().firstName = "You";
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
  engine::Engine::Step(2);
  auto* chat = root->FindComponent<RoomChatView>();
  for (int i = 0; i < kLines; ++i) {
    auto line = std::make_shared<Vorl::Chat::ChatMessageData>();
    line->id = "l" + std::to_string(i);
    line->user = std::make_shared<Vorl::Profile>();
    line->user->userId = i % 7 == 0 ? 4242 : 9000 + static_cast<uint64_t>(i % 97);
    line->user->firstName = "Player" + std::to_string(i % 97);
    // Every eleventh line opens with the player's first name as set above; the number at the end
    // makes each text different.
    line->text = i % 11 == 0 ? "You, look at this one " + std::to_string(i) : "message number " + std::to_string(i);
    chat->OnNewChatMessage(line);
  }
  auto* adapter = root->FindChild("_messagesScroll")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  engine::VirtualList* list = adapter->list();
  // Swapped only after all lines have arrived, so the bare run has the same list contents as the
  // bound one.
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  // Taken after the lines have arrived and the first frames have run, so the later reading shows
  // growth from scrolling and not from filling the chat.
  const double before = benchgoals::ResidentMb();
  uibench::ScrollEveryFrame(state, list, 250);
  state.counters["linesKept"] = adapter->count();
  state.counters["residentMbBefore"] = before;
  state.counters["residentMbAfter"] = benchgoals::ResidentMb();
  engine::Engine::ResetForTests();
}

void BM_RoomChatScroll10000(benchmark::State& state) { ScrollRoomChat(state, true); }
void BM_RoomChatScroll10000Bare(benchmark::State& state) { ScrollRoomChat(state, false); }
BENCHMARK(BM_RoomChatScroll10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomChatScroll10000Bare)->Unit(benchmark::kMillisecond);

// Also the upper bound for indexing the votings by list row.
constexpr int kToDLines = 200;

// Builds 200 voting lines, then in each timed frame scrolls, changes the counts of the visible
// lines, refreshes the list and steps the engine. The rows in sight are counted along the way, so
// that main can turn the frame's time into a time per bind.
void FlingToDLines(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  auto* boot = engine::SceneObject::Create("Boot");
  boot->MakeComponent<Vorl::GameConfig>();
  Vorl::Config::ModulesConfig::instance().Setup();
  // The three vote ids here are the same 1, 2 and 3 that are cast to ToDVoteTypeEnum below. The
  // module is configured before the chat view is created.
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {{"truth_or_dare", true, {R"({"voteInfo":{"votes":[{"id":1,"count":0},{"id":2,"count":0},{"id":3,"count":0}]}})"}}});
  auto* stats = boot->MakeComponent<Vorl::PlayerStats>();
  stats->profile().userId = 4242;
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
  engine::Engine::Step(2);
  auto* chat = root->FindComponent<RoomChatView>();
  std::vector<std::shared_ptr<Vorl::ToDVoting>> votings;
  // Set ahead of the current server time and shared by every line and its voting, so they all
  // carry the same finish time.
  const uint64_t finish = Vorl::Network::ServerTime::time() + 3600;
  for (int i = 0; i < kToDLines; ++i) {
    auto context = std::make_shared<Vorl::Config::ToDAnswerContext>();
    std::string error;
    // The context is filled from JSON, and this has to come before the voting is built, since that
    // reads context->user->userId.
    Vorl::Records::ReadJson(nlohmann::json{{"user", {{"userId", 9000 + i % 11}, {"firstName", "Player" + std::to_string(i % 11)}}},
                                           {"text", "What would you never tell your friends? Answer " + std::to_string(i)},
                                           {"answer", "That I like the rain " + std::to_string(i)},
                                           {"isCompleted", true}, {"choice", 1 + i % 2}, {"voteFinishTime", finish}}
                                .dump(),
                            *context, error);
    std::vector<Vorl::Config::ToDVoteData> votes(3);
    for (int v = 0; v < 3; ++v) votes[v] = {static_cast<Vorl::Config::ToDVoteTypeEnum>(v + 1), i % (v + 3)};
    auto voting = std::make_shared<Vorl::ToDVoting>(votes, finish, "r" + std::to_string(i), context->user->userId,
                                                    [](auto, const std::string&, auto) {});
    // The position in this vector is the line's row index, which the vote update below depends on.
    // It holds because 200 lines stay under the view's limit of 500, so no early line is dropped.
    votings.push_back(voting);
    chat->ShowToDMessage(context, 0, voting, true);
  }
  auto* adapter = root->FindChild("_messagesScroll")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  double rowsInSight = 0;
  int frames = 0;
  for (auto _ : state) {
    // Going back to the top before scrolling keeps the list moving however many iterations the
    // benchmark library chooses to run.
    if (list->atEnd()) list->ScrollToIndex(0);
    list->ScrollBy(250);
    // Live counts: a vote lands on every line in sight, and those rows are bound again.
    const std::vector<int> inSight = list->VisibleIndices();
    // Indices outside the 200 votings are skipped. The vote type follows the row, so row 7 always
    // gets type 2. The bare run casts these votes too, so its figure includes their cost.
    for (int index : inSight)
      if (index >= 0 && index < kToDLines) votings[index]->UpdateVote(static_cast<Vorl::Config::ToDVoteTypeEnum>(1 + index % 3));
    // The refresh comes after the votes and before the step, so the new counts are handled within
    // the frame being timed.
    list->RefreshItems();
    engine::Engine::Step(1);
    rowsInSight += static_cast<double>(inSight.size());
    ++frames;
  }
  // An average over all frames, for example 600 rows over 100 frames give 6; with no frames it
  // reports 0.
  state.counters["rowsBoundPerFrame"] = frames ? rowsInSight / frames : 0;
  state.counters["lines"] = adapter->count();
  // These references would otherwise last until the function returns, which is after the engine
  // reset.
  votings.clear();
  engine::Engine::ResetForTests();
}

void BM_ToDLinesFling200(benchmark::State& state) { FlingToDLines(state, true); }
void BM_ToDLinesFling200Bare(benchmark::State& state) { FlingToDLines(state, false); }
BENCHMARK(BM_ToDLinesFling200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToDLinesFling200Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    const std::string bench = "BM_RoomChatScroll10000";
    const double kept = r.Counter(bench, "linesKept");
    uibench::ScrollGoal(r, "room chat with 10,000 lines arrived (" + benchgoals::Number(kept) + " kept), scrolled a screen a frame",
                        bench, 1.0);
    const double before = r.Counter(bench, "residentMbBefore"), after = r.Counter(bench, "residentMbAfter");
    // Growth is relative to the first reading: 200 MB before and 206 MB after give 3%.
    benchgoals::Line("room chat's resident memory growth while scrolling", 100 * (after - before) / before, "%",
                     true, 5, {}, benchgoals::Number(before) + " MB before, " + benchgoals::Number(after) + " MB after");
    // The unbound figure is looked up by adding "Bare" to this name, so the two benchmark
    // functions must keep that naming.
    const std::string tod = "BM_ToDLinesFling200";
    // At least 1, so a counter of zero cannot cause a division by zero. A 3 ms frame with 6 rows
    // bound counts as 0.5 ms a bind, and the unbound frame is divided by the same number to stay
    // comparable.
    const double bound = std::max(1.0, r.Counter(tod, "rowsBoundPerFrame"));
    benchgoals::Line("truth or dare: " + std::to_string(static_cast<int>(r.Counter(tod, "lines"))) + " lines with live counts flung, a bind (" +
                         benchgoals::Number(bound) + " rows bound a frame)",
                     r.CpuMs(tod) / bound, "ms", true, 1.0, {"rows unbound", r.CpuMs(tod + "Bare") / bound});
  });
}
