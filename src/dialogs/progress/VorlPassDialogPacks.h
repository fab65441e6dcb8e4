#pragma once
// The packs a season-pass dialog lays out: those it was shown with (a gallery sample's), else the
// controller's; none without either.

#include <vector>

#include "data/config/VorlPassPackData.h"

namespace Vorl {
class VorlPassController;
}

namespace Vorl::FeatureDialogs {

std::vector<Payments::VorlPassPackData> PremiumPacksOf(const std::vector<Payments::VorlPassPackData>* shown,
                                                       const VorlPassController* controller);
std::vector<Payments::VorlPassLevelsPackData> LevelPacksOf(const std::vector<Payments::VorlPassLevelsPackData>* shown,
                                                           const VorlPassController* controller);

}  // namespace Vorl::FeatureDialogs
