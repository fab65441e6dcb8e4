#pragma once
// A reward's picture with its text, as a dialog shows it; the game that draws the reward supplies
// the component.
#include <string>

#include "engine/loop/Scene.h"

namespace Vorl::Widgets {

class RewardIconWithText : public engine::Component {
 public:
  // The icon takes `sprite` only when one is given; the text shows in the main or the secondary colour.
  virtual void Init(const std::string& sprite, const std::string& text, bool isMainColor) = 0;
  virtual void SetIcon(const std::string& sprite) = 0;
};

}  // namespace Vorl::Widgets
