#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/SettingsErrorType.h"

namespace Vorl::UI {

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
