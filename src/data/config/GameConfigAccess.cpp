/*
 * Forwards configuration reads to GameConfig without keeping any state, so each call sees the
 * current values. Module records and the pets switch go through static templates selected by
 * record type, while the gift template and the coin packs go through the instance.
 */
#include "data/config/GameConfigAccess.h"

#include "data/config/GameConfig.h"
#include "data/config/PetsConfig.h"
#include "net/records/VoiceRoomRecords.h"

namespace Vorl::Config::Current {

// The module records come from the registry, which outlives any scene; only the options members
// need the scene's GameConfig.

std::string giftUrlTemplate() {
  // The instance is checked before it is dereferenced. The text is returned by value, so it stays
  // valid after the instance is gone.
  return GameConfig::hasInstance() ? GameConfig::instance()->giftUrlTemplate : std::string();
}

bool petsEnabled() { return GameConfig::ModuleEnabled<PetsConfig>(); }

std::shared_ptr<PetsConfig> petsConfig() { return GameConfig::ModuleConfig<PetsConfig>(); }

std::shared_ptr<BottlesConfig> bottlesConfig() { return GameConfig::ModuleConfig<BottlesConfig>(); }

std::shared_ptr<BackgroundsConfig> backgroundsConfig() { return GameConfig::ModuleConfig<BackgroundsConfig>(); }

std::shared_ptr<CommonPathTemplatesConfig> commonPathTemplatesConfig() {
  return GameConfig::ModuleConfig<CommonPathTemplatesConfig>();
}

std::shared_ptr<SpeakersRoomConfig> speakersRoomConfig() { return GameConfig::ModuleConfig<SpeakersRoomConfig>(); }

ICoinPacksRefresh* coinPacks() { return GameConfig::hasInstance() ? GameConfig::instance()->coinPacks() : nullptr; }

}  // namespace Vorl::Config::Current
