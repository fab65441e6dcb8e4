/*
 * Builds the app's shared record of controllers and services and ties it to the configuration and
 * the remote settings. The constructor makes the members that need no arguments but calls no
 * Initialize. SetupGameConfig then stores a table of named handlers in the configuration; a
 * handler, when called, starts its controller with values read from the configuration at that
 * moment. SetupRemoteSettings hands over two setters that act on the notifications and the player
 * stats. On the way out the destructor releases two members ahead of their turn and takes the
 * purchase layer back out of the configuration.
 */
#include "app/Game.h"
#include "app/startup/WiringReport.h"

#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/RemoteSettings.h"
#include "analytics/StatisticEventObserver.h"
#include "app/FacebookDeeplinks.h"
#include "app/first_run/DatingAppService.h"
#include "data/player/ProfileUpdateService.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesOnboardingController.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/minigames/EditorLocalServerController.h"
#include "notifications/InGameNotificationController.h"
#include "progress/leagues/ClansController.h"
#include "progress/leagues/ClansService.h"
#include "progress/leagues/LeagueOnboardingController.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/LeaguesService.h"
#include "room/chat/TranslationService.h"
#include "room/extras/EmoticonAnimationAssetsService.h"
#include "room/extras/GiftsController.h"
#include "room/extras/ReportService.h"
#include "room/extras/RetroStoreService.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/payments/MobilePayments.h"
#include "social/messages/DialogLockedController.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/UpdateProfileController.h"
#include "social/profile/UserInfoTutorialController.h"
#include "social/profile/UserPhotoUpdateController.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/procedural/ProceduralUIController.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyStatusChecker.h"
#include "games/room_games/ToDController.h"
#include "games/story/SaveTheGirlController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "notifications/LazyNotificationController.h"
#include "notifications/PopupsController.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardNotificationsManager.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/InventoryController.h"
#include "progress/inventory/InventoryPromoController.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/RatingsController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MentorsController.h"
#include "progress/mentors/MentorsService.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "data/player/MessageHintService.h"
#include "room/chat/TranslatorController.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/MessageStickersController.h"
#include "data/player/ModerationController.h"
#include "room/extras/ProfileGiftsService.h"
#include "room/extras/RoomMusicController.h"
#include "room/extras/RoomMusicService.h"
#include "room/extras/ShakeController.h"
#include "room/extras/ShakeService.h"
#include "room/extras/VoteService.h"
#include "room/game/EntertainersController.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomController.h"
#include "room/game/UserPresenceController.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/PaymentOffersController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/VipController.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/DialogsController.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/UpdateProfileService.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"

#include "app/OstrelDeeplinks.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "shop/offers/Advertising.h"
#include "app/VorlNotifications.h"
#include "app/shell/GameAudio.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/AddressableCommonLoader.h"
#include "net/backend/BackendProxyController.h"
#include "platform/NativeProxy.h"

#include "analytics/FBStatisticService.h"
#include "analytics/HangStatistics.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationController.h"
#include "ui/framework/StartupLinks.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ChannelFactory.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "ui/dialogs/common/SupportService.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

