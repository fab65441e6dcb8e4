#pragma once
#include "ui/framework/AnimatedAppearDialogView.h"

namespace Vorl::UI {

class AccountLossWarningDialogView;

// Warns a player whose account is bound to nothing that it may be lost; offers to bind an e-mail.
class AccountLossWarningDialog : public ADialogWith<UI::NoParameter, AccountLossWarningDialogView> {
 public:
  VORL_UI_MODEL(AccountLossWarningDialog)
  bool canClose() const override { return false; }
  // Every show tells the server the warning was seen.
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  void LinkPressed();
};

class AccountLossWarningDialogView : public AnimatedAppearDialogView<AccountLossWarningDialog> {
 public:
  void OnLinkPressed();

 private:
  VORL_BUTTON(_linkButton, OnLinkPressed());
};

}  // namespace Vorl::UI
