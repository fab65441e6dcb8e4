#include "net/records/RoomEventsRecords.h"

namespace Vorl::Network::Events {

void RoomUserEnter::OnDeserialized(simdjson::dom::element) {
  if (user) user->OnDeserialized();
}

}  // namespace Vorl::Network::Events
