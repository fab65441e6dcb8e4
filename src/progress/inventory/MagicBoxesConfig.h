#pragma once
// The magic-box packs of the options, kept inside the configuration. Creating one starts
// nothing: the magic-box controller initialises from its own reloads.

#include <utility>
#include <vector>

#include "data/config/CompetitionRecords.h"

namespace Vorl {

class MagicBoxesController;

struct MagicBoxesConfig {
  MagicBoxesConfig() = default;
  explicit MagicBoxesConfig(std::vector<Config::MagicBox> packs) : magicBoxPacks(std::move(packs)) {}

  std::vector<Config::MagicBox> magicBoxPacks;

  // Puts `newPacks` (none: nothing) in place of the packs and has the controller, when there is
  // one, start again from them.
  void ResetPacks(std::vector<Config::MagicBox> newPacks, MagicBoxesController* controller);
};

}  // namespace Vorl
