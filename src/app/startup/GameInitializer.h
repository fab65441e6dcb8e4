#pragma once
// The boot component: builds the composition root, then runs the whole start-up as one task under
// the loading screen, and answers maintenance, lost connection and forced updates for the rest of
// the run. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMapping.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "app/first_run/DatingAppStartup.h"
#include "auth/accounts/AuthorizationController.h"
#include "ui/framework/StartupLinks.h"
#include "net/records/AccountsRecords.h"
#include "net/records/PreloginProfileRecords.h"

namespace Vorl {

class Game;
namespace Network {
struct ServerResponseNewVersionPopup;
}

enum class LoadingProgressPhases {
  init = 0,
  primaryInitialization = 1,
  socnetLogin = 2,
  bundleStartDownload = 3,
  bundleDownloaded = 4,
  backendConnect = 5,
  newUser = 6,
  getOptions = 7,
  getUser = 8,
  getContest = 9,
  getSaleSlides = 10,
  connectComplete = 11,
  successfullyLoaded = 12,
  processDelayedEvents = 13,
};
VORL_ENUM_NAMES(LoadingProgressPhases, init, primaryInitialization, socnetLogin, bundleStartDownload, bundleDownloaded,
                backendConnect, newUser, getOptions, getUser, getContest, getSaleSlides, connectComplete,
                successfullyLoaded, processDelayedEvents)


// The backend's failure text of a refused session, read as {"code", "message"}.
struct ErrorMessage {
  static constexpr int bannedCode = 110;
  static constexpr int invalidToken = 101;
  static constexpr int authenticationError = 121;
  static constexpr int needUpdateSocnetCredential = 123;
  int32_t code = 0;
  std::string message;
};
VORL_RECORD(ErrorMessage, VORL_FIELD(code), VORL_FIELD(message))

class GameInitializer : public engine::Component,
                        public Auth::IGameInitializer,
                        public UI::IStartupConnection,
                        public UI::DatingAppScreen::IDatingAppStartup {
 public:
  GameInitializer();
  ~GameInitializer() override;

  int connectRetryCount = 5;
  // Whole seconds; must hold at least connectRetryCount entries (the last one repeats).
  std::vector<int> connectRetryDelay{1, 2, 3, 5, 8, 13};

  Game& game() { return *_game; }
  bool isMaintenance() const { return _isMaintenance; }
  bool isShowedVersionUpdateDialog() const { return _isShowedVersionUpdateDialog; }

  // Set by the run command: the start step runs the chain on its own. Tests run the steps they need.
  bool runOnStart = true;

  // ---- The chain
  void InitializeDependencies();
  engine::Routine InitializeGame(Merovint::Utils::ProgressStatePtr state);
  engine::Routine ContinueInitialization(Merovint::Utils::ProgressStatePtr state);
  engine::Routine RunDatingApp(Merovint::Utils::ProgressStatePtr state);
  engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) override;
  // One attempt at a time: a call while one runs (a dialog's retry, a waiting screen) joins it and
  // ends with its outcome.
  engine::Routine TryConnectGameServer(Merovint::Utils::ProgressStatePtr state, bool showErrors) override;
  std::vector<int> ConnectRetryDelays() const override { return connectRetryDelay; }
  engine::Routine TryConnectLastProvider(Merovint::Utils::ProgressStatePtr state) override;
  engine::Routine ShowAuthorizationScreen(Merovint::Utils::ProgressStatePtr state) override;
  engine::Routine LogoutAndSignIn(Merovint::Utils::ProgressStatePtr state, std::optional<SocnetType> relogin) override;
  // The sign-out of the provider signed in (the low-age screen's); nothing without the providers.
  engine::Routine LogoutAsync(Merovint::Utils::ProgressStatePtr state) override;
  void OnSocialNetworkWasSelected() override { _socialNetworkWasSelected = true; }
  void OnServerSelected();
  void SendLoadingProgress(LoadingProgressPhases phase);
  void SetHelpText(Network::HelpTextType type);
  void ResetHelpText();

  // ---- Connection steps
  engine::Routine CheckInternet(Merovint::Utils::ProgressStatePtr state, bool showErrors);
  engine::Routine TryConnectSocialNetwork(Merovint::Utils::ProgressStatePtr state, SocnetType provider);
  engine::Routine TryConnectBackend(Merovint::Utils::ProgressStatePtr state, bool showErrors);
  // Online: the engine reports a network (or cannot tell) and the test switch is off.
  bool IsOnline() const;

