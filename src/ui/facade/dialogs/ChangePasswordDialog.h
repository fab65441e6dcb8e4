#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::UI {

class ChangePasswordDialogView;

// Changes the password of the app's own account.
class ChangePasswordDialog : public ADialogWithStatistics<ChangePasswordDialogView> {
 public:
  VORL_UI_MODEL(ChangePasswordDialog)
  bool queued() const override { return false; }
  void SavePassword(const std::string& oldPassword, const std::string& password, std::function<void()> onComplete,
                    std::function<void(const std::string&)> onError);
};

class ChangePasswordDialogView : public KeyboardMoveDialogView<ChangePasswordDialog> {
 public:
  // Characters, not bytes.
  static constexpr size_t kMinPasswordLength = 8;

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnSavePressed();
  // The localised error of the new password, none when it is valid.
  std::optional<std::string> ValidatePassword() const;
  void OnError(const std::string& error);

 private:
  void ShowError(engine::Text* label, const std::string& error);
  VORL_PART(engine::InputField, _oldPassword);
  VORL_PART(engine::InputField, _password);
  VORL_PART(engine::InputField, _confirmedPassword);
  VORL_PART(engine::Text, _oldPasswordError);
  VORL_PART(engine::Text, _passwordError);
  VORL_PART(engine::Text, _confirmedPasswordError);
  VORL_BUTTON(_saveButton, OnSavePressed());
  // The template's cross: the dialog has no other way out but the back key.
  VORL_BUTTON(_closeButton, HideClick());
  // The lift takes this template's "_moveContainer" only, never its back.
  ::Vorl::UI::DeclaredPart<engine::RectTransform, true> _ownMoveContainer{this, "_moveContainer", false};
};

}  // namespace Vorl::UI
