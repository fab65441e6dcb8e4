// The services of features built later, wired in the order their wiring steps name them.
#include "app/Game.h"
#include "app/startup/GameInitializerParts.h"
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
#include "games/story/SaveTheGirlController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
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
#include "progress/inventory/InventoryPromoController.h"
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
#include "room/chat/MessageHintService.h"
#include "room/chat/TranslationService.h"
#include "room/chat/TranslatorController.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/GiftsController.h"
#include "room/extras/MessageStickersController.h"
#include "room/extras/ModerationController.h"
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

void WireLaterFeatures(Game& game) {
  Network::BackendConnection* backend = game.backendConnection;
  PlayerStats* player = game.playerStats;
  Config::ModulesController* modules = game.modulesController.get();
  InGameNotificationController* notices = game.inGameNotificationController.get();
  Procedural::ProceduralDataSourceStorage* storage = game.proceduralDataSourceStorage.get();
  // The purchase facade first: the sales' finish routines and the votes reach the store through it.
  game.mobilePayments->SetupDependencies(backend, game.uiManager, game.paymentOffersController.get());
  UserInfoTutorialController* userInfoTutorial = game.userInfoTutorialController.get();
  game.reportService->SetupDependencies(backend);
  game.giftsController->SetupDependencies(backend, player, notices);
  game.magicBoxesController->SetupDependencies(&game);
  game.salesSliderController->SetupDependencies(&game);
  game.salesController->SetupDependencies(&game);
  game.niceOffersController->SetupDependencies(backend);
  game.clans->SetupDependencies(backend);
  game.clansService->SetupDependencies(game.clans.get(), player, notices);
  game.albumsController->SetupDependencies(&game);
  game.translatorController->backendConnection = backend;
  game.messagesController->SetupDependencies(backend, player, game.toDController.get());
  game.updateProfileController->SetupDependencies(backend, player);
  game.updateProfileService->SetupDependencies(game.updateProfileController.get());
  game.relationsController->backendConnection = backend;
  game.relationsService->SetupDependencies(game.relationsController.get(), game.datingRoutesController.get());
  game.showMatchedDialogService->SetupDependencies(game.relationsController.get());
  game.mentorsController->backendConnection = backend;
  game.mentorsService->mentorsController = game.mentorsController.get();
  game.dialogsController->SetupDependencies(backend, player, game.messagesController.get(), game.mastersController.get(),
                                            game.relationsController.get(), game.relationsService.get(),
                                            game.freeMentorsController.get());
  game.dialogLockedController->SetupDependencies(backend);
  game.dialogLockedService->SetupDependencies(game.dialogLockedController.get(), notices, game.roomState, player);
  game.advertising->SetupDependencies(&game);
  game.dailyTaskController->SetupDependencies(backend, player, game.eventContestController.get());
  game.giftsNewbieToPlayerController->SetupDependencies(game.giftsController.get(), game.roomState);
  game.freeMentorsController->backendConnection = backend;
  game.messageStickersController->SetupDependencies(backend, game.vorlUI);
  game.vorlPassController->SetupDependencies(backend, game.datingRoutesController.get(), game.petsController.get(),
                                            game.mobilePayments.get(), game.roomState);
  game.adsRemarketingController->SetupDependencies(&game, backend);
  game.doubleRewardedChangeController->SetupDependencies(backend, game.advertising);
  game.rewardedVideoAvailabilityController->backendConnection = backend;
  game.payWallRestrictionController->SetupDependencies(backend, game.mobilePayments.get());
  game.adsIntervalShowingController->SetupDependencies(game.advertising, player);
  game.datingRoutesController->SetupDependencies(backend, player, game.statisticService.get());
  game.valueOffersController->SetupDependencies(player, modules, game.magicBoxesController);
  game.tripleOfferController->SetupDependencies(backend, modules);
  game.petsController->SetupDependencies(backend, player, modules, notices);
  game.petOffersController->SetupDependencies(game.petsController.get(), modules);
  // Voice rooms run without a voice-room object.
  game.speakersRoomController->SetupDependencies(backend, nullptr, player, game.voiceGameController.get(),
                                                 game.popupsController.get(), notices);
  game.richEffectOffersController->SetupDependencies(modules, player);
  // After every offer source it follows.
  if (game.offersController) game.offersController->SetupDependencies(&game, storage);
  game.eventContestOffersController->SetupDependencies(player, modules, game.eventContestController.get());
  game.eventContestController->SetupDependencies(player, modules, backend);
  game.rewardsController->SetupDependencies(player, backend, game.achievementMedalsController.get());
  game.vipSystemController->SetupDependencies(player, backend);
  game.vipController->SetupDependencies(player, game.mobilePayments.get());
  game.landingPageController->backendConnection = backend;
  game.inventoryPromoController->SetupDependencies(player, modules);
  game.achievementMedalsController->SetupDependencies(player, backend, game.vipSystemController.get());
  game.ratingsController->SetupDependencies(player, backend);
  game.popupsController->SetupDependencies(backend, game.toDController.get());
  game.userSubscriptionsController->SetupDependencies(backend);
  game.chatImageController->backendConnection = backend;
  game.moderationController->SetupDependencies(backend);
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
  // A photo the server adds to the own gallery joins the player's profile; a push without an
  // address adds nothing.
  if (player)
    game.userPhotoUpdateController->onPhotoGalleryUpdated += [stats = player->weak<PlayerStats>()](const std::string& url) {
      if (auto* p = stats.get(); p && !url.empty()) p->OnPhotoGalleryUpdated(url);
    };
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
  game.roomMusicController->SetupDependencies(backend);
  game.roomMusicService->SetupDependencies(game.roomMusicController.get());
  game.winStreakService->SetupDependencies(player, modules, backend);
  game.profileGiftsService->backendConnection = backend;
  game.voiceRecordService->SetupDependencies(game.messagesController.get(), notices,
                                             game.microphonePermissionProvider.get());
  game.rewardTrackService->SetupDependencies(backend, player, modules, game.petsController.get());
  game.rewardNotificationsController->SetupDependencies(backend);
  game.datingRoutesOnboardingController->backendConnection = backend;
  game.datingRoutesOnboardingService->datingRoutesOnboardingController = game.datingRoutesOnboardingController.get();
  game.retroStoreService->SetupDependencies(player, modules, backend);
  game.aboutController->SetupDependencies(backend);
  game.factsController->SetupDependencies(backend);
  game.aboutService->SetupDependencies(game.aboutController.get(), player);
  game.factsService->SetupDependencies(game.factsController.get(), player);
  game.userInfoTutorialController->SetupDependencies(backend, player, game.aboutService.get());
}

}  // namespace Vorl::Composition
