#include "games/room_games/ToDController.h"

#include "net/backend/BackendConnection.h"

namespace Vorl {

void ToDController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

}  // namespace Vorl
