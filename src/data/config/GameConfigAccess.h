#pragma once
// What the configuration records read of the running configuration, in one place: the records'
// own operations (image addresses, tick lengths, sale coefficients) take these values from the
// scene's GameConfig, and nothing when there is none.

#include <memory>
#include <string>

namespace Vorl::Config {

struct PetsConfig;
struct BottlesConfig;
struct BackgroundsConfig;
struct CommonPathTemplatesConfig;
struct SpeakersRoomConfig;
class ICoinPacksRefresh;

namespace Current {

// Empty without a configuration or template.
std::string giftUrlTemplate();
bool petsEnabled();
std::shared_ptr<PetsConfig> petsConfig();
std::shared_ptr<BottlesConfig> bottlesConfig();
std::shared_ptr<BackgroundsConfig> backgroundsConfig();
std::shared_ptr<CommonPathTemplatesConfig> commonPathTemplatesConfig();
std::shared_ptr<SpeakersRoomConfig> speakersRoomConfig();
// The coin packs' reload the running configuration was given; null without one.
ICoinPacksRefresh* coinPacks();

}  // namespace Current
}  // namespace Vorl::Config
