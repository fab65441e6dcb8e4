#pragma once
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace Vorl::Widgets {

// The disabled look of a button in its least form: the button stops taking taps and its graphic
// is tinted.
class DisableButtonComponent : public engine::Component {
 public:
  engine::Button* _button = nullptr;
  engine::Graphic* _targetGraphic = nullptr;
  engine::Color _disabledColor{0.6f, 0.6f, 0.62f, 1.0f};

  void SetDisabledState(bool isDisabled);
  // Only the look: the target graphic takes the disabled or the normal colour.
  void SetButtonDisabled(bool isDisabled);
  bool isDisabled() const { return _isDisabled; }

 protected:
  void OnCreated() override;

 private:
  bool _isDisabled = false;
  bool _normalKnown = false;
  engine::Color _normalColor = engine::Color::white();
};

}  // namespace Vorl::Widgets
