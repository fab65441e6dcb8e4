#include "games/room_games/SpyController.h"

#include "net/backend/BackendConnection.h"

namespace Vorl {

void SpyController::SendSocketsMessage(const std::string& text) {
  if (_backendConnection) _backendConnection->SendSocketsMessage(text);
}

}  // namespace Vorl
