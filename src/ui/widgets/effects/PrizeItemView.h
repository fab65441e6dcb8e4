#pragma once
// The item a reward dialog shows a box's prize with: filled from the prizes, then played in. The
// retro store's reward item is one.

#include "engine/loop/Scene.h"

namespace Vorl {
struct PrizesBasic;
}
namespace Vorl::UI {
class IMessageStickers;
}

namespace Vorl::Widgets {

class PrizeItemView : public engine::Component {
 public:
  virtual void ShowPrizes(const PrizesBasic& prizes, const UI::IMessageStickers* stickers) = 0;
  virtual void PlayAnimation() = 0;
};

}  // namespace Vorl::Widgets
