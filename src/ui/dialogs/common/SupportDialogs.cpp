/*
 * Drives the support form, the photo pager, the choice of a photo source, the reward preview and a
 * dialog that opens other dialogs by name. The views read and change the scene parts, while the
 * models send requests and statistics or run the callbacks given as parameters. The support form
 * has two states, and its single button sends in the first and leaves in the second. The photo
 * pager spreads its opening over Fill, OnShow and a routine one frame later, and OnHide undoes all
 * of it.
 */
#include "ui/dialogs/common/SupportDialogs.h"

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/CommonDialogsCollaborators.h"
#include "ui/dialogs/common/SupportService.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::Dialogs {

// ---- ContactSupportDialog

void ContactSupportDialog::SendRequest(const std::string& email, const std::string& comment, std::function<void()> done,
                                       std::function<void(const std::string&)> failed) {
  // Counted per attempt and before the result is known, so a second try after a failure is counted
  // again.
  SendPopupButtonClick("send");
  // The support service of the facade's record; without one the form sends on the backend itself.
  const CommonDialogsCollaborators* game = Openers::hasInstance() ? CommonDialogsCollaborators::Of(Openers::instance()->links()) : nullptr;
  SupportService fallback;
  SupportService* service = game && game->supportService ? game->supportService : nullptr;
  if (!service) {
    fallback.backendConnection = Backend();
    service = &fallback;
  }
  // The form stays as it was after a failure and can be sent again.
  service->SendSupportRequest(email, comment,
                              [done, self = WhileAlive(this, [](ContactSupportDialog& d) { d.OnRequestComplete(); })] {
                                // The form switches to its sent state first, and only then is the
                                // view's request reported as done.
                                self();
                                done();
                              },
                              failed);
}

void ContactSupportDialog::OnRequestComplete() {
  if (auto* view = _view()) view->SetMessageSentState();
}

// Where the player goes after the message was sent. For HardDialog the login and paying flag go
// back to the opener's callback, and the authorization screen is not used even when that callback
// is empty. Otherwise the dialog's own links are tried before those of Openers; without a startup
// connection nothing opens.
void ContactSupportDialog::ReturnToInitialScreen() {
  if (_parameter.returnType == ReturnType::HardDialog) {
    if (_parameter.returnToRestrictedLogin) _parameter.returnToRestrictedLogin(_parameter.login, _parameter.isPayingUser);
    return;
  }
  const CommonDialogsCollaborators* game = CommonDialogsCollaborators::Of(_links) ? CommonDialogsCollaborators::Of(_links) : (Openers::hasInstance() ? CommonDialogsCollaborators::Of(Openers::instance()->links()) : nullptr);
  if (IStartupConnection* startup = game ? game->startupConnection : nullptr)
    RunUnderLoadingScreen([startup](ProgressStatePtr state) { return startup->ShowAuthorizationScreen(std::move(state)); }, true, false);
}

// Puts back the flag, fields and panel that SetMessageSentState changes, so a view used again
// starts with the form and not with the sent message.
void ContactSupportDialogView::Fill(const ContactSupportDialogParameters& parameters) {
  _isMessageSent = false;
  SetShown(_login, true);
  SetShown(_comments, true);
  SetShown(_messageSentPanel, false);
  _login->SetText(parameters.login);
  _title->SetText(Loc(KEY_DEFAULT_TITLE, "Contact support"));
  _buttonText->SetText(Loc(KEY_BTN_SEND, "Send"));
}

void ContactSupportDialogView::SetMessageSentState() {
  _isMessageSent = true;
  SetShown(_login, false);
  SetShown(_comments, false);
  SetShown(_messageSentPanel, true);
  _title->SetText(Loc(KEY_MSG_SENT_TITLE, "Message sent successfully"));
  _buttonText->SetText(Loc(KEY_BTN_OK, "Ok"));
  // The sent form's one button closes it: it takes presses in this new state.
  _button->SetInteractable(true);
}

void ContactSupportDialogView::OnSendButton() {
  auto* model = _model();
  if (!model) return;
  // After a successful send the same button means "Ok": it moves on to the initial screen and
  // closes, and sends nothing.
  if (_isMessageSent) {
    model->ReturnToInitialScreen();
    HideClick();
    return;
  }
  // Only the login is required; an empty comment is sent as it is.
  if (_login->text().empty()) return;
  // Both texts are copied at the press, so typing while the request runs does not change what is
  // sent.
  StartCallbackRequest(_button, [model, email = _login->text(), comment = _comments->text()](auto done, auto failed) {
    model->SendRequest(email, comment, std::move(done), std::move(failed));
  });
}

// ---- PhotoGalleryDialog

void PhotoGalleryDialog::OnParameter(const ShowParameters& parameters) {
  // The statistics identify the gallery by its user, and by the photo it was opened at, not the
  // one being viewed.
  _customStatRef = parameters.userId;
  _customStatPlc = std::to_string(parameters.photoIndex);
}

