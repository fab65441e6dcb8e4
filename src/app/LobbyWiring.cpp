#include "app/LobbyWiring.h"

#include "app/Game.h"
#include "room/game/RoomController.h"
#include "room/screen/RoomChatHookup.h"
#include "room/screen/RoomScreen.h"
#include "shop/payments/LandingPageController.h"
#include "ui/lobby/LobbyControllers.h"

namespace Vorl {

void WireLobby(Game& game) {
  // The room screen enters rooms through the room controller the root has set up.
  Room::RoomScreen::roomController = game.roomController.get();
  // The room's chat panel sends translations and hosts' removals through these.
  Room::RoomChatHookup::translationService = game.translationService.get();
  Room::RoomChatHookup::entertainersController = game.entertainersController.get();
  // The bottom panel's story widgets open their controllers' scenes.
  UI::LobbyControllers::Get().datingRoutes = game.datingRoutesController.get();
  UI::LobbyControllers::Get().saveTheGirl = game.saveTheGirlController.get();
  // A landing page by store currency asks the purchase facade for it.
  game.landingPageController->mobilePayments = game.mobilePayments.get();
}

}  // namespace Vorl
