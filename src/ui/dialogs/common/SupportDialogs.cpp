#include "ui/dialogs/common/SupportDialogs.h"

#include "analytics/Logg.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "social/profile/SupportService.h"

namespace Vorl::UI::Dialogs {

void SupportLinks::ResetForTests() {
  supportService = nullptr;
  reopenRestrictedLogin = nullptr;
  showAuthorizationScreen = nullptr;
}

namespace {
}  // namespace

// ---- ContactSupportDialog

engine::Routine ContactSupportDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  auto* parameters = std::any_cast<ShowParameters>(&parameter);
  if (parameters) _showParameters = *parameters;
  if (auto* view = _view()) view->Initialize(parameters ? parameters->login : std::string());
  co_await ADialogWithStatistics<ContactSupportDialogView>::OnShow(state, parameter);
}

void ContactSupportDialog::SendRequest(const std::string& email, const std::string& comment, std::function<void()> done,
                                       std::function<void(const std::string&)> failed) {
  SendPopupButtonClick("send");
  SupportService fallback;
  SupportService* service = SupportLinks::supportService;
  if (!service) {
    fallback.backendConnection = Backend();
    service = &fallback;
  }
  // The form stays as it was after a failure and can be sent again.
  service->SendSupportRequest(email, comment,
                              [done, self = WhileAlive(this, [](ContactSupportDialog& d) { d.OnRequestComplete(); })] {
                                self();
                                done();
                              },
                              failed);
}

void ContactSupportDialog::OnRequestComplete() {
  if (auto* view = _view()) view->SetMessageSentState();
}

void ContactSupportDialog::ReturnToInitialScreen() {
  if (_showParameters.returnType == ReturnType::HardDialog) {
    if (SupportLinks::reopenRestrictedLogin)
      SupportLinks::reopenRestrictedLogin(_showParameters.login, _showParameters.isPayingUser);
  } else if (SupportLinks::showAuthorizationScreen) {
    RunUnderLoadingScreen(SupportLinks::showAuthorizationScreen, true, false);
  }
}

void ContactSupportDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ContactSupportDialog>::BindTemplateParts(parts);
  parts.Bind(_login, "_login");
  parts.Bind(_comments, "_comments");
  parts.Bind(_title, "_title");
  parts.Bind(_buttonText, "_buttonText");
  parts.Bind(_messageSentPanel, "_messageSentPanel");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _button = BindButton(parts, "_button", [this] { OnSendButton(); });
}

void ContactSupportDialogView::Initialize(const std::string& login) {
  _isMessageSent = false;
  SetShown(_login, true);
  SetShown(_comments, true);
  SetShown(_messageSentPanel, false);
  _login->SetText(login);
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
}

void ContactSupportDialogView::OnSendButton() {
  auto* model = _model();
  if (!model) return;
  if (_isMessageSent) {
    model->ReturnToInitialScreen();
    HideClick();
    return;
  }
  if (_login->text().empty()) return;
  StartCallbackRequest(_button, [model, email = _login->text(), comment = _comments->text()](auto done, auto failed) {
    model->SendRequest(email, comment, std::move(done), std::move(failed));
  });
}

// ---- PhotoGalleryDialog

engine::Routine PhotoGalleryDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _customStatRef = parameters->userId;
    _customStatPlc = std::to_string(parameters->photoIndex);
    if (auto* view = _view()) view->Initialize(parameters->photos, parameters->photoIndex);
  }
  co_await ADialogWithStatistics<PhotoGalleryDialogView>::OnShow(state, parameter);
}

void PhotoGalleryDialog::OnPhotoChanged(int index) { SendPopupButtonClick(std::to_string(index), _customStatRef); }

void PhotoGalleryDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<PhotoGalleryDialog>::BindTemplateParts(parts);
  parts.Bind(_content, "_content");
  parts.Bind(_pager, "_pager");
  _photoPrefab = parts.GetTemplate("_photoPrefab");
  BindButton(parts, "_nextButton", [this] { ScrollBy(1); });
  BindButton(parts, "_previousButton", [this] { ScrollBy(-1); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void PhotoGalleryDialogView::Initialize(const std::vector<UserPhoto>& photos, int index) {
  for (const UserPhoto& photo : photos) {
    engine::SceneObject* page = Vorl::Utils::Pooling::ObjectPool::Take(_photoPrefab, _content);
    page->SetActive(false);
    if (auto* image = page->FindComponent<engine::Image>()) LoadRemoteImage(image, photo.GetPhoto(600, false));
    _photoComponents.push_back(page);
  }
  _currentPage = -1;
  _pendingIndex = index;
}

void PhotoGalleryDialogView::OnShow() {
  // After the show step, which stops the view's routines.
  AnimatedAppearDialogView<PhotoGalleryDialog>::OnShow();
  if (_pendingIndex >= 0) StartCoroutine(ScrollToPhotoRoutine(_pendingIndex));
  _pendingIndex = -1;
}

// The pager is moved to the photo one frame after the pages were laid out, and only then does
// it report page changes: the opening move is no change the player made.
engine::Routine PhotoGalleryDialogView::ScrollToPhotoRoutine(int index) {
  co_await engine::NextFrame{};
  SetPage(index);
  _pageChangeSubscribed = true;
}

void PhotoGalleryDialogView::SetPage(int index) {
  if (_photoComponents.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(_photoComponents.size()) - 1);
  for (size_t i = 0; i < _photoComponents.size(); ++i) _photoComponents[i]->SetActive(static_cast<int>(i) == index);
  const bool changed = index != _currentPage;
  _currentPage = index;
  if (changed && _pageChangeSubscribed) OnPageChanged(index);
}

void PhotoGalleryDialogView::ScrollBy(int pages) {
  if (_currentPage >= 0) SetPage(_currentPage + pages);
}

void PhotoGalleryDialogView::OnPageChanged(int index) {
  if (auto* model = _model()) model->OnPhotoChanged(index);
}

void PhotoGalleryDialogView::OnHide() {
  for (auto* page : _photoComponents) Vorl::Utils::Pooling::ObjectPool::ReturnOrDestroy(page);
  _photoComponents.clear();
  _pageChangeSubscribed = false;
  _currentPage = -1;
  AnimatedAppearDialogView<PhotoGalleryDialog>::OnHide();
}

// ---- PhotoSelectDialog

engine::Routine PhotoSelectDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<PhotoSelectDialogView>::OnShow(state, parameter);
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _socialNetworkAction = parameters->socialNetworkAction;
    _nativeGalleryAction = parameters->nativeGalleryAction;
  }
}

