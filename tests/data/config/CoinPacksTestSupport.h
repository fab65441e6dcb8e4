#pragma once
// A coin packs' reload that only counts, handed to a configuration as the root hands the
// purchase layer's.

#include "data/config/CoinPacksRefresh.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Routine.h"

namespace configtest {

struct CountedCoinPacks : Vorl::Config::ICoinPacksRefresh {
  int refreshes = 0;
  engine::Routine RefreshCoinPacks() override {
    ++refreshes;
    co_return;
  }
};

inline void GiveCoinPacks(Vorl::GameConfig* config, Vorl::Config::ICoinPacksRefresh* packs) {
  Vorl::GameConfigDependencies dependencies = config->dependencies();
  dependencies.coinPacks = packs;
  config->SetupDependencies(std::move(dependencies));
}

}  // namespace configtest
