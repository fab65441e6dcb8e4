#include "progress/events/EventContestController.h"

#include "analytics/Logg.h"
#include "net/backend/ServerTime.h"

namespace Vorl {

uint64_t EventContestController::GetLeftTimer() const {
  if (!isEnabled) return 0;
  const uint64_t now = Network::ServerTime::time();
  return finishTime > now ? finishTime - now : 0;
}

void EventContestController::AddPiece(const PieceItem& piece) {
  Logg::LogError("Can't find piece collector list");
  unplacedPieces.push_back(piece);
}

}  // namespace Vorl