void PhotoSelectDialog::LoadFromSocialNetwork() {
  if (_socialNetworkAction) _socialNetworkAction();
}

void PhotoSelectDialog::LoadFromNativeGallery() {
  if (_nativeGalleryAction) _nativeGalleryAction();
}

void PhotoSelectDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<PhotoSelectDialog>::BindTemplateParts(parts);
  BindButton(parts, "_socialNetworkButton", [this] { LoadFromSocialNetworkPressed(); });
  BindButton(parts, "_nativeGalleryButton", [this] { LoadFromNativeGalleryPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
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

engine::Routine RewardPreviewDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    if (auto* view = _view())
      view->Initialize(parameters->productType, parameters->title, parameters->description, parameters->isShowHideButton);
    _customStatPlc = parameters->customPlc;
  }
  co_await ADialogWithStatistics<RewardPreviewDialogView>::OnShow(state, parameter);
}

void RewardPreviewDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<RewardPreviewDialog>::BindTemplateParts(parts);
  parts.Bind(_headerImage, "_headerImage");
  parts.Bind(_title, "_title");
  parts.Bind(_description, "_description");
  parts.Bind(_bottom, "_bottom");
  _button = BindButton(parts, "_button", [this] { Hide(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

const ProductImage* RewardPreviewDialogView::GetProductSprite(ProductType productType) const {
  for (const auto& image : _productImages)
    if (image.productType == productType) return &image;
  return nullptr;
}

void RewardPreviewDialogView::Initialize(ProductType productType, const std::string& title,
                                         const std::string& description, bool isShowButton) {
  _title->SetText(title);
  _description->SetText(description);
  SetShown(_button, isShowButton);
  SetShown(_bottom, !isShowButton);
  const ProductImage* image = GetProductSprite(productType);
  if (image) _headerImage->SetSprite(image->sprite);
  SetShown(_headerImage, image != nullptr);
}

// ---- DialogsSimpleShowerDialog

namespace {
constexpr const char* kChooseDialog = "Choose dialog:";
constexpr const char* kFullNamePrefix = "Vorl.UI.Dialogs.";
}  // namespace

engine::Routine DialogsSimpleShowerDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* view = _view()) view->Init();
  co_await ADialogWithStatistics<DialogsSimpleShowerDialogView>::OnShow(state, parameter);
}

bool DialogsSimpleShowerDialog::ShowDialog(const std::string& dialogClassName) {
  // Dialog types are registered by their short names; the full name's namespace is the dialogs'.
  std::string fullName = kFullNamePrefix + dialogClassName;
  const std::string shortName = fullName.substr(std::string(kFullNamePrefix).size());
  UiTypePtr type = UiTypes::FindByName(shortName);
  if (!type || type->kind() != UiKind::Dialog) {
    Logg::LogError(">>>>>>>>>>>>>>> This type dialog not found!");
    return false;
  }
  if (auto* manager = UIManager::instance()) manager->ShowDialog(type, std::any());
  return true;
}

void DialogsSimpleShowerDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<DialogsSimpleShowerDialog>::BindTemplateParts(parts);
  parts.Bind(_dialogClassName, "_dialogClassName");
  parts.Bind(_dialogDropdown, "_dialogDropdown");
  BindButton(parts, "_showButton", [this] { OnShowButtonPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void DialogsSimpleShowerDialogView::Init() {
  std::vector<std::string> options{kChooseDialog};
  for (UiTypePtr type : UiTypes::All(UiKind::Dialog))
    options.push_back(ReplaceAll(type->resourceName(), "Dlg", "Dialog"));
  _dialogDropdown->ClearOptions();
  _dialogDropdown->SetOptions(options);
  _dialogDropdown->onValueChanged.RemoveListener(_dropdownToken);
  _dropdownToken = _dialogDropdown->onValueChanged.AddListener([this](int index) {
    const auto& list = _dialogDropdown->options();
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
  return std::any(ContactSupportDialog::ShowParameters{"player@example.org", ContactSupportDialog::ReturnType::AuthScreen, false});
})
VORL_GALLERY_SAMPLE(PhotoGalleryDialog, "three_photos", [] {
  return std::any(PhotoGalleryDialog::ShowParameters{{UserPhoto(), UserPhoto(), UserPhoto()}, "100001", 1});
})
VORL_GALLERY_SAMPLE(PhotoSelectDialog, "default", [] { return std::any(PhotoSelectDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(RewardPreviewDialog, "private_photo", [] {
  return std::any(RewardPreviewDialog::ShowParameters{ProductType::PrivateMessagePhoto, "Private photos",
                                                      "Send photos only your partner can see.", true, "gallery"});
})
VORL_GALLERY_SAMPLE(DialogsSimpleShowerDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI::Dialogs
