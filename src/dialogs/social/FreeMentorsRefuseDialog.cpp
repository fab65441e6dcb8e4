/*
 * Asks the server to end the player's mentorship when refuse is pressed, then hides the dialog.
 * The view's press handler starts the request through the refuse button and hands its progress
 * state to the model's routine, which awaits the controller.
 */
#include "dialogs/social/FreeMentorsRefuseDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "progress/mentors/FreeMentorsController.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(FreeMentorsRefuseDialog, "FreeMentorsRefuseDlg", FreeMentorsRefuseDialogView)
VORL_DIALOG_ANSWERS(UI::FreeMentorsRefuseDialogKey, FreeMentorsRefuseDialog)
VORL_GALLERY_SAMPLE(FreeMentorsRefuseDialog, "default", [] { return std::any(); })

engine::Routine FreeMentorsRefuseDialog::OnRefuseButtonPressed(UI::ProgressStatePtr state) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  FreeMentorsController* mentors = game ? game->freeMentorsController : nullptr;
  // Missing collaborators and a missing controller both end in the logged branch.
  if (mentors) {
    auto refusing = state->SeparateSubProgress(1);
    co_await mentors->RefuseMentorship(refusing);
    if (refusing->isFailed()) Logg::LogWarning("Failed refusing with error: " + refusing->error());
  } else {
    Logg::LogWarning("Failed refusing with error: no mentors programme");
  }
  // Whatever the answer, the question has been put: the dialog goes.
  if (auto* view = _view()) view->Hide();
  // Reached on both branches, so the request started by the button ends as completed even when the
  // refusal itself failed.
  state->Complete();
}

void FreeMentorsRefuseDialogView::OnRefusePressed() {
  StartRequest(_refuseButton, [model = _model()](UI::ProgressStatePtr state) { return model->OnRefuseButtonPressed(std::move(state)); });
}

}  // namespace Vorl::FeatureDialogs
