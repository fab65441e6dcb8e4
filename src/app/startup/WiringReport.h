#pragma once
// What the composition root left empty in the running app: fields of the Game record, the
// collaborators it hands each controller, the facade's slots and the dialogs' links to the layers
// above them. The product-wiring test holds the few that stay empty on purpose; a debug build logs
// the list once the root has run.

#include <string>
#include <vector>

namespace Vorl {
class Game;
}

namespace Vorl::Composition {

// The names of what is still empty: "field", "field.collaborator()" or "field.member",
// "VorlUILinks.slot", ...
std::vector<std::string> EmptyWiring(const Game& game);

}  // namespace Vorl::Composition
