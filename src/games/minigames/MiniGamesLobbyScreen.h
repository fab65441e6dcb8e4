#pragma once
#include <cstdint>

#include "ui/framework/ScreenContracts.h"

namespace Vorl::MiniGames {

// The mini-games lobby; here only what its openers hand it.
class MiniGamesLobbyScreen : public Vorl::UI::IScreenViewModel {
 public:
  struct ShowParameters {
    // The friend whose invitation opened the lobby.
    uint64_t spyFriendId = 0;
  };
};

}  // namespace Vorl::MiniGames
