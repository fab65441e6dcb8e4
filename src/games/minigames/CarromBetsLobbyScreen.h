#pragma once
#include <any>
#include <string>

#include "ui/framework/ScreenContracts.h"

namespace Vorl::MiniGames {

// The carrom bets lobby; here only what its openers hand it.
class CarromBetsLobbyScreen : public Vorl::UI::IScreenViewModel {
 public:
  struct ShowParameters {
    std::string fromPlace;
    bool isStartBetSet = false;
  };
};

// The carrom matchmaking screen; here only what its openers hand it.
class CarromMatchmakingScreen : public Vorl::UI::IScreenViewModel {
 public:
  struct BetShowParameters {
    // The bets model's current bet (the mini-games feature's record).
    std::any currentBet;
  };
  // Matchmaking for a rematch, opened from a tapped push among others.
  struct ShowParameters {
    bool isRevanche = false;
    std::string fromPlace;
  };
};

}  // namespace Vorl::MiniGames
