#pragma once
#include <cstdint>

namespace Vorl::UI {

// Error codes of profile, photo, clan and moderation operations. The facade's notices turn them
// into texts (`UI::Openers::ShowAccordingError`); the settings screens mark their fields by them.
enum class SettingsErrorType : int32_t {
  none = 0, nameLength = 1, nameOther = 2, cantOlder = 3, cantYounger = 4, cantBaby = 5, photoReject = 6,
  photoLimit = 7, photoSuccess = 8, other = 9, clanNameDublicate = 10, alreadyInClan = 11, clanCreateOther = 12,
  banImage = 13, banMessage = 14, banName = 15, moderationTitle = 16, moderationDescription = 17,
  moderationName = 18, weddingImpossible = 19,
};

}  // namespace Vorl::UI