// The services created plain; the composition root fills the rest.
Game::Game()
    : mobilePayments(Utils::MakeOwned<MobilePayments>()),
      reportService(Utils::MakeOwned<ReportService>()),
      giftsController(Utils::MakeOwned<GiftsController>()),
      clans(Utils::MakeOwned<ClansController>()),
      clansService(Utils::MakeOwned<ClansService>()),
      messagesController(Utils::MakeOwned<MessagesController>()),
      microphonePermissionProvider(Utils::MakeOwned<MicrophonePermissionProvider>()),
      voiceChannelRoom(Utils::MakeOwned<VoiceRooms::VoiceChannelRoom>()),
      adsRemarketingController(Utils::MakeOwned<AdsRemarketingController>()),
      userSubscriptionsController(Utils::MakeOwned<UserSubscriptionsController>()),
      leaguesController(Utils::MakeOwned<LeaguesController>()),
      leaguesService(Utils::MakeOwned<LeaguesService>()),
      userInfoTutorialController(Utils::MakeOwned<UserInfoTutorialController>()),
      showMatchedDialogService(Utils::MakeOwned<ShowMatchedDialogService>()),
      dialogLockedService(Utils::MakeOwned<DialogLockedService>()),
      dialogLockedController(Utils::MakeOwned<DialogLockedController>()),
      profileSettingsController(Utils::MakeOwned<ProfileSettingsController>()),
      leagueOnboardingController(Utils::MakeOwned<LeagueOnboardingController>()),
      leagueOnboardingService(Utils::MakeOwned<LeagueOnboardingService>()),
      updateProfileController(Utils::MakeOwned<UpdateProfileController>()),
      translationService(Utils::MakeOwned<TranslationService>()),
      emoticonAnimationsService(Utils::MakeOwned<EmoticonAnimationAssetsService>()),
      retroStoreService(Utils::MakeOwned<RetroStoreService>()),
      userPhotoUpdateController(Utils::MakeOwned<UserPhotoUpdateController>()),
      editorLocalServerController(Utils::MakeOwned<EditorLocalServerController>()),
      modulesController(Utils::MakeOwned<Config::ModulesController>()),
      salesSliderController(Utils::MakeOwned<SalesSliderController>()),
      salesController(Utils::MakeOwned<SalesController>()),
      albumsController(Utils::MakeOwned<AlbumsController>()),
      niceOffersController(Utils::MakeOwned<NiceOffersController>()),
      dailyTaskController(Utils::MakeOwned<DailyTaskController>()),
      vipController(Utils::MakeOwned<VipController>()),
      freeMentorsController(Utils::MakeOwned<FreeMentorsController>()),
      messageStickersController(Utils::MakeOwned<MessageStickersController>()),
      vorlPassController(Utils::MakeOwned<VorlPassController>()),
      facebookDeeplinks(Utils::MakeOwned<FacebookDeeplinks>()),
      doubleRewardedChangeController(Utils::MakeOwned<DoubleRewardedChangeController>()),
      rewardedVideoAvailabilityController(Utils::MakeOwned<RewardedVideoAvailabilityController>()),
      statisticEventObserver(Utils::MakeOwned<StatisticEventObserver>()),
      valueOffersController(Utils::MakeOwned<ValueOffersController>()),
      payWallRestrictionController(Utils::MakeOwned<PayWallRestrictionController>()),
      datingRoutesController(Utils::MakeOwned<DatingRoutesController>()),
      tripleOfferController(Utils::MakeOwned<TripleOfferController>()),
      entertainersController(Utils::MakeOwned<EntertainersController>()),
      adsIntervalShowingController(Utils::MakeOwned<AdsIntervalShowingController>()),
      petsController(Utils::MakeOwned<PetsController>()),
      petOffersController(Utils::MakeOwned<PetOffersController>()),
      speakersRoomController(Utils::MakeOwned<SpeakersRoomController>()),
      richEffectOffersController(Utils::MakeOwned<RichEffectOffersController>()),
      eventContestController(Utils::MakeOwned<EventContestController>()),
      eventContestOffersController(Utils::MakeOwned<EventContestOffersController>()),
      rewardsController(Utils::MakeOwned<RewardsController>()),
      vipSystemController(Utils::MakeOwned<VipSystemController>()),
      landingPageController(Utils::MakeOwned<LandingPageController>()),
      inventoryPromoController(Utils::MakeOwned<InventoryPromoController>()),
      inventoryController(Utils::MakeOwned<InventoryController>()),
      achievementMedalsController(Utils::MakeOwned<AchievementMedalsController>()),
      ratingsController(Utils::MakeOwned<RatingsController>()),
      popupsController(Utils::MakeOwned<PopupsController>()),
      chatImageController(Utils::MakeOwned<ChatImageController>()),
      hallOfFameController(Utils::MakeOwned<HallOfFameController>()),
      moderationController(Utils::MakeOwned<ModerationController>()),
      miniGamesController(Utils::MakeOwned<MiniGamesController>()),
      sounds(std::make_shared<Audio::GameAudioSounds>()),
      miniGamesPeriodicalRewardsController(Utils::MakeOwned<MiniGamesPeriodicalRewardsController>()),
      relationshipController(Utils::MakeOwned<RelationshipController>()),
      voiceGameController(Utils::MakeOwned<VoiceGameController>()),
      fruitRouletteController(Utils::MakeOwned<FruitRouletteController>()),
      paymentOffersController(Utils::MakeOwned<PaymentOffersController>()),
      lazyNotificationController(Utils::MakeOwned<LazyNotificationController>()),
      saveTheGirlController(Utils::MakeOwned<SaveTheGirlController>()),
      socketDialogsController(Utils::MakeOwned<SocketDialogsController>()),
      toDController(Utils::MakeOwned<ToDController>()),
      userPresenceController(Utils::MakeOwned<UserPresenceController>()),
      mastersController(Utils::MakeOwned<MastersController>()),
      relationsService(Utils::MakeOwned<RelationsService>()),
      mentorsService(Utils::MakeOwned<MentorsService>()),
      relationsController(Utils::MakeOwned<RelationsController>()),
      mentorsController(Utils::MakeOwned<MentorsController>()),
      dialogsController(Utils::MakeOwned<DialogsController>()),
      messageHintService(Utils::MakeOwned<MessageHintService>()),
      spyController(Utils::MakeOwned<SpyController>()),
      spyStatusChecker(Utils::MakeOwned<SpyStatusChecker>()),
      shakeController(Utils::MakeOwned<ShakeController>()),
      shakeService(Utils::MakeOwned<ShakeService>()),
      multiQuestService(Utils::MakeOwned<MultiQuestService>()),
      profileSettingsService(Utils::MakeOwned<ProfileSettingsService>()),
      translatorController(Utils::MakeOwned<TranslatorController>()),
      emoticonsController(Utils::MakeOwned<EmoticonsController>()),
      emoticonsService(Utils::MakeOwned<EmoticonsService>()),
      voteService(Utils::MakeOwned<VoteService>()),
      winStreakService(Utils::MakeOwned<WinStreakService>()),
      roomMusicController(Utils::MakeOwned<RoomMusicController>()),
      roomMusicService(Utils::MakeOwned<RoomMusicService>()),
      updateProfileService(Utils::MakeOwned<UpdateProfileService>()),
      datingAppService(Utils::MakeOwned<DatingApp::DatingAppService>()),
      changeWithPhotoService(Utils::MakeOwned<RoomChangeWithPhotoService>()),
      profileGiftsService(Utils::MakeOwned<ProfileGiftsService>()),
      voiceFileStorageService(Utils::MakeOwned<VoiceFileStorageService>()),
      voiceRecordService(Utils::MakeOwned<VoiceRecordService>()),
      voicePlaybackService(Utils::MakeOwned<VoicePlaybackService>()),
      datingRoutesOnboardingController(Utils::MakeOwned<DatingRoutesOnboardingController>()),
      datingRoutesOnboardingService(Utils::MakeOwned<DatingRoutesOnboardingService>()),
      rewardTrackService(Utils::MakeOwned<RewardTrackService>()),
      rewardNotificationsManager(Utils::MakeOwned<RewardNotificationsManager>()),
      aboutController(Utils::MakeOwned<AboutController>()),
      aboutService(Utils::MakeOwned<AboutService>()),
      factsController(Utils::MakeOwned<FactsController>()),
      factsService(Utils::MakeOwned<FactsService>()),
      profileUpdateService(Utils::MakeOwned<ProfileUpdateService>()),
      roomController(Utils::MakeOwned<RoomController>()),
      rewardNotificationsController(Utils::MakeOwned<RewardNotificationsController>()) {}
