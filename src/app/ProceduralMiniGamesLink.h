#pragma once
// The procedural screens' way to the mini-games: the app's controller and screens behind the
// interface those screens know.

#include <memory>

#include "ui/procedural/IProceduralDestinations.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/IProceduralSales.h"

namespace Vorl {

class Game;

// Reads the game's mini-games controller when asked, so it follows the controller of the
// account signed in now.
std::unique_ptr<Procedural::IProceduralMiniGames> MakeProceduralMiniGamesLink(const Game& game);
// The other features' screens and dialogs the procedural "gotoScreen" names open.
std::unique_ptr<Procedural::IProceduralDestinations> MakeProceduralDestinationsLink(const Game& game);

}  // namespace Vorl
