#pragma once
#include <memory>

namespace Vorl {
class PlayerStatsReadOnly;
}

namespace Vorl::UI {

// The player state's read-only face, or none when the scene holds no player state (service
// scenes, the gallery, tests that leave it out).
std::shared_ptr<PlayerStatsReadOnly> PlayerView();

}  // namespace Vorl::UI
