#include "progress/pets/PetsSpriteChanger.h"

#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

void PetsSpriteChanger::OnCreated() { _image = sceneObject()->FindComponent<engine::Image>(); }

void PetsSpriteChanger::UpdateSprite() {
  if (_initialized) return;
  _initialized = true;
  if (!_image) _image = sceneObject()->FindComponent<engine::Image>();
  auto config = GameConfig::ModuleConfig<Config::PetsConfig>();
  if (!config || !_image) return;
  for (const PetsSpriteType& row : _petsSprites)
    if (row.type == config->type) {
      _image->SetSprite(row.sprite);
      return;
    }
}

[[maybe_unused]] const bool kPetsSpriteChangerRegistered = [] {
  engine::ComponentRegistry::Register<PetsSpriteChanger>("PetsSpriteChanger");
  return true;
}();

}  // namespace Vorl
