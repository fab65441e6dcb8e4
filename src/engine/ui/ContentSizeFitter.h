#pragma once
#include "engine/ui/UiElements.h"

namespace engine {

// Sizes its rectangle to its content's preferred size (the item's implicit size: a column's, a
// wrapped text's) on the axes asked, each late update while enabled or at once on request. A
// content without a size of its own (implicit size 0) leaves the rectangle as it is.
class ContentSizeFitter : public UiBehaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  void SetLayoutHorizontal();
  void SetLayoutVertical();

 protected:
  void LateStep() override {
    SetLayoutHorizontal();
    SetLayoutVertical();
  }
};

}  // namespace engine
