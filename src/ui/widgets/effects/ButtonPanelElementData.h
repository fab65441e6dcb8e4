#pragma once
#include "ui/widgets/effects/ButtonTypes.h"

namespace Vorl::Widgets {

// Whether a feature's button of the room panel should show.
class ButtonPanelElementData {
 public:
  virtual ~ButtonPanelElementData() = default;
  virtual ButtonTypes buttonType() const { return _buttonType; }
  virtual bool isButtonActive() const { return _isButtonActive; }
  ButtonTypes _buttonType = ButtonTypes::tasks;
  bool _isButtonActive = false;
};

class SubmenuButtonElementData : public ButtonPanelElementData {
 public:
  ButtonTypes buttonType() const override { return ButtonTypes::submenu; }
};

}  // namespace Vorl::Widgets
