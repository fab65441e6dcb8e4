#include "ui/dialogs/common/AppStateDialogs.h"

#include <cmath>

#include "data/config/GameConfig.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"
#include "analytics/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"
#include "net/records/PopupRequestsRecords.h"
#include "platform/UrlOpener.h"

namespace Vorl::UI::Dialogs {

void AppStateLinks::ResetForTests() {
  tryConnectGameServer = nullptr;
  tryConnectLastProvider = nullptr;
  sendReport = nullptr;
  openStorageSettings = nullptr;
  quitApp = nullptr;
}

namespace {
// The retry starts a fresh attempt under the loading screen, then tells the caller's own retry
// loop to stop, so that only one attempt runs.
void RetryWith(const TaskRoutine& attempt, const std::function<void()>& onRetry) {
  if (attempt) RunUnderLoadingScreen(attempt, true, false);
  if (onRetry) onRetry();
}
}  // namespace

// ---- BackendConnectionErrorDialog

engine::Routine BackendConnectionErrorDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialog<BackendConnectionErrorDialogView>::OnShow(state, parameter);
  auto* parameters = std::any_cast<ShowParameters>(&parameter);
  _onRetry = parameters ? parameters->onRetry : nullptr;
  if (parameters)
    if (auto* view = _view()) view->Init(parameters->description, parameters->isAllowReportSending);
}

void BackendConnectionErrorDialog::RetryConnection() { RetryWith(AppStateLinks::tryConnectGameServer, _onRetry); }

void BackendConnectionErrorDialog::SendReport(const std::string& email) {
  if (!AppStateLinks::sendReport) return;
  // The model may be gone when the report's send ends: the retry then runs from what it kept.
  AppStateLinks::sendReport(email, [onRetry = _onRetry] { RetryWith(AppStateLinks::tryConnectGameServer, onRetry); });
}

void BackendConnectionErrorDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<BackendConnectionErrorDialog>::BindTemplateParts(parts);
  parts.Bind(_description, "_description");
  parts.Bind(_sendReportButton, "_sendReportButton");
  parts.Bind(_fieldEmail, "_fieldEmail");
  parts.Bind(_emailContainer, "_emailContainer");
  engine::Button* retry = nullptr;
  parts.Bind(retry, "_retryButton");
  BindClick(retry, [this] { OnRetryPressed(); });
  BindClick(_sendReportButton, [this] { OnSendReportPressed(); });
}

void BackendConnectionErrorDialogView::Init(const std::string& text, bool isAllowReportSending) {
  SetDescriptionText(text);
  InitReportSection(isAllowReportSending);
}

void BackendConnectionErrorDialogView::SetDescriptionText(const std::string& text) {
  const bool shown = IsDevelopmentBuild();
  SetShown(_description, shown);
  if (shown) _description->SetText(text);
}

void BackendConnectionErrorDialogView::InitReportSection(bool isActive) {
  SetShown(_sendReportButton, isActive);
  SetShown(_emailContainer, isActive);
}

void BackendConnectionErrorDialogView::OnRetryPressed() {
  if (auto* model = _model()) model->RetryConnection();
  Hide();
}

void BackendConnectionErrorDialogView::OnSendReportPressed() {
  _sendReportButton->SetInteractable(false);
  if (auto* model = _model()) model->SendReport(_fieldEmail->text());
  Hide();
}

// ---- NoInternetDialog

engine::Routine NoInternetDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<NoInternetDialogView>::OnShow(state, parameter);
  auto* parameters = std::any_cast<ShowParameters>(&parameter);
  _onRetry = parameters ? parameters->onRetry : nullptr;
  if (parameters)
    if (auto* view = _view()) view->SetDescriptionText(parameters->description);
}

void NoInternetDialog::RetryConnection() { RetryWith(AppStateLinks::tryConnectLastProvider, _onRetry); }

void NoInternetDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<NoInternetDialog>::BindTemplateParts(parts);
  parts.Bind(_description, "_description");
  engine::Button* retry = nullptr;
  parts.Bind(retry, "_retryButton");
  BindClick(retry, [this] { OnRetryPressed(); });
}

void NoInternetDialogView::SetDescriptionText(const std::string& text) {
  const bool shown = IsDevelopmentBuild();
  SetShown(_description, shown);
  if (shown) _description->SetText(text);
}

void NoInternetDialogView::OnRetryPressed() {
  if (auto* model = _model()) model->RetryConnection();
  Hide();
}

// ---- NoFreeSpaceDialog

