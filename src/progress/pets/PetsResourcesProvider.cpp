#include "progress/pets/PetsResourcesProvider.h"

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "data/config/PetRecords.h"
#include "data/player/GoodsRecords.h"

namespace Vorl {

std::string PetsResourcesProvider::GetPetBoxIconUrl(int32_t petBoxType, PetBoxIconSize size) {
  const auto pets = GameConfig::hasInstance() ? GameConfig::ModuleConfig<Config::PetsConfig>() : nullptr;
  if (!pets) {
    Logg::LogError("Requested pet box icon url with no config available");
    return {};
  }
  std::string host = EffectsList::contentHost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  return host + "/pets/petbox_icons_new/" + (size == PetBoxIconSize::big ? "big" : "small") + "/" + std::to_string(pets->type) + "/" +
         Utils::Resolution::currentName() + "/" + std::to_string(petBoxType) + ".png";
}

}  // namespace Vorl
