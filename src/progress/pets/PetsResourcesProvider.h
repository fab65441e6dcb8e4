#pragma once
// Where the pets' art comes from: the content server's picture addresses of the pets' items.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace engine {
class SceneObject;
}
namespace Merovint::Utils {
template <class T>
class ProgressWithResultState;
}

namespace Vorl {

class PetView;
namespace Config {
struct Pet;
}

enum class PetGalleryIconSize { tiny = 0, small = 1, middle = 2 };
enum class PetBoxIconSize { small = 0, big = 1 };
enum class PetFoodIconSize { small = 0, big = 1 };

class PetsResourcesProvider {
 public:
  // The picture of a pet box of that type in the configured pets' art; empty (and an error in the
  // log) without the pets record.
  static std::string GetPetBoxIconUrl(int32_t petBoxType, PetBoxIconSize size);
  // A pet kind's picture (every level shares it); empty for no pet.
  static std::string GetPetGalleryIconUrl(const Config::Pet* pet, PetGalleryIconSize size);
  // The food's picture in the configured pets' art; empty without the pets record.
  static std::string GetPetFoodIconUrl(PetFoodIconSize size);
  // A picture of the pets' tutorial; empty without the pets record.
  static std::string GetPetTutorialInterfaceImageUrl(const std::string& title);
  // The content address of a pet kind's animation data ("pet_2_7" for type 2, subtype 7).
  static std::string GetPetViewAddress(const Config::Pet& pet);
  // Makes the pet's view from the app's pet template under `parent`; the result is the view.
  static engine::Routine CreatePetView(std::shared_ptr<Merovint::Utils::ProgressWithResultState<PetView*>> state,
                                       const Config::Pet& pet, engine::SceneObject* parent);
  // The still picture of a pet type, shown where the kind has no animation.
  static std::string GetPetPicture(int32_t type);
};

}  // namespace Vorl