// Null until the authorisation controller has been made, which the constructor does not do.
// Turning the controller into its sign-in interface needs the whole class, so the body stands here
// and not in the header.
UI::IProviderSignIn* Game::providerSignIn() const { return authorizationController.get(); }
// Set from construction on, as the constructor makes the payments. The caller borrows the pointer;
// the record stays the owner.
IStorePurchase* Game::storePurchase() const { return mobilePayments.get(); }

// The body runs while the members still exist; what it does not release itself goes afterwards,
// from the last declared member to the first. A new member whose destructor calls a member
// declared below it needs an early reset here too.
Game::~Game() {
  // Members go in reverse order of declaration. The season pass is declared before the pets
  // controller whose event it leaves in its destructor, and the league onboarding before the
  // popups controller whose event it leaves: they go first.
  vorlPassController.reset();
  // The two resets leave their members empty, so the later turn in the member order finds nothing
  // to destroy. popupsController and petsController still exist at this point, which is what lets
  // both destructors leave their events.
  leagueOnboardingService.reset();
  // The configuration may outlive this record: it no longer reaches the purchase layer.
  if (gameConfig && GameConfig::hasInstance() && GameConfig::instance() == gameConfig &&
      gameConfig->coinPacks() == mobilePayments.get()) {
    // The test above asks for the live instance before it uses the stored pointer: gameConfig may
    // point to a configuration that is already gone, and comparing addresses reads nothing from
    // it. The last condition leaves alone a coinPacks that was set by someone else since, so only
    // a link to this record's own payments is cut.
    GameConfigDependencies dependencies = gameConfig->dependencies();
    dependencies.coinPacks = nullptr;
    // The payments are still alive here, as members go after the body, so the configuration lets
    // go of the pointer before the object behind it is destroyed.
    gameConfig->SetupDependencies(std::move(dependencies));
  }
}

// Needs playerStats and backendConnection set beforehand: both are copied as they stand, and a
// later change of the members would not reach the configuration. This method starts no controller,
// it only stores handlers. They hold this record and the configuration by bare address, so they
// may run only while both exist.
void Game::SetupGameConfig(GameConfig& config) {
  VORL_SETUP_DEPENDENCIES(*this, modulesController, backendConnection);
  // Starting from the present dependencies keeps the fields this method does not touch; a fresh
  // struct would wipe whatever was set in them before.
  GameConfigDependencies dependencies = config.dependencies();
  dependencies.playerStats = playerStats;
  dependencies.backendConnection = backendConnection;
  dependencies.modulesController = modulesController.get();
  // The destructor later compares the configuration's coinPacks with this same pointer to see
  // whether the link is still its own.
  dependencies.coinPacks = mobilePayments.get();
  auto& controllers = dependencies.controllers;
  // A repeated call starts from an empty table, so handlers of an earlier wiring, which may point
  // to another record, do not stay under keys that are not set again below. A handler added to the
  // table elsewhere before this call is lost for the same reason.
  controllers.clear();
  // The module config is fetched inside the handler and not at wiring time, so each run sees what
  // the configuration holds then, for instance after new options have replaced the old ones. The
  // same goes for every config value read in the handlers below.
  controllers["SalesSliderController.Initialize"] = [this, &config] { (void)config; salesSliderController->Initialize(config.ModuleConfig<Config::SaleSlidesConfig>()); };
  // The cast to void has no effect at run time; it only marks the captured config as used in a
  // handler that takes nothing from it.
  controllers["SalesController.Initialize"] = [this, &config] { (void)config; salesController->Initialize(); };
  // The offers controller is a scene component of the boot object.
  controllers["OffersController.Initialize"] = [this] {
    // The member is read when the handler runs, so the component may be set after the wiring.
    // While it is null the entry exists but does nothing.
    if (offersController) offersController->Initialize();
  };
  controllers["AlbumsController.Initialize"] = [this, &config] { (void)config; albumsController->Initialize(); };
  // A missing nice offers config becomes an empty list and Initialize still runs. With two active
  // offers the controller gets both; with no config it gets none, the same as for a config whose
  // list is empty.
  controllers["NiceOffersController.Initialize"] = [this, &config] { (void)config; niceOffersController->Initialize(config.niceOffersConfig ? config.niceOffersConfig->niceOffersActive : std::vector<Config::NiceOffersActive>{}); };
  controllers["DailyTaskController.Initialize"] = [this, &config] { (void)config; dailyTaskController->Initialize(); };
  controllers["VipController.Initialize"] = [this, &config] { (void)config; vipController->Initialize(); };
  controllers["FreeMentorsController.Initialize"] = [this, &config] { (void)config; freeMentorsController->Initialize(); };
  controllers["MessageStickersController.Initialize"] = [this, &config] { (void)config; messageStickersController->Initialize(); };
  controllers["VorlPassController.Initialize"] = [this, &config] { (void)config; vorlPassController->Initialize(); };
  // Each run first drops the link held and then asks for both links again, so appLinkResult is
  // empty until an answer with content comes.
  controllers["FacebookDeeplinks.Initialize"] = [this, &config] { (void)config; facebookDeeplinks->Initialize(); };
  controllers["DoubleRewardedChangeController.Initialize"] = [this, &config] { (void)config; doubleRewardedChangeController->Initialize(); };
  controllers["RewardedVideoAvailabilityController.Initialize"] = [this, &config] { (void)config; rewardedVideoAvailabilityController->Initialize(); };
  controllers["StatisticEventObserver.Initialize"] = [this, &config] { (void)config; statisticEventObserver->Initialize(); };
  // The controller gets a callback instead of the configuration, so it can clear its offer without
  // knowing where that is stored. The callback holds only the configuration's address, not this
  // record; if it is kept, it must not be called once the configuration is gone. The dating routes
  // and the triple, pet, rich effects and contest offers below work the same way.
  controllers["ValueOffersController.Initialize"] = [this, &config] { (void)config; valueOffersController->Initialize([&config] { config.ClearValueOffer(); }); };
  controllers["PayWallRestrictionController.Initialize"] = [this, &config] { (void)config; payWallRestrictionController->Initialize(); };
  controllers["DatingRoutesController.Initialize"] = [this, &config] { (void)config; datingRoutesController->Initialize([&config] { config.ClearDatingRoutes(); }); };
  controllers["TripleOfferController.Initialize"] = [this, &config] { (void)config; tripleOfferController->Initialize([&config] { config.ClearTripleOffer(); }); };
  controllers["EntertainersController.Initialize"] = [this, &config] { (void)config; entertainersController->Initialize(); };
  // The remarketing box reads the same "ads" record: its routine starts afresh at the same step.
  controllers["AdsIntervalShowingController.Initialize"] = [this, &config] {
    (void)config;
    adsIntervalShowingController->Initialize();
    // The remarketing controller has no entry of its own in this table, so this call is what
    // restarts it from here. It comes second, when Initialize of the interval controller has
    // returned.
    adsRemarketingController->Restart();
  };
  controllers["PetsController.Initialize"] = [this, &config] { (void)config; petsController->Initialize(); };
  controllers["PetOffersController.Initialize"] = [this, &config] { (void)config; petOffersController->Initialize([&config] { config.ClearPetOffer(); }); };
  controllers["SpeakersRoomController.Initialize"] = [this, &config] { (void)config; speakersRoomController->Initialize(); };
  controllers["RichEffectOffersController.Initialize"] = [this, &config] { (void)config; richEffectOffersController->Initialize([&config] { config.ClearRichEffectsOffer(); }); };
  controllers["EventContestController.Initialize"] = [this, &config] { (void)config; eventContestController->Initialize(); };
  controllers["EventContestOffersController.Initialize"] = [this, &config] { (void)config; eventContestOffersController->Initialize([&config] { config.ClearEventContestOffer(); }); };
  controllers["RewardsController.Initialize"] = [this, &config] { (void)config; rewardsController->Initialize(); };
  controllers["VipSystemController.Initialize"] = [this, &config] { (void)config; vipSystemController->Initialize(); };
  controllers["LandingPageController.Initialize"] = [this, &config] { (void)config; landingPageController->Initialize(); };
  // Only the promo part is started through the table; inventoryController has no entry.
  controllers["InventoryPromoController.Initialize"] = [this, &config] { (void)config; inventoryPromoController->Initialize(); };
  controllers["AchievementMedalsController.Initialize"] = [this, &config] { (void)config; achievementMedalsController->Initialize(); };
  controllers["RatingsController.Initialize"] = [this, &config] { (void)config; ratingsController->Initialize(); };
  controllers["PopupsController.Initialize"] = [this, &config] { (void)config; popupsController->Initialize(); };
  controllers["ChatImageController.Initialize"] = [this, &config] { (void)config; chatImageController->Initialize(); };
  controllers["HallOfFameController.Initialize"] = [this, &config] { (void)config; hallOfFameController->Initialize(); };
  controllers["ModerationController.Initialize"] = [this, &config] { (void)config; moderationController->Initialize(); };
  controllers["MiniGamesController.Initialize"] = [this, &config] { (void)config; miniGamesController->Initialize(); };
  controllers["MiniGamesPeriodicalRewardsController.Initialize"] = [this, &config] { (void)config; miniGamesPeriodicalRewardsController->Initialize(); };
  controllers["RelationshipController.Initialize"] = [this, &config] { (void)config; relationshipController->Initialize(); };
  controllers["VoiceGameController.Initialize"] = [this, &config] { (void)config; voiceGameController->Initialize(); };
  controllers["FruitRouletteController.Initialize"] = [this, &config] { (void)config; fruitRouletteController->Initialize(); };
  controllers["PaymentOffersController.Initialize"] = [this, &config] { (void)config; paymentOffersController->Initialize(); };
  controllers["LazyNotificationController.Initialize"] = [this, &config] { (void)config; lazyNotificationController->Initialize(); };
  controllers["SaveTheGirlController.Initialize"] = [this, &config] { (void)config; saveTheGirlController->Initialize(); };
  // The messenger config is handed over as it is, present or not. The shake service further down
  // takes just one part of the same config and so needs a test first.
  controllers["SocketDialogsController.Initialize"] = [this, &config] { (void)config; socketDialogsController->Initialize(config.messengerConfig()); };
  controllers["ToDController.Initialize"] = [this, &config] { (void)config; toDController->Initialize(); };
  controllers["UserPresenceController.Initialize"] = [this, &config] { (void)config; userPresenceController->Initialize(); };
  controllers["MastersController.Initialize"] = [this, &config] { (void)config; mastersController->Initialize(); };
  // Service and controller are separate entries, here as for the mentors, shake, emoticons, about
  // and facts. This method does not decide in which order the entries are called: the caller has
  // to keep any order that such a pair needs.
  controllers["RelationsService.Initialize"] = [this, &config] { (void)config; relationsService->Initialize(config.relationsConfig()); };
  controllers["MentorsService.Initialize"] = [this, &config] { (void)config; mentorsService->Initialize(config.mentorsConfig()); };
  controllers["RelationsController.Initialize"] = [this, &config] { (void)config; relationsController->Initialize(); };
  controllers["MentorsController.Initialize"] = [this, &config] { (void)config; mentorsController->Initialize(); };
  controllers["DialogsController.Initialize"] = [this, &config] { (void)config; dialogsController->Initialize(); };
  controllers["MessageHintService.Initialize"] = [this, &config] { (void)config; messageHintService->Initialize(config.ModuleConfig<Config::DatingAppModuleConfig>()); };
  controllers["SpyController.Initialize"] = [this, &config] { (void)config; spyController->Initialize(); };
  controllers["SpyStatusChecker.Initialize"] = [this, &config] { (void)config; spyStatusChecker->Initialize(config.ModuleConfig<Config::SpyGameConfig>()); };
  controllers["ShakeController.Initialize"] = [this, &config] { (void)config; shakeController->Initialize(); };
  // Without a messenger config there is nothing to read shake from, so the service gets null. It
  // also gets null when the messenger config is there but its shake part is not; the argument does
  // not tell the two cases apart.
  controllers["ShakeService.Initialize"] = [this, &config] { (void)config; shakeService->Initialize(config.messengerConfig() ? config.messengerConfig()->shake : nullptr); };
  controllers["MultiQuestService.Initialize"] = [this, &config] { (void)config; multiQuestService->Initialize(); };
  controllers["ProfileSettingsService.Initialize"] = [this, &config] { (void)config; profileSettingsService->Initialize(); };
  controllers["TranslatorController.Initialize"] = [this, &config] { (void)config; translatorController->Initialize(); };
  controllers["EmoticonsController.Initialize"] = [this, &config] { (void)config; emoticonsController->Initialize(); };
  // The two arguments are tested one by one, so the service may get one without the other: with a
  // user profile config but no path templates the second argument is null and the first is still
  // passed. A null means either a missing outer config or a missing emoticons part in it.
  controllers["EmoticonsService.Initialize"] = [this, &config] { (void)config; emoticonsService->Initialize(config.userProfileConfig() ? config.userProfileConfig()->emoticons : nullptr, config.commonPathTemplates() ? config.commonPathTemplates()->emoticons : nullptr); };
  controllers["VoteService.Initialize"] = [this, &config] { (void)config; voteService->Initialize(); };
  controllers["WinStreakService.Initialize"] = [this, &config] { (void)config; winStreakService->Initialize(); };
  controllers["RoomMusicController.Initialize"] = [this, &config] { (void)config; roomMusicController->Initialize(); };
  controllers["RoomMusicService.Initialize"] = [this, &config] { (void)config; roomMusicService->Initialize(); };
  // The optional keeps a missing config apart from a zero. With secondsTillProfileUpdate at 300
  // the service gets 300, at 0 it gets a set value of 0, and with no user profile config it gets
  // nullopt. The type is spelled out since a plain number and nullopt have no common type for the
  // conditional.
  controllers["UpdateProfileService.Initialize"] = [this, &config] { (void)config; updateProfileService->Initialize(config.userProfileConfig() ? std::optional<int32_t>(config.userProfileConfig()->secondsTillProfileUpdate) : std::nullopt); };
  // The key follows the name of the class; the member is called changeWithPhotoService.
  controllers["RoomChangeWithPhotoService.Initialize"] = [this, &config] { (void)config; changeWithPhotoService->Initialize(); };
  // The flag is asked for at the moment of the call; a change after that reaches the service
  // through this entry only at the next run.
  controllers["ProfileGiftsService.Initialize"] = [this, &config] { (void)config; profileGiftsService->Initialize(config.isNeedShowVipPromoDialog()); };
  // The storage is the start of a chain: the recorder takes the storage, and the playback takes
  // both. Storage and recorder are given the same voice record config.
  controllers["VoiceFileStorageService.Initialize"] = [this, &config] { (void)config; voiceFileStorageService->Initialize(config.voiceRecordConfig()); };
  // The storage pointer is valid even if the storage's own entry has not run yet, since the
  // constructor made the object; it is then just not initialised. The record stays its owner.
  controllers["VoiceRecordService.Initialize"] = [this, &config] { (void)config; voiceRecordService->Initialize(config.voiceRecordConfig(), voiceFileStorageService.get()); };
  // Playback takes no config, only borrowed pointers to the storage and the recorder.
  controllers["VoicePlaybackService.Initialize"] = [this, &config] { (void)config; voicePlaybackService->Initialize(voiceFileStorageService.get(), voiceRecordService.get()); };
  controllers["DatingRoutesOnboardingController.Initialize"] = [this, &config] { (void)config; datingRoutesOnboardingController->Initialize(); };
  controllers["DatingRoutesOnboardingService.Initialize"] = [this, &config] { (void)config; datingRoutesOnboardingService->Initialize(); };
  controllers["RewardTrackService.Initialize"] = [this, &config] { (void)config; rewardTrackService->Initialize(); };
  // The method and the key end in Init, not in Initialize as elsewhere in the table, so a lookup
  // needs this exact spelling. Both pointers are borrowed. The notifications controller is the
  // last member of the record and is destroyed before the manager, so the manager's destructor
  // must not call it; the relations service still exists then.
  controllers["RewardNotificationsManager.Init"] = [this, &config] { (void)config; rewardNotificationsManager->Init(rewardNotificationsController.get(), relationsService.get()); };
  controllers["AboutController.Initialize"] = [this, &config] { (void)config; aboutController->Initialize(); };
  controllers["AboutService.Initialize"] = [this, &config] { (void)config; aboutService->Initialize(config.aboutSettings()); };
  controllers["FactsController.Initialize"] = [this, &config] { (void)config; factsController->Initialize(); };
  controllers["FactsService.Initialize"] = [this, &config] { (void)config; factsService->Initialize(config.factsSettings()); };
  // The listeners are borrowed, in the order player stats, room, then toDController. The list is
  // built anew each time the handler runs, from the members as they are then, unlike
  // dependencies.playerStats, which was copied during the wiring. playerStats goes in untested, so
  // it has to be set by then. The element type is written out because the three pointers have
  // different classes and meet only in the listener interface.
  controllers["ProfileUpdateService.Initialize"] = [this, &config] { (void)config; profileUpdateService->Initialize(std::vector<IProfileUpdateListener*>{playerStats, roomController.get(), toDController.get()}); };
  // The dependencies are handed over in one go once the table is complete, so the configuration
  // does not get a half-filled one. The move gives up the local copy: neither dependencies nor the
  // controllers reference should be read after this line.
  config.SetupDependencies(std::move(dependencies));
}

// Unlike SetupGameConfig this begins with fresh dependencies and not with the present ones, so the
// remote settings get just the setters made here. Neither setter captures this record.
void Game::SetupRemoteSettings(Config::RemoteSettings& remoteSettings) {
  Config::RemoteSettingsDependencies dependencies;
  // The flag belongs to no single object, so the setter captures nothing and works whatever
  // becomes of the record.
  dependencies.setOfflineNotifications = [](bool enabled) { VorlNotifications::enableOfflineNotifications = enabled; };
  // Without player stats at wiring time this setter stays as the fresh dependencies have it. The
  // test is made once, so stats that are set later are not picked up unless this method is called
  // again.
  if (playerStats) {
    // The stats are captured through a weak handle instead of a bare pointer, so a setting that
    // arrives after they are gone finds no target.
    dependencies.setCoinsBonusSaleEnabled = [stats = playerStats->weak<PlayerStats>()](bool enabled) {
      // With the stats gone get returns null and the new value is dropped silently; while they
      // live the flag changes at once.
      if (PlayerStats* target = stats.get()) target->coinsBonusSaleEnabled = enabled;
    };
  }
  remoteSettings.SetupDependencies(std::move(dependencies));
}

}  // namespace Vorl
