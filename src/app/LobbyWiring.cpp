#include "app/LobbyWiring.h"

#include "app/Game.h"
#include "room/game/RoomController.h"
#include "shop/payments/LandingPageController.h"
#include "ui/framework/LobbyControllers.h"

namespace Vorl {

void WireLobby(Game& game) {
  // The bottom panel's story widgets open their controllers' scenes.
  UI::LobbyControllers::Get().datingRoutes = game.datingRoutesController.get();
  UI::LobbyControllers::Get().saveTheGirl = game.saveTheGirlController.get();
  // A landing page by store currency asks the purchase facade for it.
  game.landingPageController->mobilePayments = game.mobilePayments.get();
}

}  // namespace Vorl
