/*
 * Chooses by pointer, not by content: a list that was handed in wins even when it is empty, so the
 * controller is asked only when the pointer is null. The caller gets its own list by value either
 * way.
 */
#include "dialogs/progress/VorlPassDialogPacks.h"

#include "progress/pass/VorlPassController.h"

namespace Vorl::FeatureDialogs {

std::vector<Payments::VorlPassPackData> PremiumPacksOf(const std::vector<Payments::VorlPassPackData>* shown,
                                                       const VorlPassController* controller) {
  if (shown) return *shown;
  return controller ? controller->GetVorlPassPremiumPackData() : std::vector<Payments::VorlPassPackData>{};
}

std::vector<Payments::VorlPassLevelsPackData> LevelPacksOf(const std::vector<Payments::VorlPassLevelsPackData>* shown,
                                                           const VorlPassController* controller) {
  if (shown) return *shown;
  return controller ? controller->GetVorlPassLevelsPackData() : std::vector<Payments::VorlPassLevelsPackData>{};
}

}  // namespace Vorl::FeatureDialogs
