// Gallery sample of the fruit roulette's panel: a bet phase of round 12 with two bets placed,
// the grand jackpot reached, and the last winning fruits.
#include "net/records/FruitRouletteRecords.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "shop/offers/FruitRouletteMachineView.h"
#include "shop/offers/FruitRoulettePanel.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Puts the roulette panel into the middle of a bet phase without a server. SampleConfig supplies
// the fruits, stakes, timers and jackpot threshold, and the sample then calls Initialize, SetData
// and Show in that order before it places bets on the machine's slots and steps the engine.
std::shared_ptr<Config::FruitRouletteConfig> SampleConfig() {
  auto config = std::make_shared<Config::FruitRouletteConfig>();
  const int fruits[] = {1, 2, 3, 4, 5, 6, 7, 8};
  const uint64_t multiply[] = {2, 3, 5, 10, 2, 3, 5, 25};
  // The two arrays are read in parallel, so they must both keep eight entries. The first slot
  // becomes {2, 100, 1} and the last {25, 107, 8}.
  for (int i = 0; i < 8; ++i) config->slotInfoList.push_back({multiply[i], static_cast<uint32_t>(100 + i), fruits[i]});
  for (uint64_t amount : {10, 50, 100, 500}) config->betInfoList.push_back({amount});
  config->timers = std::make_shared<Config::FruitRouletteTimerInfo>(Config::FruitRouletteTimerInfo{5, 30, 5});
  config->jackpotGrandMinValue = 100;
  config->isJackpotEnabled = true;
  return config;
}

WidgetSample Roulette() {
  return {"Fruit roulette", {FruitRoulettePanel::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<FruitRoulettePanel>();
            if (!panel) return;
            FruitRoulettePanelInitParameters parameters;
            parameters.config = SampleConfig();
            panel->Initialize(parameters);
            Network::Events::FruitRouletteStateData data;
            data.state = FruitRouletteRoundStateEnum::Bet;
            data.timeLeft = 24;
            data.roundNumber = 12;
            data.todayWining = 1250;
            data.lastWins = {3, 1, 8, 2, 5};
            // The threshold in the config is 100, and both grand figures, 25000 and 98000, lie far
            // above it.
            data.jackpots = {{1200, 4800, Config::FruitRouletteJackpotType::Minor},
                             {25000, 98000, Config::FruitRouletteJackpotType::Grand}};
            panel->SetData(data);
            panel->Show();
            auto& slots = panel->machine()->slotsPanel()->slots();
            slots[1]->AddBet(100);
            slots[3]->AddBet(50);
            // The bets were added to the slots directly, so the panel is told the total by hand:
            // 100 + 50 = 150. Change this number together with the bets.
            panel->OnChangeBets(150);
            // The stake picked here is one of the amounts in the config's bet list.
            panel->machine()->SelectBet(100);
            engine::Engine::Step(30);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("FruitRoulettePanel", Roulette())

}  // namespace Vorl::UI::GallerySamples
