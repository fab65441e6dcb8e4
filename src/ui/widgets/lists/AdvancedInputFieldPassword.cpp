/*
 * Ties the password and plain text input fields to their underline, and the password field also to
 * its eye button and error text. Typing reaches OnInputChanged through a listener that lives from
 * OnShown to OnHidden and colours the line by whether there is text. The password field's error
 * calls all end in SetActiveError, which recolours the line and the eye together.
 */
#include "ui/widgets/lists/AdvancedInputFieldPassword.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/SwapSpriteButton.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::SwapSpriteButton);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace Vorl::Widgets {
namespace {
const ValidateAndErrorColorsData& ColorsOf(const std::shared_ptr<ValidateAndErrorColorsData>& colors) {
  // A field whose colours were reset to null still gets the standard ones; being static, they can
  // be returned by reference.
  static const ValidateAndErrorColorsData kDefault;
  return colors ? *colors : kDefault;
}
}  // namespace

void AdvancedInputFieldPassword::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AdvancedInputFieldPassword::OnShown() {
  // The listener holds a weak handle and checks it on each call, so it does not depend on the
  // field still existing.
  auto self = weak<AdvancedInputFieldPassword>();
  if (_inputField)
    _inputToken = _inputField->onValueChanged.AddListener([self](const std::string&) {
      if (auto* f = self.get()) f->OnInputChanged();
    });
  WireEye();
}

// Called from OnShown, Start, OnInputChanged and SetActiveError, whichever first finds the eye
// present.
void AdvancedInputFieldPassword::WireEye() {
  // The eye's component is added after this one first wakes: it is found on first use.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A non-zero registration means the eye is already wired, so repeated calls add one listener
  // only. A field that is not enabled is not wired, because OnHidden, which removes the listener,
  // may already have run.
  if (!_showPasswordButton || _eyeRegistration || !isEnabledInTree()) return;
  auto self = weak<AdvancedInputFieldPassword>();
  _eyeRegistration = _showPasswordButton->onChanged.Add([self](const bool& show) {
    if (auto* f = self.get()) f->OnShowPasswordChanged(show);
  });
}

void AdvancedInputFieldPassword::OnHidden() {
  if (_inputField) _inputField->onValueChanged.RemoveListener(_inputToken);
  if (_showPasswordButton) _showPasswordButton->onChanged.RemoveRegistration(_eyeRegistration);
  _inputToken = 0;
  // Back to zero, or WireEye would take the eye for wired at the next showing and skip it.
  _eyeRegistration = 0;
}

std::string AdvancedInputFieldPassword::text() const { return _inputField ? _inputField->text() : std::string(); }

void AdvancedInputFieldPassword::SetText(const std::string& value) {
  if (_inputField) _inputField->SetTextWithoutNotify(value);
  // The write above does not notify the listener, so the eye and the line are brought up to date
  // by hand.
  OnInputChanged();
}

void AdvancedInputFieldPassword::OnInputChanged() {
  WireEye();
  const bool hasText = !text().empty();
  // The eye is offered only while there is something to reveal.
  if (_showPasswordButton) _showPasswordButton->SetActiveWithFade(hasText);
  const auto& colors = ColorsOf(_colors);
  // Only the line is repainted here; whether the error text shows is up to SetActiveError.
  if (_lineImage) _lineImage->SetColor(hasText ? colors.GetColor(false) : colors.GetInactiveColor());
}

void AdvancedInputFieldPassword::OnShowPasswordChanged(bool show) {
  // Shown, the characters still stay out of the keyboard's suggestions.
  if (_inputField)
    _inputField->SetContentType(show ? engine::InputContentType::VisiblePassword : engine::InputContentType::Password);
}

void AdvancedInputFieldPassword::SetError(const std::string& error) {
  if (_validateText) _validateText->SetText(error);
  SetActiveError(true);
}

void AdvancedInputFieldPassword::SetLocalizedError(const std::string& error) {
  // An error of "short" looks up "ostrel_password_validate_error_short"; the second argument is
  // the fallback text.
  if (_validateText)
    _validateText->SetText(Vorl::LocalizationData::instance().GetString("ostrel_password_validate_error_" + error, error));
  SetActiveError(true);
}

void AdvancedInputFieldPassword::SetActiveError(bool value) {
  WireEye();
  if (_validateText) _validateText->sceneObject()->SetActive(value);
  // Passing false paints the active colour even on an empty field; the inactive one comes from
  // OnInputChanged.
  const engine::Color color = ColorsOf(_colors).GetColor(value);
  if (_showPasswordButton) _showPasswordButton->SetColor(color);
  if (_lineImage) _lineImage->SetColor(color);
}

void AdvancedInputFieldText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AdvancedInputFieldText::OnShown() {
  // Without an input field there is nothing to listen to, and the token stays 0.
  if (!_inputField) return;
  auto self = weak<AdvancedInputFieldText>();
  _inputToken = _inputField->onValueChanged.AddListener([self](const std::string&) {
    if (auto* f = self.get()) f->OnInputChanged();
  });
}

void AdvancedInputFieldText::OnHidden() {
  if (_inputField) _inputField->onValueChanged.RemoveListener(_inputToken);
  _inputToken = 0;
}

std::string AdvancedInputFieldText::text() const { return _inputField ? _inputField->text() : std::string(); }

void AdvancedInputFieldText::SetText(const std::string& value) {
  if (_inputField) _inputField->SetTextWithoutNotify(value);
}

std::string AdvancedInputFieldText::placeholderText() const {
  return _inputField ? _inputField->placeholder() : std::string();
}

void AdvancedInputFieldText::SetPlaceholderText(const std::string& value) {
  if (_inputField) _inputField->SetPlaceholder(value);
}

void AdvancedInputFieldText::OnInputChanged() {
  const auto& colors = ColorsOf(_colors);
  // The plain field has two line states only: empty or holding text.
  if (_lineImage) _lineImage->SetColor(text().empty() ? colors.GetInactiveColor() : colors.GetColor(false));
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAdvancedInputFieldPasswordRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<AdvancedInputFieldPassword>("AdvancedInputFieldPassword");
  engine::ComponentRegistry::Register<AdvancedInputFieldText>("AdvancedInputFieldText");
  return true;
}();
}  // namespace
