// The composition root: fills the shared Game record from the boot object and the scene and wires
// its services; and the few questions the chain asks of features that are not built in full yet.
#include "analytics/ChannelUtils.h"
#include "analytics/HangStatistics.h"
#include "analytics/Logg.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/Statistic.h"
#include "analytics/FBStatisticService.h"
#include "analytics/StatisticEventObserver.h"
#include "app/Game.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/Version.h"
#include "app/startup/GameInitializer.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Culture.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendProxyController.h"
#include "net/backend/InternetChecker.h"
#include "net/backend/ServerTime.h"
#include "platform/NativeProxy.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/VorlUI.h"
#include "ui/lobby/LobbyScreen.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {
template <class T>
T* FindInScene() {
  return engine::Scene::FindObjectOfType<T>(true);
}

// The login facade, or null once the boot object is gone (hooks may still be asked at exit).
Merovint::Socnet::SocialNetwork* Socnet() {
  return Merovint::Socnet::SocialNetwork::hasInstance() ? Merovint::Socnet::SocialNetwork::instance() : nullptr;
}
}  // namespace

void GameInitializer::InitializeDependencies() {
  if (_dependenciesInitialized) return;
  _dependenciesInitialized = true;
  Game& game = *_game;
  game.gameInitializer = this;
  game.backendConnection = FindInScene<Network::BackendConnection>();
  game.playerStats = FindInScene<PlayerStats>();
  game.uiManager = FindInScene<UI::UIManager>();
  game.gameConfig = FindInScene<GameConfig>();
  game.backendProxyController = std::make_unique<BackendProxyController>();
  game.nativeProxy = Platform::NativeProxyFactory().Create();
  game.addressableCommonLoader = std::make_unique<AddressableCommonLoader>();

  if (game.gameConfig && !game.gameConfig->buildConfig) {
    std::string error;
    game.gameConfig->buildConfig = std::make_shared<BuildConfig>(BuildConfig::Load(&error));
    if (!error.empty()) Logg::LogWarning("[GameInitializer] " + error + "; the edition's defaults apply");
  }
  if (game.gameConfig) {
    game.gameConfig->optionsLoaded.Add([sync = _optionsLoaded] { sync->Continue(); });
  }

  // ---- Wiring
  game.backendProxyController->SetupDependencies(game.backendConnection);
  if (game.playerStats) game.playerStats->SetupDependencies(game.backendConnection, game.profileUpdateService.get());
  if (game.backendConnection) {
    Network::BackendConnection* backend = game.backendConnection;
    backend->SetupDependencies(game.playerStats);
    Network::SessionEnvironment env;
    env.meUser = []() -> std::optional<Network::SocialUser> {
      if (!Socnet()) return std::nullopt;
      auto me = Socnet()->meUser();
      if (!me) return std::nullopt;
      return Network::SocialUser{me->socialId, me->tokenId};
    };
    env.currentSocnet = [] { return Socnet() ? Socnet()->currentSocnet() : static_cast<SocnetType>(0); };
    env.languageId = [] { return Shell::LocalizationData::GetLanguageId(); };
    env.versionCurrent = [] { return Version::current(); };
    env.experimentTags = [config = game.gameConfig] {
      return config ? config->avalaibleExperiments : std::vector<std::string>{};
    };
    env.isDatingAppMode = [this] { return IsDatingAppActive(); };
    env.resolutionName = [] { return GameConfig::CurrentResolutionName(); };
    std::weak_ptr<char> life = _life;
    env.sendLoadingProgress = [this, life](const std::string& phase) {
      if (!life.expired() && phase == "newUser") SendLoadingProgress(LoadingProgressPhases::newUser);
    };
    env.isMaintenance = [this, life] { return !life.expired() && _isMaintenance; };
    env.trackLoadingTime = [this, life](const std::string& point) {
      if (!life.expired()) Mark(point);
    };
    backend->SetupSessionDependencies(std::move(env));
    backend->onConnectionLost.Add([this, life] {
      if (!life.expired()) OnConnectionLost();
    });
    backend->onMaintenance.Add([this, life](int seconds) {
      if (!life.expired()) OnMaintenance(seconds);
    });
    backend->onNewVersionPopup.Add([this, life](const Network::ServerResponseNewVersionPopup& popup) {
      if (!life.expired()) OnNewVersionPopup(popup);
    });
  }
  if (game.uiManager) game.uiManager->SetupDependencies(&game);
  if (game.gameConfig) {
    GameConfigDependencies dependencies = game.gameConfig->dependencies();
    dependencies.versionCurrent = [] { return Version::current(); };
    dependencies.languageId = [] { return Shell::LocalizationData::GetLanguageId(); };
    dependencies.setHelpTexts = [](const std::vector<Network::HelpTexts>& texts) {
      if (UI::LoadingScreen::hasInstance()) UI::LoadingScreen::instance()->SetHelpTexts(texts, false);
    };
    dependencies.setRemoteLoadPath = [](const std::string& path) { AddressableLoader::SetRemoteLoadPath(path); };
    game.gameConfig->SetupDependencies(dependencies);
    game.SetupGameConfig(*game.gameConfig);
  }
  if (HangStatistics::hasInstance()) HangStatistics::instance()->Setup();
  Config::ModulesConfig::instance().Setup();

  // The analytics hooks.
  PlayerStats* player = game.playerStats;
  SessionStatsHandler::SetEnvironment({.isNewPlayer = [player] { return player && player->isNewPlayer; },
                                       .pushNotificationsAllowed = [this] { return PushNotificationsAllowed(); },
                                       .serverTime = [] { return Network::ServerTime::time(); }});
  ChannelUtils::Environment channels;
  channels.appVersion = [] { return Version::current(); };
  channels.currentSocnet = [] {
    ChannelUtils::Socnet socnet;
    if (auto* facade = Socnet()) {
      socnet.type = static_cast<int>(facade->currentSocnet());
      socnet.name = Merovint::Socnet::SocnetTypeName(facade->currentSocnet());
    }
    return socnet;
  };
  ChannelUtils::SetEnvironment(std::move(channels));
  HangStatistics::Environment hangs;
  hangs.checkInternet = [](std::function<void(bool)> onDone) {
    ::Utils::InternetChecker::instance()->Check(Vorl::Utils::Delegate<void(const bool&)>(
        [onDone = std::move(onDone)](const bool& reachable) { onDone(reachable); }));
  };
  HangStatistics::SetEnvironment(std::move(hangs));
  // The options' experiments and the player's vorl count, for the statistics that follow them.
  ExpermentHelper::SetExperimentsSource(
      [config = game.gameConfig](const std::string& type) -> std::optional<ExpermentHelper::Flags> {
        if (!config) return std::nullopt;
        auto it = config->experiments.find(type);
        if (it == config->experiments.end()) return std::nullopt;
        return ExpermentHelper::Flags{it->second.inExperiment, it->second.isTarget};
      });
  StatisticEventObserver::ProfileSource profile;
  profile.vorlesCount = [player]() -> std::optional<uint64_t> {
    if (!player) return std::nullopt;
    return player->profile().vorlesCount;
  };
  profile.subscribeVorlesCountChanged = [player](std::function<void()> onChanged) -> std::function<void()> {
    if (!player) return {};
    const uint64_t id = player->onProfileChanged.Add([onChanged](ProfileReadOnly*) { onChanged(); });
    return [player, id] {
      if (engine::Scene::FindObjectOfType<PlayerStats>(true) == player) player->onProfileChanged.RemoveRegistration(id);
    };
  };
  game.statisticEventObserver->SetupDependencies(std::make_shared<FBStatisticService>(), std::move(profile));

  // What the service screens call back into.
  UI::StartupLinks::tryConnect = [this, life = std::weak_ptr<char>(_life)](ProgressStatePtr state, int provider) -> engine::Routine {
    if (life.expired()) return {};
    return TryConnect(std::move(state), static_cast<SocnetType>(provider));
  };
  UI::StartupLinks::tryConnectGameServer = [this, life = std::weak_ptr<char>(_life)](ProgressStatePtr state, bool showErrors) -> engine::Routine {
    if (life.expired()) return {};
    return TryConnectGameServer(std::move(state), showErrors);
  };
  UI::StartupLinks::connectRetryDelay = connectRetryDelay;
  UI::StartupLinks::getLastLoggedNetwork = [] { return Socnet() ? static_cast<int>(Socnet()->GetLastLoggedNetwork()) : 0; };
  UI::StartupLinks::logoutAsync = [](ProgressStatePtr state) -> engine::Routine {
    if (!Socnet()) return {};
    return Socnet()->LogoutAsync(std::move(state));
  };

  InstallScreens();
  Statistic::SetBackendConnection(game.backendConnection);
  AddressableLoader::nativeProxy = game.nativeProxy.get();
}

