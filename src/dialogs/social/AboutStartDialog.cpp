#include "dialogs/social/AboutStartDialog.h"

#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AboutFlow.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

VORL_DIALOG_RESOURCE(AboutStartDialog, "AboutStartDlg", AboutStartDialogView)
VORL_GALLERY_SAMPLE(AboutStartDialog, "first_text", [] {
  AboutStartDialogParameters p;
  p.reward = std::make_shared<ProductBasic>(ProductBasic{50, ProductType::Coins});
  p.isGenerationAvailable = true;
  p.descriptionText = "Fill out a little about yourself to find like-minded people";
  p.cancelButtonText = "Cancel";
  return std::any(p);
})
VORL_GALLERY_SAMPLE(AboutStartDialog, "refused", [] {
  AboutStartDialogParameters p;
  p.inputText = "I love <b>long</b> walks & chess";
  p.errorCode = 4;
  p.errorText = "The text did not pass moderation";
  p.descriptionText = "Fill out a little about yourself to find like-minded people";
  p.cancelButtonText = "Cancel";
  return std::any(p);
})

UI::IAboutFlow* AboutStartDialog::Service() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->aboutService : nullptr; }

void AboutStartDialog::Send(const std::string& text) {
  if (text.empty()) return;
  const bool generated = IsSentAsGenerated(text);
  auto onCompleted = _parameter.onCompleted;
  UI::IAboutFlow* service = Service();
  SendPopupButtonClick("send");
  if (auto* view = _view()) view->Hide();
  if (service) service->SaveAboutText(text, generated, std::move(onCompleted), nullptr);
}

void AboutStartDialog::AskForHelp() {
  if (!_parameter.isGenerationAvailable) return;
  UI::IAboutFlow* service = Service();
  SendPopupButtonClick("ai_help");
  if (auto* view = _view()) view->Hide();
  if (service) service->ShowAIHelpDialog();
}

void AboutStartDialog::Cancel() {
  auto onCompleted = _parameter.onCompleted;
  UI::IAboutFlow* service = Service();
  SendPopupButtonClick("cancel");
  if (auto* view = _view()) view->Hide();
  if (service) service->SendAboutCancelled();
  if (onCompleted) onCompleted();
}

std::string AboutStartDialogView::SendText(const std::shared_ptr<ProductBasic>& reward) {
  if (!reward || reward->count == 0) return Loc("ostrel_send", "Send");
  std::string text = Loc("ostrel_send_with_reward", "Send + {amount}");
  if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(reward->count));
  return text;
}

void AboutStartDialogView::Fill(const AboutStartDialogParameters& p) {
  SetText(_descriptionText, p.descriptionText);
  _inputField->SetPlaceholder(Loc("ostrel_about_input_placeholder", "Input your text here..."));
  _inputField->SetTextWithoutNotify(p.inputText);
  const bool refused = p.errorCode != 0 || !p.errorText.empty();
  SetShown(_errorText, refused);
  SetText(_errorText, p.errorText);
  SetText(_sendButtonText, SendText(p.reward));
  SetText(_aiHelpButtonText, Loc("ostrel_about_ai_help", "Help me write"));
  _aiHelpButton->SetInteractable(p.isGenerationAvailable);
  SetText(_cancelButtonText, p.cancelButtonText.empty() ? Loc("ostrel_cancel", "Cancel") : p.cancelButtonText);
}

void AboutStartDialogView::OnSendPressed() {
  const std::string text = _inputField->text();
  if (text.empty()) return;
  RunOnce(_sendButton, [this, text] {
    if (auto* model = _model()) model->Send(text);
  });
}

void AboutStartDialogView::OnHelpPressed() {
  RunOnce(_aiHelpButton, [this] {
    if (auto* model = _model()) model->AskForHelp();
  });
}

void AboutStartDialogView::OnCancelPressed() {
  RunOnce(_cancelButton, [this] {
    if (auto* model = _model()) model->Cancel();
  });
}

}  // namespace Vorl::FeatureDialogs
