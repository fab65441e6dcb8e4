/*
 * Fills the report question with the player's name and carries the two button presses. A press
 * goes through RunOnce in the view to the model, which logs the click and, for yes, runs the
 * reporting action; the view then hides itself whichever button it was.
 */
#include "dialogs/games/ToDVoteReportDialog.h"

#include "engine/loop/Scene.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl::UI::Dialogs {

VORL_DIALOG_RESOURCE(ToDVoteReportDialog, "ToDVoteReportDlg", ToDVoteReportDialogView)
VORL_GALLERY_SAMPLE(ToDVoteReportDialog, "default", [] {
  return std::any(ToDVoteReportDialogParameters{nullptr, std::make_shared<NameWithIconsData>("Alina", nullptr, 0)});
})

void ToDVoteReportDialog::OnYes() {
  SendPopupButtonClick("ToDVoteReportDialog", "yes");
  // Taken before the hide: the dialog's parameter is the one this press answers.
  auto onYes = _parameter.onYesPressed;
  // Cleared before the call, so a second OnYes on the same parameter finds nothing to run, even
  // when the action itself leads back here.
  _parameter.onYesPressed = nullptr;
  if (onYes) onYes();
}

void ToDVoteReportDialog::OnNo() { SendPopupButtonClick("ToDVoteReportDialog", "no"); }

void ToDVoteReportDialogView::Fill(const ToDVoteReportDialogParameters& parameters) {
  if (!_name) return;
  // An empty name counts as none: the name part is switched off instead of standing blank.
  const bool named = parameters.nameData && !parameters.nameData->name.empty();
  _name->sceneObject()->SetActive(named);
  if (named) _name->SetNameWithIcons(parameters.nameData.get(), false);
}

bool ToDVoteReportDialogView::isNameShown() const { return _name && _name->sceneObject()->isActive(); }

void ToDVoteReportDialogView::OnYesPressed() {
  // A double tap reports once.
  RunOnce(_yesButton, [this] {
    if (ToDVoteReportDialog* model = _model()) model->OnYes();
    HideClick();
  });
}

void ToDVoteReportDialogView::OnNoPressed() {
  RunOnce(_noButton, [this] {
    if (ToDVoteReportDialog* model = _model()) model->OnNo();
    HideClick();
  });
}

}  // namespace Vorl::UI::Dialogs
