/*
 * Carries out the answers given in the permission and consent dialogs. A yes, no, accept or
 * dismiss press enters the view, which uses RunOnce to call the model's action and then hide the
 * dialog. The model reports the press, runs the callbacks its opener supplied and, for
 * notifications, turns to the push service. That service and the room state are looked up through
 * Openers at each use, and a missing one turns the step into a no-op. The end of the file
 * registers the dialogs' templates and gallery samples.
 */
#include "ui/dialogs/common/PermissionDialogs.h"

#include "analytics/Statistic.h"
#include "ui/dialogs/CommonDialogsCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "data/player/IRoomPresence.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PushPermissions.h"

namespace Vorl::UI::Dialogs {

namespace {
// The push service and the room as the composition root handed them to the facade; none before.
const CommonDialogsCollaborators* PermissionDialogsGame() { return Openers::hasInstance() ? CommonDialogsCollaborators::Of(Openers::instance()->links()) : nullptr; }
// Null when there is no Openers instance, no collaborators or no service in the slot, so callers
// test the result.
IPushPermissions* PushService() {
  const CommonDialogsCollaborators* game = PermissionDialogsGame();
  return game ? game->pushNotifications : nullptr;
}
// An unknown room counts as not being the tutorial, so no tutorial step is sent for it.
bool InTutorialRoom() {
  const CommonDialogsCollaborators* game = PermissionDialogsGame();
  return game && game->roomState && game->roomState->IsTutorialRoom();
}
void OpenNotificationSettings() {
  if (auto* push = PushService()) push->OpenNotificationSettings();
}
}  // namespace

// ---- PushNotificationsDialog

void PushNotificationsDialog::YesSelect() {
  if (InTutorialRoom()) Statistic::SendTutorial("step_71_allow_button_clicked");
  // The flag is stored even when there is no push service to ask.
  engine::Preferences::SetInt("pushRequestPopupShown", 1);
  if (auto* push = PushService()) {
    // The cooldown starts before the push service is initialized.
    push->iOSPopupsCooldownStart();
    push->InitializePush(false);
  }
}

void PushNotificationsDialog::OnHide() {
  // The step is sent without checking whether yes was pressed, so it marks the dialog going away,
  // not a refusal.
  if (InTutorialRoom()) Statistic::SendTutorial("step_71_close_button_clicked");
  ADialogWithStatistics<PushNotificationsDialogView>::OnHide();
}

void PushNotificationsDialogView::OnYesPressed() {
  RunOnce(_yesButton, [this] {
    // The model acts before Hide, so the allow step goes out ahead of the close step.
    if (auto* model = _model()) model->YesSelect();
    Hide();
  });
}

// ---- PushNotificationsSmallDialog

std::pair<std::string, std::string> PushNotificationsSmallDialog::GetTextByCounter(int counterValue) {
  // With 3 unread messages, "{count}" in the localized title becomes "3". The default title has no
  // such mark and comes out unchanged. Zero takes the other pair of keys, with the same defaults.
  if (counterValue != 0)
    return {ReplaceAll(Loc(MESSAGES_TITLE_KEY, DEFAULT_TITLE), "{count}", std::to_string(counterValue)),
            Loc(MESSAGES_TEXT_KEY, DEFAULT_TEXT)};
  return {Loc(NO_MESSAGES_TITLE_KEY, DEFAULT_TITLE), Loc(NO_MESSAGES_TEXT_KEY, DEFAULT_TEXT)};
}

void PushNotificationsSmallDialog::OnParameter(const ShowParameters& parameters) {
  _onButtonPressed = parameters.onButtonPressed;
  // The statistics carry the count as text, for example "3", or "0" when nothing is unread.
  _customStatRef = std::to_string(parameters.unreadMessageCount);
}

void PushNotificationsSmallDialog::YesSelect() {
  // The opener's callback runs first, before the press is reported and the settings open.
  if (_onButtonPressed) _onButtonPressed();
  SendPopupButtonClick("Yes");
  OpenNotificationSettings();
}

void PushNotificationsSmallDialog::OnHide() {
  // Dropping the callback releases whatever it captured. YesSelect therefore has to run before the
  // dialog hides, or the opener would not be called.
  _onButtonPressed = nullptr;
  ADialogWithStatistics<PushNotificationsSmallDialogView>::OnHide();
}

void PushNotificationsSmallDialogView::Fill(const PushNotificationsSmallDialogParameters& parameters) {
  const int unreadMessageCount = parameters.unreadMessageCount;
  const auto text = PushNotificationsSmallDialog::GetTextByCounter(unreadMessageCount);
  // The counter shows itself only for a count.
  SetShown(_counter, unreadMessageCount != 0);
  // For zero the text is still set, but on a counter that has just been hidden.
  _counter->SetText(std::to_string(unreadMessageCount));
  _titleText->SetText(text.first);
  _descriptionText->SetText(text.second);
}

void PushNotificationsSmallDialogView::OnYesPressed() {
  RunOnce(_yesButton, [this] {
    // This must come before Hide, because the model's OnHide clears the callback that YesSelect
    // runs.
    if (auto* model = _model()) model->YesSelect();
    Hide();
  });
}

// ---- PushNotificationsGenderedDialog

void PushNotificationsGenderedDialog::YesSelect() {
  SendPopupButtonClick("Yes");
  // Opens the notification settings; unlike PushNotificationsDialog, it does not initialize push
  // itself.
  OpenNotificationSettings();
}

void PushNotificationsGenderedDialogView::Fill(const PushNotificationsGenderedDialogParameters& parameters) {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Without player stats the gender is Unknown, which GetSpriteByGender answers with the female
  // picture.
  _genderedImage->SetSprite(_settings.GetSpriteByGender(stats ? stats->profile().gender : Gender::Unknown));
  _titleText->SetText(parameters.titleText);
  _descriptionText->SetText(parameters.descriptionText);
}

void PushNotificationsGenderedDialogView::OnYesPressed() {
  RunOnce(_yesButton, [this] {
    if (auto* model = _model()) model->YesSelect();
    Hide();
  });
}

// ---- MicAccessDialog

void MicAccessDialog::OnYesButtonPressed() {
  // The opener's action runs before the press is reported; the no button keeps the same order.
  if (_parameter.onYesButton) _parameter.onYesButton();
  SendPopupButtonClick("MicAccessDialog_Yes");
}

void MicAccessDialog::OnNoButtonPressed() {
  if (_parameter.onNoButton) _parameter.onNoButton();
  SendPopupButtonClick("MicAccessDialog_No");
}

void MicAccessDialogView::OnYesButtonPressed() {
  RunOnce(_yesButton, [this] {
    if (auto* model = _model()) model->OnYesButtonPressed();
    Hide();
  });
}

void MicAccessDialogView::OnNoButtonPressed() {
  // A refusal takes the same path as a yes: the model's action once, then Hide.
  RunOnce(_noButton, [this] {
    if (auto* model = _model()) model->OnNoButtonPressed();
    Hide();
  });
}

// ---- IdfaConfirmationDialog

void IdfaConfirmationDialog::Accept() {
  // Here the press is reported before the opener's action runs, the reverse of MicAccessDialog.
  SendPopupButtonClick("accept");
  if (_parameter.acceptAction) _parameter.acceptAction();
}

void IdfaConfirmationDialog::Dismiss() {
  SendPopupButtonClick("dismiss");
  // The action may be empty; the press is then only reported, and the view still hides the dialog.
  if (_parameter.dismissAction) _parameter.dismissAction();
}

void IdfaConfirmationDialogView::OnAcceptButtonPressed() {
  RunOnce(_acceptButton, [this] {
    if (auto* model = _model()) model->Accept();
    Hide();
  });
}

void IdfaConfirmationDialogView::OnDismissButtonPressed() {
  RunOnce(_dismissButton, [this] {
    if (auto* model = _model()) model->Dismiss();
    Hide();
  });
}

// ---- TermsConfirmationDialog

void TermsConfirmationDialog::SendServerAccept() {
  // Whoever waits on the callback is let go before the request is sent, so continuing does not
  // depend on the server's reply.
  if (_parameter.waitCallback) _parameter.waitCallback->Continue();
  // No reply handler is attached, and the dialog hides without waiting for a result.
  SendWithoutCallbacks(Network::AgreementAcceptRequest{});
  SendStat();
}

void TermsConfirmationDialogView::OnAcceptButtonPressed() {
  RunOnce(_acceptButton, [this] {
    if (auto* model = _model()) model->SendServerAccept();
    Hide();
  });
}

void TermsConfirmationDialogView::OnTermsButtonPressed() {
  // No RunOnce and no Hide here: the dialog stays up, so the player can read the terms, come back
  // and still accept.
  if (Openers::hasInstance()) Openers::instance()->OpenTermsAndConditions();
}

void TermsConfirmationDialogView::OnPolicyButtonPressed() {
  // Like the terms link, this leaves the dialog open and does nothing without an Openers instance.
  if (Openers::hasInstance()) Openers::instance()->OpenConfidentialityPolicy();
}

// Each line ties a dialog to its template's name and its view, so renaming a template means
// changing the string here too.
VORL_DIALOG_RESOURCE(PushNotificationsDialog, "PushNotificationsDlg", PushNotificationsDialogView)
VORL_DIALOG_RESOURCE(PushNotificationsSmallDialog, "PushNotificationsSmallDlg", PushNotificationsSmallDialogView)
VORL_DIALOG_RESOURCE(PushNotificationsGenderedDialog, "PushNotificationsGenderedDlg", PushNotificationsGenderedDialogView)
VORL_DIALOG_RESOURCE(MicAccessDialog, "MicAccessDlg", MicAccessDialogView)
VORL_DIALOG_RESOURCE(IdfaConfirmationDialog, "IdfaConfirmationDlg", IdfaConfirmationDialogView)
VORL_DIALOG_RESOURCE(TermsConfirmationDialog, "TermsConfirmationDlg", TermsConfirmationDialogView)

VORL_GALLERY_SAMPLE(PushNotificationsDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(PushNotificationsSmallDialog, "three_unread",
                    [] { return std::any(PushNotificationsSmallDialog::ShowParameters{3, nullptr}); })
VORL_GALLERY_SAMPLE(PushNotificationsSmallDialog, "right_to_left", [] {
  // The dialog finds its texts by key, so the sample loads Arabic strings into the shared
  // LocalizationData instead of passing them as parameters.
  LocalizationData::instance().LoadStrings({{PushNotificationsSmallDialog::NO_MESSAGES_TITLE_KEY, "لا تفوت الرسائل المهمة!"},
                                            {PushNotificationsSmallDialog::NO_MESSAGES_TEXT_KEY, "قم بتشغيل الإشعارات"}});
  // A count of 0 selects the two keys loaded above; any other count would read the count keys.
  return std::any(PushNotificationsSmallDialog::ShowParameters{0, nullptr});
})
VORL_GALLERY_SAMPLE(PushNotificationsGenderedDialog, "default", [] {
  // This dialog receives finished texts, so the sample needs no localization keys.
  return std::any(PushNotificationsGenderedDialog::ShowParameters{"Mia sent you a message", "Turn on notifications to reply at once"});
})
VORL_GALLERY_SAMPLE(MicAccessDialog, "default", [] { return std::any(MicAccessDialogParams{"MicButton", nullptr, nullptr}); })
VORL_GALLERY_SAMPLE(IdfaConfirmationDialog, "default", [] { return std::any(IdfaConfirmationDialogParameters{}); })
VORL_GALLERY_SAMPLE(TermsConfirmationDialog, "default", [] { return std::any(TermsDialogParameters{}); })

}  // namespace Vorl::UI::Dialogs
