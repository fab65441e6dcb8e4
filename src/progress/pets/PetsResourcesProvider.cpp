#include "progress/pets/PetsResourcesProvider.h"

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "data/config/PetRecords.h"
#include "data/player/GoodsRecords.h"
#include "core/reactive/ProgressState.h"
#include "engine/ui/Prefab.h"
#include "progress/pets/PetsLocationView.h"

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

std::string PetsResourcesProvider::GetPetViewAddress(const Config::Pet& pet) {
  return "pet_" + std::to_string(pet.type) + "_" + std::to_string(pet.subtype);
}

engine::Routine PetsResourcesProvider::CreatePetView(std::shared_ptr<Merovint::Utils::ProgressWithResultState<PetView*>> state,
                                                     const Config::Pet& pet, engine::SceneObject* parent) {
  const std::string address = GetPetViewAddress(pet);
  engine::SceneObject* made = nullptr;
  try {
    made = engine::Prefabs::Instantiate("Widgets/hdpi/PetView", parent);
  } catch (const std::exception& e) {
    state->OnFailed(address + ": " + e.what());
    co_return;
  }
  PetView* view = made ? made->FindComponent<PetView>() : nullptr;
  if (!view) {
    if (made) engine::SceneObject::Destroy(made);
    state->OnFailed(address + ": the pet template has no PetView");
    co_return;
  }
  made->SetName(address);
  state->SetResult(view);
  state->Complete();
}

std::string PetsResourcesProvider::GetPetPicture(int32_t type) {
  static const char* const kPictures[] = {"🐾", "🐈", "🐶", "🐰", "🦉", "🦊", "🐼", "🐹", "🐸", "🐧", "🦄"};
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kPictures) / sizeof(kPictures[0]));
  return type > 0 && type < kCount ? kPictures[type] : kPictures[0];
}

}  // namespace Vorl
