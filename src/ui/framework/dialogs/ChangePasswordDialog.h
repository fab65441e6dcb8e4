/*
 * Declares a model that sends the password change and a view that owns the input, the checks and
 * the error labels. The view calls the model, and the model answers only through the two callbacks
 * it is given.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"

namespace engine {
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
  // Compared with the text's size() in ValidatePassword; the fallback message there spells out the
  // same number, so change both together.
  static constexpr size_t kMinPasswordLength = 8;

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnSavePressed();
  // The localised error of the new password, none when it is valid.
  std::optional<std::string> ValidatePassword() const;
  // Shows a failed change under the old password's field.
  void OnError(const std::string& error);

 private:
  void ShowError(engine::Text* label, const std::string& error);
  // Not owned; null until BindTemplateParts has run, so OnShow and OnSavePressed must come after
  // it.
  engine::InputField* _oldPassword = nullptr;
  engine::InputField* _password = nullptr;
  engine::InputField* _confirmedPassword = nullptr;
  engine::Text* _oldPasswordError = nullptr;
  engine::Text* _passwordError = nullptr;
  engine::Text* _confirmedPasswordError = nullptr;
};

}  // namespace Vorl::UI
