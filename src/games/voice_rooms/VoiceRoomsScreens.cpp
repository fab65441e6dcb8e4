/*
 * Two checks that the voice rooms pass through before showing a screen by name or fetching a
 * picture; both answer with a bool and never throw a refusal of their own.
 */
#include "games/voice_rooms/VoiceRoomsScreens.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/net/HostAllowList.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

bool VoiceRoomsOpenScreen(const char* who, const std::string& name, std::any parameter) {
  // Without the openers the answer is false with no warning, unlike an unknown name.
  if (!UI::Openers::hasInstance()) return false;
  if (!UI::UiTypes::FindByName(name)) {
    Logg::LogWarning(std::string("[") + who + "] The screen " + name + " is not available in this build");
    return false;
  }
  UI::Openers::instance()->ShowScreenNamed(name, std::move(parameter));
  // True means the request was handed on, not that the screen is showing.
  return true;
}

bool VoiceRoomsPictureAllowed(const char* who, const std::string& url) {
  if (url.empty()) return false;
  const std::vector<std::string> none;
  // Without a config the host list is empty; `none` is a named local so it outlives this
  // reference.
  const auto& hosts = GameConfig::hasInstance() ? GameConfig::instance()->dependencies().contentHosts : none;
  if (engine::IsAddressOnHosts(url, hosts)) return true;
  // The address is the server's text: only its length goes to the log.
  Logg::LogWarning(std::string("[") + who + "] A picture address (" + std::to_string(url.size()) +
                   " characters) is not on the content hosts; it is not fetched");
  return false;
}

}  // namespace Vorl
