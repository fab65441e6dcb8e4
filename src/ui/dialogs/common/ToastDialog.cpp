/*
 * Shows a short text and sets a timer that hides it again. OnShowWith waits for the base show,
 * then starts Hide on the shared coroutine host and keeps its handle in _hideCoroutine, which
 * OnHide uses to stop a timer still pending when the toast goes.
 */
#include "ui/dialogs/common/ToastDialog.h"

#include <type_traits>

#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI::Dialogs {

std::string ToastDialog::TextOf(const ToastText& text) {
  return std::visit(
      []<class Kind>(const Kind& value) -> std::string {
        if constexpr (std::is_same_v<Kind, std::string>) return value;
        else if constexpr (std::is_same_v<Kind, const char*>) return value ? value : "";
        else return std::to_string(value);
      },
      text);
}

engine::Routine ToastDialog::OnShowWith(ProgressStatePtr state, const ToastText* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  auto* view = _view();
  // A toast shown again while its timer runs would otherwise be hidden by the earlier show's
  // delay.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_hideCoroutine);
  // On the persistent host, not the view: the view's object is switched off while it hides.
  _hideCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(
      Hide(weak_from_this(), view ? view->GetShowingTime() : 2.0f));
}

engine::Routine ToastDialog::Hide(std::weak_ptr<IDialogViewModel> toast, float delay) {
  co_await engine::WaitSeconds(delay);
  // The weak pointer lets the toast be destroyed during the wait; one no longer visible is left
  // alone.
  auto model = toast.lock();
  if (!model || !model->isVisible()) co_return;
  if (auto* view = model->view()) view->Hide();
}

void ToastDialog::OnHide() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_hideCoroutine);
  _hideCoroutine = {};
  _isVisible = false;
}

void ToastDialogView::Fill(const ToastText& text) { _description->SetText(ToastDialog::TextOf(text)); }

VORL_DIALOG_RESOURCE(ToastDialog, "ToastDlg", ToastDialogView)
VORL_GALLERY_SAMPLE(ToastDialog, "message_sent", [] { return std::any(std::string("Message sent")); }, 30)

}  // namespace Vorl::UI::Dialogs