void PhotoGalleryDialog::OnPhotoChanged(int index) { SendPopupButtonClick(std::to_string(index), _customStatRef); }

void PhotoGalleryDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // A page template is taken out of the layout, not bound as a part.
  _photoPrefab = parts.GetTemplate("_photoPrefab");
}

// Builds one page per photo, all inactive, and leaves the choice of the visible one to SetPage. A
// page without an image is still added, so page numbers and photo indices stay equal. _currentPage
// at -1 means no page is open yet, and _pendingIndex keeps the wanted photo until OnShow.
void PhotoGalleryDialogView::Fill(const PhotoGalleryDialogParameters& parameters) {
  for (const UserPhoto& photo : parameters.photos) {
    engine::SceneObject* page = Vorl::Utils::Pooling::ObjectPool::Take(_photoPrefab, _content);
    page->SetActive(false);
    if (auto* image = page->FindComponentInChildren<engine::Image>(true)) LoadRemoteImage(image, photo.GetPhoto(600, false));
    _photoComponents.push_back(page);
  }
  _currentPage = -1;
  _pendingIndex = parameters.photoIndex;
}

void PhotoGalleryDialogView::OnShow() {
  // After the show step, which stops the view's routines.
  AnimatedAppearDialogView<PhotoGalleryDialog>::OnShow();
  // A negative index starts no opening move. Resetting it below keeps another show without a Fill
  // from repeating the move.
  if (_pendingIndex >= 0) StartRoutine(ScrollToPhotoRoutine(_pendingIndex));
  _pendingIndex = -1;
}

// The pager is moved to the photo one frame after the pages were laid out, and only then does
// it report page changes: the opening move is no change the player made.
engine::Routine PhotoGalleryDialogView::ScrollToPhotoRoutine(int index) {
  co_await engine::NextFrame{};
  SetPage(index);
  _pageChangeSubscribed = true;
}

// Shows exactly one page and reports a real change. With three photos open at 2, a step forward
// asks for 3, is clamped to 2 and reports nothing. The test for no photos must come first, since
// std::clamp needs its upper bound not to be below the lower one, and here it would be -1.
void PhotoGalleryDialogView::SetPage(int index) {
  if (_photoComponents.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(_photoComponents.size()) - 1);
  for (size_t i = 0; i < _photoComponents.size(); ++i) _photoComponents[i]->SetActive(static_cast<int>(i) == index);
  const bool changed = index != _currentPage;
  // Stored before the report, so the pager already stands on the new page when OnPageChanged runs.
  _currentPage = index;
  if (changed && _pageChangeSubscribed) OnPageChanged(index);
}

// Ignored until the opening move has chosen a page, because -1 plus a step would land on a wrong
// one.
void PhotoGalleryDialogView::ScrollBy(int pages) {
  if (_currentPage >= 0) SetPage(_currentPage + pages);
}

void PhotoGalleryDialogView::OnPageChanged(int index) {
  if (auto* model = _model()) model->OnPhotoChanged(index);
}

// Gives the pages back to the pool before forgetting them. Clearing the subscription makes the
// next opening move silent again, and the page number returns to -1 as Fill sets it.
void PhotoGalleryDialogView::OnHide() {
  for (auto* page : _photoComponents) Vorl::Utils::Pooling::ObjectPool::ReturnOrDestroy(page);
  _photoComponents.clear();
  _pageChangeSubscribed = false;
  _currentPage = -1;
  AnimatedAppearDialogView<PhotoGalleryDialog>::OnHide();
}

// ---- PhotoSelectDialog

void PhotoSelectDialog::LoadFromSocialNetwork() {
  // Calling an empty std::function throws, so a missing action is skipped and the press just
  // closes the dialog. The same holds for the native gallery.
  if (_parameter.socialNetworkAction) _parameter.socialNetworkAction();
}

void PhotoSelectDialog::LoadFromNativeGallery() {
  if (_parameter.nativeGalleryAction) _parameter.nativeGalleryAction();
}

void PhotoSelectDialogView::LoadFromSocialNetworkPressed() {
  if (auto* model = _model()) model->LoadFromSocialNetwork();
  Hide();
}

void PhotoSelectDialogView::LoadFromNativeGalleryPressed() {
  if (auto* model = _model()) model->LoadFromNativeGallery();
  Hide();
}

// ---- RewardPreviewDialog

const ProductImage* RewardPreviewDialogView::GetProductSprite(ProductType productType) const {
  // The first entry for the type wins. The result points into _productImages, so it must not be
  // kept after that list changes; null means the type has no picture.
  for (const auto& image : _productImages)
    if (image.productType == productType) return &image;
  return nullptr;
}

