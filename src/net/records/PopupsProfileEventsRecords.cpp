/*
 * Implements the mappings of the popup and profile events, plus the step that turns a popup's wire
 * numbers into enums and the search for a refused fact.
 */
#include "net/records/PopupsProfileEventsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// With `_type` left at 0, `type` matches neither declared value, since Types starts at 1.
void PopupSimpleShow::OnDeserialized(simdjson::dom::element) {
  type = static_cast<Types>(_type);
  action = static_cast<Actions>(_action);
}

bool FactsModerationResult::IsErrorExists() const {
  // An absent list counts as no error, the same as an empty one.
  if (!facts) return false;
  for (const auto& fact : *facts)
    if (!fact.moderationError.empty()) return true;
  return false;
}

}  // namespace Vorl::Network::Events

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(DatingRoutesPhotoShow, InterviewShow, PushNotificationShow, RateUsShow, TroubleShow,
                 PopupSimpleShow, AboutGenerationResult, AboutModerationResult, AboutUpdateProfile,
                 FactsModerationResult, FactsUpdateProfile, ModerationPhoto, ProfileCompletionUpdate,
                 ProfileUpdated, UpdatePhotoGallery)

}  // namespace Vorl::Network::Events
