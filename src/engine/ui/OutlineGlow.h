#pragma once
// A glowing outline drawn around a picture by its item's glow effect.

#include "engine/ui/UiElements.h"

namespace engine {

// The outline's width is the item's "_OutlineWidth" property (a negative or non-finite width
// counts as none); whether it shows is its object's.
class OutlineGlow : public UiBehaviour {
 public:
  static constexpr const char* OutlineWidth = "_OutlineWidth";
  float outlineWidth() const;
  void SetOutlineWidth(float width);
};

}  // namespace engine
