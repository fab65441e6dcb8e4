/*
 * Fills a one-button error dialog from its parameters and passes a press from the view to the
 * model, which runs the stored callback before the view hides. When a show brings no parameters,
 * the stored ones are reset before the base show runs.
 */
#include "ui/facade/dialogs/ConnectionProblemDialog.h"

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI {

engine::Routine ConnectionProblemDialog::OnShowWith(ProgressStatePtr state, const ConnectionProblemDialogParameters* given) {
  if (!given) _parameter = {};
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void ConnectionProblemDialog::OnButtonPressed() {
  // The callback is optional: the gallery sample passes nullptr, and a press then just hides the
  // dialog.
  if (_parameter.onButtonPressed) _parameter.onButtonPressed();
}

void ConnectionProblemDialogView::Fill(const ConnectionProblemDialogParameters& parameters) {
  _errorText->SetText(parameters.errorText);
  _description->SetText(parameters.errorDescription);
  _buttonName->SetText(parameters.buttonName);
}

void ConnectionProblemDialogView::OnButtonPressed() {
  RunOnce(_button, [this] {
    // Without a model the action is skipped, but the view still hides.
    if (auto* model = _model()) model->OnButtonPressed();
    Hide();
  });
}

VORL_DIALOG_RESOURCE(ConnectionProblemDialog, "ConnectionProblemDlg", ConnectionProblemDialogView)
VORL_GALLERY_SAMPLE(ConnectionProblemDialog, "default", [] {
  return std::any(ConnectionProblemDialog::ShowParameters{"No connection", "We could not reach the server. Check your internet and try again.",
                                                          "Try again", nullptr});
})

}  // namespace Vorl::UI
