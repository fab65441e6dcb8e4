#pragma once
// Who the signed-in player is, for the records that tell whether an entry is the player's own.

#include <cstdint>
#include <functional>

namespace Vorl::Config {

struct SignedInPlayer {
  // The player state installs the source of the user id when it starts; unset, no entry is the
  // player's (there is no signed-in player yet).
  static inline std::function<uint64_t()> userId;

  static bool Is(uint64_t id) { return userId && id != 0 && userId() == id; }
};

}  // namespace Vorl::Config
