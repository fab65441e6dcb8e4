#pragma once
// What the composition root hands the features that cannot reach the layer above them: the
// room controllers' screen and dialog hooks, the player state's bridge to the configuration and
// the feature controllers, and the facade's session slots. Each reads the Game record at call
// time, so a hook asked before a service exists answers "no".

#include <memory>

#include "room/game/RoomUiHooks.h"
#include "room/game/UserPresenceController.h"
#include "room/game/tutorial/TutorialRoomController.h"

namespace Vorl {

class Game;
class PlayerConfigSource;

namespace Composition {

RoomUiHooks RoomHooks(Game& game);
UserPresenceController::Ui PresenceHooks(Game& game);
TutorialUi TutorialHooks(Game& game);

// The configuration and the feature controllers as the player state asks for them.
std::shared_ptr<PlayerConfigSource> MakePlayerConfigSource(Game& game);

// Hands the lobby's header and cards the controllers they read.
void InstallLobbyControllers(Game& game);

// The origin ("scheme://host[:port]") of an address; empty when it has no scheme or host.
std::string OriginOf(const std::string& url);

}  // namespace Composition
}  // namespace Vorl
