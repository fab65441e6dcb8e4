#pragma once
// The coin packs' reload a finished sale asks for: the packs it priced are read again from the
// server. The purchase layer gives it; the configuration asks it as a sale ends.

#include "engine/loop/Routine.h"

namespace Vorl::Config {

class ICoinPacksRefresh {
 public:
  virtual ~ICoinPacksRefresh() = default;
  virtual engine::Routine RefreshCoinPacks() = 0;
};

}  // namespace Vorl::Config
