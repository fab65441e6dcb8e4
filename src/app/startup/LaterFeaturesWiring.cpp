// The services of features built later, wired in the order their wiring steps name them.
#include "app/Game.h"
#include "app/startup/GameInitializerParts.h"
#include "app/shell/VorlNotifications.h"
#include "app/startup/WiringReport.h"
#include "data/config/ModulesController.h"
#include "data/player/PlayerStats.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesOnboardingController.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyStatusChecker.h"
#include "games/room_games/ToDController.h"
#include "room/game/RoomState.h"
#include "games/story/SaveTheGirlCompleteTaskDialog.h"
#include "games/story/SaveTheGirlController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "net/backend/BackendConnection.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/LazyNotificationController.h"
#include "notifications/PopupsController.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/InventoryController.h"
#include "progress/inventory/InventoryPromoController.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "progress/leagues/ClansController.h"
#include "progress/leagues/ClansService.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/LeagueOnboardingController.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/LeaguesService.h"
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
#include "room/chat/TranslationService.h"
#include "room/chat/TranslatorController.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/GiftsController.h"
#include "room/extras/MessageStickersController.h"
#include "data/player/ModerationController.h"
#include "room/extras/ProfileGiftsService.h"
#include "room/extras/ReportService.h"
#include "room/extras/RetroStoreService.h"
#include "room/extras/RoomMusicController.h"
#include "room/extras/RoomMusicService.h"
#include "room/extras/ShakeController.h"
#include "room/extras/ShakeService.h"
#include "room/extras/VoteService.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "shop/payments/VipController.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/DialogLockedController.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/messages/VoiceRecordService.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/UpdateProfileController.h"
#include "social/profile/UpdateProfileService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "social/profile/UserPhotoUpdateController.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/procedural/ProceduralUIController.h"
#include "analytics/FBStatisticService.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "shop/offers/Advertising.h"

