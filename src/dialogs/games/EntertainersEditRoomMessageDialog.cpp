#include "dialogs/games/EntertainersEditRoomMessageDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/Utf8.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/RoomLabelSending.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EntertainersEditRoomMessageDialog, "EntertainersEditRoomMessageDlg", EntertainersEditRoomMessageDialogView)
VORL_DIALOG_ANSWERS(UI::EntertainersEditRoomMessageDialogKey, EntertainersEditRoomMessageDialog)

void EntertainersEditRoomMessageDialog::SendMessage(const std::string& text) {
  if (type() == EditRoomMessageDialogType::SpeakersRoom) {
    if (DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->speakersRoomAdminMessage)
      DialogsCollaborators::Of(_links)->speakersRoomAdminMessage->SendRoomLabel(text);
    else Logg::LogError("[EntertainersEditRoomMessageDialog] No speakers room to send the message");
    return;
  }
  if (DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->entertainersController) DialogsCollaborators::Of(_links)->entertainersController->SendRoomLabel(text);
  else Logg::LogError("[EntertainersEditRoomMessageDialog] No entertainers controller to send the label");
}

void EntertainersEditRoomMessageDialogView::Initialize(const std::string& lastMessage) {
  _input->SetCharacterLimit(CharacterLimit);
  _input->SetText(lastMessage);
  if (!_listening) {
    _listening = true;
    _input->onValueChanged.AddListener([this](const std::string&) { RefreshCounter(); });
  }
  RefreshCounter();
}

void EntertainersEditRoomMessageDialogView::RefreshCounter() {
  _countText->SetText(std::to_string(Utils::Utf8::Length(_input->text())) + "/" + std::to_string(CharacterLimit));
}

void EntertainersEditRoomMessageDialogView::OnSendPressed() {
  // A double tap sends once: the dialog goes at the first.
  RunOnce(_sendButton, [this] {
    if (auto* model = _model()) model->SendMessage(_input->text());
    RefreshCounter();
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
// An entertainer's label being edited.
VORL_GALLERY_SAMPLE(EntertainersEditRoomMessageDialog, "entertainer", [] {
  return std::any(EntertainersEditRoomMessageDialogParameters{EditRoomMessageDialogType::EntertainersRoom, "Karaoke night 🎤 from 21:00!"});
})
}  // namespace Vorl::FeatureDialogs
