/*
 * Runs the notices that a quest is done, in two looks, and the large view of a gallery photo. In
 * both notices the view hands the continue button to its model, which calls returnToStory where
 * that applies and then hides the view. Each view's Fill sets its parts from the parameters and
 * also settles how the dialog may be closed, keeping that in a flag the press handlers read later.
 * The photo dialog's model talks to the server when the photo opens and to the adverts when it
 * closes.
 */
#include "dialogs/social/DatingRoutesQuestDialogs.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingMessengerRecords.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingRoutesCompleteQuestDialog, "DatingRoutesCompleteQuestDlg", DatingRoutesCompleteQuestDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesCompleteQuestDialog, "default", [] {
  return std::any(DatingRoutesCompleteQuestDialogParameters{false, 0, "mira", "Mira", nullptr});
})
VORL_GALLERY_SAMPLE(DatingRoutesCompleteQuestDialog, "sideQuest", [] {
  return std::any(DatingRoutesCompleteQuestDialogParameters{true, 5, "theo", "Theo", nullptr});
})
VORL_DIALOG_RESOURCE(DatingSimAcceptQuestDialog, "DatingSimAcceptQuestDlg", DatingSimAcceptQuestDialogView)
VORL_GALLERY_SAMPLE(DatingSimAcceptQuestDialog, "default",
                    [] { return std::any(DatingSimAcceptQuestDialogParameters{true, false, nullptr}); })
VORL_GALLERY_SAMPLE(DatingSimAcceptQuestDialog, "tutorial",
                    [] { return std::any(DatingSimAcceptQuestDialogParameters{true, true, nullptr}); })

VORL_DIALOG_RESOURCE(DatingRoutesGalleryPhotoDialog, "DatingRoutesGalleryPhotoDlg", DatingRoutesGalleryPhotoDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesGalleryPhotoDialog, "default",
                    [] { return std::any(DatingRoutesGalleryPhotoDialogParameters{"photo_beach", true, true, false}); })
VORL_GALLERY_SAMPLE(DatingRoutesGalleryPhotoDialog, "auto",
                    [] { return std::any(DatingRoutesGalleryPhotoDialogParameters{"photo_beach", false, false, true}); })

using Merovint::Utils::CoroutinesHost;

namespace {

std::string QuestDialogText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// Null while there is no GameConfig; both fills that use it then treat the flags as off.
std::shared_ptr<Config::DatingRoutesConfig> QuestDialogRoutesConfig() {
  return GameConfig::hasInstance() ? GameConfig::instance()->datingRoutesConfig() : nullptr;
}

}  // namespace

// ---- The newer look

void DatingRoutesCompleteQuestDialog::OnShownWithoutParameter() {
  // Without parameters there is no character to name and no way back to call, so the dialog only
  // logs and closes.
  Logg::LogError("parameter not is DatingRoutesCompleteQuestDialogParameters");
  if (auto* view = _view()) view->Hide();
}

// The way back is optional: without it the button only closes the dialog.
void DatingRoutesCompleteQuestDialog::OnClickContinue() {
  // Back to the story: the routes' screen when another shows, the gift shop and the rooms left.
  if (_parameter.returnToStory) _parameter.returnToStory(true, false);
  if (auto* view = _view()) view->Hide();
}