// The button and the bottom part exclude each other: isShowHideButton shows one and hides the
// other. A product without a picture gets its header image hidden, so no sprite from an earlier
// product stays visible.
void RewardPreviewDialogView::Fill(const RewardPreviewDialogParameters& parameters) {
  _title->SetText(parameters.title);
  _description->SetText(parameters.description);
  SetShown(_button, parameters.isShowHideButton);
  SetShown(_bottom, !parameters.isShowHideButton);
  const ProductImage* image = GetProductSprite(parameters.productType);
  if (image) _headerImage->SetSprite(image->sprite);
  SetShown(_headerImage, image != nullptr);
}

// ---- DialogsSimpleShowerDialog

namespace {
constexpr const char* kChooseDialog = "Choose dialog:";
constexpr const char* kFullNamePrefix = "Vorl.UI.Dialogs.";
}  // namespace

// Returns false for an unknown name and for a type that is not a dialog, which lets the view stay
// open for another try. The prefix is added and cut off again, so "ContactSupportDialog" is looked
// up under just that name.
bool DialogsSimpleShowerDialog::ShowDialog(const std::string& dialogClassName) {
  // Dialog types are registered by their short names; the full name's namespace is the dialogs'.
  std::string fullName = kFullNamePrefix + dialogClassName;
  const std::string shortName = fullName.substr(std::string(kFullNamePrefix).size());
  UiTypePtr type = UiTypes::FindByName(shortName);
  if (!type || type->kind() != UiKind::Dialog) {
    Logg::LogError(">>>>>>>>>>>>>>> This type dialog not found!");
    return false;
  }
  Openers::ShowDirect(type);
  return true;
}

// The list is rebuilt before the base show step, so it is complete when the dialog appears.
void DialogsSimpleShowerDialogView::OnShow() {
  Init();
  AnimatedAppearDialogView<DialogsSimpleShowerDialog>::OnShow();
}

// Offers the registered dialogs under names made from their resources: "ContactSupportDlg" is
// listed as "ContactSupportDialog". The former listener is removed before a new one is added;
// otherwise each show would leave one more behind.
void DialogsSimpleShowerDialogView::Init() {
  std::vector<std::string> options{kChooseDialog};
  for (UiTypePtr type : UiTypes::All(UiKind::Dialog))
    options.push_back(ReplaceAll(type->resourceName(), "Dlg", "Dialog"));
  _dialogDropdown->ClearOptions();
  _dialogDropdown->SetOptions(options);
  _dialogDropdown->onValueChanged.RemoveListener(_dropdownToken);
  _dropdownToken = _dialogDropdown->onValueChanged.AddListener([this](int index) {
    const auto& list = _dialogDropdown->options();
    // Index 0 is the "Choose dialog:" line and no dialog, so picking it leaves the name field
    // alone.
    if (index > 0 && index < static_cast<int>(list.size())) _dialogClassName->SetText(list[index]);
  });
}

void DialogsSimpleShowerDialogView::OnShowButtonPressed() {
  const std::string name = _dialogClassName->text();
  if (name.empty()) return;
  if (auto* model = _model(); model && model->ShowDialog(name)) Hide();
}

VORL_DIALOG_RESOURCE(ContactSupportDialog, "ContactSupportDlg", ContactSupportDialogView)
VORL_DIALOG_RESOURCE(PhotoGalleryDialog, "PhotoGalleryDlg", PhotoGalleryDialogView)
VORL_DIALOG_RESOURCE(PhotoSelectDialog, "PhotoSelectDlg", PhotoSelectDialogView)
VORL_DIALOG_RESOURCE(RewardPreviewDialog, "RewardPreviewDlg", RewardPreviewDialogView)
VORL_DIALOG_RESOURCE(DialogsSimpleShowerDialog, "DialogsSimpleShowerDlg", DialogsSimpleShowerDialogView)

VORL_GALLERY_SAMPLE(ContactSupportDialog, "default", [] {
  // AuthScreen is not HardDialog, so leaving this sample after a send takes the authorization
  // route.
  return std::any(ContactSupportDialog::ShowParameters{"player@example.org", ContactSupportDialog::ReturnType::AuthScreen, false});
})
VORL_GALLERY_SAMPLE(PhotoGalleryDialog, "three_photos", [] {
  // Indices start at 0, so this sample opens on the second of its three photos.
  return std::any(PhotoGalleryDialog::ShowParameters{{UserPhoto(), UserPhoto(), UserPhoto()}, "100001", 1});
})
VORL_GALLERY_SAMPLE(PhotoSelectDialog, "default", [] { return std::any(PhotoSelectDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(RewardPreviewDialog, "private_photo", [] {
  return std::any(RewardPreviewDialog::ShowParameters{ProductType::PrivateMessagePhoto, "Private photos",
                                                      "Send photos only your partner can see.", true, "gallery"});
})
VORL_GALLERY_SAMPLE(DialogsSimpleShowerDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI::Dialogs
