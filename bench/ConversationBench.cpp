// The conversation's goal: a conversation of 10,000 messages (texts both ways with their date
// separators) in the real conversation screen's message list, scrolled a screen a frame: under
// 1 ms of main-thread time a frame without rasterising (BM_ConversationScroll10000 against
// BM_ConversationScroll10000Bare, the same list whose rows are not bound).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "social/messages/PersonalDialogMessageList.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "UiBenchSupport.h"

namespace {

constexpr int kMessages = 10000;

void ScrollConversation(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  stats->profile().userId = 4242;
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/PersonalDialogScreen", engine::Ui::canvas());
  engine::Engine::Step(2);
  auto* adapter = root->FindChild("_verticalScroller")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  {
    Vorl::PersonalDialogMessageList list(adapter, Vorl::PersonalDialogListHandlers{});
    list.SetConversation(9101, false);
    std::vector<Vorl::Message> messages;
    messages.reserve(kMessages);
    // About forty messages a day over the last months, the newest last.
    const uint64_t start = 1767052800 - static_cast<uint64_t>(kMessages / 40) * 86400;
    for (int i = 0; i < kMessages; ++i)
      messages.emplace_back(start + static_cast<uint64_t>(i) * 2160, i % 9 == 0 ? "a longer message that wraps onto a second line, number " + std::to_string(i)
                                                                               : "message " + std::to_string(i),
                            i % 3 != 0, "en", 0, nullptr, "", nullptr);
    list.InitCachedMessages(messages, false);
    engine::VirtualList* virtualList = adapter->list();
    if (!bind) virtualList->SetBinder([](engine::SceneObject*, int) {});
    virtualList->ScrollToIndex(0);
    engine::Engine::Step(2);
    uibench::ScrollEveryFrame(state, virtualList, 640);
    state.counters["elements"] = static_cast<double>(list.elements().size());
  }
  engine::Engine::ResetForTests();
}

void BM_ConversationScroll10000(benchmark::State& state) { ScrollConversation(state, true); }
void BM_ConversationScroll10000Bare(benchmark::State& state) { ScrollConversation(state, false); }
BENCHMARK(BM_ConversationScroll10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationScroll10000Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    uibench::ScrollGoal(r, "conversation of 10,000 messages scrolled a screen a frame", "BM_ConversationScroll10000", 1.0);
  });
}
