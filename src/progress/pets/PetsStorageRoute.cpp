/*
 * Answers questions about the pet storage from the controller and the current configuration, and
 * takes the player to it from wherever they are. Without the data behind them, the getters fall
 * back to false or 0.
 */
#include "progress/pets/PetsStorageRoute.h"

#include "data/config/GameConfigAccess.h"
#include "net/records/PetStorageRecords.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

bool PetsStorageRoute::isSalesNxActive() const { return _controller && _controller->petsSaleNxService().isSalesNxActive; }

int64_t PetsStorageRoute::leaguePointsXnFinishTime() const {
  const auto pets = Config::Current::petsConfig();
  return pets && pets->petStorage ? pets->petStorage->leaguePointsXnFinishTime : 0;
}

// The fallback is 0, not 1, so a caller that multiplies by it must handle 0 first.
int32_t PetsStorageRoute::storageMultiplier() const {
  const auto pets = Config::Current::petsConfig();
  return pets && pets->petStorage ? pets->petStorage->multiplier : 0;
}

void PetsStorageRoute::GoToPetStorage() {
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  UI::IScreenViewModel* current = manager ? manager->currentScreen() : nullptr;
  // With the pets screen already current, the dialog opens over it; otherwise the request travels
  // in the screen's parameter.
  if (current && dynamic_cast<PetsScreen*>(current)) {
    if (_controller) _controller->ShowStorageDialog(false);
    return;
  }
  PetsScreenParameter parameter;
  parameter.needShowStorage = true;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamedWithProgress("PetsScreen", parameter);
}

}  // namespace Vorl
