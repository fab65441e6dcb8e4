#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Vorl::UI {

// Error codes of profile, photo, clan and moderation operations.
enum class SettingsErrorType : int32_t {
  none = 0, nameLength = 1, nameOther = 2, cantOlder = 3, cantYounger = 4, cantBaby = 5, photoReject = 6,
  photoLimit = 7, photoSuccess = 8, other = 9, clanNameDublicate = 10, alreadyInClan = 11, clanCreateOther = 12,
  banImage = 13, banMessage = 14, banName = 15, moderationTitle = 16, moderationDescription = 17,
  moderationName = 18, weddingImpossible = 19,
};

// The localised message of an error code, for the widgets that show one (the settings screens'
// error line). The facade's notification manager answers it (ui/facade/NotificationManager.h);
// the app installs it before the first frame (app/AppServices.h).
class ISettingsErrorTexts {
 public:
  virtual ~ISettingsErrorTexts() = default;
  // Empty for codes without a message.
  virtual std::string MessageOf(SettingsErrorType type) const = 0;

  static void Set(std::shared_ptr<const ISettingsErrorTexts> texts);
  // Null until installed.
  static const ISettingsErrorTexts* Current();
};

}  // namespace Vorl::UI