engine::Routine NoFreeSpaceDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* wait = std::any_cast<std::shared_ptr<Merovint::Utils::WaitCallback>>(&parameter)) _waitCallback = *wait;
  co_await ADialogWithStatistics<NoFreeSpaceDialogView>::OnShow(state, parameter);
}

void NoFreeSpaceDialog::GoToSettings() {
  SendPopupButtonClick("setting");
  if (AppStateLinks::openStorageSettings) AppStateLinks::openStorageSettings();
}

void NoFreeSpaceDialog::Retry() {
  SendPopupButtonClick("retry");
  if (_waitCallback) _waitCallback->Continue();
}

void NoFreeSpaceDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<NoFreeSpaceDialog>::BindTemplateParts(parts);
  engine::Button* settings = nullptr;
  engine::Button* retry = nullptr;
  parts.Bind(settings, "_settingsButton");
  parts.Bind(retry, "_retryButton");
  BindClick(settings, [this] { OnSettingsButtonPressed(); });
  BindClick(retry, [this] { OnRetryButtonPressed(); });
}

void NoFreeSpaceDialogView::OnSettingsButtonPressed() {
  if (auto* model = _model()) model->GoToSettings();
}

void NoFreeSpaceDialogView::OnRetryButtonPressed() {
  if (auto* model = _model()) model->Retry();
  Hide();
}

// ---- NoResourcesDialog

engine::Routine NoResourcesDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<NoResourcesDialogView>::OnShow(state, parameter);
  auto* parameters = std::any_cast<ShowParameters>(&parameter);
  _onRetry = parameters ? parameters->onRetry : nullptr;
}

void NoResourcesDialog::RetryDownload() {
  SendPopupButtonClick("retry");
  if (_onRetry) _onRetry();
}

void NoResourcesDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<NoResourcesDialog>::BindTemplateParts(parts);
  engine::Button* retry = nullptr;
  parts.Bind(retry, "_retryButton");
  BindClick(retry, [this] { OnRetryPressed(); });
}

void NoResourcesDialogView::OnRetryPressed() {
  if (auto* model = _model()) model->RetryDownload();
  Hide();
}

// ---- UserInactivityDialog

engine::Routine UserInactivityDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter))
    if (auto* view = _view()) view->Initialize(*parameters);
  co_await ADialogWithStatistics<UserInactivityDialogView>::OnShow(state, parameter);
}

void UserInactivityDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<UserInactivityDialog>::BindTemplateParts(parts);
  parts.Bind(_buttonsLayout, "_buttonsLayout");
  parts.Bind(_yesButton, "_yesButton");
  parts.Bind(_noButton, "_noButton");
  parts.Bind(_timer, "_timer");
  BindClick(_yesButton->FindComponent<engine::Button>(), [this] { OnPressed(true); });
  BindClick(_noButton->FindComponent<engine::Button>(), [this] { OnPressed(false); });
}

void UserInactivityDialogView::Initialize(const UserInactivityDialog::ShowParameters& parameters) {
  // The layout lists the buttons in child order: yes first normally, no first when reversed.
  _yesButton->SetSiblingIndex(parameters.isButtonsReversed ? 1 : 0);
  _noButton->SetSiblingIndex(parameters.isButtonsReversed ? 0 : 1);
  _onPressed = parameters.onPressed;
  _timeLeft = static_cast<float>(parameters.showDuration);
  _timerRunning = true;
  _timer->SetText(std::to_string(std::max(0, parameters.showDuration)));
}

void UserInactivityDialogView::Update() {
  AnimatedAppearDialogView<UserInactivityDialog>::Update();
  if (!_timerRunning) return;
  _timeLeft -= engine::Time::deltaTime();
  _timer->SetText(std::to_string(std::max(0, static_cast<int>(std::ceil(_timeLeft)))));
  if (_timeLeft <= 0) TimerEnded();
}

void UserInactivityDialogView::TimerEnded() {
  _timerRunning = false;
  auto onPressed = std::move(_onPressed);
  _onPressed = nullptr;
  if (onPressed) onPressed(false);
  Hide();
}

void UserInactivityDialogView::OnPressed(bool isYes) {
  // An answer ends the countdown, so the timed "no" can never follow it.
  _timerRunning = false;
  if (auto* model = _model()) model->SendPopupButtonClick(isYes ? "yes" : "no");
  auto onPressed = std::move(_onPressed);
  _onPressed = nullptr;
  if (onPressed) onPressed(isYes);
  HideClick();
}

