#pragma once
#include "ui/framework/ScreenContracts.h"

namespace Vorl::Procedural {

// The screen that hosts a procedural screen; its show parameter names that screen, so showing it
// with another name rebuilds it in place.
class ProceduralScreen : public Vorl::UI::IScreenViewModel {
 public:
  bool procedural() const override { return true; }
};

}  // namespace Vorl::Procedural
