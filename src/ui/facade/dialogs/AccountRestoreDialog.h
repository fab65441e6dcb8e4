#pragma once
#include "ui/framework/AnimatedAppearDialogView.h"

namespace Vorl::UI {

class AccountRestoreDialogView;

// Sends the player to the account-restore form.
class AccountRestoreDialog : public ADialogWithStatistics<AccountRestoreDialogView> {
 public:
  VORL_UI_MODEL(AccountRestoreDialog)
  bool queued() const override { return false; }
  // Opens the restore form; false when the configured address is no web address.
  bool GotoForm();
};

class AccountRestoreDialogView : public AnimatedAppearDialogView<AccountRestoreDialog> {
 public:
  void OnGoToFormPressed();

 private:
  VORL_BUTTON(_formButton, OnGoToFormPressed());
  // The template's cross: the dialog has no other way out but the back key.
  VORL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::UI