// The real dialogs and the links they call back through; a test may replace any entry after.
void GameInitializer::InstallScreens() {
  using namespace UI::Dialogs;
  Game& game = *_game;
  UI::UIManager* manager = game.uiManager;
  auto show = [manager](UI::UiTypePtr type, std::any parameter) {
    if (manager) manager->ShowDialog(type, std::move(parameter));
  };
  auto hide = [manager](UI::UiTypePtr type) {
    if (manager) manager->HideDialog(type);
  };
  // Only what a caller (a test) has not set already.
  StartupScreens defaults;
  defaults.showNoInternet = [show](const std::string& description, StartupScreens::Action onRetry) {
    show(&UI::UiTypes::Of<NoInternetDialog>(), NoInternetDialog::ShowParameters{description, std::move(onRetry)});
  };
  defaults.hideNoInternet = [hide] { hide(&UI::UiTypes::Of<NoInternetDialog>()); };
  defaults.showSocnetError = [show](const std::string& description, StartupScreens::Action onChoose) {
    show(&UI::UiTypes::Of<SocnetConnectionErrorDialog>(),
         SocnetConnectionErrorDialog::ShowParameters{description, std::move(onChoose)});
  };
  defaults.hideSocnetError = [hide] { hide(&UI::UiTypes::Of<SocnetConnectionErrorDialog>()); };
  defaults.showBackendError = [show](const std::string& description, StartupScreens::Action onRetry, bool allowReport) {
    show(&UI::UiTypes::Of<BackendConnectionErrorDialog>(),
         BackendConnectionErrorDialog::ShowParameters{description, std::move(onRetry), allowReport});
  };
  defaults.hideBackendError = [hide] { hide(&UI::UiTypes::Of<BackendConnectionErrorDialog>()); };
  defaults.showBanned = [] {
    if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowYouBannedDialog();
  };
  defaults.showVersionUpdate = [show](const Network::ServerResponseNewVersionPopup& popup) {
    show(&UI::UiTypes::Of<VersionUpdateDialog>(), popup);
  };
  defaults.showSexSelect = [show](Merovint::Utils::WaitCallbackPtr wait) {
    show(&UI::UiTypes::Of<SexSelectDialog>(), std::move(wait));
  };
  defaults.showGameSelect = [show](Merovint::Utils::WaitCallbackPtr wait) {
    if (UI::UiTypePtr type = UI::UiTypes::FindByName("SelectorGameDialog")) show(type, std::move(wait));
    else wait->Continue();
  };
  defaults.showAuthorization = [this](ProgressStatePtr state, SocnetType target) -> engine::Routine {
    (void)target;
    std::string name = "AuthorizationScreen";
    co_await state->SafeContinue(OpenScreenByName(state, name));
  };
  if (!screens.showNoInternet) screens.showNoInternet = std::move(defaults.showNoInternet);
  if (!screens.hideNoInternet) screens.hideNoInternet = std::move(defaults.hideNoInternet);
  if (!screens.showSocnetError) screens.showSocnetError = std::move(defaults.showSocnetError);
  if (!screens.hideSocnetError) screens.hideSocnetError = std::move(defaults.hideSocnetError);
  if (!screens.showBackendError) screens.showBackendError = std::move(defaults.showBackendError);
  if (!screens.hideBackendError) screens.hideBackendError = std::move(defaults.hideBackendError);
  if (!screens.showBanned) screens.showBanned = std::move(defaults.showBanned);
  if (!screens.showVersionUpdate) screens.showVersionUpdate = std::move(defaults.showVersionUpdate);
  if (!screens.showSexSelect) screens.showSexSelect = std::move(defaults.showSexSelect);
  if (!screens.showGameSelect) screens.showGameSelect = std::move(defaults.showGameSelect);
  if (!screens.showAuthorization) screens.showAuthorization = std::move(defaults.showAuthorization);
  if (!_game->addressableCommonLoader->showNoResources) _game->addressableCommonLoader->showNoResources = [show](std::function<void()> onRetry) {
    show(&UI::UiTypes::Of<NoResourcesDialog>(), NoResourcesDialog::ShowParameters{std::move(onRetry)});
  };
  if (!AddressableLoader::showNoFreeSpace) AddressableLoader::showNoFreeSpace = [show](Merovint::Utils::WaitCallbackPtr wait) {
    show(&UI::UiTypes::Of<NoFreeSpaceDialog>(), std::move(wait));
  };

  std::weak_ptr<char> life = _life;
  AppStateLinks::tryConnectGameServer = [this, life](ProgressStatePtr state) -> engine::Routine {
    if (life.expired()) return {};
    return TryConnectGameServer(std::move(state), true);
  };
  AppStateLinks::tryConnectLastProvider = [this, life](ProgressStatePtr state) -> engine::Routine {
    if (life.expired() || !Socnet()) return {};
    return TryConnect(std::move(state), Socnet()->GetLastLoggedNetwork());
  };
  AppStateLinks::openStorageSettings = [proxy = game.nativeProxy.get()] { proxy->OpenStorageSetting(); };
  AppStateLinks::quitApp = [] {
    if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->QuitApp();
  };
  UI::Dialogs::AccountLinks::showAuthorizationScreen = [this, life](ProgressStatePtr state) -> engine::Routine {
    if (life.expired()) return {};
    return ShowAuthorization(std::move(state), static_cast<SocnetType>(0));
  };
  UI::Dialogs::AccountLinks::logout = [this, life](ProgressStatePtr state, std::optional<SocnetType> relogin) -> engine::Routine {
    if (life.expired()) return {};
    return Logout(std::move(state), relogin.value_or(static_cast<SocnetType>(0)));
  };
}

