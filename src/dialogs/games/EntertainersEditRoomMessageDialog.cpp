/*
 * Fills a one-field editor with the label last used and passes the edited text to one of two
 * senders, picked by the dialog's type. The view owns the field and its counter, while the model
 * finds the sender and deals with the answer. Pressing send hands the text over and hides the
 * dialog at once, so the answer's callback touches no dialog state.
 */
#include "dialogs/games/EntertainersEditRoomMessageDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/Utf8.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomLabelSending.h"
#include "core/utils/text/LocalizationData.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EntertainersEditRoomMessageDialog, "EntertainersEditRoomMessageDlg", EntertainersEditRoomMessageDialogView)
VORL_DIALOG_ANSWERS(UI::EntertainersEditRoomMessageDialogKey, EntertainersEditRoomMessageDialog)

void EntertainersEditRoomMessageDialog::SendMessage(const std::string& text) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  const bool speakers = type() == EditRoomMessageDialogType::SpeakersRoom;
  UI::IRoomLabelSending* sending = !game ? nullptr : speakers ? game->speakersRoomAdminMessage : game->entertainersController;
  // Both kinds of sender share one interface, so a missing collaborators object and a missing
  // sender end here alike: the text is dropped with a log line, and the view still hides.
  if (!sending) {
    Logg::LogError(speakers ? "[EntertainersEditRoomMessageDialog] No speakers room to send the message"
                            : "[EntertainersEditRoomMessageDialog] No entertainers controller to send the label");
    return;
  }
  // The dialog is gone when the answer comes: a refusal is told by a toast (the controller logs
  // the server's error).
  std::weak_ptr<char> lifetime = game->lifetime;
  sending->SendRoomLabel(text, [lifetime](const std::string&) {
    if (lifetime.expired() || !UI::Openers::hasInstance()) return;
    UI::Openers::instance()->ShowToastDialog(
        LocalizationData::instance().GetString("text_popup_chat_error", "Message could not be sent"));
  });
}

void EntertainersEditRoomMessageDialogView::Initialize(const std::string& lastMessage) {
  _input->SetCharacterLimit(CharacterLimit);
  _input->SetText(lastMessage);
  _input->SetSubmitButton(_sendButton);
  // Initialize may run again on the same view; the flag keeps it to one listener.
  if (!_listening) {
    _listening = true;
    _input->onValueChanged.AddListener([this](const std::string&) { RefreshCounter(); });
  }
  // On the first fill the text is set before the listener exists, so the counter needs this call
  // of its own; an empty field then reads 0/250.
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
