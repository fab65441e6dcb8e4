#include "games/voice_rooms/VoiceRoomsScreens.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

bool VoiceRoomsOpenScreen(const char* who, const std::string& name, std::any parameter) {
  if (!UI::Openers::hasInstance()) return false;
  if (!UI::UiTypes::FindByName(name)) {
    Logg::LogWarning(std::string("[") + who + "] The screen " + name + " is not available in this build");
    return false;
  }
  UI::Openers::instance()->ShowScreenNamed(name, std::move(parameter));
  return true;
}

}  // namespace Vorl
