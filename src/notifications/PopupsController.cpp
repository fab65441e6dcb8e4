#include "notifications/PopupsController.h"

#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"

namespace Vorl {

bool PopupsController::enabled() const {
  auto popups = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
  return popups && popups->startConfig && popups->startConfig->enabled;
}

}  // namespace Vorl
