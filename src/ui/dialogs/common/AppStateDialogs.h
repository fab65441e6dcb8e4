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
#include "data/player/ProductBasic.h"
#include "net/backend/ServerRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// What these dialogs ask of the start-up and the shell, which sit above them: the composition
// root fills each slot from the Game record. An empty slot does nothing (tests fill what they need).
struct AppStateLinks {
  // GameInitializer.TryConnectGameServer(state, showErrors: true).
  static inline TaskRoutine tryConnectGameServer;
  // GameInitializer.TryConnect(state, SocialNetwork.GetLastLoggedNetwork()).
  static inline TaskRoutine tryConnectLastProvider;
  // ReportService.SendReport(email, onCompleted): the log report, sent once per run.
  static inline std::function<void(const std::string& email, std::function<void()> onCompleted)> sendReport;
  // INativeProxy.OpenStorageSetting().
  static inline std::function<void()> openStorageSettings;
  // VorlUI.QuitApp().
  static inline std::function<void()> quitApp;
  static void ResetForTests();
};

// ---- BackendConnectionErrorDialog

class BackendConnectionErrorDialogView;
class BackendConnectionErrorDialog : public ADialog<BackendConnectionErrorDialogView> {
 public:
  VORL_UI_MODEL(BackendConnectionErrorDialog)
  struct ShowParameters {
    std::string description;
    std::function<void()> onRetry;
    bool isAllowReportSending = false;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void RetryConnection();
  void SendReport(const std::string& email);

 private:
  std::function<void()> _onRetry;
};

class BackendConnectionErrorDialogView : public AnimatedAppearDialogView<BackendConnectionErrorDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Init(const std::string& text, bool isAllowReportSending);
  void SetDescriptionText(const std::string& text);
  void InitReportSection(bool isActive);
  void OnRetryPressed();
  void OnSendReportPressed();

 private:
  engine::Text* _description = nullptr;
  engine::Button* _sendReportButton = nullptr;
  engine::InputField* _fieldEmail = nullptr;
  engine::SceneObject* _emailContainer = nullptr;
};

// ---- NoInternetDialog

class NoInternetDialogView;
class NoInternetDialog : public ADialogWithStatistics<NoInternetDialogView> {
 public:
  VORL_UI_MODEL(NoInternetDialog)
  struct ShowParameters {
    std::string description;
    std::function<void()> onRetry;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void RetryConnection();

 private:
  std::function<void()> _onRetry;
};

class NoInternetDialogView : public AnimatedAppearDialogView<NoInternetDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void SetDescriptionText(const std::string& text);
  void OnRetryPressed();

 private:
  engine::Text* _description = nullptr;
};

// ---- NoFreeSpaceDialog

class NoFreeSpaceDialogView;
class NoFreeSpaceDialog : public ADialogWithStatistics<NoFreeSpaceDialogView> {
 public:
  VORL_UI_MODEL(NoFreeSpaceDialog)
  bool canClose() const override { return false; }
  // The parameter is the download's std::shared_ptr<Merovint::Utils::WaitCallback>.
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void GoToSettings();
  void Retry();

 private:
  std::shared_ptr<Merovint::Utils::WaitCallback> _waitCallback;
};

class NoFreeSpaceDialogView : public AnimatedAppearDialogView<NoFreeSpaceDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnSettingsButtonPressed();
  void OnRetryButtonPressed();
};

// ---- NoResourcesDialog

class NoResourcesDialogView;
class NoResourcesDialog : public ADialogWithStatistics<NoResourcesDialogView> {
 public:
  VORL_UI_MODEL(NoResourcesDialog)
  struct ShowParameters {
    std::function<void()> onRetry;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void RetryDownload();

 private:
  std::function<void()> _onRetry;
};

class NoResourcesDialogView : public AnimatedAppearDialogView<NoResourcesDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnRetryPressed();
};

// ---- UserInactivityDialog

class UserInactivityDialogView;
class UserInactivityDialog : public ADialogWithStatistics<UserInactivityDialogView> {
 public:
  VORL_UI_MODEL(UserInactivityDialog)
  struct ShowParameters {
    // True for yes.
    std::function<void(bool)> onPressed;
    int showDuration = 10;
    bool isButtonsReversed = false;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SendPopupButtonClick(const std::string& reff) {
    ADialogWithStatistics<UserInactivityDialogView>::SendPopupButtonClick("UserInactivityDialog", reff);
  }
};

class UserInactivityDialogView : public AnimatedAppearDialogView<UserInactivityDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const UserInactivityDialog::ShowParameters& parameters);
  void OnPressed(bool isYes);

 protected:
  void Update() override;

 private:
  void TimerEnded();
  engine::SceneObject* _buttonsLayout = nullptr;
  engine::SceneObject* _yesButton = nullptr;
  engine::SceneObject* _noButton = nullptr;
  engine::Text* _timer = nullptr;
  std::function<void(bool)> _onPressed;
  float _timeLeft = 0;
  bool _timerRunning = false;
};

// ---- VersionUpdateDialog

class VersionUpdateDialogView;
class VersionUpdateDialog : public ADialogWithStatistics<VersionUpdateDialogView> {
 public:
  VORL_UI_MODEL(VersionUpdateDialog)
  bool queued() const override { return false; }
  // The view's: a popup that cannot be closed ignores the back key.
  bool canClose() const override;
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class VersionUpdateDialogView : public AnimatedAppearDialogView<VersionUpdateDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const Network::ServerResponseNewVersionPopup& popup);
  void OnButtonPressed();
  void OnClosePressed();
  bool canClose() const { return _canClose; }

 private:
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
  engine::Text* _buttonText = nullptr;
  engine::Button* _closeButton = nullptr;
  std::string _url;
  bool _canClose = true;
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
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnQuitButtonPressed();
  void OnCancelButtonPressed();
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

struct TroublesLinks {
  // GameConfig.popupsConfig.trouble; none without the popups configuration or a trouble record.
  static inline std::function<std::optional<TroubleNotice>()> trouble;
  static void ResetForTests() { trouble = nullptr; }
};

class TroublesDialogView;
class TroublesDialog : public ADialogWithStatistics<TroublesDialogView> {
 public:
  VORL_UI_MODEL(TroublesDialog)
  // The trouble configuration's isCloseEnabled; no configuration: it cannot be closed.
  bool canClose() const override;
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void OpenLinkDataUrl();
};

class TroublesDialogView : public AnimatedAppearDialogView<TroublesDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize();
  void HideAllButtons();
  void ButtonPressed();

 private:
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
  engine::Text* _buttonText = nullptr;
  engine::Image* _rawImage = nullptr;
  engine::SceneObject* _googleButton = nullptr;
  engine::SceneObject* _standardButton = nullptr;
  engine::SceneObject* _iosButton = nullptr;
  engine::SceneObject* _closeButton = nullptr;
  engine::Button* _closeArea = nullptr;
};

}  // namespace Vorl::UI::Dialogs
