/*
 * Lets the player replace the account password from a form with three fields, each with its own
 * error label. A press on save clears the old errors, checks the new password on the device, and
 * only then hands the old and new passwords to the model, which passes them to the changePassword
 * link. The answer comes back through two callbacks: success hides the view, failure shows its
 * text under the old password.
 */
#include "ui/framework/dialogs/ChangePasswordDialog.h"

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/VorlUILinks.h"

namespace Vorl::UI {

void ChangePasswordDialog::SavePassword(const std::string& oldPassword, const std::string& password,
                                        std::function<void()> onComplete, std::function<void(const std::string&)> onError) {
  auto& l = VorlUILinks::Get();
  // The callbacks are moved only on this path, so onError is still intact for the branch below,
  // which answers at once when no link is set.
  if (l.changePassword) l.changePassword(oldPassword, password, std::move(onComplete), std::move(onError));
  else if (onError) onError(Dialogs::Loc("error", "Error"));
  SendPopupButtonClick("save");
}

void ChangePasswordDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ChangePasswordDialog>::BindTemplateParts(parts);
  parts.Bind(_oldPassword, "_oldPassword");
  parts.Bind(_password, "_password");
  parts.Bind(_confirmedPassword, "_confirmedPassword");
  parts.Bind(_oldPasswordError, "_oldPasswordError");
  parts.Bind(_passwordError, "_passwordError");
  parts.Bind(_confirmedPasswordError, "_confirmedPasswordError");
  engine::Button* save = nullptr;
  parts.Bind(save, "_saveButton");
  save->onClick.AddListener([this] { OnSavePressed(); });
  // The only optional part; the fields, labels and button above are used later without a null
  // check.
  parts.BindOptional(_moveContainer, "_moveContainer");
}

void ChangePasswordDialogView::OnShow() {
  // A shown form starts empty, so passwords typed at an earlier show do not linger; the change
  // listeners are not told.
  for (auto* field : {_oldPassword, _password, _confirmedPassword}) field->SetTextWithoutNotify("");
  for (auto* label : {_oldPasswordError, _passwordError, _confirmedPasswordError}) ShowError(label, "");
  KeyboardMoveDialogView<ChangePasswordDialog>::OnShow();
}

std::optional<std::string> ChangePasswordDialogView::ValidatePassword() const {
  // Seven bytes of text fail and eight pass.
  if (_password->text().size() < kMinPasswordLength)
    return Dialogs::Loc("ostrel_password_length_error", "The password must be at least 8 characters long");
  return std::nullopt;
}

void ChangePasswordDialogView::OnSavePressed() {
  for (auto* label : {_oldPasswordError, _passwordError, _confirmedPasswordError}) ShowError(label, "");
  if (auto error = ValidatePassword()) {
    ShowError(_passwordError, *error);
    return;
  }
  // Reached only with a long enough password, so at most one of the two local errors shows at a
  // time.
  if (_password->text() != _confirmedPassword->text()) {
    ShowError(_confirmedPasswordError, Dialogs::Loc("ostrel_passwords_not_match", "Passwords do not match"));
    return;
  }
  auto* model = _model();
  if (!model) return;
  // The answer may arrive after the view is gone, so both callbacks hold it weakly and do nothing
  // then.
  auto weak = this->weak<ChangePasswordDialogView>();
  model->SavePassword(
      _oldPassword->text(), _password->text(),
      [weak] {
        if (auto* self = weak.get()) self->Hide();
      },
      [weak](const std::string& error) {
        if (auto* self = weak.get()) self->OnError(error);
      });
}

void ChangePasswordDialogView::OnError(const std::string& error) { ShowError(_oldPasswordError, error); }

void ChangePasswordDialogView::ShowError(engine::Text* label, const std::string& error) {
  label->SetText(error);
  // An empty error hides the label's object, which is how the callers clear it.
  label->sceneObject()->SetActive(!error.empty());
}

VORL_DIALOG_RESOURCE(ChangePasswordDialog, "ChangePasswordDlg", ChangePasswordDialogView)
VORL_GALLERY_SAMPLE(ChangePasswordDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI
