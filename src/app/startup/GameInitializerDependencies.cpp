// The composition root: fills the shared Game record from the boot object and the scene and wires
// its services; and the few questions the chain asks of features that are not built in full yet.
#include <cstdlib>

#include "analytics/ChannelUtils.h"
#include "analytics/HangStatistics.h"
#include "analytics/Logg.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/Statistic.h"
#include "analytics/FBStatisticService.h"
#include "analytics/StatisticEventObserver.h"
#include "app/Game.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/framework/WebPage.h"
#include "ui/lobby/LobbyControllers.h"
#include "app/LobbyWiring.h"
#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppScreen.h"
#include "app/first_run/DatingAppService.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/OffersController.h"
#include "app/OstrelDeeplinks.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/VorlNotifications.h"
#include "app/shell/GameAudio.h"
#include "app/shell/PushNotifications.h"
#include "app/startup/GameInitializerHooks.h"
#include "auth/accounts/AuthUserController.h"
#include "data/config/RemoteSettings.h"
#include "data/player/GoodsRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "net/backend/ChannelFactory.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "social/profile/SupportService.h"
#include "ui/procedural/ProceduralEventRouter.h"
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

// A component of the boot object; added there when the scene was built without it.
template <class T>
T* BootComponent(engine::GameObject* boot) {
  if (T* found = FindInScene<T>()) return found;
  return boot->AddComponent<T>();
}

// The login facade, or null once the boot object is gone (hooks may still be asked at exit).
Merovint::Socnet::SocialNetwork* Socnet() {
  return Merovint::Socnet::SocialNetwork::hasInstance() ? Merovint::Socnet::SocialNetwork::instance() : nullptr;
}

// The services of features built later, in the order their wiring steps name them; each holds
// only what it is handed so far.
void WireLaterFeatures(Game& game) {
  Network::BackendConnection* backend = game.backendConnection;
  PlayerStats* player = game.playerStats;
  Config::ModulesController* modules = game.modulesController.get();
  InGameNotificationController* notices = game.inGameNotificationController.get();
  Procedural::ProceduralDataSourceStorage* storage = game.proceduralDataSourceStorage.get();
  // The purchase facade first: the sales' finish routines and the votes reach the store through it.
  game.mobilePayments->SetupDependencies(backend);
  UserInfoTutorialController* userInfoTutorial = game.userInfoTutorialController.get();
  game.reportService->backendConnection = backend;
  game.giftsController->SetupDependencies(backend, player, notices);
  game.magicBoxesController->SetupDependencies(&game);
  game.salesSliderController->SetupDependencies(&game);
  game.salesController->SetupDependencies(&game);
  game.niceOffersController->backendConnection = backend;
  game.clans->SetupDependencies(backend);
  game.clansService->SetupDependencies(game.clans.get(), player, notices);
  game.albumsController->SetupDependencies(&game);
  game.translatorController->backendConnection = backend;
  game.messagesController->SetupDependencies(backend, player, game.toDController.get());
  game.updateProfileController->SetupDependencies(backend, player);
  game.updateProfileService->updateProfileController = game.updateProfileController.get();
  game.relationsController->backendConnection = backend;
  game.relationsService->SetupDependencies(game.relationsController.get(), game.datingRoutesController.get());
  game.showMatchedDialogService->SetupDependencies(game.relationsController.get());
  game.mentorsController->backendConnection = backend;
  game.mentorsService->mentorsController = game.mentorsController.get();
  game.dialogsController->SetupDependencies(backend, player, game.messagesController.get(), game.mastersController.get(),
                                            game.relationsController.get(), game.relationsService.get());
  game.dialogLockedController->SetupDependencies(backend);
  game.dialogLockedService->SetupDependencies(game.dialogLockedController.get(), notices, game.roomState, player);
  game.advertising->SetupDependencies(&game);
  game.dailyTaskController->SetupDependencies(backend, player, game.eventContestController.get());
  game.giftsNewbieToPlayerController->SetupDependencies(game.giftsController.get(), game.roomState);
  game.freeMentorsController->backendConnection = backend;
  game.messageStickersController->SetupDependencies(backend, game.vorlUI);
  game.vorlPassController->SetupDependencies(backend, game.datingRoutesController.get(), game.petsController.get());
  game.adsRemarketingController->SetupDependencies(&game, backend);
  game.doubleRewardedChangeController->SetupDependencies(backend, game.advertising);
  game.rewardedVideoAvailabilityController->backendConnection = backend;
  game.payWallRestrictionController->backendConnection = backend;
  game.datingRoutesController->SetupDependencies(backend, player, game.statisticService.get());
  game.valueOffersController->SetupDependencies(player, modules);
  game.tripleOfferController->SetupDependencies(backend, modules);
  game.petsController->SetupDependencies(backend, player, modules, notices);
  game.petOffersController->SetupDependencies(game.petsController.get(), modules);
  // Voice rooms run without a voice-room object.
  game.speakersRoomController->SetupDependencies(backend, nullptr, player, game.voiceGameController.get(),
                                                 game.popupsController.get(), notices);
  game.richEffectOffersController->SetupDependencies(modules, player);
  game.eventContestOffersController->SetupDependencies(player, modules, game.eventContestController.get());
  game.eventContestController->SetupDependencies(player, modules, backend);
  game.rewardsController->SetupDependencies(player, backend, game.achievementMedalsController.get());
  game.vipSystemController->SetupDependencies(player, backend);
  game.landingPageController->backendConnection = backend;
  game.inventoryPromoController->SetupDependencies(player, modules);
  game.achievementMedalsController->SetupDependencies(player, backend, game.vipSystemController.get());
  game.ratingsController->SetupDependencies(player, backend);
  game.popupsController->SetupDependencies(backend, game.toDController.get());
  game.userSubscriptionsController->SetupDependencies(backend);
  game.chatImageController->backendConnection = backend;
  game.moderationController->backendConnection = backend;
  game.leaguesController->SetupDependencies(player, backend);
  game.leaguesService->SetupDependencies(player, game.leaguesController.get());
  game.hallOfFameController->backendConnection = backend;
  game.miniGamesController->SetupDependencies(backend, player, storage);
  game.miniGamesPeriodicalRewardsController->SetupDependencies(backend, player, storage);
  game.relationshipController->SetupDependencies(backend, player, modules);
  game.voiceGameController->SetupDependencies(backend, player, userInfoTutorial);
  game.fruitRouletteController->SetupDependencies(backend, player);
  game.lazyNotificationController->SetupDependencies(&game, storage, game.proceduralEventRouter.get());
  game.saveTheGirlController->SetupDependencies(backend, player, userInfoTutorial);
  game.toDController->SetupDependencies(backend, game.roomState, player, userInfoTutorial);
  game.mastersController->SetupDependencies(backend, player);
  game.proceduralUIController->SetupDependencies(&game, game.proceduralEventRouter.get(), storage);
  game.socketDialogsController->SetupDependencies(backend, game.vorlUI);
  game.messageHintService->SetupDependencies(backend, player ? &player->blackList() : nullptr);
  game.spyController->SetupDependencies(backend, game.roomState, userInfoTutorial, player);
  game.spyStatusChecker->backendConnection = backend;
  game.shakeController->backendConnection = backend;
  game.shakeService->SetupDependencies(game.shakeController.get());
  game.userPhotoUpdateController->SetupDependencies(backend);
  game.multiQuestService->SetupDependencies(backend, player, modules);
  game.profileSettingsController->backendConnection = backend;
  game.profileSettingsService->SetupDependencies(game.profileSettingsController.get(), modules);
  game.translationService->SetupDependencies(game.translatorController.get(), notices, game.profileSettingsService.get());
  game.leagueOnboardingController->SetupDependencies(backend);
  game.leagueOnboardingService->SetupDependencies(game.leagueOnboardingController.get(), player,
                                                  game.popupsController.get());
  game.emoticonsController->backendConnection = backend;
  game.emoticonsService->SetupDependencies(game.emoticonsController.get());
  game.voteService->SetupDependencies(game.mobilePayments.get(), player, backend);
  game.roomMusicController->backendConnection = backend;
  game.roomMusicService->roomMusicController = game.roomMusicController.get();
  game.winStreakService->SetupDependencies(player, modules, backend);
  game.profileGiftsService->backendConnection = backend;
  game.voiceRecordService->SetupDependencies(game.messagesController.get(), notices,
                                             game.microphonePermissionProvider.get());
  game.rewardTrackService->SetupDependencies(backend, player, modules, game.petsController.get());
  game.rewardNotificationsController->SetupDependencies(backend);
  game.datingRoutesOnboardingController->backendConnection = backend;
  game.datingRoutesOnboardingService->datingRoutesOnboardingController = game.datingRoutesOnboardingController.get();
  game.retroStoreService->SetupDependencies(player, modules, backend);
  game.aboutController->backendConnection = backend;
  game.factsController->backendConnection = backend;
  game.aboutService->SetupDependencies(game.aboutController.get(), player);
  game.factsService->SetupDependencies(game.factsController.get(), player);
  game.userInfoTutorialController->SetupDependencies(backend, player, game.aboutService.get());
}
}  // namespace

