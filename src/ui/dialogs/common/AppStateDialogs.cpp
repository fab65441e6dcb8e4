/*
 * Handles the dialogs that stop normal play: a view typically turns a button press into a call on
 * its model, which restarts a connection, opens a page or reports the click. Connection retries
 * take the start-up from the record reached through Openers, run it under the loading screen and
 * then call the caller's onRetry. The inactivity view also runs a countdown that answers for the
 * player. The trouble dialog takes no parameter: it reads its contents from the popups
 * configuration through CurrentTroubleNotice each time they are needed.
 */
#include "ui/dialogs/common/AppStateDialogs.h"

#include <cmath>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"
#include "net/records/PopupRequestsRecords.h"
#include "ui/dialogs/CommonDialogsCollaborators.h"
#include "platform/NativeProxy.h"
#include "platform/UrlOpener.h"
#include "ui/framework/ReportSending.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/Openers.h"
#include "data/player/ProductTexts.h"

namespace Vorl::UI::Dialogs {

namespace {
// The record the facade got from Game; none without a facade.
const CommonDialogsCollaborators* AppStateRecord() { return Openers::hasInstance() ? CommonDialogsCollaborators::Of(Openers::instance()->links()) : nullptr; }
// The retry starts a fresh attempt of the record's start-up under the loading screen, then tells
// the caller's own retry loop to stop, so that only one attempt runs.
void RetryWith(std::function<engine::Routine(IStartupConnection&, ProgressStatePtr)> attempt, const std::function<void()>& onRetry) {
  // Without a record, or with a record that has no start-up, the attempt is skipped, but a given
  // onRetry still runs below.
  const CommonDialogsCollaborators* game = AppStateRecord();
  if (IStartupConnection* startup = game ? game->startupConnection : nullptr) {
    // The routine keeps the start-up as a raw pointer, so this weak token travels with it. If the
    // record's lifetime is over when the routine begins, it returns an empty Routine before
    // touching that pointer.
    std::weak_ptr<char> life = game->lifetime;
    RunUnderLoadingScreen([startup, life, attempt](ProgressStatePtr state) -> engine::Routine {
      if (life.expired()) return {};
      return attempt(*startup, std::move(state));
    }, true, false);
  }
  // Runs once the attempt has been handed over. RunUnderLoadingScreen reports no result here, so
  // this call says nothing about whether the connection succeeded.
  if (onRetry) onRetry();
}
// Adapts the member call to the signature RetryWith takes and fixes its second argument to true.
engine::Routine ConnectGameServer(IStartupConnection& startup, ProgressStatePtr state) {
  return startup.TryConnectGameServer(std::move(state), true);
}
engine::Routine ConnectLastProvider(IStartupConnection& startup, ProgressStatePtr state) {
  return startup.TryConnectLastProvider(std::move(state));
}
}  // namespace

// ---- BackendConnectionErrorDialog

void BackendConnectionErrorDialog::RetryConnection() { RetryWith(ConnectGameServer, _parameter.onRetry); }

// A missing record or report service skips only the report; the retry below runs regardless. The
// null callback means the outcome of the report is not noticed here.
void BackendConnectionErrorDialog::SendReport(const std::string& email) {
  // The report travels to the backend that could not be reached, so the connection is tried
  // again at once rather than after a send that may never succeed.
  if (const CommonDialogsCollaborators* game = AppStateRecord(); game && game->reportService) game->reportService->SendReport(email, nullptr);
  RetryWith(ConnectGameServer, _parameter.onRetry);
}

// The report button and the email container follow the same flag, so the field never shows without
// the button that reads it. The description is visible in development builds only.
void BackendConnectionErrorDialogView::Fill(const BackendConnectionErrorDialogParameters& parameters) {
  ShowDevelopmentText(_description, parameters.description);
  SetShown(_sendReportButton, parameters.isAllowReportSending);
  SetShown(_emailContainer, parameters.isAllowReportSending);
}

void BackendConnectionErrorDialogView::OnRetryPressed() {
  RunOnce(_retryButton, [this] {
    // The model acts first and the view hides second. A view without a model still closes on the
    // press.
    if (auto* model = _model()) model->RetryConnection();
    Hide();
  });
}

void BackendConnectionErrorDialogView::OnSendReportPressed() {
  RunOnce(_sendReportButton, [this] {
    // The address is read from the field at the moment of the press, before the view hides.
    if (auto* model = _model()) model->SendReport(_fieldEmail->text());
    Hide();
  });
}

// ---- NoInternetDialog

void NoInternetDialog::RetryConnection() { RetryWith(ConnectLastProvider, _parameter.onRetry); }

// Outside development builds the description line is hidden, leaving the player with the
// template's own words.
void NoInternetDialogView::Fill(const NoInternetDialogParameters& parameters) {
  ShowDevelopmentText(_description, parameters.description);
}

void NoInternetDialogView::OnRetryPressed() {
  RunOnce(_retryButton, [this] {
    if (auto* model = _model()) model->RetryConnection();
    Hide();
  });
}

// ---- NoFreeSpaceDialog

void NoFreeSpaceDialog::GoToSettings() {
  SendPopupButtonClick("setting");
  if (const CommonDialogsCollaborators* game = AppStateRecord(); game && game->nativeProxy) game->nativeProxy->OpenStorageSetting();
}

void NoFreeSpaceDialog::Retry() {
  // The click is reported before the wait is released, so it counts even when the wait is null and
  // there is nothing to continue.
  SendPopupButtonClick("retry");
  if (_parameter) _parameter->Continue();
}

// There is no Hide here: the dialog stays up while the player frees space, and since the model's
// canClose is false, the retry button is the way on.
void NoFreeSpaceDialogView::OnSettingsButtonPressed() {
  if (auto* model = _model()) model->GoToSettings();
}

void NoFreeSpaceDialogView::OnRetryButtonPressed() {
  RunOnce(_retryButton, [this] {
    if (auto* model = _model()) model->Retry();
    Hide();
  });
}

// ---- NoResourcesDialog

void NoResourcesDialog::RetryDownload() {
  SendPopupButtonClick("retry");
  // onRetry may be empty, as in the gallery sample; the press then only reports the click and
  // closes the dialog.
  if (_parameter.onRetry) _parameter.onRetry();
}

void NoResourcesDialogView::OnRetryPressed() {
  RunOnce(_retryButton, [this] {
    if (auto* model = _model()) model->RetryDownload();
    Hide();
  });
}

// ---- UserInactivityDialog

void UserInactivityDialogView::Fill(const UserInactivityDialogParameters& parameters) {
  // The layout lists the buttons in child order: yes first normally, no first when reversed.
  _yesButton->sceneObject()->SetSiblingIndex(parameters.isButtonsReversed ? 1 : 0);
  _noButton->sceneObject()->SetSiblingIndex(parameters.isButtonsReversed ? 0 : 1);
  _onPressed = parameters.onPressed;
  // Kept as a float because Update subtracts fractions of a second.
  _timeLeft = static_cast<float>(parameters.showDuration);
  _timerRunning = true;
  // The clamp keeps a negative duration off the screen: -5 shows 0, and the next Update finds the
  // time used up and ends the countdown.
  _timer->SetText(std::to_string(std::max(0, parameters.showDuration)));
}

void UserInactivityDialogView::Update() {
  AnimatedAppearDialogView<UserInactivityDialog>::Update();
  // After an answer or a timeout the number stays as it is and TimerEnded cannot run again, until
  // Fill starts a new countdown.
  if (!_timerRunning) return;
  _timeLeft -= engine::Time::deltaTime();
  // Rounding up keeps the number above 0 while time remains: 9.4 seconds show as 10 and 0.2 as 1.
  // The clamp covers the last frame, where the subtraction may pass below 0.
  _timer->SetText(std::to_string(std::max(0, static_cast<int>(std::ceil(_timeLeft)))));
  if (_timeLeft <= 0) TimerEnded();
}

// Running out of time counts as a "no". Unlike OnPressed it sends no button click, as nothing was
// pressed.
void UserInactivityDialogView::TimerEnded() {
  _timerRunning = false;
  // The callback leaves the member before it runs, so it can be called once only, and a callback
  // that fills this view again does not have its new handler wiped afterwards. The explicit null
  // is needed because a moved-from std::function has no guaranteed state.
  auto onPressed = std::move(_onPressed);
  _onPressed = nullptr;
  if (onPressed) onPressed(false);
  Hide();
}

void UserInactivityDialogView::OnPressed(bool isYes) {
  // An answer ends the countdown, so the timed "no" can never follow it.
  _timerRunning = false;
  if (auto* model = _model()) model->SendPopupButtonClick(isYes ? "yes" : "no");
  // Same hand-over as in TimerEnded: the member is cleared first, so a second press finds no
  // callback to run.
  auto onPressed = std::move(_onPressed);
  _onPressed = nullptr;
  if (onPressed) onPressed(isYes);
  HideClick();
}

// ---- VersionUpdateDialog

void VersionUpdateDialogView::Fill(const Network::ServerResponseNewVersionPopup& popup) {
  // Copied because OnButtonPressed may replace an empty address with the store's.
  _url = popup.url;
  SetShown(_closeButton, popup.canClose);
  _titleText->SetText(popup.title);
  _descriptionText->SetText(popup.text);
  _buttonText->SetText(popup.buttonText);
}

void VersionUpdateDialogView::OnButtonPressed() {
  // The popup's own address wins. The store address taken in its place stays in _url, and as the
  // dialog is not hidden here, a further press uses it again.
  if (_url.empty() && GameConfig::hasInstance()) _url = GameConfig::instance()->GetStoreUrl();
  platform::UrlOpener::Open(_url);
}

void VersionUpdateDialogView::OnClosePressed() {
  // The same flag hides the close button in Fill; asking the model again keeps the rule even if
  // the handler is reached some other way.
  if (auto* model = _model(); model && model->canClose()) HideClick();
}

// ---- QuitDialog

void QuitDialog::QuitApp() {
  // Reported before the quit, since the app may already be going down when QuitApp returns.
  SendPopupButtonClick("quit");
  if (Openers::hasInstance()) Openers::instance()->QuitApp();
}

// Only reports the click; the view does the hiding.
void QuitDialog::CloseDialog() { SendPopupButtonClick("Cancel"); }

void QuitDialogView::OnQuitButtonPressed() {
  RunOnce(_quitButton, [this] {
    if (auto* model = _model()) model->QuitApp();
    Hide();
  });
}

void QuitDialogView::OnCancelButtonPressed() {
  if (auto* model = _model()) model->CloseDialog();
  Hide();
}

// ---- TroublesDialog

std::optional<TroubleNotice> CurrentTroubleNotice() {
  // Builds a fresh copy on each call, so callers hold their own values and later calls follow the
  // configuration of that moment.
  auto popups = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
  if (!popups || !popups->trouble) return std::nullopt;
  const Config::TroublesConfig& trouble = *popups->trouble;
  // An empty text keeps the template's own.
  auto given = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional<std::string>(text); };
  TroubleNotice notice;
  notice.isCloseEnabled = trouble.isCloseEnabled;
  notice.title = given(trouble.title);
  notice.text = given(trouble.text);
  notice.buttonText = given(trouble.buttonText);
  notice.uri = trouble.uri;
  notice.imageUrl = trouble.imageUrl;
  if (trouble.product) notice.product = *trouble.product;
  notice.buttonType = trouble.buttonType;
  return notice;
}

