#include "progress/inventory/MagicBoxesConfig.h"

#include "progress/inventory/MagicBoxesController.h"

namespace Vorl {

void MagicBoxesConfig::ResetPacks(std::vector<Config::MagicBox> newPacks, MagicBoxesController* controller) {
  magicBoxPacks = std::move(newPacks);
  // The controller's initialisation ends with this event; its readers take the new packs.
  if (controller) controller->initialized.Invoke();
}

}  // namespace Vorl
