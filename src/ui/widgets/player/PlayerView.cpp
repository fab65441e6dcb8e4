/*
 * Checks for a current player state before asking for its read-only face, else returns null.
 */
#include "ui/widgets/player/PlayerView.h"

#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"

namespace Vorl::UI {

std::shared_ptr<PlayerStatsReadOnly> PlayerView() {
  if (!PlayerStats::Current()) return nullptr;
  return PlayerStats::readOnly();
}

}  // namespace Vorl::UI
