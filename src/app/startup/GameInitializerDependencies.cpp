// The composition root: fills the shared Game record from the boot object and the scene and wires
// its services; and the few questions the chain asks of features that are not built in full yet.
#include <cstdlib>

#include "app/startup/WiringReport.h"
#include "auth/accounts/AccountDialogs.h"
#include "ui/facade/AccountDialogsOpener.h"
#include "analytics/AppsFlyerInit.h"
#include "analytics/ChannelUtils.h"
#include "analytics/FBStatisticService.h"
#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/Statistic.h"
#include "analytics/StatisticEventObserver.h"
#include "app/Game.h"
#include "app/ProceduralMiniGamesLink.h"
#include "app/LobbyWiring.h"
#include "app/OstrelDeeplinks.h"
#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppScreen.h"
#include "app/first_run/DatingAppService.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/GameAudio.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/PushNotifications.h"
#include "app/shell/Version.h"
#include "app/shell/VorlNotifications.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/GameInitializerHooks.h"
#include "app/startup/GameInitializerParts.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/BuildConfig.h"
#include "data/config/Editions.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RemoteSettings.h"
#include "data/config/StatisticsConfigRecords.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "data/player/ProfileUpdateService.h"
#include "engine/ui/Markup.h"
#include "engine/device/Culture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendProxyController.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/ToDController.h"
#include "net/backend/ChannelFactory.h"
#include "net/backend/ChannelProvider.h"
#include "net/backend/InternetChecker.h"
#include "net/backend/ServerTime.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "platform/NativeProxy.h"
#include "progress/events/EventContestController.h"
#include "progress/inventory/InventoryController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/EntertainersController.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"
#include "room/game/UserPresenceController.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"
#include "ui/dialogs/common/SupportService.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/WebPage.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/LobbyScreen.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {
// A plain lookup: the caller gets a pointer the scene's object still owns, and null when the scene
// has no such component. Nothing is created here, so code that stores the result has to allow for
// null.
template <class T>
T* FindInScene() {
  return engine::Scene::FindFirstOfType<T>(true);
}

// A component of the boot object; added there when the scene was built without it.
template <class T>
T* BootComponent(engine::SceneObject* boot) {
  // The scene is asked first so that a component placed there keeps its settings and no second one
  // appears beside it. The boot object gets a new one only when the lookup comes back null.
  if (T* found = FindInScene<T>()) return found;
  return boot->MakeComponent<T>();
}

}  // namespace

namespace Composition {

// Asks hasInstance before instance and turns a missing provider facade into null, so the callbacks
// below can test the pointer and answer with an empty value instead.
Merovint::Socnet::SocialNetwork* Socnet() {
  return Merovint::Socnet::SocialNetwork::hasInstance() ? Merovint::Socnet::SocialNetwork::instance() : nullptr;
}

}  // namespace Composition

namespace {
using Composition::Socnet;
}  // namespace

// Creates or finds the parts first and wires them to each other afterwards, because many setup
// calls take raw pointers to parts made earlier. The flag is raised before the work starts, so a
// second call, even one made from inside this one, returns at once; a repeated run would replace
// the owned services and add the backend and options listeners twice.
void GameInitializer::InitializeDependencies() {
  if (_dependenciesInitialized) return;
  _dependenciesInitialized = true;
  Game& game = *_game;
  Composition::BeginWiring(game);
  // 1. The record's own boot component; 2. the objects the wiring needs beside the record.
  game.gameInitializer = this;
  // The same object under another of its interfaces. The record is itself held by this object's
  // _game, so these back pointers stay valid as long as the record is reached through it.
  game.startupConnection = this;
  // The room state reaches the party games' channels through the factory.
  auto channelProvider = std::make_shared<Network::ChannelProvider>();
  // Both party game controllers are taken as raw pointers and are not created in this function, so
  // the record must already hold them when this line runs.
  channelProvider->SetupDependencies(game.toDController.get(), game.spyController.get());
  // The provider is moved into the factory, so the local pointer is empty from here on. The
  // factory itself is handed to the room state further down, which is why it has to exist before
  // the wiring starts.
  game.channelFactory = std::make_unique<Network::ChannelFactory>(std::move(channelProvider));
  game.proceduralEventRouter = std::make_unique<Procedural::ProceduralEventRouter>();
  // The handlers receive the router by dereferencing it, so the router must be created first;
  // swapping the two statements would dereference an empty pointer.
  game.proceduralEventHandlers =
      std::make_unique<Procedural::ProceduralEventHandlers>(*game.proceduralEventRouter, MakeProceduralMiniGamesLink(game),
                                                        MakeProceduralDestinationsLink(game));
  game.proceduralDataSourceStorage = std::make_unique<Procedural::ProceduralDataSourceStorage>();
  // 3. The fields, in the order they are filled.
  game.addressableCommonLoader = std::make_unique<AddressableCommonLoader>();
  // This and the other FindInScene results may be null in a scene built without the component. The
  // wiring below therefore tests a pointer before setting up the component it points to; keep that
  // test when adding a step that dereferences one.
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
  // Unlike the plain lookups above, this does not depend on how the scene was built: a missing
  // controller is added to the boot object, so the later steps can use it without a scene that
  // provides it.
  game.magicBoxesController = BootComponent<MagicBoxesController>(sceneObject());
  game.offersController = BootComponent<Offers::OffersController>(sceneObject());
  // Closing offer dialogs fly to the offers button while it is on display.
  UI::StandardDialogView::SetOffersTarget([]() -> engine::RectTransform* {
    using Offers::OffersController;
    // The controller is looked up at each call rather than captured from the record, so the
    // callback keeps no pointer that could outlast it. With no controller the target is null.
    OffersController* offers =
        OffersController::hasInstance() ? OffersController::instance() : engine::Scene::FindFirstOfType<OffersController>(true);
    return offers ? offers->customAnimationTransform : nullptr;
  });
  game.advertising = BootComponent<Advertising>(sceneObject());
  game.giftsNewbieToPlayerController = BootComponent<GiftsNewbieToPlayerController>(sceneObject());
  // The edition whose home screens are procedural keeps the builder; elsewhere it is gone at once.
  game.proceduralUIController = std::make_unique<ProceduralUIController>(ProceduralUIController::MakeBuilderObject(),
                                                                         GameConfig::IsWebGame(), game.uiManager);
  // 5. The in-game notices.
  game.inGameNotificationController = std::make_unique<InGameNotificationController>(
      InGameNotificationSettingBuilder::Standard(game.roomState, game.playerStats, game.backendConnection, game.gameConfig,
                                                 InGameNotificationControllerView::CreateLayer()),
      &game);
  game.tutorialRoomController = std::make_unique<TutorialRoomController>();
  game.bottleWithFriendController = std::make_unique<BottleWithFriendController>();
  // Shared rather than unique because the event observer is given the shared pointer at the end of
  // the wiring, while the tutorial hooks borrow the raw one. It must be created before either of
  // them asks for it.
  game.statisticService = std::make_shared<FBStatisticService>();
  game.nativeProxy = Platform::NativeProxyFactory().Create();
  game.modulesConfig = &Config::ModulesConfig::instance();
  game.authUserController = std::make_unique<Auth::AuthUserController>();
  game.authorizationController = std::make_unique<Auth::AuthorizationController>();

  // A build configuration that is already set is kept. Otherwise the loaded one is stored whether
  // or not an error was reported, and the error text becomes a warning instead of stopping
  // start-up.
  if (game.gameConfig && !game.gameConfig->buildConfig) {
    std::string error;
    game.gameConfig->buildConfig = std::make_shared<BuildConfig>(BuildConfig::Load(&error));
    if (!error.empty()) Logg::LogWarning("[GameInitializer] " + error + "; the edition's defaults apply");
  }
  // 4. Every options load releases the wait, not only the first.
  if (game.gameConfig) {
    // The listener captures a copy of the shared wait object and not the boot object, so it stays
    // valid on its own. It is added before the configuration is wired, so a load that finishes
    // during that step also releases the wait.
    game.gameConfig->optionsLoaded.Add([sync = _optionsLoaded] { sync->Continue(); });
  }

  // ---- 6. Wiring, in the order the features hear shared pushes.
  game.supportService->backendConnection = game.backendConnection;
  VORL_SETUP_DEPENDENCIES(game, game.backendProxyController, game.backendConnection);
  VORL_SETUP_DEPENDENCIES(game, game.addressableCommonLoader, game.nativeProxy.get(), game.uiManager);
  {
    // The presence controller is passed here as a pointer although its own setup comes further
    // down, so the room controller should not count on it being wired yet. The whole set is moved
    // into the setup call and must not be read afterwards.
    RoomControllerDependencies room;
    room.roomState = game.roomState;
    room.backendConnection = game.backendConnection;
    room.playerStats = game.playerStats;
    room.userPresenceController = game.userPresenceController.get();
    room.ui = Composition::RoomHooks(game);
    if (game.roomState) VORL_SETUP_DEPENDENCIES(game, game.roomController, std::move(room));
  }
  if (game.roomState) {
    VORL_SETUP_DEPENDENCIES(game, game.tutorialRoomController, game.roomState, game.backendConnection);
    TutorialUi tutorial = Composition::TutorialHooks(game);
    // The hooks borrow the statistics service; the record keeps ownership, so the service must not
    // be replaced after this point without setting the hooks again.
    tutorial.statisticService = game.statisticService.get();
    game.tutorialRoomController->SetUi(std::move(tutorial));
  }
  // The profile update service is lent as a raw pointer before its own setup, which follows later
  // in this function. Work that needs it connected has to wait until the whole wiring is done.
  if (game.playerStats) VORL_SETUP_DEPENDENCIES(game, game.playerStats, game.backendConnection, game.profileUpdateService.get(),
                                                  game.inventoryController.get());
  VORL_SETUP_DEPENDENCIES(game, game.datingAppService, game.backendConnection, game.playerStats);
  if (game.backendConnection) {
    Network::BackendConnection* backend = game.backendConnection;
    VORL_SETUP_DEPENDENCIES(game, game.backendConnection, game.playerStats);
    // The session gets functions rather than values, so each question is answered with the state
    // at the time it is asked: a sign-in, a language change or an options load after this point is
    // seen without wiring again.
    Network::SessionEnvironment env;
    env.meUser = []() -> std::optional<Network::SocialUser> {
      // A missing provider facade and a facade with nobody signed in give the same answer, no
      // user.
      if (!Socnet()) return std::nullopt;
      auto me = Socnet()->meUser();
      if (!me) return std::nullopt;
      return Network::SocialUser{me->socialId, me->tokenId};
    };
    // Zero is the value the connection steps compare against as kNoSocnet, so a missing facade
    // reads as no network.
    env.currentSocnet = [] { return Socnet() ? Socnet()->currentSocnet() : static_cast<SocnetType>(0); };
    env.languageId = [] { return Shell::LocalizationData::GetLanguageId(); };
    env.versionCurrent = [] { return Version::current(); };
    // The pointer is copied at this moment, so the configuration lookup must come earlier. The
    // tags themselves are read at each call; without a configuration the list is empty.
    env.experimentTags = [config = game.gameConfig] {
      return config ? config->avalaibleExperiments : std::vector<std::string>{};
    };
    env.isDatingAppMode = [this] { return IsDatingAppActive(); };
    env.resolutionName = [] { return GameConfig::CurrentResolutionName(); };
    env.gpsAdId = [config = game.gameConfig] { return config ? config->gpsAdId : std::string(); };
    env.statisticsProbability = [config = game.gameConfig]() -> double {
      // Three cases end in zero: no configuration, statistics switched off, and no statistics
      // record. The record is tested separately because the switch alone does not prove that one
      // is there.
      if (!config || !config->statisticCfgEnabled()) return 0;
      auto statistics = config->statisticConfig();
      return statistics ? statistics->percent : 0.0;
    };
    // The first row of the edition table is taken as the main edition, so the order of that table
    // matters and it must hold at least one row.
    env.mainEditionBundleId = Config::EditionTable().front().bundleName;
    // A token for the lifetime of the boot object: the callbacks that capture it hold a weak
    // reference and test it before they touch this. Once _life is released they do nothing or
    // return a default, although they are still registered with the backend.
    std::weak_ptr<char> life = _life;
    // Only the phase named "newUser" is passed on. A call with "getUser", for example, fails the
    // comparison and reports nothing, so a new phase sent by the session needs a case of its own
    // here.
    env.sendLoadingProgress = [this, life](const std::string& phase) {
      if (!life.expired() && phase == "newUser") SendLoadingProgress(LoadingProgressPhases::newUser);
    };
    // The same flag makes the retry loops of TryConnectBackend stop. After the boot object is gone
    // the answer is false.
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
  // The record is passed twice, once as itself and once as its AppLinks side; the explicit cast
  // selects that interface for the second parameter.
  if (game.uiManager) VORL_SETUP_DEPENDENCIES(game, game.uiManager, &game, static_cast<UI::AppLinks*>(&game));
  // The channel factory was built around the party game controllers near the top, and this is
  // where the room state receives it.
  if (game.roomState) VORL_SETUP_DEPENDENCIES(game, game.roomState, game.playerStats, game.channelFactory.get());
  if (game.pushNotifications) {
    VORL_SETUP_DEPENDENCIES(game, game.pushNotifications, game.backendConnection);
    // Once: the catalogue schedules again at every push initialisation, not once per subscription.
    game.pushNotifications->onInitialized.Add([] { VorlNotifications::CheckStartupNotificationsSchedule(); });
  }
  // The deep links listen to tapped pushes, so they follow the push component.
  if (game.ostrelDeeplinks) VORL_SETUP_DEPENDENCIES(game, game.ostrelDeeplinks, &game);
  if (game.gameConfig) {
    // Starts from a copy of what the configuration already has and replaces chosen entries, so the
    // others keep their values. Nothing set on the copy takes effect until the setup call at the
    // end of this block passes it back.
    GameConfigDependencies dependencies = game.gameConfig->dependencies();
    dependencies.versionCurrent = [] { return Version::current(); };
    dependencies.languageId = [] { return Shell::LocalizationData::GetLanguageId(); };
    dependencies.setHelpTexts = [](const std::vector<Network::HelpTexts>& texts) {
      // Help texts that arrive while no loading screen exists are dropped here, not kept for a
      // later one.
      if (UI::LoadingScreen::hasInstance()) UI::LoadingScreen::instance()->SetHelpTexts(texts, false);
    };
    dependencies.setRemoteLoadPath = [](const std::string& path) { AddressableLoader::SetRemoteLoadPath(path); };
    dependencies.forgetAttributionData = [] { AppsFlyerStatistic::Clear(); };
    // The deployment names the hosts the options may move code-free content to, and the only
    // hosts whose pictures our markup's picture tags show.
    if (Network::BackendConnectionSettings::hasInstance()) {
      // Without a settings instance both host entries keep the values they came with in the copy.
      dependencies.contentHosts = Network::BackendConnectionSettings::instance()->contentHosts;
      dependencies.contentHostUrl = Network::BackendConnectionSettings::instance()->contentHostUrl;
    }
    // Stands outside the settings test on purpose of order: the picture hosts are set in either
    // case, from the same list the configuration receives, so the two cannot differ at this point.
    engine::Markup::SetImageHosts(dependencies.contentHosts);
    // Every pre-login answer builds the flow afresh; the saved progress carries over into it.
    dependencies.setFirstRunFlow = [service = game.datingAppService.get()](const std::shared_ptr<Config::DatingAppConfig>& config) {
      // The service is captured as a raw pointer owned by the record, so it must not be replaced
      // once this callback is installed. Each call puts a new model in place of the previous one.
      service->SetModel(std::make_shared<DatingApp::DatingAppModel>(config));
    };
    // Has to follow the assignments above, since a field changed on the local copy after this call
    // would not be part of what was handed over.
    VORL_SETUP_DEPENDENCIES(game, game.gameConfig, dependencies);
    game.SetupGameConfig(*game.gameConfig);
  }
  // The facade before the features whose dialogs it files; its configuration slots fill themselves.
  Composition::InstallLobbyControllers(game);
  if (game.vorlUI) {
    VORL_SETUP_DEPENDENCIES(game, game.vorlUI, &game);
    // The one page the facade shows web addresses in, on the top layer and hidden until used.
    auto* pageObject = engine::SceneObject::Create("WebPage", engine::Ui::canvas());
    auto* pageRect = pageObject->MakeComponent<engine::RectTransform>();
    pageRect->FillParent();
    pageRect->SetLayer(engine::Ui::NameToLayer("TopUI"));
    auto* page = pageObject->MakeComponent<UI::WebPage>();
    // The object is switched off after its rectangle, layer and page component are in place. The
    // facade still receives the page pointer, and whoever shows the page has to activate the
    // object.
    pageObject->SetActive(false);
    game.vorlUI->SetWebPage(page);
  }
  if (game.roomState) {
    // Takes the event router and the data source storage created in the second step, so those must
    // stay ahead of it. Without a room state the controller exists but is left unwired.
    VORL_SETUP_DEPENDENCIES(game, game.bottleWithFriendController, game.roomState, game.backendConnection, game.playerStats,
                                                       game.proceduralEventRouter.get(),
                                                       game.proceduralDataSourceStorage.get(), true);
    game.bottleWithFriendController->localize = [](const std::string& key, const std::string& defaultText) {
      return Shell::LocalizationData::instance().GetString(key, defaultText);
    };
  }
  VORL_SETUP_DEPENDENCIES(game, game.entertainersController, game.backendConnection);
  // Set up before the user controller on the next line, which is given a pointer to it.
  VORL_SETUP_DEPENDENCIES(game, game.authorizationController, this, game.backendConnection, game.gameConfig);
  VORL_SETUP_DEPENDENCIES(game, game.authUserController, game.backendConnection, game.authorizationController.get());
  VORL_SETUP_DEPENDENCIES(game, game.profileUpdateService, game.backendConnection);
  VORL_SETUP_DEPENDENCIES(game, game.userPresenceController, game.backendConnection);
  game.userPresenceController->SetUi(Composition::PresenceHooks(game));
  Composition::WireLaterFeatures(game);
  // The lobby's panels read the sales' double points and the event contest.
  UI::LobbyControllers::Get().sales = game.salesController.get();
  UI::LobbyControllers::Get().eventContest = game.eventContestController.get();
  if (game.hangStatistics) {
    game.hangStatistics->Setup();
    // Its switches and thresholds follow every options load.
    if (game.gameConfig)
      game.gameConfig->optionsLoaded.Add([hangs = game.hangStatistics->weak<HangStatistics>()] {
        // The weak reference is tested at each load, so an options load after the component is
        // destroyed does nothing. The configuration and this component are separate scene objects,
        // and neither keeps the other alive.
        if (hangs) hangs->OnOptionsLoaded();
      });
  }
  // Needs no null test, unlike the scene components: the pointer was set above to the address of
  // the ModulesConfig instance.
  game.modulesConfig->Setup();
  // The photo room change asks for matched players and rooms through the first-run service.
  VORL_SETUP_DEPENDENCIES(game, game.changeWithPhotoService, game.datingAppService.get(), game.backendConnection);
  // Remote settings are optional; a scene without them skips this step.
  if (auto* remoteSettings = FindInScene<Config::RemoteSettings>()) game.SetupRemoteSettings(*remoteSettings);

  // The player state reads the configuration and the controllers through this bridge.
  PlayerConfigSource::Install(Composition::MakePlayerConfigSource(game));
  // Rich-effect previews live on the installation's content server.
  if (const std::string content = AddressableLoader::ConfiguredContentUrl(); !content.empty())
    EffectsList::SetContentHost(Composition::OriginOf(content));
  // Installed on the boot object only when the scene brings no audio component, so two do not run
  // side by side.
  if (!FindInScene<Audio::GameAudio>()) Audio::GameAudio::Install(sceneObject());

  // The analytics hooks.
  PlayerStats* player = game.playerStats;
  // A missing player answers false, the same as a player who is not new. Server time is asked at
  // each call, so a value corrected later is picked up.
  SessionStatsHandler::SetEnvironment({.isNewPlayer = [player] { return player && player->isNewPlayer; },
                                       .pushNotificationsAllowed = [this] { return PushNotificationsAllowed(); },
                                       .serverTime = [] { return Network::ServerTime::time(); }});
  ChannelUtils::Environment channels;
  channels.appVersion = [] { return Version::current(); };
  // With no provider facade the default-constructed record is returned as it is, so the caller
  // still gets a record and not an error.
  channels.currentSocnet = [] {
    ChannelUtils::Socnet socnet;
    if (auto* facade = Socnet()) {
      socnet.type = static_cast<int>(facade->currentSocnet());
      socnet.name = Merovint::Socnet::SocnetTypeName(facade->currentSocnet());
    }
    return socnet;
  };
  // The own profile's facts and the registration time go with every statistic.
  const engine::Weak<PlayerStats> ownPlayer = player ? player->weak<PlayerStats>() : engine::Weak<PlayerStats>();
  // User id 0 counts as a profile that is not there yet, so no facts are given rather than facts
  // about user 0. The weak pointer covers the other case, a player component that has been
  // destroyed.
  channels.ownProfile = [ownPlayer]() -> std::optional<ChannelUtils::ProfileFacts> {
    if (!ownPlayer || ownPlayer->profile().userId == 0) return std::nullopt;
    const Profile& own = ownPlayer->profile();
    // The facts are copied out, so the statistics hold no reference into the profile. Any gender
    // value other than Male gives isMale as false.
    return ChannelUtils::ProfileFacts{.userId = own.userId,
                                      .isMale = own.gender == Gender::Male,
                                      .age = own.age,
                                      .leagueLevel = static_cast<int>(own.leagueLevel),
                                      .isDeveloper = own.isDeveloper};
  };
  channels.registeredLocalTime = [ownPlayer]() -> std::optional<int64_t> {
    // Zero ticks mean that no registration time is set. Returning nothing keeps that zero from
    // being converted into a real-looking date.
    if (!ownPlayer || ownPlayer->registeredTime().ticks == 0) return std::nullopt;
    return ownPlayer->registeredTime().ToLocalTime().ClockSeconds();
  };
  ChannelUtils::SetEnvironment(std::move(channels));
  HangStatistics::Environment hangs;
  // The checker's delegate takes a const bool& while the caller's function takes a plain bool, so
  // the inner lambda bridges the two. It owns onDone by move, which keeps the caller's function
  // alive for as long as the delegate is held.
  hangs.checkInternet = [](std::function<void(bool)> onDone) {
    ::Utils::InternetChecker::instance()->Check(Vorl::Utils::Delegate<void(const bool&)>(
        [onDone = std::move(onDone)](const bool& reachable) { onDone(reachable); }));
  };
  hangs.statisticConfig = [config = game.gameConfig]() -> std::optional<HangStatistics::Config> {
    // The configuration and its record can each be missing, and both cases give no value. The
    // fields are copied, so the result stays usable when a later options load replaces the record.
    auto record = config ? config->statisticConfig() : nullptr;
    if (!record) return std::nullopt;
    const auto& r = *record;
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // threshold belongs at the same place here as in HangStatistics::Config.
    return HangStatistics::Config{.isLowFpsStatActive = r.isLowFpsStatActive,
                                  .lowFpsThreshold = r.lowFpsThreshold,
                                  .lowFpsDuration = r.lowFpsDuration,
                                  .lowFpsRepeatDelayS = r.lowFpsRepeatDelayS,
                                  .isNoResponseStatActive = r.isNoResponseStatActive,
                                  .noResponseThreshold = r.noResponseThreshold,
                                  .noResponseDelayMs = r.noResponseDelayMs,
                                  .isEffectFpsStatActive = r.isEffectFpsStatActive,
                                  .effectFpsDropThreshold = r.effectFpsDropThreshold,
                                  .isRoomEnterFpsDropStatActive = r.isRoomEnterFpsDropStatActive,
                                  .roomEnterFpsMeasureTimeS = r.roomEnterFpsMeasureTimeS,
                                  .roomEnterFpsDropThreshold = r.roomEnterFpsDropThreshold};
  };
  // The room state is held weakly, and both a scene without one and one destroyed later give room
  // id 0. The empty Weak is spelled out because both sides of the conditional need a common type.
  hangs.roomId = [room = game.roomState ? game.roomState->weak<RoomState>() : engine::Weak<RoomState>()] {
    return room ? room->roomId : 0;
  };
  HangStatistics::SetEnvironment(std::move(hangs));
  // The options' experiments and the player's vorl count, for the statistics that follow them.
  ExpermentHelper::SetExperimentsSource(
      [config = game.gameConfig](const std::string& type) -> std::optional<ExpermentHelper::Flags> {
        if (!config) return std::nullopt;
        auto it = config->experiments.find(type);
        // An unknown experiment gives no value, which differs from a known one with both flags
        // false; callers can tell the two apart.
        if (it == config->experiments.end()) return std::nullopt;
        return ExpermentHelper::Flags{it->second.inExperiment, it->second.isTarget};
      });
  StatisticEventObserver::ProfileSource profile;
  // No player gives no value, so the observer can tell that from a player whose count is 0.
  profile.vorlesCount = [player]() -> std::optional<uint64_t> {
    if (!player) return std::nullopt;
    return player->profile().vorlesCount;
  };
  // Listens to the general profile event and passes no number on, so the subscriber has to read
  // vorlesCount again. The returned function ends the subscription; without a player it is empty
  // and must be tested before it is called.
  profile.subscribeVorlesCountChanged = [player](std::function<void()> onChanged) -> std::function<void()> {
    if (!player) return {};
    const uint64_t id = player->onProfileChanged.Add([onChanged](ProfileReadOnly*) { onChanged(); });
    return [player, id] {
      // The captured pointer is compared with the player now in the scene before it is used, so
      // unsubscribing after that component is gone touches nothing.
      if (engine::Scene::FindFirstOfType<PlayerStats>(true) == player) player->onProfileChanged.RemoveRegistration(id);
    };
  };
  VORL_SETUP_DEPENDENCIES(game, game.statisticEventObserver, game.statisticService, std::move(profile));

  WireLobby(game);
  // The account services open their dialogs through the facade.
  Auth::AccountDialogs::Set(std::make_shared<UI::Dialogs::AccountDialogsOpener>());
#ifndef NDEBUG
  // What the root left empty shows at once in a debug run, not as a feature that silently stays off.
  std::string empty;
  // The separator is left out while the text is still empty, so two names a and b come out as "a,
  // b" with no leading comma.
  for (const auto& name : Composition::EmptyWiring(game)) empty += (empty.empty() ? "" : ", ") + name;
  if (!empty.empty()) Logg::LogWarning("[Game] Left empty by the composition root: " + empty);
#endif
  // Placed after the debug block, so it runs in release builds too. It passes on the lookup result
  // as it is, which is null when the scene has no backend connection.
  Statistic::SetBackendConnection(game.backendConnection);
}

}  // namespace Vorl
