#pragma once
// A prize row too long for its place: the prizes page by with the slider of the same object.

#include "progress/events/PrizesPanel.h"

namespace Vorl {

namespace Widgets {
class HorizontalScroller;
}

class PrizesPanelWithSlider : public PrizesPanel {
 public:
  // The row, then the slider's pages laid out anew for it.
  void Initialize(const PrizesBasic* prizes) override;
  Widgets::HorizontalScroller* horizontalScroller() const { return _horizontalScroller; }

 protected:
  void OnCreated() override;

 private:
  Widgets::HorizontalScroller* _horizontalScroller = nullptr;
};

}  // namespace Vorl