// ---- What the chain asks of features built later (each answers "no" until its feature lands)

bool GameInitializer::IsDatingAppActive() const { return false; }
bool GameInitializer::IsDatingAppEnabled() const { return false; }

engine::Routine GameInitializer::ShowDatingApp(ProgressStatePtr state, std::function<void()> onExit) {
  (void)onExit;
  Logg::LogWarning("[GameInitializer] The first-run flow is not available in this build");
  state->Complete();
  co_return;
}

// Push permission as the operating system reports it: a desktop posts notifications freely.
bool GameInitializer::PushNotificationsAllowed() const { return true; }
void GameInitializer::RegisterPushListeners() {}
void GameInitializer::StartNotifications() {}
void GameInitializer::InitializeAdvertising() {}
bool GameInitializer::CheckLinkingToScreen() { return false; }
void GameInitializer::CheckStartupDialogs() {}
void GameInitializer::ResetUi() {}
void GameInitializer::UpdateRoomUserProfile() {}
void GameInitializer::InitializePurchasing() {}

void GameInitializer::PreloadLobby() {
  if (_game->uiManager) _game->uiManager->PreloadScreen<UI::LobbyScreen>();
}

engine::Routine GameInitializer::OpenScreenByName(ProgressStatePtr state, const std::string& screen) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName(screen);
  if (!_game->uiManager || !type) {
    Logg::LogWarning("[GameInitializer] The screen " + screen + " is not available in this build");
    state->Complete();
    co_return;
  }
  std::any none;
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync(state, type, none, false));
}

engine::Routine GameInitializer::OpenRoomScreen(ProgressStatePtr state) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName("RoomScreen");
  if (!_game->uiManager || !type) {
    Logg::LogWarning("[GameInitializer] The room screen is not available in this build; opening the lobby");
    co_await state->SafeContinue(UI::VorlUI::OpenLobbyScreen(state, false));
    co_return;
  }
  std::any none;
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync(state, type, none, true));
}

}  // namespace Vorl
