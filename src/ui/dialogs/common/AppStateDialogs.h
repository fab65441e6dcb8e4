#pragma once
// The dialogs that tell the player the app cannot go on normally: the backend or the internet is
// unreachable, a content download lacks space or keeps failing, the server asks whether the
// player is still there, a new version is out, the player pressed back with nowhere to go, or
// the operators announce a trouble.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include <optional>

#include "core/reactive/WaitCallback.h"
#include "net/records/ProductBasic.h"
#include "net/backend/ServerRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// The connection retries these dialogs ask of the start-up of the facade's record
// (`startupConnection`), as do the report, the storage settings and the quit; without a record
// a retry only tells the caller.

// ---- BackendConnectionErrorDialog

struct BackendConnectionErrorDialogParameters {
  std::string description;
  std::function<void()> onRetry;
  bool isAllowReportSending = false;
};

class BackendConnectionErrorDialogView;
class BackendConnectionErrorDialog
    : public ADialogWith<BackendConnectionErrorDialogParameters, BackendConnectionErrorDialogView,
                         ADialog<BackendConnectionErrorDialogView>> {
 public:
  VORL_UI_MODEL(BackendConnectionErrorDialog)
  using ShowParameters = BackendConnectionErrorDialogParameters;
  void RetryConnection();
  void SendReport(const std::string& email);
};

class BackendConnectionErrorDialogView : public AnimatedAppearDialogView<BackendConnectionErrorDialog> {
 public:
  void Fill(const BackendConnectionErrorDialogParameters& parameters);
  void OnRetryPressed();
  void OnSendReportPressed();

 private:
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::InputField, _fieldEmail);
  VORL_PART(engine::SceneObject, _emailContainer);
  VORL_BUTTON(_retryButton, OnRetryPressed());
  VORL_BUTTON(_sendReportButton, OnSendReportPressed());
};

// ---- NoInternetDialog

struct NoInternetDialogParameters {
  std::string description;
  std::function<void()> onRetry;
};

class NoInternetDialogView;
class NoInternetDialog : public ADialogWith<NoInternetDialogParameters, NoInternetDialogView> {
 public:
  VORL_UI_MODEL(NoInternetDialog)
  using ShowParameters = NoInternetDialogParameters;
  void RetryConnection();
};

class NoInternetDialogView : public AnimatedAppearDialogView<NoInternetDialog> {
 public:
  void Fill(const NoInternetDialogParameters& parameters);
  void OnRetryPressed();

 private:
  VORL_PART(engine::Text, _description);
  VORL_BUTTON(_retryButton, OnRetryPressed());
};

// ---- NoFreeSpaceDialog

class NoFreeSpaceDialogView;
// The parameter is the download's wait, which the retry releases.
class NoFreeSpaceDialog
    : public ADialogWith<std::shared_ptr<Merovint::Utils::WaitCallback>, NoFreeSpaceDialogView> {
 public:
  VORL_UI_MODEL(NoFreeSpaceDialog)
  bool canClose() const override { return false; }
  void GoToSettings();
  void Retry();
};

class NoFreeSpaceDialogView : public AnimatedAppearDialogView<NoFreeSpaceDialog> {
 public:
  void Fill(const std::shared_ptr<Merovint::Utils::WaitCallback>&) {}
  void OnSettingsButtonPressed();
  void OnRetryButtonPressed();

 private:
  VORL_BUTTON(_settingsButton, OnSettingsButtonPressed());
  VORL_BUTTON(_retryButton, OnRetryButtonPressed());
};

// ---- NoResourcesDialog

struct NoResourcesDialogParameters {
  std::function<void()> onRetry;
};

class NoResourcesDialogView;
class NoResourcesDialog : public ADialogWith<NoResourcesDialogParameters, NoResourcesDialogView> {
 public:
  VORL_UI_MODEL(NoResourcesDialog)
  using ShowParameters = NoResourcesDialogParameters;
  // The download's retry is the only way on: it never waits behind server popups.
  bool queued() const override { return false; }
  void RetryDownload();
};

class NoResourcesDialogView : public AnimatedAppearDialogView<NoResourcesDialog> {
 public:
  void Fill(const NoResourcesDialogParameters&) {}
  void OnRetryPressed();

 private:
  VORL_BUTTON(_retryButton, OnRetryPressed());
};

// ---- UserInactivityDialog

