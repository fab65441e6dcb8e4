#include "ui/dialogs/common/ToastDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI::Dialogs {

std::string ToastDialog::TextOf(const std::any& parameter) {
  if (auto* text = std::any_cast<std::string>(&parameter)) return *text;
  if (auto* text = std::any_cast<const char*>(&parameter)) return *text ? *text : "";
  if (auto* number = std::any_cast<int>(&parameter)) return std::to_string(*number);
  if (auto* number = std::any_cast<int64_t>(&parameter)) return std::to_string(*number);
  if (auto* number = std::any_cast<uint64_t>(&parameter)) return std::to_string(*number);
  return {};
}

engine::Routine ToastDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<ToastDialogView>::OnShow(state, parameter);
  auto* view = _view();
  if (view) view->Initialize(TextOf(parameter));
  Merovint::Utils::CoroutinesHost::StopCoroutine(_hideCoroutine);
  // On the persistent host, not the view: the view's object is switched off while it hides.
  _hideCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(
      Hide(weak_from_this(), view ? view->GetShowingTime() : 2.0f));
}

engine::Routine ToastDialog::Hide(std::weak_ptr<IDialogViewModel> toast, float delay) {
  co_await engine::WaitSeconds(delay);
  auto model = toast.lock();
  if (!model || !model->isVisible()) co_return;
  if (auto* view = model->view()) view->Hide();
}

void ToastDialog::OnHide() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_hideCoroutine);
  _hideCoroutine = {};
  _isVisible = false;
}

void ToastDialogView::Initialize(const std::string& descriptionMsg) { _description->SetText(descriptionMsg); }

VORL_DIALOG_RESOURCE(ToastDialog, "ToastDlg", ToastDialogView)
VORL_GALLERY_SAMPLE(ToastDialog, "message_sent", [] { return std::any(std::string("Message sent")); }, 30)

}  // namespace Vorl::UI::Dialogs