bool TroublesDialog::canClose() const {
  // Asks the configuration anew rather than remembering what Initialize saw. Without a notice the
  // answer is false.
  const auto notice = CurrentTroubleNotice();
  return notice && notice->isCloseEnabled;
}

engine::Routine TroublesDialog::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  // The base show is awaited first, and the view is asked for only after it. The request that the
  // popup was shown goes out even if there is no view to set up.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  SendWithoutCallbacks(Network::ShownTroublePopupRequest{});
  if (auto* view = _view()) view->Initialize();
}

void TroublesDialog::OpenLinkDataUrl() {
  const auto notice = CurrentTroubleNotice();
  // Without a notice neither the click is counted nor a link opened.
  if (!notice) return;
  Statistic::Send("popup_button_click", "TroublesDialog", "open_url");
  // A link from the server opens only as a web address.
  platform::UrlOpener::Open(notice->uri);
}

// The close button passes true and the surrounding area false, which decides only how the view
// hides. Both first need the model's consent.
void TroublesDialogView::ClosePressed(bool asCloseClick) {
  auto* model = _model();
  if (!model || !model->canClose()) return;
  if (asCloseClick) HideClick();
  else Hide();
}

void TroublesDialogView::HideAllButtons() {
  SetShown(_googleButton, false);
  SetShown(_standardButton, false);
  SetShown(_iosButton, false);
}

