#pragma once
// The content of the pass level's reward dialog: for now, the kinds of prize a bundle holds.

#include <vector>

#include "progress/pass/VorlPassPanels.h"

namespace Vorl {

struct PrizesBasic;

class VorlPassLevelsRewardDialogContent {
 public:
  // The prize kinds of a bundle in the order the dialog shows them: cosmetics by their kind,
  // bottles, effects, stickers, the emoticon, a pet box, then products.
  static std::vector<VorlPassPrizeType> GetPrizeTypes(const PrizesBasic& prizes);
};

}  // namespace Vorl
