// The room chat's goals: 10,000 lines arriving in the real room chat view and the list scrolled a
// screen a frame: under 1 ms of main-thread time a frame (without rasterising), with the list and
// its row views bounded (BM_RoomChatScroll10000 against BM_RoomChatScroll10000Bare, the same list
// whose rows are not bound). The view keeps its newest RoomChatView::kMaxLines (500) lines only,
// so the resident memory stays flat: measured after the lines arrived and again after scrolling,
// growth under 5%.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/player/PlayerStats.h"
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

void ScrollRoomChat(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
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
    line->text = i % 11 == 0 ? "You, look at this one " + std::to_string(i) : "message number " + std::to_string(i);
    chat->OnNewChatMessage(line);
  }
  auto* adapter = root->FindChild("_messagesScroll")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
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

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    const std::string bench = "BM_RoomChatScroll10000";
    const double kept = r.Counter(bench, "linesKept");
    uibench::ScrollGoal(r, "room chat with 10,000 lines arrived (" + benchgoals::Number(kept) + " kept), scrolled a screen a frame",
                        bench, 1.0);
    const double before = r.Counter(bench, "residentMbBefore"), after = r.Counter(bench, "residentMbAfter");
    benchgoals::Line("room chat's resident memory growth while scrolling", 100 * (after - before) / before, "%",
                     true, 5, {}, benchgoals::Number(before) + " MB before, " + benchgoals::Number(after) + " MB after");
  });
}