void TroublesDialogView::Initialize() {
  const auto notice = CurrentTroubleNotice();
  // Without a notice the template keeps its own texts and buttons.
  if (!notice) return;
  // The server's words stay as typed; the product it names is drawn as its icon.
  auto withProduct = [&](const std::string& text) {
    if (!notice->product) return engine::Markup::Plain(text);
    // Count and icon form one piece: a count of 3 gives "3 " followed by the icon of the product's
    // id.
    const engine::Markup product =
        engine::Markup::Plain(std::to_string(notice->product->count) + " ") +
        engine::Markup(Vorl::Utils::Extensions::ProductToTextWithImages(notice->product->id));
    engine::Markup shown;
    // Marks the first character not yet copied.
    size_t from = 0;
    // The placeholder is 9 characters long. In "take {product}." it is found at 5: "take " and the
    // product are appended, from becomes 14, and the search goes on from there. The step must move
    // from before searching, or the same placeholder would be found again.
    for (size_t at = text.find("{product}"); at != std::string::npos; from = at + 9, at = text.find("{product}", from))
      shown += engine::Markup::Plain(text.substr(from, at - from)) + product;
    // Adds what follows the last placeholder, here "."; a text without a placeholder passes
    // through whole, as from is still 0.
    return shown + engine::Markup::Plain(text.substr(from));
  };
  // The title is set as plain text, so a {product} in it is not replaced.
  if (notice->title) _titleText->SetText(*notice->title);
  if (notice->text) _descriptionText->SetMarkup(withProduct(*notice->text));
  if (notice->buttonText) _buttonText->SetMarkup(withProduct(*notice->buttonText));
  SetShown(_rawImage, !notice->imageUrl.empty());
  if (!notice->imageUrl.empty())
    LoadRemoteImage(_rawImage, ReplaceAll(notice->imageUrl, "{resolution}", Vorl::Utils::Resolution::currentName()));
  const bool closable = notice->isCloseEnabled;
  SetShown(_closeButton, closable);
  // The area stays in place but stops reacting, while the close button disappears.
  _closeArea->SetInteractable(closable);
  // Clearing all three first leaves at most one button visible, whatever an earlier show had
  // switched on.
  HideAllButtons();
  switch (notice->buttonType) {
    case 0: break;
    case 1: SetShown(_standardButton, true); break;
    case 2: SetShown(_googleButton, true); break;
    case 3: SetShown(_iosButton, true); break;
    // An unknown type is logged and leaves the dialog without a link button, like type 0.
    default: Logg::LogError("[TroublesDialogView] config.buttonType - wrong Type");
  }
}

void TroublesDialogView::ButtonPressed() {
  auto* model = _model();
  if (!model) return;
  model->OpenLinkDataUrl();
  // The link opens first. A notice that cannot be closed stays up, so its button can be pressed
  // again.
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
  // A null onRetry is allowed, as RetryWith checks it before calling.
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
  // The dialog takes no parameter, so the sample has to place its notice in the configuration
  // before the show. Its buttonType of 1 brings up the standard button, and its text shows the
  // replacement of {product}.
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({Config::Module{
      "popups", true,
      {R"({"trouble":{"isNeedShow":true,"isCloseEnabled":true,"title":"We are fixing it",)"
       R"("text":"Gifts arrive late today. As a thank you, take {product}.","buttonText":"Read more",)"
       R"("uri":"https://status.example.org","product":{"count":3,"id":1},"buttonType":1}})"}}});
  return std::any();
})

}  // namespace Vorl::UI::Dialogs
