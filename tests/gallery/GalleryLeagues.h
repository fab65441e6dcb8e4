// The league configuration that gallery pictures of leagues read: six leagues over the player's
// own state, the player in league `ownLeague` for thirty hours more.
#pragma once
#include <cstdint>

namespace Vorl {
class GameConfig;
class PlayerStats;
}  // namespace Vorl

namespace vorlgallery {

Vorl::GameConfig* ConfigureLeagues(Vorl::PlayerStats* player, uint32_t ownLeague);

}  // namespace vorlgallery
