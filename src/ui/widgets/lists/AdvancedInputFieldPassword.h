#pragma once
// The login and registration input fields: an underline that shows whether the field holds text
// or an error, and for passwords an eye button and localised validation errors.
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class SwapSpriteButton;

// The colours the input fields share.
struct ValidateAndErrorColorsData {
  engine::Color _inactiveColor = engine::Color::FromBytes(0xb9, 0xae, 0xcb);  // empty field
  engine::Color _errorColor = engine::Color::FromBytes(0xff, 0x3d, 0x57);
  engine::Color _activeColor = engine::Color::FromBytes(0x7c, 0x4a, 0xa8);  // field with text

  engine::Color GetColor(bool isError) const { return isError ? _errorColor : _activeColor; }
  engine::Color GetInactiveColor() const { return _inactiveColor; }
};

class AdvancedInputFieldPassword : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::InputField, _inputField);
  VORL_DECLARED_OPTIONAL_PART(SwapSpriteButton, _showPasswordButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _validateText);
  std::shared_ptr<ValidateAndErrorColorsData> _colors = std::make_shared<ValidateAndErrorColorsData>();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _lineImage);

  std::string text() const;
  void SetText(const std::string& value);
  void SetError(const std::string& error);
  // The text of "ostrel_password_validate_error_" + error, the error itself when there is none.
  void SetLocalizedError(const std::string& error);
  void SetActiveError(bool value);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void Start() override { WireEye(); }
  void OnHidden() override;

 private:
  void OnInputChanged();
  void OnShowPasswordChanged(bool show);
  void WireEye();
  int _inputToken = 0;
  uint64_t _eyeRegistration = 0;
};

class AdvancedInputFieldText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::InputField, _inputField);
  std::shared_ptr<ValidateAndErrorColorsData> _colors = std::make_shared<ValidateAndErrorColorsData>();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _lineImage);

  std::string text() const;
  // Writes the field without running the input-changed step.
  void SetText(const std::string& value);
  std::string placeholderText() const;
  void SetPlaceholderText(const std::string& value);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnInputChanged();
  int _inputToken = 0;
};

}  // namespace Vorl::Widgets
