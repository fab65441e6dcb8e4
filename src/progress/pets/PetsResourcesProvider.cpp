/*
 * Builds picture addresses from the content base, an art folder, a size name, the pets' type and
 * the current resolution's name, in an order that differs by kind of picture. An empty string
 * means there is no address. It also makes a pet's view from one shared template and picks the
 * still picture for a type.
 */
#include "progress/pets/PetsResourcesProvider.h"

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/GoodsRecords.h"
#include "core/reactive/ProgressState.h"
#include "engine/ui/Prefab.h"
#include "progress/pets/PetsLocationView.h"

namespace Vorl {

namespace {

// The content server's base address without its trailing slashes; empty when none is set.
std::string PetsContentBase() {
  // The paths below begin with a slash, so "base//" must become "base" to avoid doubled slashes. A
  // base of slashes alone ends up empty and counts as not set.
  std::string host = EffectsList::contentHost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

// `small` leaves the switch for the final return, which also covers a value outside the enum.
const char* GalleryIconSizeName(PetGalleryIconSize size) {
  switch (size) {
    case PetGalleryIconSize::tiny: return "tiny";
    case PetGalleryIconSize::middle: return "middle";
    case PetGalleryIconSize::small: break;
  }
  return "small";
}

}  // namespace

std::string PetsResourcesProvider::GetPetBoxIconUrl(int32_t petBoxType, PetBoxIconSize size) {
  const auto pets = GameConfig::hasInstance() ? GameConfig::ModuleConfig<Config::PetsConfig>() : nullptr;
  if (!pets) {
    Logg::LogError("Requested pet box icon url with no config available");
    return {};
  }
  const std::string host = PetsContentBase();
  if (host.empty()) return {};
  // For a big box of type 3 with pets of type 2, the path is "/pets/petbox_icons_new/big/2/", the
  // resolution's name, then "/3.png".
  return host + "/pets/petbox_icons_new/" + (size == PetBoxIconSize::big ? "big" : "small") + "/" + std::to_string(pets->type) + "/" +
         Utils::Resolution::currentName() + "/" + std::to_string(petBoxType) + ".png";
}


// The type comes from the pet, not from the configured record, so this works without the record. A
// tiny icon for type 2, subtype 7 ends in "/tiny/2/", the resolution's name, then "/7.png".
std::string PetsResourcesProvider::GetPetGalleryIconUrl(const Config::Pet* pet, PetGalleryIconSize size) {
  const std::string host = PetsContentBase();
  if (!pet || host.empty()) return {};
  return host + "/pets/pet_icons/" + GalleryIconSizeName(size) + "/" + std::to_string(pet->type) + "/" +
         Utils::Resolution::currentName() + "/" + std::to_string(pet->subtype) + ".png";
}

std::string PetsResourcesProvider::GetPetFoodIconUrl(PetFoodIconSize size) {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  const std::string host = PetsContentBase();
  if (!pets || host.empty()) return {};
  // The resolution comes before the type here, the reverse of the box and gallery paths.
  return host + "/pets/food_icons/" + (size == PetFoodIconSize::big ? "big" : "small") + "/" + Utils::Resolution::currentName() +
         "/" + std::to_string(pets->type) + ".png";
}

std::string PetsResourcesProvider::GetPetTutorialInterfaceImageUrl(const std::string& title) {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  const std::string host = PetsContentBase();
  if (!pets || host.empty()) return {};
  // `title` is used as the file name just as given, without its extension.
  return host + "/pets/tutorial_interface/" + std::to_string(pets->type) + "/" + Utils::Resolution::currentName() + "/" + title + ".png";
}

std::string PetsResourcesProvider::GetPetViewAddress(const Config::Pet& pet) {
  return "pet_" + std::to_string(pet.type) + "_" + std::to_string(pet.subtype);
}

engine::Routine PetsResourcesProvider::CreatePetView(std::shared_ptr<Merovint::Utils::ProgressWithResultState<PetView*>> state,
                                                     const Config::Pet& pet, engine::SceneObject* parent) {
  // The address names the object and marks the errors; the template is the same for all pets.
  const std::string address = GetPetViewAddress(pet);
  engine::SceneObject* made = nullptr;
  try {
    // Instantiate may throw; the catch turns that into a failed state, so the exception does not
    // leave the routine.
    made = engine::Prefabs::Instantiate("Widgets/hdpi/PetView", parent);
  } catch (const std::exception& e) {
    state->OnFailed(address + ": " + e.what());
    Logg::LogError("Creating PetView from address " + address + " is failed with error: " + state->error());
    co_return;
  }
  PetView* view = made ? made->FindComponent<PetView>() : nullptr;
  if (!view) {
    // Without this, an object with no PetView would stay behind under `parent`.
    if (made) engine::SceneObject::Destroy(made);
    state->OnFailed(address + ": the pet template has no PetView");
    Logg::LogError("Creating PetView from address " + address + " is failed with error: " + state->error());
    co_return;
  }
  made->SetName(address);
  // The result is set before Complete, so whoever waits for completion finds the view there.
  state->SetResult(view);
  state->Complete();
}

// Types 1 to 10 have their own picture: 2 gives the dog. Zero, negative types and 11 or more get
// the paw prints at index 0.
std::string PetsResourcesProvider::GetPetPicture(int32_t type) {
  static const char* const kPictures[] = {"🐾", "🐈", "🐶", "🐰", "🦉", "🦊", "🐼", "🐹", "🐸", "🐧", "🦄"};
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kPictures) / sizeof(kPictures[0]));
  return type > 0 && type < kCount ? kPictures[type] : kPictures[0];
}

}  // namespace Vorl
