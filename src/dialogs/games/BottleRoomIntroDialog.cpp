/*
 * Runs a short introduction that closes on its OK button or by a timer, whichever comes first.
 * Showing starts the timer coroutine; hiding or destroying the dialog stops it, since it resumes
 * on this model.
 */
#include "dialogs/games/BottleRoomIntroDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/GamesDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(BottleRoomIntroDialog, "BottleRoomIntroDlg", BottleRoomIntroDialogView)
VORL_DIALOG_ANSWERS(UI::BottleRoomIntroDialogKey, BottleRoomIntroDialog)
VORL_GALLERY_SAMPLE(BottleRoomIntroDialog, "default", [] { return std::any(); })

using Merovint::Utils::CoroutinesHost;

BottleRoomIntroDialog::~BottleRoomIntroDialog() { CoroutinesHost::StopCoroutine(_timerRoutine); }

engine::Routine BottleRoomIntroDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // Shown again before the time is up, the dialog must not keep the earlier timer, which would
  // close it too soon.
  CoroutinesHost::StopCoroutine(_timerRoutine);
  _timerRoutine = CoroutinesHost::StartCoroutine(AutoClose());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

engine::Routine BottleRoomIntroDialog::AutoClose() {
  co_await engine::WaitSeconds(TIMER_DURATION);
  // Cleared before the close, so that a stop in `OnHide` finds an empty handle and not the routine
  // now running.
  _timerRoutine = {};
  if (auto* view = _view()) view->Hide();
}

void BottleRoomIntroDialog::OnHide() {
  CoroutinesHost::StopCoroutine(_timerRoutine);
  ADialogWithStatistics::OnHide();
}

void BottleRoomIntroDialog::OnHideClick() {
  CoroutinesHost::StopCoroutine(_timerRoutine);
  ADialogWithStatistics::OnHideClick();
}

void BottleRoomIntroDialogView::OnOkButtonPressed() {
  if (auto* model = _model()) model->SendPopupButtonClick("ok");
  HideClick();
}

}  // namespace Vorl::FeatureDialogs
