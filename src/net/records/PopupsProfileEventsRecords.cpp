#include "net/records/PopupsProfileEventsRecords.h"

namespace Vorl::Network::Events {

void PopupSimpleShow::OnDeserialized(simdjson::dom::element) {
  type = static_cast<Types>(_type);
  action = static_cast<Actions>(_action);
}

bool FactsModerationResult::IsErrorExists() const {
  if (!facts) return false;
  for (const auto& fact : *facts)
    if (!fact.moderationError.empty()) return true;
  return false;
}

}  // namespace Vorl::Network::Events
