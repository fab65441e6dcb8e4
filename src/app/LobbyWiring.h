#pragma once
// The lobby's and the room screen's part of the composition root: the controllers their widgets
// hold outside the Game record, and the room screen handed the room controller.

namespace Vorl {

class Game;

// Called after the controllers of `game` exist, at every start (a later call replaces them).
void WireLobby(Game& game);

}  // namespace Vorl
