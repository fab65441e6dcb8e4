#include "games/room_games/SpyController.h"

#include "net/backend/BackendConnection.h"
#include "data/player/IUserInfoTutorial.h"

namespace Vorl {

void SpyController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

void SpyController::CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete) {
  tutorialCheckPlaces.push_back(place);
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(place, std::move(onComplete));
}

}  // namespace Vorl
