#pragma once
// The composition root's own pieces, shared by the sources it is split into.

namespace Merovint::Socnet {
class SocialNetwork;
}

namespace Vorl {

class Game;

namespace Composition {

// The services of features built later, in the order their wiring steps name them; each holds
// only what it is handed so far.
void WireLaterFeatures(Game& game);

// The login facade, or null once the boot object is gone (hooks may still be asked at exit).
Merovint::Socnet::SocialNetwork* Socnet();

}  // namespace Composition

}  // namespace Vorl