// ---- VersionUpdateDialog

bool VersionUpdateDialog::canClose() const {
  auto* view = _view();
  return view ? view->canClose() : true;
}

engine::Routine VersionUpdateDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* popup = std::any_cast<Network::ServerResponseNewVersionPopup>(&parameter)) {
    if (auto* view = _view()) view->Initialize(*popup);
    _customStatPlc = popup->type;
  }
  co_await ADialogWithStatistics<VersionUpdateDialogView>::OnShow(state, parameter);
}

void VersionUpdateDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<VersionUpdateDialog>::BindTemplateParts(parts);
  parts.Bind(_titleText, "_titleText");
  parts.Bind(_descriptionText, "_descriptionText");
  parts.Bind(_buttonText, "_buttonText");
  parts.Bind(_closeButton, "_closeButton");
  engine::Button* button = nullptr;
  parts.Bind(button, "_button");
  BindClick(button, [this] { OnButtonPressed(); });
  BindClick(_closeButton, [this] { OnClosePressed(); });
}

void VersionUpdateDialogView::Initialize(const Network::ServerResponseNewVersionPopup& popup) {
  _url = popup.url;
  _canClose = popup.canClose;
  SetShown(_closeButton, _canClose);
  _titleText->SetText(popup.title);
  _descriptionText->SetText(popup.text);
  _buttonText->SetText(popup.buttonText);
}

void VersionUpdateDialogView::OnButtonPressed() {
  if (_url.empty() && GameConfig::hasInstance()) _url = GameConfig::instance()->GetStoreUrl();
  platform::UrlOpener::Open(_url);
}

void VersionUpdateDialogView::OnClosePressed() {
  if (_canClose) HideClick();
}

// ---- QuitDialog

void QuitDialog::QuitApp() {
  SendPopupButtonClick("quit");
  if (AppStateLinks::quitApp) AppStateLinks::quitApp();
}

void QuitDialog::CloseDialog() { SendPopupButtonClick("Cancel"); }

void QuitDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<QuitDialog>::BindTemplateParts(parts);
  engine::Button* quit = nullptr;
  engine::Button* cancel = nullptr;
  parts.Bind(quit, "_quitButton");
  parts.Bind(cancel, "_cancelButton");
  BindClick(quit, [this] { OnQuitButtonPressed(); });
  BindClick(cancel, [this] { OnCancelButtonPressed(); });
}

void QuitDialogView::OnQuitButtonPressed() {
  if (auto* model = _model()) model->QuitApp();
  Hide();
}

void QuitDialogView::OnCancelButtonPressed() {
  if (auto* model = _model()) model->CloseDialog();
  Hide();
}

// ---- TroublesDialog

bool TroublesDialog::canClose() const {
  const auto notice = TroublesLinks::trouble ? TroublesLinks::trouble() : std::nullopt;
  return notice && notice->isCloseEnabled;
}

engine::Routine TroublesDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialogWithStatistics<TroublesDialogView>::OnShow(state, parameter);
  SendWithoutCallbacks(Network::ShownTroublePopupRequest{});
  if (auto* view = _view()) view->Initialize();
}

void TroublesDialog::OpenLinkDataUrl() {
  const auto notice = TroublesLinks::trouble ? TroublesLinks::trouble() : std::nullopt;
  if (!notice) return;
  Statistic::Send("popup_button_click", "TroublesDialog", "open_url");
  // A link from the server opens only as a web address.
  platform::UrlOpener::Open(notice->uri);
}

void TroublesDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<TroublesDialog>::BindTemplateParts(parts);
  parts.Bind(_titleText, "_titleText");
  parts.Bind(_descriptionText, "_descriptionText");
  parts.Bind(_buttonText, "_buttonText");
  parts.Bind(_rawImage, "_rawImage");
  parts.Bind(_googleButton, "_googleButton");
  parts.Bind(_standardButton, "_standardButton");
  parts.Bind(_iosButton, "_iosButton");
  parts.Bind(_closeButton, "_closeButton");
  parts.Bind(_closeArea, "_closeArea");
  for (auto* button : {_googleButton, _standardButton, _iosButton})
    BindClick(button->FindComponent<engine::Button>(), [this] { ButtonPressed(); });
  BindClick(_closeButton->FindComponent<engine::Button>(), [this] { if (auto* m = _model(); m && m->canClose()) HideClick(); });
  BindClick(_closeArea, [this] { if (auto* m = _model(); m && m->canClose()) Hide(); });
}

