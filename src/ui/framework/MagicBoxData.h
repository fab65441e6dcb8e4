#pragma once
// What the magic-box dialogs are opened with: which kind of packs, the packs themselves, where
// the dialog was opened from (for statistics) and whether this show counts as the period's
// automatic show.

#include <string>
#include <utility>
#include <vector>

#include "data/config/MagicBoxPackData.h"

namespace Vorl {

enum class PackFilter { magicbox = 0, leaguepass = 1, all = 2 };

struct MagicBoxData {
  // Empty until a dialog's show is given one.
  MagicBoxData() = default;
  MagicBoxData(PackFilter packFilter, std::vector<Payments::MagicBoxPackData> packs, std::string place, bool needUpdateTime)
      : packFilter(packFilter), packs(std::move(packs)), place(std::move(place)), needUpdateTime(needUpdateTime) {}
  PackFilter packFilter{};
  std::vector<Payments::MagicBoxPackData> packs;
  std::string place;
  bool needUpdateTime = false;
};

}  // namespace Vorl
