#pragma once
// The lobby's and the room chat's part of the composition root: the controllers their widgets
// hold outside the Game record.

namespace Vorl {

class Game;

// Called after the controllers of `game` exist, at every start (a later call replaces them).
void WireLobby(Game& game);

}  // namespace Vorl