void TroublesDialogView::HideAllButtons() {
  SetShown(_googleButton, false);
  SetShown(_standardButton, false);
  SetShown(_iosButton, false);
}

void TroublesDialogView::Initialize() {
  const auto notice = TroublesLinks::trouble ? TroublesLinks::trouble() : std::nullopt;
  if (!notice) return;
  auto withProduct = [&](const std::string& text) {
    if (!notice->product) return text;
    return ReplaceAll(text, "{product}",
                      std::to_string(notice->product->count) + " " + Vorl::Utils::Extensions::ProductToTextWithImages(notice->product->id));
  };
  if (notice->title) _titleText->SetText(*notice->title);
  if (notice->text) _descriptionText->SetText(withProduct(*notice->text));
  if (notice->buttonText) _buttonText->SetText(withProduct(*notice->buttonText));
  SetShown(_rawImage, !notice->imageUrl.empty());
  if (!notice->imageUrl.empty())
    LoadRemoteImage(_rawImage, ReplaceAll(notice->imageUrl, "{resolution}", Vorl::Utils::Resolution::currentName()));
  const bool closable = notice->isCloseEnabled;
  SetShown(_closeButton, closable);
  _closeArea->SetInteractable(closable);
  HideAllButtons();
  switch (notice->buttonType) {
    case 0: break;
    case 1: SetShown(_standardButton, true); break;
    case 2: SetShown(_googleButton, true); break;
    case 3: SetShown(_iosButton, true); break;
    default: Logg::LogError("[TroublesDialogView] config.buttonType - wrong Type");
  }
}

void TroublesDialogView::ButtonPressed() {
  auto* model = _model();
  if (!model) return;
  model->OpenLinkDataUrl();
  if (model->canClose()) Hide();
}

VORL_DIALOG_RESOURCE(TroublesDialog, "TroublesDlg", TroublesDialogView)
VORL_DIALOG_RESOURCE(BackendConnectionErrorDialog, "BackendConnectionErrorDlg", BackendConnectionErrorDialogView)
VORL_DIALOG_RESOURCE(NoInternetDialog, "NoInternetDlg", NoInternetDialogView)
VORL_DIALOG_RESOURCE(NoFreeSpaceDialog, "NoFreeSpaceDlg", NoFreeSpaceDialogView)
VORL_DIALOG_RESOURCE(NoResourcesDialog, "NoResourcesDlg", NoResourcesDialogView)
VORL_DIALOG_RESOURCE(UserInactivityDialog, "UserInactivityDlg", UserInactivityDialogView)
VORL_DIALOG_RESOURCE(VersionUpdateDialog, "VersionUpdateDlg", VersionUpdateDialogView)
VORL_DIALOG_RESOURCE(QuitDialog, "QuitDlg", QuitDialogView)

VORL_GALLERY_SAMPLE(BackendConnectionErrorDialog, "report", [] {
  return std::any(BackendConnectionErrorDialog::ShowParameters{"Server is not responding", nullptr, true});
})
VORL_GALLERY_SAMPLE(NoInternetDialog, "default",
                    [] { return std::any(NoInternetDialog::ShowParameters{"No internet", nullptr}); })
VORL_GALLERY_SAMPLE(NoFreeSpaceDialog, "default",
                    [] { return std::any(std::make_shared<Merovint::Utils::WaitCallback>()); })
VORL_GALLERY_SAMPLE(NoResourcesDialog, "default", [] { return std::any(NoResourcesDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(UserInactivityDialog, "ten_seconds",
                    [] { return std::any(UserInactivityDialog::ShowParameters{nullptr, 10, false}); })
VORL_GALLERY_SAMPLE(VersionUpdateDialog, "forced", [] {
  return std::any(Network::ServerResponseNewVersionPopup{"New version", "Update the app to keep playing.", "Update",
                                                         "", "forced", false});
})
VORL_GALLERY_SAMPLE(QuitDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(TroublesDialog, "standard_button", [] {
  TroublesLinks::trouble = [] {
    TroubleNotice notice;
    notice.isCloseEnabled = true;
    notice.title = "We are fixing it";
    notice.text = "Gifts arrive late today. As a thank you, take {product}.";
    notice.buttonText = "Read more";
    notice.uri = "https://status.example.org";
    notice.product = ProductBasic{3, ProductType::Coins};
    notice.buttonType = 1;
    return std::optional<TroubleNotice>(notice);
  };
  return std::any();
})

}  // namespace Vorl::UI::Dialogs