struct UserInactivityDialogParameters {
  // True for yes.
  std::function<void(bool)> onPressed;
  int showDuration = 10;
  bool isButtonsReversed = false;
};

class UserInactivityDialogView;
class UserInactivityDialog : public ADialogWith<UserInactivityDialogParameters, UserInactivityDialogView> {
 public:
  VORL_UI_MODEL(UserInactivityDialog)
  using ShowParameters = UserInactivityDialogParameters;
  bool queued() const override { return false; }
  void SendPopupButtonClick(const std::string& reff) {
    ADialogWithStatistics<UserInactivityDialogView>::SendPopupButtonClick("UserInactivityDialog", reff);
  }
};

class UserInactivityDialogView : public AnimatedAppearDialogView<UserInactivityDialog> {
 public:
  void Fill(const UserInactivityDialogParameters& parameters);
  void OnPressed(bool isYes);

 protected:
  void Update() override;

 private:
  void TimerEnded();
  VORL_PART(engine::SceneObject, _buttonsLayout);
  VORL_BUTTON(_yesButton, OnPressed(true));
  VORL_BUTTON(_noButton, OnPressed(false));
  VORL_PART(engine::Text, _timer);
  std::function<void(bool)> _onPressed;
  float _timeLeft = 0;
  bool _timerRunning = false;
};

// ---- VersionUpdateDialog

class VersionUpdateDialogView;
class VersionUpdateDialog : public ADialogWith<Network::ServerResponseNewVersionPopup, VersionUpdateDialogView> {
 public:
  VORL_UI_MODEL(VersionUpdateDialog)
  bool queued() const override { return false; }
  // A popup that cannot be closed ignores the back key.
  bool canClose() const override { return _parameter.canClose; }

 protected:
  void OnParameter(const Network::ServerResponseNewVersionPopup& popup) override { _customStatPlc = popup.type; }
};

class VersionUpdateDialogView : public AnimatedAppearDialogView<VersionUpdateDialog> {
 public:
  void Fill(const Network::ServerResponseNewVersionPopup& popup);
  void OnButtonPressed();
  void OnClosePressed();

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Text, _buttonText);
  VORL_BUTTON(_button, OnButtonPressed());
  VORL_BUTTON(_closeButton, OnClosePressed());
  std::string _url;
};

// ---- QuitDialog

class QuitDialogView;
class QuitDialog : public ADialogWithStatistics<QuitDialogView> {
 public:
  VORL_UI_MODEL(QuitDialog)
  void QuitApp();
  void CloseDialog();
};

class QuitDialogView : public AnimatedAppearDialogView<QuitDialog> {
 public:
  void OnQuitButtonPressed();
  void OnCancelButtonPressed();

 private:
  VORL_BUTTON(_quitButton, OnQuitButtonPressed());
  VORL_BUTTON(_cancelButton, OnCancelButtonPressed());
};

// ---- TroublesDialog

// The popups configuration's trouble notice, as the dialog reads it.
struct TroubleNotice {
  bool isCloseEnabled = false;
  std::optional<std::string> title;
  std::optional<std::string> text;
  std::optional<std::string> buttonText;
  std::string uri;
  std::string imageUrl;
  std::optional<ProductBasic> product;
  // 0 none, 1 standard, 2 Google, 3 iOS.
  int32_t buttonType = 0;
};

// The popups module's trouble record; none without the module or a trouble record.
std::optional<TroubleNotice> CurrentTroubleNotice();

class TroublesDialogView;
class TroublesDialog : public ADialogWith<UI::NoParameter, TroublesDialogView> {
 public:
  VORL_UI_MODEL(TroublesDialog)
  // The trouble configuration's isCloseEnabled; no configuration: it cannot be closed.
  bool canClose() const override;
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  void OpenLinkDataUrl();
};

class TroublesDialogView : public AnimatedAppearDialogView<TroublesDialog> {
 public:
  void Initialize();
  void HideAllButtons();
  void ButtonPressed();
  void ClosePressed(bool asCloseClick);

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Image, _rawImage);
  VORL_BUTTON(_googleButton, ButtonPressed());
  VORL_BUTTON(_standardButton, ButtonPressed());
  VORL_BUTTON(_iosButton, ButtonPressed());
  VORL_BUTTON(_closeButton, ClosePressed(true));
  VORL_BUTTON(_closeArea, ClosePressed(false));
};

}  // namespace Vorl::UI::Dialogs