void DatingRoutesCompleteQuestDialogView::Fill(const DatingRoutesCompleteQuestDialogParameters& parameters) {
  // A hint still waiting from an earlier fill would bring the hand up too early on this one, so
  // the wait ends and the hand hides before anything else.
  CoroutinesHost::StopCoroutine(_handWait);
  if (_handAnimator) _handAnimator->SetBool("Visible", false);
  // Without a character the rest of the fill is left out: no text is set and no hint is started.
  if (parameters.girlId.empty()) {
    Logg::LogError("Girl is null on QuestComplete!");
    Hide();
    return;
  }
  const auto record = QuestDialogRoutesConfig();
  const bool forWoman = record && record->isForWoman;
  // A plain pointer into the record, valid because `record` is held to the end of the method.
  const Config::DatingRoutes61Data* flags = record ? record->ds61Data.get() : nullptr;
  if (parameters.isSideQuest) {
    // Our own texts: their energy code draws as its icon; the amount is the only value.
    _description->SetMarkup(Widgets::RichText::GameText(
        QuestDialogText("ostrel_slots_quest_complete_2", "You have enough :energy: to continue communication, go back to the girls")));
    // The title is built in two steps: {amount} becomes "+{energyAmount}:energy:", then GameText
    // puts the number in and draws the code as the icon. An amount of 5 turns the default text
    // into "You have received +5" followed by the icon.
    _title->SetMarkup(Widgets::RichText::GameText(
        Vorl::Utils::TextUtils::ReplaceAll(QuestDialogText("ostrel_slots_quest_complete_title_1", "You have received {amount}"), "{amount}",
                                           "+{energyAmount}:energy:"),
        {{"{energyAmount}", std::to_string(parameters.energyAmount)}}));
  } else {
    // Only the key depends on the config; both keys share one default text. The name goes in by
    // plain replacement, so a translation without {girlName} stays as it is.
    const std::string description = QuestDialogText(
        forWoman ? "ostrel_dating_routes_quest_complete_woman_v2" : "ostrel_dating_routes_quest_complete_girl",
        "{girlName} glad you did it! She is waiting for you to give her photo and continue communication.");
    // The name is the server's, shown as it stands.
    _description->SetText(Vorl::Utils::TextUtils::ReplaceAll(description, "{girlName}", parameters.girlName));
    _title->SetText(QuestDialogText(forWoman ? "ostrel_dating_routes_quest_complete_head_for_woman" : "ostrel_dating_routes_quest_complete",
                              "You completed the task!"));
  }
  // The pictures are swapped only when the layout has both. An id equal to kManId shows the man,
  // and any other id, such as "mira", the woman.
  if (_girlImage && _manImage) {
    const bool man = parameters.girlId == DatingRoutesCompleteQuestDialog::kManId;
    _manImage->SetActive(man);
    _girlImage->SetActive(!man);
  }
  // Hard hides the cross and soft leaves it; either one stops the background from closing the
  // dialog and brings the hand. With flags present and neither set, cross and background both
  // close and no hand comes.
  const bool hard = flags && flags->isPhotoPopupHard;
  const bool hinted = hard || (flags && flags->isPhotoPopupSoft);
  // Without a config the cross is hidden as well, but then the background still closes the dialog.
  if (_closeButton) _closeButton->sceneObject()->SetActive(flags && !flags->isPhotoPopupHard);
  _backgroundCloses = !hinted;
  if (hinted && _handAnimator) _handWait = CoroutinesHost::StartCoroutine(ShowHandLater());
}

engine::Routine DatingRoutesCompleteQuestDialogView::ShowHandLater() {
  auto self = weak<DatingRoutesCompleteQuestDialogView>();
  co_await engine::WaitSeconds(DatingRoutesCompleteQuestDialog::kHandDelaySeconds);
  // The view may have gone during the wait, so it is looked up before the hand shows.
  if (auto* view = self.get(); view && view->_handAnimator) view->_handAnimator->SetBool("Visible", true);
}

void DatingRoutesCompleteQuestDialogView::OnBackgroundPressed() {
  if (_backgroundCloses) HideClick();
}

void DatingRoutesCompleteQuestDialogView::OnClickContinue() {
  if (auto* m = _model()) RunOnce(_continueButton, [m] { m->OnClickContinue(); });
}

std::string DatingRoutesCompleteQuestDialogView::title() const { return _title ? _title->text() : std::string(); }
std::string DatingRoutesCompleteQuestDialogView::description() const {
  return _description ? _description->text() : std::string();
}
bool DatingRoutesCompleteQuestDialogView::closeShown() const { return _closeButton && _closeButton->sceneObject()->isActive(); }
// Reads the animator's own flag, so it stays false until the delay is over.
bool DatingRoutesCompleteQuestDialogView::handShown() const { return _handAnimator && _handAnimator->GetBool("Visible"); }

