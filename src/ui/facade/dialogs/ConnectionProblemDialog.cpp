#include "ui/facade/dialogs/ConnectionProblemDialog.h"

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI {

engine::Routine ConnectionProblemDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialog<ConnectionProblemDialogView>::OnShow(state, parameter);
  _onButtonPressed = nullptr;
  if (auto* p = std::any_cast<ShowParameters>(&parameter)) {
    if (auto* view = _view()) view->Initialize(*p);
    _onButtonPressed = p->onButtonPressed;
  }
}

void ConnectionProblemDialog::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
}

void ConnectionProblemDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<ConnectionProblemDialog>::BindTemplateParts(parts);
  parts.Bind(_errorText, "_errorText");
  parts.Bind(_description, "_description");
  parts.Bind(_buttonName, "_buttonName");
  parts.Bind(_button, "_button");
  _button->onClick.AddListener([this] { OnButtonPressed(); });
}

void ConnectionProblemDialogView::Initialize(const ConnectionProblemDialog::ShowParameters& parameters) {
  _errorText->SetText(parameters.errorText);
  _description->SetText(parameters.errorDescription);
  _buttonName->SetText(parameters.buttonName);
}

void ConnectionProblemDialogView::OnButtonPressed() {
  if (auto* model = _model()) model->OnButtonPressed();
  Hide();
}

VORL_DIALOG_RESOURCE(ConnectionProblemDialog, "ConnectionProblemDlg", ConnectionProblemDialogView)
VORL_GALLERY_SAMPLE(ConnectionProblemDialog, "default", [] {
  return std::any(ConnectionProblemDialog::ShowParameters{"No connection", "We could not reach the server. Check your internet and try again.",
                                                          "Try again", nullptr});
})

}  // namespace Vorl::UI
