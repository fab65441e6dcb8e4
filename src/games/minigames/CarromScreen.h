#pragma once
#include "ui/framework/ScreenContracts.h"

namespace Vorl::MiniGames {

// The mini-game screen. While it is current, a lost backend connection is ignored (the game has a
// connection of its own).
class CarromScreen : public Vorl::UI::IScreenViewModel {};

}  // namespace Vorl::MiniGames