  // ---- Start-up data loads
  bool IsRealPath() const;
  engine::Routine GetUser(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetRealUser(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetFakeUser(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetRealUserAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  engine::Routine SelectGame(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetOptions(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetFakeOptions(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetRealOptionsAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetContest(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetContestAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetTranslations(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetTranslationsAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetTranslationsNow(Merovint::Utils::ProgressStatePtr state);
  engine::Routine LoadSaleSlidesList(Merovint::Utils::ProgressStatePtr state);
  engine::Routine LoadSaleSlidesListAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  void RunParallelLoadsTasks();
  engine::Routine RunParallelLoadsTasksAfterInitialization(Merovint::Utils::ProgressStatePtr state);
  void RunParallelLoadsTasksNow();
  void ProcessDelayedEvents();
  engine::Routine InitializeIap(Merovint::Utils::ProgressStatePtr state);

  // ---- Maintenance, lost connection, forced update, logout
  void OnMaintenance(int seconds);
  void DisconnectAndIsMaintenance();
  void OnConnectionLost();
  void OnNewVersionPopup(const Network::ServerResponseNewVersionPopup& data);
  engine::Routine Logout(Merovint::Utils::ProgressStatePtr state, SocnetType reloginType);
  // Ends the signed-in account's session: nothing of it reaches the next account.
  void EndAccountSession();

  // The wait objects, for the routines and tests that wait on them.
  const Merovint::Utils::WaitCallbackPtr& gameInitializedSync() const { return _gameInitializedSync; }
  const Merovint::Utils::WaitCallbackPtr& optionsLoadedSync() const { return _optionsLoaded; }
  // Whether the last TryConnect ran its finale ("Game initialized!" is logged only then).
  bool lastConnectSucceeded() const { return _lastConnectSucceeded; }
  // The name of the first screen the last connection showed ("" when none).
  const std::string& firstScreen() const { return _firstScreen; }

  // What the first-run flow asks of start-up (GameInitializerScreens.cpp): its sign-in lets the
  // flow move on only when the connection reached its end.
  engine::Routine SignIn(SocnetType type, Merovint::Utils::ProgressStatePtr state) override;
  SocnetType LastLoggedNetwork() const override;
  std::shared_ptr<Config::UserInfoTutorialData> TutorialData() const override;
  void OpenRoom(const Room::RoomShowParameter& parameter, const std::string& from) override;

  // A routine started as a task of its own, nobody watching its outcome.
  void Schedule(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> routine);

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  engine::Routine ServerTimeRoutine();
  engine::Routine FirstScreen(Merovint::Utils::ProgressStatePtr state);
  engine::Routine ShowAuthorization(Merovint::Utils::ProgressStatePtr state, SocnetType target);
  engine::Routine TrySocialLogin(Merovint::Utils::ProgressStatePtr state, SocnetType provider);
  engine::Routine ReconnectBackend(Merovint::Utils::ProgressStatePtr state);
  int RetryDelay(size_t index) const;
  void ShowLoading(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> routine, bool showProgress,
                   bool showHelp);
  void Mark(const std::string& point);
  // What the chain asks of features that are not built in full yet (GameInitializerFeatures.cpp).
  bool IsDatingAppActive() const;
  engine::Routine ShowDatingApp(Merovint::Utils::ProgressStatePtr state, std::function<void()> onExit);
  bool PushNotificationsAllowed() const;
  void RegisterPushListeners();
  void PreloadLobby();
  void StartNotifications();
  void InitializeAdvertising();
  bool CheckLinkingToScreen();
  engine::Routine OpenScreenByName(Merovint::Utils::ProgressStatePtr state, const std::string& screen,
                                   std::any parameter = {});
  engine::Routine OpenRoomScreen(Merovint::Utils::ProgressStatePtr state);
  void CheckStartupDialogs();
  // The screens and dialogs start-up opens (GameInitializerScreens.cpp). A retry or choice the
  // player presses runs the action given; the wait objects are released when the dialog is done.
  using Action = std::function<void()>;
  void ShowNoInternet(const std::string& description, Action onRetry);
  void HideNoInternet();
  void ShowSocnetError(const std::string& description, Action onChooseOtherSocnet);
  void HideSocnetError();
  void ShowBackendError(const std::string& description, Action onRetry, bool isAllowReportSending);
  void HideBackendError();
  void ShowBanned();
  void ShowVersionUpdate(const Network::ServerResponseNewVersionPopup& popup);
  void ShowSexSelect(Merovint::Utils::WaitCallbackPtr wait);
  void ShowGameSelect(Merovint::Utils::WaitCallbackPtr wait);
  bool IsDatingAppEnabled() const;
  void UpdateRoomUserProfile();
  engine::Routine InitializePurchasing();
  void ResetUi();

  std::unique_ptr<Game> _game;
  Merovint::Utils::WaitCallbackPtr _gameInitializedSync = std::make_shared<Merovint::Utils::WaitCallback>();
  Merovint::Utils::WaitCallbackPtr _optionsLoaded = std::make_shared<Merovint::Utils::WaitCallback>();
  bool _socialNetworkWasSelected = false;
  bool _isMaintenance = false;
  bool _isShowedVersionUpdateDialog = false;
  bool _lastConnectSucceeded = false;
  bool _dependenciesInitialized = false;
  std::string _firstScreen;
  // One backend reconnect at a time: a dialog's retry waits for the attempt already running.
  bool _reconnecting = false;
  // The game-server attempt that runs, shared with the calls that joined it.
  struct ServerAttempt {
    bool done = false;
    std::string error = "The game server attempt was stopped";  // empty: it succeeded
  };
  std::shared_ptr<ServerAttempt> _serverAttempt;
  // The last attempt failed at loading the user or the options (the backend answered).
  bool _loadStepFailed = false;
  engine::Routine ConnectGameServerOnce(Merovint::Utils::ProgressStatePtr state, bool showErrors);
  int _maintenanceNotices = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
