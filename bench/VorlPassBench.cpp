// The season pass's goal, on the app's own templates and the hand-stepped clock: a ladder of 50
// levels (a free and a premium prize each) put in the pass screen's list, with a frame, within
// 16 ms (BM_PassLadder50; bare: the list emptied, with a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/records/RewardRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassScreen.h"
#include "UiBenchSupport.h"

namespace {

using namespace Vorl;

// Each call makes its own reward and prizes, so no two levels share an object.
std::shared_ptr<Config::VorlPassLevelReward> Reward(Config::VorlPassRewardStatus status, uint64_t coins) {
  auto reward = std::make_shared<Config::VorlPassLevelReward>();
  reward->status = status;
  reward->prizes = std::make_shared<PrizesBasic>();
  reward->prizes->products = {ProductBasic{coins, ProductType::Coins}};
  return reward;
}

std::vector<std::shared_ptr<VorlPassLevelLineData>> Ladder(int levels) {
  std::vector<std::shared_ptr<VorlPassLevelLineData>> items;
  // The levels get a press handler that does nothing, as the benchmark only fills and draws the
  // list.
  const auto pressed = [](int32_t, const RewardPtr&, engine::RectTransform*, std::function<void()>, std::function<void(const std::string&)>) {};
  for (int i = 0; i < levels; ++i) {
    auto item = std::make_shared<VorlPassLevelLineData>();
    item->levelInfo.levelId = i;
    // The first ten are passed and collected, the eleventh waits, the rest are ahead.
    const auto free = i < 10 ? Config::VorlPassRewardStatus::received : i == 10 ? Config::VorlPassRewardStatus::available
                                                                               : Config::VorlPassRewardStatus::locked;
    // Amounts grow with the level: the free prize goes from 10 coins at level 0 to 255 at level
    // 49, the premium one from 50 to 540. The premium prize is locked on all levels, whatever the
    // free one's status.
    item->levelInfo.freeReward = Reward(free, static_cast<uint64_t>(10 + 5 * i));
    item->levelInfo.premiumReward = Reward(Config::VorlPassRewardStatus::locked, static_cast<uint64_t>(50 + 10 * i));
    item->onFreePrizePressed = pressed;
    item->onPremiumPrizePressed = pressed;
    items.push_back(std::move(item));
  }
  return items;
}

void PassLadder(benchmark::State& state, bool fill) {
  engine::Engine::ResetForTests();
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/VorlPassScreen", engine::Ui::canvas());
  // Each lookup passes a null on, so a missing screen, scroller or adapter ends in the skip below
  // instead of a crash.
  engine::SceneObject* listObject = screen ? screen->FindChild("_singleOsaLevelScroller", true) : nullptr;
  auto* list = listObject ? listObject->FindComponent<VorlPassOsaListAdapter>() : nullptr;
  if (!list) {
    state.SkipWithError("the pass screen has no level list");
    return;
  }
  // Built once before timing, so the figure covers the list's work on the levels and not the
  // making of their data.
  const auto ladder = Ladder(50);
  const std::vector<std::shared_ptr<VorlPassLevelLineData>> none;
  engine::Engine::Step(2);
  for (auto _ : state) {
    // Runs in the bare variant too, so its cost is part of both figures.
    list->Initialization();
    // Both vectors have the same const type, so the conditional yields a reference. An empty
    // temporary in place of `none` would make it copy the 50 shared pointers inside the timing.
    list->SetLevels(fill ? ladder : none);
    engine::Engine::Step(1);
  }
  engine::Engine::ResetForTests();
}
void BM_PassLadder50(benchmark::State& state) { PassLadder(state, true); }
void BM_PassLadder50Bare(benchmark::State& state) { PassLadder(state, false); }
BENCHMARK(BM_PassLadder50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassLadder50Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    // Read as wall time, not as the processor time the voice room goals use, so any time the main
    // thread spends waiting counts towards the 16 ms.
    benchgoals::Line("a ladder of 50 pass levels put in the pass screen's list, with a frame", r.RealMs("BM_PassLadder50"), "ms", true,
                     16, {"the list emptied, with a frame", r.RealMs("BM_PassLadder50Bare")});
  });
}