namespace Vorl::Composition {

// Runs down the game's later services and hands each its collaborators, mostly as raw pointers
// taken from the holders in `game`. It creates none of the services, so the objects written
// through directly, such as `mentorsController` and `shakeController`, have to exist before the
// call. Many receivers get a pointer to a controller whose own wiring stands further down, so
// during its setup a receiver should keep such a pointer and not call through it. When a line is
// moved, check both who receives its target and what the target receives.
void WireLaterFeatures(Game& game) {
  // These locals are read once and passed on for the rest of the function. A connection, player or
  // notification controller put into `game` afterwards doesn't reach the services wired with the
  // earlier pointer.
  Network::BackendConnection* backend = game.backendConnection;
  PlayerStats* player = game.playerStats;
  Config::ModulesController* modules = game.modulesController.get();
  InGameNotificationController* notices = game.inGameNotificationController.get();
  // The facade's openers for the controllers that open dialogs, while the root holds a facade.
  UI::Openers* openers = game.vorlUI ? UI::Openers::instance() : nullptr;
  // The same storage pointer goes to the offers, mini games, periodical rewards, lazy
  // notifications and procedural UI, so they all work on one set of data sources.
  Procedural::ProceduralDataSourceStorage* storage = game.proceduralDataSourceStorage.get();
  // The purchase facade first: the sales' finish routines and the votes reach the store through it.
  VORL_SETUP_DEPENDENCIES(game, game.mobilePayments, backend, game.uiManager, game.paymentOffersController.get());
  // Fetched early because four game controllers take it: voice games, the story, truth-or-dare
  // style `toDController` and `spyController`. Its own dependencies are set on the last line of
  // the function, so until then it is only a pointer to pass around.
  UserInfoTutorialController* userInfoTutorial = game.userInfoTutorialController.get();
  VORL_SETUP_DEPENDENCIES(game, game.reportService, backend);
  VORL_SETUP_DEPENDENCIES(game, game.giftsController, backend, player, notices);
  VORL_SETUP_DEPENDENCIES(game, game.magicBoxesController, &game, backend, game.mobilePayments.get(), player);
  VORL_SETUP_DEPENDENCIES(game, game.salesSliderController, &game);
  VORL_SETUP_DEPENDENCIES(game, game.salesController, &game);
  VORL_SETUP_DEPENDENCIES(game, game.niceOffersController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.clans, backend);
  // The service takes the controller wired just above it. The same pairing, controller with the
  // backend first and service with the controller second, repeats below for profile updates,
  // relations, mentors, leagues, shakes, emoticons, room music, facts and others. Keep that order
  // within a pair, so that a service never starts with a controller that lacks its connection.
  VORL_SETUP_DEPENDENCIES(game, game.clansService, game.clans.get(), player, notices);
  VORL_SETUP_DEPENDENCIES(game, game.albumsController, backend, player);
  VORL_SETUP_DEPENDENCIES(game, game.translatorController, backend);
  // `toDController` is handed over here although its own setup comes much later, after the story
  // controller's. The messages controller can hold the pointer but can't count on a wired object
  // yet.
  VORL_SETUP_DEPENDENCIES(game, game.messagesController, backend, player, game.toDController.get());
  VORL_SETUP_DEPENDENCIES(game, game.updateProfileController, backend, player);
  VORL_SETUP_DEPENDENCIES(game, game.updateProfileService, game.updateProfileController.get());
  VORL_SETUP_DEPENDENCIES(game, game.relationsController, backend);
  // The relations controller is ready at this point, while `datingRoutesController` gets its
  // backend and player only further down.
  VORL_SETUP_DEPENDENCIES(game, game.relationsService, game.relationsController.get(), game.datingRoutesController.get());
  VORL_SETUP_DEPENDENCIES(game, game.showMatchedDialogService, game.relationsController.get());
  // This controller takes its connection through a plain field instead of the setup macro. The
  // write has no null test, so the controller must exist, and it stands before the service that
  // receives the controller.
  game.mentorsController->backendConnection = backend;
  VORL_SETUP_DEPENDENCIES(game, game.mentorsService, game.mentorsController.get());
  // Of the controllers passed here, messages and relations, with the relations service, are
  // already wired. `mastersController` and `freeMentorsController` get their backend only later in
  // this function, so dialogs must not use those two while being set up.
  VORL_SETUP_DEPENDENCIES(game, game.dialogsController, backend, player, game.messagesController.get(), game.mastersController.get(),
                                            game.relationsController.get(), game.relationsService.get(),
                                            game.freeMentorsController.get());
  VORL_SETUP_DEPENDENCIES(game, game.dialogLockedController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.dialogLockedService, game.dialogLockedController.get(), notices, game.roomState, player);
  VORL_SETUP_DEPENDENCIES(game, game.advertising, &game);
  // The event contest controller is passed before its own setup, which follows the one of its
  // offers controller.
  VORL_SETUP_DEPENDENCIES(game, game.dailyTaskController, backend, player, game.eventContestController.get());
  VORL_SETUP_DEPENDENCIES(game, game.giftsNewbieToPlayerController, game.giftsController.get(), game.roomState);
  game.freeMentorsController->backendConnection = backend;
  // `openers` is null when the root has no facade, so this controller and
  // `socketDialogsController`, which gets the same pointer, have to accept a null opener.
  VORL_SETUP_DEPENDENCIES(game, game.messageStickersController, backend, openers);
  // The pass reaches dating routes and pets through pointers whose targets are wired a few lines
  // below. The purchase facade it also takes was set up at the top.
  VORL_SETUP_DEPENDENCIES(game, game.vorlPassController, backend, game.datingRoutesController.get(), game.petsController.get(),
                                            game.mobilePayments.get(), game.roomState);
  VORL_SETUP_DEPENDENCIES(game, game.adsRemarketingController, &game, backend);
  VORL_SETUP_DEPENDENCIES(game, game.doubleRewardedChangeController, backend, game.advertising);
  VORL_SETUP_DEPENDENCIES(game, game.rewardedVideoAvailabilityController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.payWallRestrictionController, backend, game.mobilePayments.get());
  VORL_SETUP_DEPENDENCIES(game, game.adsIntervalShowingController, game.advertising, player);
  // The cast passes the speakers room as its exit interface alone, so dating routes depend on
  // leaving a room and not on the whole controller. It needs the full class definition from the
  // included header, and a null controller stays null through the cast. The speakers room itself
  // is wired below.
  VORL_SETUP_DEPENDENCIES(game, game.datingRoutesController, backend, player, game.statisticService.get(),
                          static_cast<ISpeakersRoomExit*>(game.speakersRoomController.get()));
  VORL_SETUP_DEPENDENCIES(game, game.valueOffersController, player, modules, game.magicBoxesController);
  VORL_SETUP_DEPENDENCIES(game, game.tripleOfferController, backend, modules);
  VORL_SETUP_DEPENDENCIES(game, game.petsController, backend, player, modules, notices);
  VORL_SETUP_DEPENDENCIES(game, game.petOffersController, game.petsController.get(), modules);
  // The voice rooms join their channels through the stand-in voice channel.
  if (game.voiceChannelRoom) {
    // The voice channel is optional. Its permission provider and player are handed over before
    // `Initialize`, which therefore has to stay second. With no channel this block is skipped, and
    // the speakers room and the mini games below receive a null channel pointer.
    VORL_SETUP_DEPENDENCIES(game, game.voiceChannelRoom, game.microphonePermissionProvider.get(), player);
    game.voiceChannelRoom->Initialize();
  }
  // `voiceGameController` and `popupsController` come in here unwired; both are set up further
  // down, so the speakers room may only store them at this point.
  VORL_SETUP_DEPENDENCIES(game, game.speakersRoomController, backend, game.voiceChannelRoom.get(), player, game.voiceGameController.get(),
                                                 game.popupsController.get(), notices);
  // Gives the speakers room a way to ask for the current screen's name. The lambda captures
  // nothing and looks everything up when called, so it reports the screen showing at that moment
  // and not the one present during wiring.
  if (game.speakersRoomController)
    game.speakersRoomController->currentScreenName = [] {
      // The instance is tested before it is fetched, so a call made while there is no UI manager
      // ends in an empty name.
      auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
      auto* screen = manager ? manager->currentScreen() : nullptr;
      // `typeid(*screen)` is applied to the object and not to the pointer, so the lookup goes by
      // the screen's concrete class. The null test has to come first, because there is no object
      // to inspect without a screen.
      const UI::UiType* type = screen ? UI::UiTypes::Find(typeid(*screen)) : nullptr;
      // The result is empty in three cases: no manager, no current screen, or a screen class that
      // `UiTypes` doesn't find. The caller can't tell them apart.
      return type ? type->name() : std::string();
    };
  VORL_SETUP_DEPENDENCIES(game, game.richEffectOffersController, modules, player);
  // After every offer source it follows.
  if (game.offersController) VORL_SETUP_DEPENDENCIES(game, game.offersController, &game, storage);
  // Takes the contest controller one line before that controller gets its player, modules and
  // backend.
  VORL_SETUP_DEPENDENCIES(game, game.eventContestOffersController, player, modules, game.eventContestController.get());
  VORL_SETUP_DEPENDENCIES(game, game.eventContestController, player, modules, backend);
  VORL_SETUP_DEPENDENCIES(game, game.rewardsController, player, backend, game.achievementMedalsController.get());
  // Stands ahead of the inventory and the achievement medals, which both take this controller. The
  // rewards controller above already holds the medals controller, but the medals are wired only
  // after the VIP system.
  VORL_SETUP_DEPENDENCIES(game, game.vipSystemController, player, backend);
  VORL_SETUP_DEPENDENCIES(game, game.vipController, player, game.mobilePayments.get());
  VORL_SETUP_DEPENDENCIES(game, game.landingPageController, backend);
  // The facade pointer is passed as it is. It may be null, as the choice of `openers` at the top
  // allows for, so the promo controller has to cope with having no UI.
  VORL_SETUP_DEPENDENCIES(game, game.inventoryPromoController, player, modules, game.vorlUI);
  VORL_SETUP_DEPENDENCIES(game, game.inventoryController, backend, game.vipSystemController.get());
  VORL_SETUP_DEPENDENCIES(game, game.achievementMedalsController, player, backend, game.vipSystemController.get());
  VORL_SETUP_DEPENDENCIES(game, game.ratingsController, player, backend);
  // `PopupActions()` is called on the class and not on an instance, so it is evaluated even when
  // the root holds no facade. The speakers room has had the pointer to this controller since
  // earlier, and the league onboarding service takes it later, once it is wired.
  VORL_SETUP_DEPENDENCIES(game, game.popupsController, backend, game.toDController.get(), UI::VorlUI::PopupActions());
  VORL_SETUP_DEPENDENCIES(game, game.userSubscriptionsController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.chatImageController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.moderationController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.leaguesController, player, backend);
  VORL_SETUP_DEPENDENCIES(game, game.leaguesService, player, game.leaguesController.get());
  game.hallOfFameController->backendConnection = backend;
  // A match's voice goes over the voice room the speakers room has.
  VORL_SETUP_DEPENDENCIES(game, game.miniGamesController, backend, player, storage, game.sounds.get(), game.voiceChannelRoom.get());
  VORL_SETUP_DEPENDENCIES(game, game.miniGamesPeriodicalRewardsController, backend, player, storage);
  VORL_SETUP_DEPENDENCIES(game, game.relationshipController, backend, player, modules);
  VORL_SETUP_DEPENDENCIES(game, game.voiceGameController, backend, player, userInfoTutorial);
  VORL_SETUP_DEPENDENCIES(game, game.fruitRouletteController, backend, player);
  VORL_SETUP_DEPENDENCIES(game, game.lazyNotificationController, &game, storage, game.proceduralEventRouter.get());
  VORL_SETUP_DEPENDENCIES(game, game.saveTheGirlController, backend, player, userInfoTutorial, game.mobilePayments.get());
  // Both callbacks below capture the controller as a raw pointer and keep nothing alive, so they
  // must not run after it is destroyed. They are set by assignment, which replaces whatever
  // callback was there.
  if (SaveTheGirlController* stg = game.saveTheGirlController.get()) {
    // A story task finished opens its dialog at once, over whatever shows.
    stg->dailyTaskStgService().showTaskCompleteDialog = [stg](uint32_t taskId) {
      // The openers are looked up when the task completes, not taken from the local `openers`,
      // which may be null and was read at wiring time. The last field, false here, marks a task of
      // the ordinary service.
      UI::Openers::instance()->ShowDialogImmediately<SaveTheGirlCompleteTaskDialog>(SaveTheGirlCompleteTaskDialogParameters{stg, taskId, false});
    };
    // The same dialog for the hidden tasks, told apart by the flag alone: when task 7 completes,
    // the ordinary service opens it with {stg, 7, false} and this one with {stg, 7, true}.
    stg->dailyTaskHiddenStgService().showTaskCompleteDialog = [stg](uint32_t taskId) {
      UI::Openers::instance()->ShowDialogImmediately<SaveTheGirlCompleteTaskDialog>(SaveTheGirlCompleteTaskDialogParameters{stg, taskId, true});
    };
  }
  // Either the story controller or its energy service may be absent, and then no reminder is set.
  // The reminder is a pair in fixed order: the first function passes the given time to the
  // notification check, the second clears the energy notifications. Neither captures anything, so
  // they hold no pointer that could go stale.
  if (EnergyService* energy = game.saveTheGirlController ? game.saveTheGirlController->energy() : nullptr)
    energy->SetReminder({[](int64_t at) { VorlNotifications::CheckEnergyNotification(at); },
                         [] { VorlNotifications::ClearEnergyNotifications(); }});
  // Without a room state the presence cast yields null and the loop container is passed as null
  // too. The test is needed for the container because its address comes from a call on the room
  // state. The controller receives the address of the room state's own container, so both work on
  // the same object.
  VORL_SETUP_DEPENDENCIES(game, game.toDController, backend, static_cast<IRoomPresence*>(game.roomState),
                          game.roomState ? &game.roomState->toDLoopContainer() : nullptr, player, userInfoTutorial,
                          game.sounds.get());
  // The verdict the server sends as a toast goes to the in-game notifications.
  if (game.toDController)
    game.toDController->socketDialogsService.showVoteInfoNotification = [](Config::ToDInfoTypeEnum infoId) {
      // The facade is looked up at the time of the verdict. If there is none, the notification is
      // dropped and not kept for later. The facade takes the enum's numeric value.
      if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowTodVoteInfoNotification(static_cast<int32_t>(infoId));
    };
  VORL_SETUP_DEPENDENCIES(game, game.mastersController, backend, player);
  // The game goes in twice: once whole and once as the `AppLinks` interface.
  VORL_SETUP_DEPENDENCIES(game, game.proceduralUIController, &game, game.proceduralEventRouter.get(), storage,
                          static_cast<UI::AppLinks*>(&game));
  VORL_SETUP_DEPENDENCIES(game, game.socketDialogsController, backend, openers);
  // Passes the address of the player's own black list and not a copy, so later changes to the list
  // are visible to the service. With no player it gets null.
  VORL_SETUP_DEPENDENCIES(game, game.messageHintService, backend, player ? &player->blackList() : nullptr);
  // Follows the same pattern as `toDController`: presence and loop container come from the room
  // state and are both null without one.
  VORL_SETUP_DEPENDENCIES(game, game.spyController, backend, static_cast<IRoomPresence*>(game.roomState),
                          game.roomState ? &game.roomState->spyLoopContainer() : nullptr, userInfoTutorial, player);
  VORL_SETUP_DEPENDENCIES(game, game.spyStatusChecker, backend);
  game.shakeController->backendConnection = backend;
  VORL_SETUP_DEPENDENCIES(game, game.shakeService, game.shakeController.get());
  VORL_SETUP_DEPENDENCIES(game, game.userPhotoUpdateController, backend);
  // A photo the server adds to the own gallery joins the player's profile; a push without an
  // address adds nothing.
  if (player)
    game.userPhotoUpdateController->onPhotoGalleryUpdated += [stats = player->weak<PlayerStats>()](const std::string& url) {
      // The handler holds the player through a weak handle, so a push that arrives after the
      // player object is gone finds null and is ignored. A raw capture would leave the handler
      // with a dangling pointer.
      if (auto* p = stats.get(); p && !url.empty()) p->OnPhotoGalleryUpdated(url);
    };
  VORL_SETUP_DEPENDENCIES(game, game.multiQuestService, backend, player, modules);
  VORL_SETUP_DEPENDENCIES(game, game.profileSettingsController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.profileSettingsService, game.profileSettingsController.get(), modules);
  // Needs two finished chains: the translator controller wired near the top and the profile
  // settings service wired one line above.
  VORL_SETUP_DEPENDENCIES(game, game.translationService, game.translatorController.get(), notices, game.profileSettingsService.get());
  VORL_SETUP_DEPENDENCIES(game, game.leagueOnboardingController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.leagueOnboardingService, game.leagueOnboardingController.get(), player,
                                                  game.popupsController.get());
  game.emoticonsController->backendConnection = backend;
  VORL_SETUP_DEPENDENCIES(game, game.emoticonsService, game.emoticonsController.get());
  VORL_SETUP_DEPENDENCIES(game, game.voteService, game.mobilePayments.get(), player, backend);
  VORL_SETUP_DEPENDENCIES(game, game.roomMusicController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.roomMusicService, game.roomMusicController.get());
  VORL_SETUP_DEPENDENCIES(game, game.winStreakService, player, modules, backend);
  game.profileGiftsService->backendConnection = backend;
  // Uses the same microphone permission provider as the voice channel, so recording a message and
  // joining a voice room ask through one object.
  VORL_SETUP_DEPENDENCIES(game, game.voiceRecordService, game.messagesController.get(), notices,
                                             game.microphonePermissionProvider.get());
  VORL_SETUP_DEPENDENCIES(game, game.rewardTrackService, backend, player, modules, game.petsController.get());
  VORL_SETUP_DEPENDENCIES(game, game.rewardNotificationsController, backend);
  game.datingRoutesOnboardingController->backendConnection = backend;
  // The service gets only its controller and reaches the backend through it, which is why the
  // controller's connection is set on the line before.
  game.datingRoutesOnboardingService->datingRoutesOnboardingController = game.datingRoutesOnboardingController.get();
  VORL_SETUP_DEPENDENCIES(game, game.retroStoreService, player, modules, backend);
  VORL_SETUP_DEPENDENCIES(game, game.aboutController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.factsController, backend);
  VORL_SETUP_DEPENDENCIES(game, game.aboutService, game.aboutController.get(), player);
  VORL_SETUP_DEPENDENCIES(game, game.factsService, game.factsController.get(), player);
  // Comes last because it needs the about service, which in turn needs the about controller. The
  // controllers that received `userInfoTutorial` earlier can rely on it only once this line has
  // run.
  VORL_SETUP_DEPENDENCIES(game, game.userInfoTutorialController, backend, player, game.aboutService.get());
}

}  // namespace Vorl::Composition