void GameInitializer::InitializeDependencies() {
  if (_dependenciesInitialized) return;
  _dependenciesInitialized = true;
  Game& game = *_game;
  // 1. The record's own boot component; 2. the objects the wiring needs beside the record.
  game.gameInitializer = this;
  game.channelFactory = std::make_unique<Network::ChannelFactory>();
  game.proceduralEventRouter = std::make_unique<Procedural::ProceduralEventRouter>();
  game.proceduralDataSourceStorage = std::make_unique<Procedural::ProceduralDataSourceStorage>();
  // 3. The fields, in the order they are filled.
  game.addressableCommonLoader = std::make_unique<AddressableCommonLoader>();
  game.roomState = FindInScene<RoomState>();
  game.uiManager = FindInScene<UI::UIManager>();
  game.playerStats = FindInScene<PlayerStats>();
  game.backendConnection = FindInScene<Network::BackendConnection>();
  game.supportService = std::make_unique<SupportService>();
  game.supportService->appVersion = Version::current();
  game.backendProxyController = std::make_unique<BackendProxyController>();
  game.gameConfig = FindInScene<GameConfig>();
  game.pushNotifications = FindInScene<Notifications::PushNotifications>();
  game.ostrelDeeplinks = FindInScene<OstrelDeeplinks>();
  game.vorlUI = FindInScene<UI::VorlUI>();
  game.hangStatistics = FindInScene<HangStatistics>();
  game.nativeSharing = std::make_unique<DeepLinks::NativeSharing>();
  game.magicBoxesController = BootComponent<MagicBoxesController>(gameObject());
  game.offersController = Offers::OffersController::hasInstance() ? Offers::OffersController::instance() : nullptr;
  game.advertising = BootComponent<Advertising>(gameObject());
  game.giftsNewbieToPlayerController = BootComponent<GiftsNewbieToPlayerController>(gameObject());
  game.proceduralUIController = std::make_unique<ProceduralUIController>();
  // 5. The in-game notices.
  game.inGameNotificationController = std::make_unique<InGameNotificationController>();
  game.tutorialRoomController = std::make_unique<TutorialRoomController>();
  game.bottleWithFriendController = std::make_unique<BottleWithFriendController>();
  game.statisticService = std::make_shared<FBStatisticService>();
  game.nativeProxy = Platform::NativeProxyFactory().Create();
  game.modulesConfig = &Config::ModulesConfig::instance();
  game.authUserController = std::make_unique<Auth::AuthUserController>();
  game.authorizationController = std::make_unique<Auth::AuthorizationController>();

  if (game.gameConfig && !game.gameConfig->buildConfig) {
    std::string error;
    game.gameConfig->buildConfig = std::make_shared<BuildConfig>(BuildConfig::Load(&error));
    if (!error.empty()) Logg::LogWarning("[GameInitializer] " + error + "; the edition's defaults apply");
  }
  // 4. Every options load releases the wait, not only the first.
  if (game.gameConfig) {
    game.gameConfig->optionsLoaded.Add([sync = _optionsLoaded] { sync->Continue(); });
  }

  // ---- 6. Wiring, in the order the features hear shared pushes.
  game.supportService->backendConnection = game.backendConnection;
  game.backendProxyController->SetupDependencies(game.backendConnection);
  {
    RoomControllerDependencies room;
    room.roomState = game.roomState;
    room.backendConnection = game.backendConnection;
    room.playerStats = game.playerStats;
    room.userPresenceController = game.userPresenceController.get();
    room.ui = Composition::RoomHooks(game);
    if (game.roomState) game.roomController->SetupDependencies(std::move(room));
  }
  if (game.roomState) {
    game.tutorialRoomController->SetupDependencies(game.roomState, game.backendConnection);
    TutorialUi tutorial = Composition::TutorialHooks(game);
    tutorial.statisticService = game.statisticService.get();
    game.tutorialRoomController->SetUi(std::move(tutorial));
  }
  if (game.playerStats) game.playerStats->SetupDependencies(game.backendConnection, game.profileUpdateService.get());
  game.datingAppService->SetupDependencies(game.backendConnection, game.playerStats);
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
  if (game.roomState) game.roomState->SetupDependencies(game.playerStats, game.channelFactory.get());
  if (game.pushNotifications) {
    game.pushNotifications->SetupDependencies(game.backendConnection);
    // Once: the catalogue schedules again at every push initialisation, not once per subscription.
    game.pushNotifications->onInitialized.Add([] { VorlNotifications::CheckStartupNotificationsSchedule(); });
  }
  // The deep links listen to tapped pushes, so they follow the push component.
  if (game.ostrelDeeplinks) game.ostrelDeeplinks->SetupDependencies(&game);
  if (game.gameConfig) {
    GameConfigDependencies dependencies = game.gameConfig->dependencies();
    dependencies.versionCurrent = [] { return Version::current(); };
    dependencies.languageId = [] { return Shell::LocalizationData::GetLanguageId(); };
    dependencies.setHelpTexts = [](const std::vector<Network::HelpTexts>& texts) {
      if (UI::LoadingScreen::hasInstance()) UI::LoadingScreen::instance()->SetHelpTexts(texts, false);
    };
    dependencies.setRemoteLoadPath = [](const std::string& path) { AddressableLoader::SetRemoteLoadPath(path); };
    // Every pre-login answer builds the flow afresh; the saved progress carries over into it.
    dependencies.setFirstRunFlow = [service = game.datingAppService.get()](const std::shared_ptr<Config::DatingAppConfig>& config) {
      service->SetModel(std::make_shared<DatingApp::DatingAppModel>(config));
    };
    game.gameConfig->SetupDependencies(dependencies);
    game.SetupGameConfig(*game.gameConfig);
  }
  // The facade before the features whose dialogs it files; its configuration slots fill themselves.
  Composition::InstallSessionLinks(game);
  if (game.vorlUI) {
    game.vorlUI->SetupDependencies(&game);
    // The one page the facade shows web addresses in, on the top layer and hidden until used.
    auto* pageObject = engine::GameObject::Create("WebPage", engine::Ui::canvas());
    auto* pageRect = pageObject->AddComponent<engine::RectTransform>();
    pageRect->FillParent();
    pageRect->SetLayer(engine::Ui::NameToLayer("TopUI"));
    auto* page = pageObject->AddComponent<UI::WebPage>();
    pageObject->SetActive(false);
    game.vorlUI->SetWebPage(page);
  }
  if (game.roomState) {
    game.bottleWithFriendController->SetupDependencies(game.roomState, game.backendConnection, game.playerStats,
                                                       game.proceduralEventRouter.get(),
                                                       game.proceduralDataSourceStorage.get(), true);
    game.bottleWithFriendController->localize = [](const std::string& key, const std::string& defaultText) {
      return Shell::LocalizationData::instance().GetString(key, defaultText);
    };
  }
  game.entertainersController->SetupDependencies(game.backendConnection);
  game.authorizationController->SetupDependencies(this, game.backendConnection);
  game.authUserController->SetupDependencies(game.backendConnection, game.authorizationController.get());
  game.profileUpdateService->SetupDependencies(game.backendConnection);
  game.userPresenceController->SetupDependencies(game.backendConnection);
  game.userPresenceController->SetUi(Composition::PresenceHooks(game));
  WireLaterFeatures(game);
  // The lobby's panels read the sales' double points and the event contest.
  UI::LobbyControllers::Get().sales = game.salesController.get();
  UI::LobbyControllers::Get().eventContest = game.eventContestController.get();
  if (game.hangStatistics) game.hangStatistics->Setup();
  game.modulesConfig->Setup();
  // The photo room change asks for matched players and rooms through the first-run service.
  game.changeWithPhotoService->SetupDependencies(game.datingAppService.get(), game.backendConnection);
  if (auto* remoteSettings = FindInScene<Config::RemoteSettings>()) game.SetupRemoteSettings(*remoteSettings);

  // The player state reads the configuration and the controllers through this bridge.
  PlayerConfigSource::Install(Composition::MakePlayerConfigSource(game));
  // Rich-effect previews live on the installation's content server.
  if (const std::string content = AddressableLoader::ConfiguredContentUrl(); !content.empty())
    EffectsList::SetContentHost(Composition::OriginOf(content));
  if (!FindInScene<Audio::GameAudio>()) Audio::GameAudio::Install(gameObject());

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
  game.statisticEventObserver->SetupDependencies(game.statisticService, std::move(profile));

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
  WireLobby(game);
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
  AppStateLinks::sendReport = [report = game.reportService.get()](const std::string& email, std::function<void()> onCompleted) {
    report->SendReport(email, std::move(onCompleted));
  };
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

bool GameInitializer::IsDatingAppActive() const { return _game->datingAppService && _game->datingAppService->IsActive(); }
bool GameInitializer::IsDatingAppEnabled() const { return _game->datingAppService && _game->datingAppService->IsEnabled(); }

engine::Routine GameInitializer::ShowDatingApp(ProgressStatePtr state, std::function<void()> onExit) {
  using UI::DatingAppScreen::DatingAppScreen;
  DatingApp::DatingAppService* service = _game->datingAppService.get();
  if (!_game->uiManager || !service || !service->IsActive()) {
    state->Complete();
    co_return;
  }
  std::weak_ptr<char> life = _life;
  // The sign-in page connects through the chain; only a connection that reached its finale lets
  // the flow move on, so a failed sign-in leaves the player on the sign-in page.
  DatingAppScreen::links().loginSocialNetworkAsync = [this, life](SocnetType type, ProgressStatePtr login) -> engine::Routine {
    if (life.expired()) co_return;
    co_await login->SafeContinue(_game->authorizationController->LoginSocialNetworkAsync(type, false, login));
    if (!life.expired() && !_lastConnectSucceeded && !login->isFailed()) login->OnFailed("not connected");
  };
  DatingAppScreen::links().tutorialData = [this, life]() -> std::shared_ptr<Config::UserInfoTutorialData> {
    if (life.expired() || !_game->userInfoTutorialController) return nullptr;
    return _game->userInfoTutorialController->tutorialData();
  };
  std::any parameter = DatingAppScreen::ShowParameters{service->GetModel(), std::move(onExit), service};
  co_await state->SafeContinue(_game->uiManager->ShowScreenAsync<DatingAppScreen>(state, parameter, false));
}

// Push permission as the operating system reports it.
bool GameInitializer::PushNotificationsAllowed() const {
  return _game->pushNotifications && _game->pushNotifications->IsNotificationsAllowed();
}
void GameInitializer::RegisterPushListeners() {
  if (_game->pushNotifications) _game->pushNotifications->InitEvents();
}
void GameInitializer::StartNotifications() {
  if (_game->pushNotifications) _game->pushNotifications->CheckInitialization();
}
void GameInitializer::InitializeAdvertising() {
  if (_game->advertising) _game->advertising->Initialize();
}
bool GameInitializer::CheckLinkingToScreen() {
  return _game->ostrelDeeplinks && _game->ostrelDeeplinks->CheckLinkingToScreen();
}
void GameInitializer::CheckStartupDialogs() {
  if (_game->vorlUI) _game->vorlUI->CheckStartupDialogs(false);
}
// Logout puts the facade back as it was before the first sign-in.
void GameInitializer::ResetUi() {
  if (_game->vorlUI) _game->vorlUI->Reset();
}
void GameInitializer::UpdateRoomUserProfile() {
  if (_game->roomState) _game->roomState->UpdateUserProfile();
}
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
