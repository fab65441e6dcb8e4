#include "ui/procedural/ProceduralUIMethods.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"

namespace Vorl::Procedural {

void ProceduralUIMethods::GotoScreen(const std::string& destination, const std::string& plc) {
  const std::string screen = destination + "Screen";
  if (!UI::UiTypes::FindByName(screen) || !UI::Openers::hasInstance()) {
    Logg::LogWarning("[ProceduralUIMethods] The destination " + destination + " is not available in this build (" + plc + ")");
    return;
  }
  UI::Openers::instance()->ShowScreenNamed(screen, std::any(plc));
}

}  // namespace Vorl::Procedural
