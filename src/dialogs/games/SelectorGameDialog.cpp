/*
 * Sends the player's choice between two rooms to the server and lets start-up go on when it
 * succeeds. A button press reaches Choose, which blocks the other button and starts a request
 * around the model's SendChoose. That routine works on a weak pointer to the dialog, waits for the
 * server, and then either reopens the buttons or releases the wait and hides the view. The
 * buttons' order is drawn at each Fill unless a file-wide override fixes it.
 */
#include "dialogs/games/SelectorGameDialog.h"

#include <random>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

namespace {

std::optional<bool> gSelectorGameTodFirst;

// The cast is unchecked, so the pointer must come from a SelectorGameDialog, as SendChoose's does.
// A dialog already gone gives null.
std::shared_ptr<SelectorGameDialog> LockSelectorGameDialog(const std::weak_ptr<UI::IDialogViewModel>& weak) {
  return std::static_pointer_cast<SelectorGameDialog>(weak.lock());
}

}  // namespace

const char* SelectorGameTypeName(SelectorGameType type) {
  return type == SelectorGameType::todRoom ? "todRoom" : "bottleRoom";
}

engine::Routine SelectorGameDialog::SendChoose(SelectorGameType game, Merovint::Utils::ProgressStatePtr state) {
  return SendChooseFor(weak_from_this(), game, std::move(state));
}

// Static and given a weak pointer, so that the suspended routine neither keeps the dialog alive
// nor touches a destroyed one.
engine::Routine SelectorGameDialog::SendChooseFor(std::weak_ptr<UI::IDialogViewModel> dialog, SelectorGameType game,
                                                  Merovint::Utils::ProgressStatePtr state) {
  if (auto self = LockSelectorGameDialog(dialog)) self->SendPopupButtonClick(SelectorGameTypeName(game), "");
  auto answer = std::make_shared<Network::ResponseState<Network::ChooseGameResponse>>();
  Network::ChooseGameRequest request;
  request.game = static_cast<int32_t>(game);
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::ChooseGameRequest, Network::ChooseGameResponse>(answer, request);
  else
    answer->OnFailed("no backend connection");
  // Locked afresh, since the dialog may have gone during the wait.
  auto self = LockSelectorGameDialog(dialog);
  if (answer->isFailed()) {
    // Start-up has nothing to go on with: the choice is asked again, at once.
    Logg::LogError(std::string("[SelectorGameDialog] the choice of ") + SelectorGameTypeName(game) + " failed: " + answer->error());
    // The view is told before the state fails, while the pressed button's request has not ended
    // yet.
    if (self)
      if (auto* view = self->_view()) view->OnChoiceFailed();
    if (state) state->OnFailed(answer->error());
    co_return;
  }
  if (state) state->Complete();
  if (!self) co_return;
  if (self->_tutorialCb) self->_tutorialCb->Continue();
  if (auto* view = self->_view()) view->Hide();
}

void SelectorGameDialogView::Fill(const std::shared_ptr<Merovint::Utils::WaitCallback>&) {
  // Seeded once and kept for later fills.
  static std::mt19937 generator{std::random_device{}()};
  const bool todFirst =
      gSelectorGameTodFirst.value_or(std::uniform_real_distribution<float>(0.0f, 1.0f)(generator) > 0.5f);
  // Moving this one object settles the order of both: a draw of 0.7 puts truth-or-dare at index 0,
  // a draw of 0.3 at index 1.
  if (auto* rect = engine::RectTransform::Of(_todBtn)) rect->SetSiblingIndex(todFirst ? 0 : 1);
}

void SelectorGameDialogView::FixOrderForGallery(std::optional<bool> todFirst) { gSelectorGameTodFirst = todFirst; }

bool SelectorGameDialogView::todFirst() const {
  auto* rect = engine::RectTransform::Of(_todBtn);
  return rect && rect->GetSiblingIndex() == 0;
}

void SelectorGameDialogView::OnBottleButtonPressed() { Choose(_bottleButton, SelectorGameType::bottleRoom); }

void SelectorGameDialogView::OnTodButtonPressed() { Choose(_todButton, SelectorGameType::todRoom); }

void SelectorGameDialogView::OnChoiceFailed() {
  // The pressed one comes back through the request helper as its request ends.
  if (_bottleButton && !IsRequestRunning(_bottleButton)) _bottleButton->SetInteractable(true);
  if (_todButton && !IsRequestRunning(_todButton)) _todButton->SetInteractable(true);
}

void SelectorGameDialogView::Choose(engine::Button* button, SelectorGameType game) {
  // One choice, once: while it is sent neither button takes a press, and start-up goes on once.
  auto* model = _model();
  // Both buttons are checked, because a running request on either is a choice already under way.
  if (!model || IsRequestRunning(_bottleButton) || IsRequestRunning(_todButton)) return;
  if (engine::Button* other = button == _bottleButton ? _todButton : _bottleButton) other->SetInteractable(false);
  StartRequest(button, [model, game](Merovint::Utils::ProgressStatePtr state) { return model->SendChoose(game, std::move(state)); });
}

VORL_DIALOG_RESOURCE(SelectorGameDialog, "SelectorGameDlg", SelectorGameDialogView)
VORL_GALLERY_SAMPLE(SelectorGameDialog, "default", [] {
  SelectorGameDialogView::FixOrderForGallery(false);
  return std::any();
})

}  // namespace Vorl::FeatureDialogs
