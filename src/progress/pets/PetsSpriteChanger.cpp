/*
 * Fits pet images, texts and tutorial pictures to the variant number in the pets configuration.
 * Each of the first two components acts once, guarded by its own flag, so a variant that changes
 * later does not reach an object already handled.
 */
#include "progress/pets/PetsSpriteChanger.h"

#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "core/utils/log/Logg.h"
#include "engine/net/HostAllowList.h"
#include "engine/ui/TemplateValue.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

void PetsSpriteChanger::OnCreated() { _image = sceneObject()->FindComponent<engine::Image>(); }

void PetsSpriteChanger::UpdateSprite() {
  if (_initialized) return;
  // Set before the checks below, so a call that finds no configuration or image still counts as
  // the one attempt.
  _initialized = true;
  // Covers a call that comes before OnCreated has looked the image up.
  if (!_image) _image = sceneObject()->FindComponent<engine::Image>();
  auto config = GameConfig::ModuleConfig<Config::PetsConfig>();
  if (!config || !_image) return;
  // The first matching row wins: type 3 sets the fish picture and skips the carrot row.
  for (const PetsSpriteType& row : _petsSprites)
    if (row.type == config->type) {
      _image->SetSprite(row.sprite);
      return;
    }
}

void PetsLocalizeLoader::OnCreated() {
  _text = sceneObject()->FindComponent<engine::Text>();
  if (const auto key = engine::TemplateValue(sceneObject(), "_locKeyTemplate")) _locKeyTemplate = *key;
}

void PetsLocalizeLoader::OnShown() {
  if (_shownOnce) return;
  _shownOnce = true;
  const auto config = GameConfig::ModuleConfig<Config::PetsConfig>();
  if (!config || !GameConfig::ModuleEnabled<Config::PetsConfig>() || !_text || _locKeyTemplate.empty()) return;
  _text->SetText(UI::Dialogs::Loc(_locKeyTemplate + std::to_string(config->type), _text->text()));
}

std::string PetsRemoteRawLoader::Address() const {
  return PetsResourcesProvider::GetPetTutorialInterfaceImageUrl(_filename);
}

// Static initialisation runs this lambda for its side effect; nothing here reads the constant.
[[maybe_unused]] const bool kPetsSpriteChangerRegistered = [] {
  engine::ComponentRegistry::Register<PetsSpriteChanger>("PetsSpriteChanger");
  engine::ComponentRegistry::Register<PetsLocalizeLoader>("PetsLocalizeLoader");
  engine::ComponentRegistry::Register<PetsRemoteRawLoader>("PetsRemoteRawLoader");
  return true;
}();

}  // namespace Vorl
