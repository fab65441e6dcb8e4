#pragma once
// The magic-box packs of the options, kept inside the configuration. Creating one starts
// nothing: the magic-box controller initialises from its own reloads.

#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/CompetitionRecords.h"

namespace Vorl {

struct MagicBoxesConfig {
  MagicBoxesConfig() = default;
  explicit MagicBoxesConfig(std::vector<Config::MagicBox> packs) : magicBoxPacks(std::move(packs)) {}

  std::vector<Config::MagicBox> magicBoxPacks;

  // Puts `newPacks` (none: nothing) in place of the packs and fires `packsReset`, when given (the
  // magic-box controller's initialisation event, whose readers then take the new packs).
  void ResetPacks(std::vector<Config::MagicBox> newPacks, Utils::Event<>* packsReset) {
    magicBoxPacks = std::move(newPacks);
    if (packsReset) packsReset->Invoke();
  }
};

}  // namespace Vorl