// ---- The older acceptance form

void DatingSimAcceptQuestDialog::OnClickContinue() {
  // The way back is taken only when the dialog was opened for the routes; the hint ends and the
  // view hides in either case.
  if (_isDatingRoutes && _parameter.returnToStory) _parameter.returnToStory(false, true);
  if (auto* view = _view()) {
    // Clears the flag that makes OnClickClose ignore presses.
    view->EndTutorial();
    view->Hide();
  }
}

void DatingSimAcceptQuestDialogView::Fill(const DatingSimAcceptQuestDialogParameters& parameters) {
  _isTutor = parameters.isTutorial;
  // Both parts of the hint follow the one flag and are set on each fill, so a tutorial showing
  // leaves nothing behind for the next.
  if (_popupWithTextWithoutAutoHide) _popupWithTextWithoutAutoHide->SetActive(_isTutor);
  if (_handAnimator) _handAnimator->SetBool("Visible", _isTutor);
}

void DatingSimAcceptQuestDialogView::OnClickClose() {
  // While the hint points at the continue button, only that button leads on.
  if (!_isTutor) HideClick();
}

void DatingSimAcceptQuestDialogView::OnClickContinue() {
  if (auto* m = _model()) RunOnce(_continueButton, [m] { m->OnClickContinue(); });
}

// ---- A gallery photo

void DatingRoutesGalleryPhotoDialog::OnParameter(const DatingRoutesGalleryPhotoDialogParameters& parameters) {
  // Kept until OnHide, which decides by it whether an advert follows.
  _isFreePhoto = parameters.isFreePhoto;
  Statistic::Send("ds_gallery_photo_clicked", parameters.photoId, parameters.isAuto ? "isAuto" : "");
  // Told once and not waited for: the answer changes nothing here.
  const DialogsCollaborators* links = DialogsCollaborators::Of(_links);
  // Without a connection the photo still opens; only the message to the server is left out.
  if (links && links->backendConnection) {
    Network::DatingRoutesSetPhotoAvailable request;
    request.photoId = parameters.photoId;
    links->backendConnection->SendServerRequestAsync<Network::DatingRoutesSetPhotoAvailable, Network::ServerResponseBase>(
        std::move(request), {}, {});
  }
}

void DatingRoutesGalleryPhotoDialog::OnHide() {
  // Copied and cleared before the base hides, so a second hide without new parameters brings no
  // second advert. The advert itself waits until the base has done its part.
  const bool free = _isFreePhoto;
  _isFreePhoto = false;
  ADialogWith::OnHide();
  const DialogsCollaborators* links = DialogsCollaborators::Of(_links);
  if (free && links && links->advertising) links->advertising->ShowInterstitial(AdPointType::interstitialDatingRoutesTaskPhotoShown);
}

void DatingRoutesGalleryPhotoDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Hide();
}

void DatingRoutesGalleryPhotoDialogView::Fill(const DatingRoutesGalleryPhotoDialogParameters& parameters) {
  const auto record = QuestDialogRoutesConfig();
  const bool features = record && record->ds61Data && record->ds61Data->featuresEnabled;
  // The title needs both: a photo that opened by itself and the features switched on in the
  // config.
  if (_rewardTitle) _rewardTitle->SetActive(parameters.isAuto && features);
  _isCloseByCross = parameters.isCloseByCross;
  const std::string url = GameConfig::hasInstance() ? GameConfig::instance()->GetDatingRoutesGalleryPhotoUrl(parameters.photoId) : std::string();
  // With no address, as when there is no GameConfig, the picture is reset instead of loaded.
  if (url.empty()) _photo->Reset();
  else _photo->Load(url, 0.3f);
}

// Serves the background; the cross goes straight to HideClick, so this flag cannot block it.
void DatingRoutesGalleryPhotoDialogView::OnClosePressed() {
  // A photo the server showed closes only by its cross.
  if (!_isCloseByCross) HideClick();
}

}  // namespace Vorl::FeatureDialogs
