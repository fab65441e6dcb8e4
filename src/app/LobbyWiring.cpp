#include "app/LobbyWiring.h"

#include "app/Game.h"
#include "room/screen/RoomScreen.h"
#include "ui/framework/VorlUILinks.h"
#include "ui/lobby/LobbyControllers.h"
#include "ui/lobby/LobbyLinks.h"
#include "room/game/RoomController.h"

namespace Vorl {

namespace {
UI::VorlUILinks& UL() { return UI::VorlUILinks::Get(); }
}  // namespace

void WireLobby(Game& game) {
  // The room screen enters rooms through the room controller the root has set up.
  Room::RoomScreen::roomController = game.roomController.get();
  // The bottom panel's story widgets open their controllers' scenes.
  UI::LobbyControllers::Get().datingRoutes = game.datingRoutesController.get();
  UI::LobbyControllers::Get().saveTheGirl = game.saveTheGirlController.get();

  // ---- The lobby's questions that the facade's links already answer.
  auto& l = UI::LobbyLinks::Get();
  l.purchasesInitialized = [] { return UI::VorlUILinks::Ask(UL().paymentsInitialized); };
  l.magicVorlSaleActive = [] { return UI::VorlUILinks::Ask(UL().magicVorlActive); };
  l.magicBoxesAvailable = [] { return UI::VorlUILinks::Ask(UL().magicBoxesExists); };
  l.showMagicBoxDialog = [](const std::string& place, bool needUpdateTime) {
    UI::VorlUILinks::Do(UL().showMagicBoxesDialog, place, needUpdateTime, false);
  };
  l.leaguePassDialog = [](const std::string& place) { UI::VorlUILinks::Ask(UL().showLeaguePassDialog, place); };
  l.tripleOfferCheckAndShow = [](const std::string& place) { UI::VorlUILinks::Do(UL().tripleOfferCheck, place); };
  l.valueOffersCheckAndShow = [](const std::string& place) { UI::VorlUILinks::Ask(UL().valueOffersCheckAndShow, place); };
  l.popupsControllerEnabled = [] { return UI::VorlUILinks::Ask(UL().startPopupsEnabled); };
  l.winStreakTryShow = [](const std::string& place) { UI::VorlUILinks::Do(UL().winStreakStart, place); };
  l.albumsControllerEnabled = [] { return UI::VorlUILinks::Ask(UL().albumsEnabled); };
}

}  // namespace Vorl
