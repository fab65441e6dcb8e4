#include "app/startup/WiringReport.h"

#include <functional>

#include "app/Game.h"
#include "auth/accounts/AccountDialogs.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/dialogs/common/RateUsDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/VorlUILinks.h"
#include "app/first_run/DatingAppService.h"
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
#include "notifications/LazyNotificationController.h"
#include "notifications/PopupsController.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/InventoryPromoController.h"
#include "progress/inventory/MagicBoxesController.h"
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
#include "room/extras/GiftsNewbieToPlayerController.h"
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
#include "room/game/RoomState.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/DialogLockedController.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"
#include "social/messages/VoiceRecordService.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/SupportService.h"
#include "social/profile/UpdateProfileController.h"
#include "social/profile/UpdateProfileService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "social/profile/UserPhotoUpdateController.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/framework/VorlUI.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::Composition {

namespace {

// Every slot of the facade's table is a std::function of one size: a slot added to the table and
// not to the list below fails this check.
constexpr size_t kVorlUILinksSlots = 137;
static_assert(sizeof(UI::VorlUILinks) == kVorlUILinksSlots * sizeof(std::function<void()>),
              "a facade slot is missing from the wiring report");

class Report {
 public:
  template <class T>
  void Need(const char* name, const T& value) {
    if (!static_cast<bool>(value)) empty.push_back(name);
  }
  std::vector<std::string> empty;
};

}  // namespace

std::vector<std::string> EmptyWiring(const Game& game) {
  Report r;
  // The record's fields.
  r.Need("channelFactory", game.channelFactory);
  r.Need("proceduralEventRouter", game.proceduralEventRouter);
  r.Need("proceduralDataSourceStorage", game.proceduralDataSourceStorage);
  r.Need("gameInitializer", game.gameInitializer);
  r.Need("playerStats", game.playerStats);
  r.Need("backendConnection", game.backendConnection);
  r.Need("gameConfig", game.gameConfig);
  r.Need("modulesConfig", game.modulesConfig);
  r.Need("uiManager", game.uiManager);
  r.Need("roomState", game.roomState);
  r.Need("vorlUI", game.vorlUI);
  r.Need("pushNotifications", game.pushNotifications);
  r.Need("ostrelDeeplinks", game.ostrelDeeplinks);
  r.Need("nativeSharing", game.nativeSharing);
  r.Need("magicBoxesController", game.magicBoxesController);
  r.Need("offersController", game.offersController);
  r.Need("advertising", game.advertising);
  r.Need("giftsNewbieToPlayerController", game.giftsNewbieToPlayerController);
  r.Need("inGameNotificationController", game.inGameNotificationController);
  r.Need("proceduralUIController", game.proceduralUIController);
  r.Need("mobilePayments", game.mobilePayments);
  r.Need("reportService", game.reportService);
  r.Need("giftsController", game.giftsController);
  r.Need("clans", game.clans);
  r.Need("clansService", game.clansService);
  r.Need("messagesController", game.messagesController);
  r.Need("microphonePermissionProvider", game.microphonePermissionProvider);
  r.Need("adsRemarketingController", game.adsRemarketingController);
  r.Need("userSubscriptionsController", game.userSubscriptionsController);
  r.Need("leaguesController", game.leaguesController);
  r.Need("leaguesService", game.leaguesService);
  r.Need("userInfoTutorialController", game.userInfoTutorialController);
  r.Need("showMatchedDialogService", game.showMatchedDialogService);
  r.Need("dialogLockedService", game.dialogLockedService);
  r.Need("dialogLockedController", game.dialogLockedController);
  r.Need("profileSettingsController", game.profileSettingsController);
  r.Need("leagueOnboardingController", game.leagueOnboardingController);
  r.Need("leagueOnboardingService", game.leagueOnboardingService);
  r.Need("updateProfileController", game.updateProfileController);
  r.Need("translationService", game.translationService);
  r.Need("emoticonAnimationsService", game.emoticonAnimationsService);
  r.Need("retroStoreService", game.retroStoreService);
  r.Need("userPhotoUpdateController", game.userPhotoUpdateController);
  r.Need("editorLocalServerController", game.editorLocalServerController);
  r.Need("relationPointsAnimation", game.relationPointsAnimation);
  r.Need("hangStatistics", game.hangStatistics);
  r.Need("supportService", game.supportService);
  r.Need("tutorialRoomController", game.tutorialRoomController);
  r.Need("bottleWithFriendController", game.bottleWithFriendController);
  r.Need("statisticService", game.statisticService);
  r.Need("authorizationController", game.authorizationController);
  r.Need("authUserController", game.authUserController);
  r.Need("backendProxyController", game.backendProxyController);
  r.Need("nativeProxy", game.nativeProxy);
  r.Need("addressableCommonLoader", game.addressableCommonLoader);
  r.Need("modulesController", game.modulesController);
  r.Need("salesSliderController", game.salesSliderController);
  r.Need("salesController", game.salesController);
  r.Need("albumsController", game.albumsController);
  r.Need("niceOffersController", game.niceOffersController);
  r.Need("dailyTaskController", game.dailyTaskController);
  r.Need("vipController", game.vipController);
  r.Need("freeMentorsController", game.freeMentorsController);
  r.Need("messageStickersController", game.messageStickersController);
  r.Need("vorlPassController", game.vorlPassController);
  r.Need("facebookDeeplinks", game.facebookDeeplinks);
  r.Need("doubleRewardedChangeController", game.doubleRewardedChangeController);
  r.Need("rewardedVideoAvailabilityController", game.rewardedVideoAvailabilityController);
  r.Need("statisticEventObserver", game.statisticEventObserver);
  r.Need("valueOffersController", game.valueOffersController);
  r.Need("payWallRestrictionController", game.payWallRestrictionController);
  r.Need("datingRoutesController", game.datingRoutesController);
  r.Need("tripleOfferController", game.tripleOfferController);
  r.Need("entertainersController", game.entertainersController);
  r.Need("adsIntervalShowingController", game.adsIntervalShowingController);
  r.Need("petsController", game.petsController);
  r.Need("petOffersController", game.petOffersController);
  r.Need("speakersRoomController", game.speakersRoomController);
  r.Need("richEffectOffersController", game.richEffectOffersController);
  r.Need("eventContestController", game.eventContestController);
  r.Need("eventContestOffersController", game.eventContestOffersController);
  r.Need("rewardsController", game.rewardsController);
  r.Need("vipSystemController", game.vipSystemController);
  r.Need("landingPageController", game.landingPageController);
  r.Need("inventoryPromoController", game.inventoryPromoController);
  r.Need("achievementMedalsController", game.achievementMedalsController);
  r.Need("ratingsController", game.ratingsController);
  r.Need("popupsController", game.popupsController);
  r.Need("chatImageController", game.chatImageController);
  r.Need("hallOfFameController", game.hallOfFameController);
  r.Need("moderationController", game.moderationController);
  r.Need("miniGamesController", game.miniGamesController);
  r.Need("miniGamesPeriodicalRewardsController", game.miniGamesPeriodicalRewardsController);
  r.Need("relationshipController", game.relationshipController);
  r.Need("voiceGameController", game.voiceGameController);
  r.Need("fruitRouletteController", game.fruitRouletteController);
  r.Need("paymentOffersController", game.paymentOffersController);
  r.Need("lazyNotificationController", game.lazyNotificationController);
  r.Need("saveTheGirlController", game.saveTheGirlController);
  r.Need("socketDialogsController", game.socketDialogsController);
  r.Need("toDController", game.toDController);
  r.Need("userPresenceController", game.userPresenceController);
  r.Need("mastersController", game.mastersController);
  r.Need("relationsService", game.relationsService);
  r.Need("mentorsService", game.mentorsService);
  r.Need("relationsController", game.relationsController);
  r.Need("mentorsController", game.mentorsController);
  r.Need("dialogsController", game.dialogsController);
  r.Need("messageHintService", game.messageHintService);
  r.Need("spyController", game.spyController);
  r.Need("spyStatusChecker", game.spyStatusChecker);
  r.Need("shakeController", game.shakeController);
  r.Need("shakeService", game.shakeService);
  r.Need("multiQuestService", game.multiQuestService);
  r.Need("profileSettingsService", game.profileSettingsService);
  r.Need("translatorController", game.translatorController);
  r.Need("emoticonsController", game.emoticonsController);
  r.Need("emoticonsService", game.emoticonsService);
  r.Need("voteService", game.voteService);
  r.Need("winStreakService", game.winStreakService);
  r.Need("roomMusicController", game.roomMusicController);
  r.Need("roomMusicService", game.roomMusicService);
  r.Need("updateProfileService", game.updateProfileService);
  r.Need("datingAppService", game.datingAppService);
  r.Need("changeWithPhotoService", game.changeWithPhotoService);
  r.Need("profileGiftsService", game.profileGiftsService);
  r.Need("voiceFileStorageService", game.voiceFileStorageService);
  r.Need("voiceRecordService", game.voiceRecordService);
  r.Need("voicePlaybackService", game.voicePlaybackService);
  r.Need("datingRoutesOnboardingController", game.datingRoutesOnboardingController);
  r.Need("datingRoutesOnboardingService", game.datingRoutesOnboardingService);
  r.Need("rewardTrackService", game.rewardTrackService);
  r.Need("rewardNotificationsManager", game.rewardNotificationsManager);
  r.Need("aboutController", game.aboutController);
  r.Need("aboutService", game.aboutService);
  r.Need("factsController", game.factsController);
  r.Need("factsService", game.factsService);
  r.Need("profileUpdateService", game.profileUpdateService);
  r.Need("roomController", game.roomController);
  r.Need("rewardNotificationsController", game.rewardNotificationsController);

  // What the root handed each controller (its SetupDependencies and direct assignments).
  if (game.roomState) r.Need("roomState.playerStats", game.roomState->playerStats());
  if (game.vorlUI) r.Need("vorlUI.game", game.vorlUI->game());
  if (game.vorlUI) r.Need("vorlUI._giftsAndCollectionsShopView", game.vorlUI->_giftsAndCollectionsShopView);
  if (game.magicBoxesController) r.Need("magicBoxesController.game", game.magicBoxesController->game());
  if (game.offersController) r.Need("offersController.customAnimationTransform", game.offersController->customAnimationTransform);
  if (game.advertising) r.Need("advertising.game", game.advertising->game());
  if (game.giftsNewbieToPlayerController) r.Need("giftsNewbieToPlayerController.giftsController", game.giftsNewbieToPlayerController->giftsController());
  if (game.giftsNewbieToPlayerController) r.Need("giftsNewbieToPlayerController.roomState", game.giftsNewbieToPlayerController->roomState());
  if (game.proceduralUIController) r.Need("proceduralUIController.game", game.proceduralUIController->game());
  if (game.proceduralUIController) r.Need("proceduralUIController.router", game.proceduralUIController->router());
  if (game.proceduralUIController) r.Need("proceduralUIController.storage", game.proceduralUIController->storage());
  if (game.reportService) r.Need("reportService.backendConnection", game.reportService->backendConnection);
  if (game.giftsController) r.Need("giftsController.backendConnection", game.giftsController->backendConnection());
  if (game.giftsController) r.Need("giftsController.playerStats", game.giftsController->playerStats());
  if (game.giftsController) r.Need("giftsController.inGameNotificationController", game.giftsController->inGameNotificationController());
  if (game.clans) r.Need("clans.backendConnection", game.clans->backendConnection());
  if (game.clansService) r.Need("clansService.clans", game.clansService->clans());
  if (game.clansService) r.Need("clansService.playerStats", game.clansService->playerStats());
  if (game.clansService) r.Need("clansService.inGameNotificationController", game.clansService->inGameNotificationController());
  if (game.messagesController) r.Need("messagesController.backendConnection", game.messagesController->backendConnection());
  if (game.messagesController) r.Need("messagesController.playerStats", game.messagesController->playerStats());
  if (game.messagesController) r.Need("messagesController.toDController", game.messagesController->toDController());
  if (game.adsRemarketingController) r.Need("adsRemarketingController.game", game.adsRemarketingController->game());
  if (game.adsRemarketingController) r.Need("adsRemarketingController.backendConnection", game.adsRemarketingController->backendConnection());
  if (game.userSubscriptionsController) r.Need("userSubscriptionsController.backendConnection", game.userSubscriptionsController->backendConnection());
  if (game.leaguesController) r.Need("leaguesController.playerStats", game.leaguesController->playerStats());
  if (game.leaguesController) r.Need("leaguesController.backendConnection", game.leaguesController->backendConnection());
  if (game.leaguesService) r.Need("leaguesService.playerStats", game.leaguesService->playerStats());
  if (game.leaguesService) r.Need("leaguesService.leaguesController", game.leaguesService->leaguesController());
  if (game.userInfoTutorialController) r.Need("userInfoTutorialController.backendConnection", game.userInfoTutorialController->backendConnection());
  if (game.userInfoTutorialController) r.Need("userInfoTutorialController.playerStats", game.userInfoTutorialController->playerStats());
  if (game.userInfoTutorialController) r.Need("userInfoTutorialController.aboutService", game.userInfoTutorialController->aboutService());
  if (game.showMatchedDialogService) r.Need("showMatchedDialogService.relationsController", game.showMatchedDialogService->relationsController());
  if (game.dialogLockedService) r.Need("dialogLockedService.dialogLockedController", game.dialogLockedService->dialogLockedController());
  if (game.dialogLockedService) r.Need("dialogLockedService.inGameNotificationController", game.dialogLockedService->inGameNotificationController());
  if (game.dialogLockedService) r.Need("dialogLockedService.roomState", game.dialogLockedService->roomState());
  if (game.dialogLockedService) r.Need("dialogLockedService.playerStats", game.dialogLockedService->playerStats());
  if (game.dialogLockedController) r.Need("dialogLockedController.backendConnection", game.dialogLockedController->backendConnection());
  if (game.profileSettingsController) r.Need("profileSettingsController.backendConnection", game.profileSettingsController->backendConnection);
  if (game.leagueOnboardingController) r.Need("leagueOnboardingController.backendConnection", game.leagueOnboardingController->backendConnection());
  if (game.leagueOnboardingService) r.Need("leagueOnboardingService.leagueOnboardingController", game.leagueOnboardingService->leagueOnboardingController());
  if (game.leagueOnboardingService) r.Need("leagueOnboardingService.playerStats", game.leagueOnboardingService->playerStats());
  if (game.leagueOnboardingService) r.Need("leagueOnboardingService.popupsController", game.leagueOnboardingService->popupsController());
  if (game.updateProfileController) r.Need("updateProfileController.backendConnection", game.updateProfileController->backendConnection());
  if (game.updateProfileController) r.Need("updateProfileController.playerStats", game.updateProfileController->playerStats());
  if (game.translationService) r.Need("translationService.translatorController", game.translationService->translatorController());
  if (game.translationService) r.Need("translationService.inGameNotificationController", game.translationService->inGameNotificationController());
  if (game.translationService) r.Need("translationService.profileSettingsService", game.translationService->profileSettingsService());
  if (game.retroStoreService) r.Need("retroStoreService.playerStats", game.retroStoreService->playerStats());
  if (game.retroStoreService) r.Need("retroStoreService.modulesController", game.retroStoreService->modulesController());
  if (game.retroStoreService) r.Need("retroStoreService.backendConnection", game.retroStoreService->backendConnection());
  if (game.userPhotoUpdateController) r.Need("userPhotoUpdateController.backendConnection", game.userPhotoUpdateController->backendConnection());
  if (game.supportService) r.Need("supportService.backendConnection", game.supportService->backendConnection);
  if (game.salesSliderController) r.Need("salesSliderController.game", game.salesSliderController->game());
  if (game.salesController) r.Need("salesController.game", game.salesController->game());
  if (game.albumsController) r.Need("albumsController.game", game.albumsController->game());
  if (game.niceOffersController) r.Need("niceOffersController.backendConnection", game.niceOffersController->backendConnection);
  if (game.dailyTaskController) r.Need("dailyTaskController.backendConnection", game.dailyTaskController->backendConnection());
  if (game.dailyTaskController) r.Need("dailyTaskController.playerStats", game.dailyTaskController->playerStats());
  if (game.dailyTaskController) r.Need("dailyTaskController.eventContestController", game.dailyTaskController->eventContestController());
  if (game.freeMentorsController) r.Need("freeMentorsController.backendConnection", game.freeMentorsController->backendConnection);
  if (game.messageStickersController) r.Need("messageStickersController.backendConnection", game.messageStickersController->backendConnection());
  if (game.messageStickersController) r.Need("messageStickersController.vorlUI", game.messageStickersController->vorlUI());
  if (game.vorlPassController) r.Need("vorlPassController.backendConnection", game.vorlPassController->backendConnection());
  if (game.vorlPassController) r.Need("vorlPassController.datingRoutesController", game.vorlPassController->datingRoutesController());
  if (game.vorlPassController) r.Need("vorlPassController.petsController", game.vorlPassController->petsController());
  if (game.doubleRewardedChangeController) r.Need("doubleRewardedChangeController.backendConnection", game.doubleRewardedChangeController->backendConnection());
  if (game.doubleRewardedChangeController) r.Need("doubleRewardedChangeController.advertising", game.doubleRewardedChangeController->advertising());
  if (game.rewardedVideoAvailabilityController) r.Need("rewardedVideoAvailabilityController.backendConnection", game.rewardedVideoAvailabilityController->backendConnection);
  if (game.valueOffersController) r.Need("valueOffersController.playerStats", game.valueOffersController->playerStats());
  if (game.valueOffersController) r.Need("valueOffersController.modulesController", game.valueOffersController->modulesController());
  if (game.payWallRestrictionController) r.Need("payWallRestrictionController.backendConnection", game.payWallRestrictionController->backendConnection);
  if (game.datingRoutesController) r.Need("datingRoutesController.backendConnection", game.datingRoutesController->backendConnection());
  if (game.datingRoutesController) r.Need("datingRoutesController.playerStats", game.datingRoutesController->playerStats());
  if (game.datingRoutesController) r.Need("datingRoutesController.statisticService", game.datingRoutesController->statisticService());
  if (game.tripleOfferController) r.Need("tripleOfferController.backendConnection", game.tripleOfferController->backendConnection());
  if (game.tripleOfferController) r.Need("tripleOfferController.modulesController", game.tripleOfferController->modulesController());
  if (game.petsController) r.Need("petsController.backendConnection", game.petsController->backendConnection());
  if (game.petsController) r.Need("petsController.playerStats", game.petsController->playerStats());
  if (game.petsController) r.Need("petsController.modulesController", game.petsController->modulesController());
  if (game.petsController) r.Need("petsController.inGameNotificationController", game.petsController->inGameNotificationController());
  if (game.petOffersController) r.Need("petOffersController.petsController", game.petOffersController->petsController());
  if (game.petOffersController) r.Need("petOffersController.modulesController", game.petOffersController->modulesController());
  if (game.speakersRoomController) r.Need("speakersRoomController.backendConnection", game.speakersRoomController->backendConnection());
  if (game.speakersRoomController) r.Need("speakersRoomController.voiceRoom", game.speakersRoomController->voiceRoom());
  if (game.speakersRoomController) r.Need("speakersRoomController.playerStats", game.speakersRoomController->playerStats());
  if (game.speakersRoomController) r.Need("speakersRoomController.voiceGameController", game.speakersRoomController->voiceGameController());
  if (game.speakersRoomController) r.Need("speakersRoomController.popupsController", game.speakersRoomController->popupsController());
  if (game.speakersRoomController) r.Need("speakersRoomController.inGameNotificationController", game.speakersRoomController->inGameNotificationController());
  if (game.richEffectOffersController) r.Need("richEffectOffersController.modulesController", game.richEffectOffersController->modulesController());
  if (game.richEffectOffersController) r.Need("richEffectOffersController.playerStats", game.richEffectOffersController->playerStats());
  if (game.eventContestController) r.Need("eventContestController.playerStats", game.eventContestController->playerStats());
  if (game.eventContestController) r.Need("eventContestController.modulesController", game.eventContestController->modulesController());
  if (game.eventContestController) r.Need("eventContestController.backendConnection", game.eventContestController->backendConnection());
  if (game.eventContestOffersController) r.Need("eventContestOffersController.playerStats", game.eventContestOffersController->playerStats());
  if (game.eventContestOffersController) r.Need("eventContestOffersController.modulesController", game.eventContestOffersController->modulesController());
  if (game.eventContestOffersController) r.Need("eventContestOffersController.eventContestController", game.eventContestOffersController->eventContestController());
  if (game.rewardsController) r.Need("rewardsController.playerStats", game.rewardsController->playerStats());
  if (game.rewardsController) r.Need("rewardsController.backendConnection", game.rewardsController->backendConnection());
  if (game.rewardsController) r.Need("rewardsController.achievementMedalsController", game.rewardsController->achievementMedalsController());
  if (game.vipSystemController) r.Need("vipSystemController.playerStats", game.vipSystemController->playerStats());
  if (game.vipSystemController) r.Need("vipSystemController.backendConnection", game.vipSystemController->backendConnection());
  if (game.landingPageController) r.Need("landingPageController.backendConnection", game.landingPageController->backendConnection);
  if (game.landingPageController) r.Need("landingPageController.mobilePayments", game.landingPageController->mobilePayments);
  if (game.inventoryPromoController) r.Need("inventoryPromoController.playerStats", game.inventoryPromoController->playerStats());
  if (game.inventoryPromoController) r.Need("inventoryPromoController.modulesController", game.inventoryPromoController->modulesController());
  if (game.achievementMedalsController) r.Need("achievementMedalsController.playerStats", game.achievementMedalsController->playerStats());
  if (game.achievementMedalsController) r.Need("achievementMedalsController.backendConnection", game.achievementMedalsController->backendConnection());
  if (game.achievementMedalsController) r.Need("achievementMedalsController.vipSystemController", game.achievementMedalsController->vipSystemController());
  if (game.ratingsController) r.Need("ratingsController.playerStats", game.ratingsController->playerStats());
  if (game.ratingsController) r.Need("ratingsController.backendConnection", game.ratingsController->backendConnection());
  if (game.popupsController) r.Need("popupsController.backendConnection", game.popupsController->backendConnection());
  if (game.popupsController) r.Need("popupsController.toDController", game.popupsController->toDController());
  if (game.chatImageController) r.Need("chatImageController.backendConnection", game.chatImageController->backendConnection);
  if (game.hallOfFameController) r.Need("hallOfFameController.backendConnection", game.hallOfFameController->backendConnection);
  if (game.moderationController) r.Need("moderationController.backendConnection", game.moderationController->backendConnection);
  if (game.miniGamesController) r.Need("miniGamesController.backendConnection", game.miniGamesController->backendConnection());
  if (game.miniGamesController) r.Need("miniGamesController.playerStats", game.miniGamesController->playerStats());
  if (game.miniGamesController) r.Need("miniGamesController.storage", game.miniGamesController->storage());
  if (game.miniGamesPeriodicalRewardsController) r.Need("miniGamesPeriodicalRewardsController.backendConnection", game.miniGamesPeriodicalRewardsController->backendConnection());
  if (game.miniGamesPeriodicalRewardsController) r.Need("miniGamesPeriodicalRewardsController.playerStats", game.miniGamesPeriodicalRewardsController->playerStats());
  if (game.miniGamesPeriodicalRewardsController) r.Need("miniGamesPeriodicalRewardsController.storage", game.miniGamesPeriodicalRewardsController->storage());
  if (game.relationshipController) r.Need("relationshipController.backendConnection", game.relationshipController->backendConnection());
  if (game.relationshipController) r.Need("relationshipController.playerStats", game.relationshipController->playerStats());
  if (game.relationshipController) r.Need("relationshipController.modulesController", game.relationshipController->modulesController());
  if (game.voiceGameController) r.Need("voiceGameController.backendConnection", game.voiceGameController->backendConnection());
  if (game.voiceGameController) r.Need("voiceGameController.playerStats", game.voiceGameController->playerStats());
  if (game.voiceGameController) r.Need("voiceGameController.userInfoTutorialController", game.voiceGameController->userInfoTutorialController());
  if (game.fruitRouletteController) r.Need("fruitRouletteController.backendConnection", game.fruitRouletteController->backendConnection());
  if (game.fruitRouletteController) r.Need("fruitRouletteController.playerStats", game.fruitRouletteController->playerStats());
  if (game.lazyNotificationController) r.Need("lazyNotificationController.game", game.lazyNotificationController->game());
  if (game.lazyNotificationController) r.Need("lazyNotificationController.storage", game.lazyNotificationController->storage());
  if (game.lazyNotificationController) r.Need("lazyNotificationController.router", game.lazyNotificationController->router());
  if (game.saveTheGirlController) r.Need("saveTheGirlController.backendConnection", game.saveTheGirlController->backendConnection());
  if (game.saveTheGirlController) r.Need("saveTheGirlController.playerStats", game.saveTheGirlController->playerStats());
  if (game.saveTheGirlController) r.Need("saveTheGirlController.userInfoTutorialController", game.saveTheGirlController->userInfoTutorialController());
  if (game.socketDialogsController) r.Need("socketDialogsController.backendConnection", game.socketDialogsController->backendConnection());
  if (game.socketDialogsController) r.Need("socketDialogsController.vorlUI", game.socketDialogsController->vorlUI());
  if (game.toDController) r.Need("toDController.backendConnection", game.toDController->backendConnection());
  if (game.toDController) r.Need("toDController.roomState", game.toDController->roomState());
  if (game.toDController) r.Need("toDController.playerStats", game.toDController->playerStats());
  if (game.toDController) r.Need("toDController.userInfoTutorialController", game.toDController->userInfoTutorialController());
  if (game.mastersController) r.Need("mastersController.backendConnection", game.mastersController->backendConnection());
  if (game.mastersController) r.Need("mastersController.playerStats", game.mastersController->playerStats());
  if (game.relationsService) r.Need("relationsService.relationsController", game.relationsService->relationsController());
  if (game.relationsService) r.Need("relationsService.datingRoutesController", game.relationsService->datingRoutesController());
  if (game.mentorsService) r.Need("mentorsService.mentorsController", game.mentorsService->mentorsController);
  if (game.relationsController) r.Need("relationsController.backendConnection", game.relationsController->backendConnection);
  if (game.mentorsController) r.Need("mentorsController.backendConnection", game.mentorsController->backendConnection);
  if (game.dialogsController) r.Need("dialogsController.backendConnection", game.dialogsController->backendConnection());
  if (game.dialogsController) r.Need("dialogsController.playerStats", game.dialogsController->playerStats());
  if (game.dialogsController) r.Need("dialogsController.messagesController", game.dialogsController->messagesController());
  if (game.dialogsController) r.Need("dialogsController.mastersController", game.dialogsController->mastersController());
  if (game.dialogsController) r.Need("dialogsController.relationsController", game.dialogsController->relationsController());
  if (game.dialogsController) r.Need("dialogsController.relationsService", game.dialogsController->relationsService());
  if (game.messageHintService) r.Need("messageHintService.backendConnection", game.messageHintService->backendConnection());
  if (game.messageHintService) r.Need("messageHintService.blackList", game.messageHintService->blackList());
  if (game.spyController) r.Need("spyController.backendConnection", game.spyController->backendConnection());
  if (game.spyController) r.Need("spyController.roomState", game.spyController->roomState());
  if (game.spyController) r.Need("spyController.userInfoTutorialController", game.spyController->userInfoTutorialController());
  if (game.spyController) r.Need("spyController.playerStats", game.spyController->playerStats());
  if (game.spyStatusChecker) r.Need("spyStatusChecker.backendConnection", game.spyStatusChecker->backendConnection);
  if (game.shakeController) r.Need("shakeController.backendConnection", game.shakeController->backendConnection);
  if (game.shakeService) r.Need("shakeService.shakeController", game.shakeService->shakeController());
  if (game.multiQuestService) r.Need("multiQuestService.backendConnection", game.multiQuestService->backendConnection());
  if (game.multiQuestService) r.Need("multiQuestService.playerStats", game.multiQuestService->playerStats());
  if (game.multiQuestService) r.Need("multiQuestService.modulesController", game.multiQuestService->modulesController());
  if (game.profileSettingsService) r.Need("profileSettingsService.profileSettingsController", game.profileSettingsService->profileSettingsController());
  if (game.profileSettingsService) r.Need("profileSettingsService.modulesController", game.profileSettingsService->modulesController());
  if (game.translatorController) r.Need("translatorController.backendConnection", game.translatorController->backendConnection);
  if (game.emoticonsController) r.Need("emoticonsController.backendConnection", game.emoticonsController->backendConnection);
  if (game.emoticonsService) r.Need("emoticonsService.emoticonsController", game.emoticonsService->emoticonsController());
  if (game.voteService) r.Need("voteService.mobilePayments", game.voteService->mobilePayments());
  if (game.voteService) r.Need("voteService.playerStats", game.voteService->playerStats());
  if (game.voteService) r.Need("voteService.backendConnection", game.voteService->backendConnection());
  if (game.winStreakService) r.Need("winStreakService.playerStats", game.winStreakService->playerStats());
  if (game.winStreakService) r.Need("winStreakService.modulesController", game.winStreakService->modulesController());
  if (game.winStreakService) r.Need("winStreakService.backendConnection", game.winStreakService->backendConnection());
  if (game.roomMusicController) r.Need("roomMusicController.backendConnection", game.roomMusicController->backendConnection);
  if (game.roomMusicService) r.Need("roomMusicService.roomMusicController", game.roomMusicService->roomMusicController);
  if (game.updateProfileService) r.Need("updateProfileService.updateProfileController", game.updateProfileService->updateProfileController);
  if (game.datingAppService) r.Need("datingAppService.PlayerStats", game.datingAppService->PlayerStats());
  if (game.profileGiftsService) r.Need("profileGiftsService.backendConnection", game.profileGiftsService->backendConnection);
  if (game.voiceRecordService) r.Need("voiceRecordService.messagesController", game.voiceRecordService->messagesController());
  if (game.voiceRecordService) r.Need("voiceRecordService.inGameNotificationController", game.voiceRecordService->inGameNotificationController());
  if (game.voiceRecordService) r.Need("voiceRecordService.microphonePermissionProvider", game.voiceRecordService->microphonePermissionProvider());
  if (game.datingRoutesOnboardingController) r.Need("datingRoutesOnboardingController.backendConnection", game.datingRoutesOnboardingController->backendConnection);
  if (game.datingRoutesOnboardingService) r.Need("datingRoutesOnboardingService.datingRoutesOnboardingController", game.datingRoutesOnboardingService->datingRoutesOnboardingController);
  if (game.rewardTrackService) r.Need("rewardTrackService.backendConnection", game.rewardTrackService->backendConnection());
  if (game.rewardTrackService) r.Need("rewardTrackService.playerStats", game.rewardTrackService->playerStats());
  if (game.rewardTrackService) r.Need("rewardTrackService.modulesController", game.rewardTrackService->modulesController());
  if (game.rewardTrackService) r.Need("rewardTrackService.petsController", game.rewardTrackService->petsController());
  if (game.aboutController) r.Need("aboutController.backendConnection", game.aboutController->backendConnection);
  if (game.aboutService) r.Need("aboutService.aboutController", game.aboutService->aboutController());
  if (game.aboutService) r.Need("aboutService.playerStats", game.aboutService->playerStats());
  if (game.factsController) r.Need("factsController.backendConnection", game.factsController->backendConnection);
  if (game.factsService) r.Need("factsService.factsController", game.factsService->factsController());
  if (game.factsService) r.Need("factsService.playerStats", game.factsService->playerStats());
  if (game.rewardNotificationsController) r.Need("rewardNotificationsController.backendConnection", game.rewardNotificationsController->backendConnection());

  // The facade's slots.
  const UI::VorlUILinks& l = UI::VorlUILinks::Get();
  r.Need("VorlUILinks.isConnected", l.isConnected);
  r.Need("VorlUILinks.isTutorialRoom", l.isTutorialRoom);
  r.Need("VorlUILinks.isTutorialRunning", l.isTutorialRunning);
  r.Need("VorlUILinks.clearStoredConversations", l.clearStoredConversations);
  r.Need("VorlUILinks.isSuperVip", l.isSuperVip);
  r.Need("VorlUILinks.isNeedSex", l.isNeedSex);
  r.Need("VorlUILinks.christmasEnabled", l.christmasEnabled);
  r.Need("VorlUILinks.isBlackListed", l.isBlackListed);
  r.Need("VorlUILinks.ownProfile", l.ownProfile);
  r.Need("VorlUILinks.ownProfileHasLoveHouse", l.ownProfileHasLoveHouse);
  r.Need("VorlUILinks.ownVorlesCount", l.ownVorlesCount);
  r.Need("VorlUILinks.league", l.league);
  r.Need("VorlUILinks.hasFinishedTask", l.hasFinishedTask);
  r.Need("VorlUILinks.subscribeTaskFinished", l.subscribeTaskFinished);
  r.Need("VorlUILinks.pendingLeagueRewardCount", l.pendingLeagueRewardCount);
  r.Need("VorlUILinks.pendingLeagueReward", l.pendingLeagueReward);
  r.Need("VorlUILinks.pendingContestRewardCount", l.pendingContestRewardCount);
  r.Need("VorlUILinks.pendingContestReward", l.pendingContestReward);
  r.Need("VorlUILinks.isWebGame", l.isWebGame);
  r.Need("VorlUILinks.isVoiceChatEdition", l.isVoiceChatEdition);
  r.Need("VorlUILinks.datingSimLockPopups", l.datingSimLockPopups);
  r.Need("VorlUILinks.datingSimPopups", l.datingSimPopups);
  r.Need("VorlUILinks.removeDatingSimPopup", l.removeDatingSimPopup);
  r.Need("VorlUILinks.popupsHasTrouble", l.popupsHasTrouble);
  r.Need("VorlUILinks.troubleIsNeedShow", l.troubleIsNeedShow);
  r.Need("VorlUILinks.rateUsIsEmoji", l.rateUsIsEmoji);
  r.Need("VorlUILinks.startPopupsEnabled", l.startPopupsEnabled);
  r.Need("VorlUILinks.interviewEnabled", l.interviewEnabled);
  r.Need("VorlUILinks.superVipOfferable", l.superVipOfferable);
  r.Need("VorlUILinks.superVipConfigured", l.superVipConfigured);
  r.Need("VorlUILinks.superVipShowTrial", l.superVipShowTrial);
  r.Need("VorlUILinks.superVipHasReward", l.superVipHasReward);
  r.Need("VorlUILinks.vipSubscriptionEnabled", l.vipSubscriptionEnabled);
  r.Need("VorlUILinks.vipSubscriptionRedesign", l.vipSubscriptionRedesign);
  r.Need("VorlUILinks.vipSubscriptionTrialInsteadOfScreen", l.vipSubscriptionTrialInsteadOfScreen);
  r.Need("VorlUILinks.vipSubscriptionTrialAvailable", l.vipSubscriptionTrialAvailable);
  r.Need("VorlUILinks.freeNoviceBonusNeedToShow", l.freeNoviceBonusNeedToShow);
  r.Need("VorlUILinks.dailyTasksEnabled", l.dailyTasksEnabled);
  r.Need("VorlUILinks.niceOffersEnabled", l.niceOffersEnabled);
  r.Need("VorlUILinks.authAccountLossWarning", l.authAccountLossWarning);
  r.Need("VorlUILinks.coinsSaleActive", l.coinsSaleActive);
  r.Need("VorlUILinks.stickersSaleActive", l.stickersSaleActive);
  r.Need("VorlUILinks.petsCombinedSaleEnabled", l.petsCombinedSaleEnabled);
  r.Need("VorlUILinks.todShowIntro", l.todShowIntro);
  r.Need("VorlUILinks.todMarkIntroShown", l.todMarkIntroShown);
  r.Need("VorlUILinks.todOverridePlayButton", l.todOverridePlayButton);
  r.Need("VorlUILinks.voiceForNoviceEnabled", l.voiceForNoviceEnabled);
  r.Need("VorlUILinks.vipSystemEnabled", l.vipSystemEnabled);
  r.Need("VorlUILinks.vorlPassSeasonId", l.vorlPassSeasonId);
  r.Need("VorlUILinks.vorlPassLeagueRewardExperiment", l.vorlPassLeagueRewardExperiment);
  r.Need("VorlUILinks.restoreLink", l.restoreLink);
  r.Need("VorlUILinks.storeUrl", l.storeUrl);
  r.Need("VorlUILinks.termsUrl", l.termsUrl);
  r.Need("VorlUILinks.privacyUrl", l.privacyUrl);
  r.Need("VorlUILinks.childPolicyUrl", l.childPolicyUrl);
  r.Need("VorlUILinks.popupsToShow", l.popupsToShow);
  r.Need("VorlUILinks.referenceTime", l.referenceTime);
  r.Need("VorlUILinks.experimentAvailable", l.experimentAvailable);
  r.Need("VorlUILinks.maxNameLength", l.maxNameLength);
  r.Need("VorlUILinks.adultAge", l.adultAge);
  r.Need("VorlUILinks.minAge", l.minAge);
  r.Need("VorlUILinks.rateUs", l.rateUs);
  r.Need("VorlUILinks.miniGamesWithGames", l.miniGamesWithGames);
  r.Need("VorlUILinks.redesignCarromMainScene", l.redesignCarromMainScene);
  r.Need("VorlUILinks.carromHasBet", l.carromHasBet);
  r.Need("VorlUILinks.carromIsEntertainer", l.carromIsEntertainer);
  r.Need("VorlUILinks.carromCurrentBet", l.carromCurrentBet);
  r.Need("VorlUILinks.landingPageCheck", l.landingPageCheck);
  r.Need("VorlUILinks.petOffersCheckAndShow", l.petOffersCheckAndShow);
  r.Need("VorlUILinks.valueOffersCheckAndShow", l.valueOffersCheckAndShow);
  r.Need("VorlUILinks.valueOffersTryShowActive", l.valueOffersTryShowActive);
  r.Need("VorlUILinks.richEffectOffersCheck", l.richEffectOffersCheck);
  r.Need("VorlUILinks.eventContestOfferCheck", l.eventContestOfferCheck);
  r.Need("VorlUILinks.tripleOfferCheck", l.tripleOfferCheck);
  r.Need("VorlUILinks.eventContestStartedCheck", l.eventContestStartedCheck);
  r.Need("VorlUILinks.vorlPassEndIsNearCheck", l.vorlPassEndIsNearCheck);
  r.Need("VorlUILinks.petsWelcomeCheck", l.petsWelcomeCheck);
  r.Need("VorlUILinks.temporaryPetWelcomeCheck", l.temporaryPetWelcomeCheck);
  r.Need("VorlUILinks.petsPopupCheck", l.petsPopupCheck);
  r.Need("VorlUILinks.adsRewardCheck", l.adsRewardCheck);
  r.Need("VorlUILinks.salePercentCheck", l.salePercentCheck);
  r.Need("VorlUILinks.achievementMedalsPromoCheck", l.achievementMedalsPromoCheck);
  r.Need("VorlUILinks.dailyTaskCheckTasksDialog", l.dailyTaskCheckTasksDialog);
  r.Need("VorlUILinks.magicBoxesExists", l.magicBoxesExists);
  r.Need("VorlUILinks.showMagicBoxesDialog", l.showMagicBoxesDialog);
  r.Need("VorlUILinks.setMagicBoxesInitialized", l.setMagicBoxesInitialized);
  r.Need("VorlUILinks.showLeaguePassDialog", l.showLeaguePassDialog);
  r.Need("VorlUILinks.magicVorlActive", l.magicVorlActive);
  r.Need("VorlUILinks.x2LeagueActive", l.x2LeagueActive);
  r.Need("VorlUILinks.x2ClanLeagueActive", l.x2ClanLeagueActive);
  r.Need("VorlUILinks.x2ContestActive", l.x2ContestActive);
  r.Need("VorlUILinks.petsSaleNxActive", l.petsSaleNxActive);
  r.Need("VorlUILinks.magicalVorlCanShowByDelay", l.magicalVorlCanShowByDelay);
  r.Need("VorlUILinks.saleCanShowByDelay", l.saleCanShowByDelay);
  r.Need("VorlUILinks.coinsBonusCanShowByDelay", l.coinsBonusCanShowByDelay);
  r.Need("VorlUILinks.albumsEnabled", l.albumsEnabled);
  r.Need("VorlUILinks.datingRoutesEnabled", l.datingRoutesEnabled);
  r.Need("VorlUILinks.datingRoutesIsMainScene", l.datingRoutesIsMainScene);
  r.Need("VorlUILinks.datingRoutesCompletedQuests", l.datingRoutesCompletedQuests);
  r.Need("VorlUILinks.vorlPassInDatingRoutesActive", l.vorlPassInDatingRoutesActive);
  r.Need("VorlUILinks.paymentsInitialized", l.paymentsInitialized);
  r.Need("VorlUILinks.waitStoreInitialized", l.waitStoreInitialized);
  r.Need("VorlUILinks.paymentsSaleActive", l.paymentsSaleActive);
  r.Need("VorlUILinks.profileParameterUserId", l.profileParameterUserId);
  r.Need("VorlUILinks.niceOffersTrigger", l.niceOffersTrigger);
  r.Need("VorlUILinks.relationsOnboardingEnabled", l.relationsOnboardingEnabled);
  r.Need("VorlUILinks.relationsServiceType", l.relationsServiceType);
  r.Need("VorlUILinks.relationsButtonLocked", l.relationsButtonLocked);
  r.Need("VorlUILinks.retroStoreEnabled", l.retroStoreEnabled);
  r.Need("VorlUILinks.mentorsStatisticEnabled", l.mentorsStatisticEnabled);
  r.Need("VorlUILinks.voiceGameEnabled", l.voiceGameEnabled);
  r.Need("VorlUILinks.speakersRoomSearch", l.speakersRoomSearch);
  r.Need("VorlUILinks.openSpeakersTopRoom", l.openSpeakersTopRoom);
  r.Need("VorlUILinks.helixShowReward", l.helixShowReward);
  r.Need("VorlUILinks.winStreakPreviousTour", l.winStreakPreviousTour);
  r.Need("VorlUILinks.winStreakStart", l.winStreakStart);
  r.Need("VorlUILinks.weddingAvailableCheck", l.weddingAvailableCheck);
  r.Need("VorlUILinks.flirtationAvailableCheck", l.flirtationAvailableCheck);
  r.Need("VorlUILinks.rewardTrackWithQuests", l.rewardTrackWithQuests);
  r.Need("VorlUILinks.leagueAdditionalPrizes", l.leagueAdditionalPrizes);
  r.Need("VorlUILinks.checkShowFbLoginWarning", l.checkShowFbLoginWarning);
  r.Need("VorlUILinks.popupsCheckStartPopups", l.popupsCheckStartPopups);
  r.Need("VorlUILinks.checkShowPhoneNumberDialog", l.checkShowPhoneNumberDialog);
  r.Need("VorlUILinks.checkShowEmailDialog", l.checkShowEmailDialog);
  r.Need("VorlUILinks.showPasswordConfirmation", l.showPasswordConfirmation);
  r.Need("VorlUILinks.changePassword", l.changePassword);
  r.Need("VorlUILinks.setAuthDataPrefs", l.setAuthDataPrefs);
  r.Need("VorlUILinks.leagueCupUrl", l.leagueCupUrl);
  r.Need("VorlUILinks.showGiftShop", l.showGiftShop);
  r.Need("VorlUILinks.giftShopVisible", l.giftShopVisible);
  r.Need("VorlUILinks.hideGiftShop", l.hideGiftShop);
  r.Need("VorlUILinks.giftShopReset", l.giftShopReset);
  r.Need("VorlUILinks.banTimeLeft", l.banTimeLeft);
  r.Need("VorlUILinks.todVoteInfoNotification", l.todVoteInfoNotification);
  r.Need("VorlUILinks.showTextPopup", l.showTextPopup);
  r.Need("VorlUILinks.quitApp", l.quitApp);
  r.Need("VorlUILinks.pushPopupsCooldownStartAndInitialize", l.pushPopupsCooldownStartAndInitialize);

  // The dialogs' links to the layers above them.
  using namespace UI::Dialogs;
  r.Need("AccountLinks.authUser", AccountLinks::authUser);
  r.Need("AccountLinks.checkAdAuth", AccountLinks::checkAdAuth);
  r.Need("AccountLinks.loginSocialNetwork", AccountLinks::loginSocialNetwork);
  r.Need("AccountLinks.logout", AccountLinks::logout);
  r.Need("AccountLinks.showAuthorizationScreen", AccountLinks::showAuthorizationScreen);
  r.Need("AccountLinks.saveCredentials", AccountLinks::saveCredentials);
  r.Need("AccountLinks.resetAutofill", AccountLinks::resetAutofill);
  r.Need("AccountDialogs", Auth::AccountDialogs::isInstalled());
  r.Need("PermissionLinks.initializePush", PermissionLinks::initializePush);
  r.Need("PermissionLinks.popupsCooldownStart", PermissionLinks::popupsCooldownStart);
  r.Need("PermissionLinks.openNotificationSettings", PermissionLinks::openNotificationSettings);
  r.Need("PermissionLinks.isTutorialRoom", PermissionLinks::isTutorialRoom);
  r.Need("PermissionLinks.openTermsAndConditions", PermissionLinks::openTermsAndConditions);
  r.Need("PermissionLinks.openConfidentialityPolicy", PermissionLinks::openConfidentialityPolicy);
  r.Need("RateUsLinks.isCloseByCross", RateUsLinks::isCloseByCross);
  r.Need("RateUsLinks.imageInfo", RateUsLinks::imageInfo);
  r.Need("RateUsLinks.storySceneEnabled", RateUsLinks::storySceneEnabled);
  r.Need("RateUsLinks.rateUsImageUrl", RateUsLinks::rateUsImageUrl);
  r.Need("AppStateLinks.tryConnectGameServer", AppStateLinks::tryConnectGameServer);
  r.Need("AppStateLinks.tryConnectLastProvider", AppStateLinks::tryConnectLastProvider);
  r.Need("AppStateLinks.sendReport", AppStateLinks::sendReport);
  r.Need("AppStateLinks.openStorageSettings", AppStateLinks::openStorageSettings);
  r.Need("AppStateLinks.quitApp", AppStateLinks::quitApp);
  r.Need("SupportLinks.supportService", SupportLinks::supportService);
  r.Need("SupportLinks.reopenRestrictedLogin", SupportLinks::reopenRestrictedLogin);
  r.Need("SupportLinks.showAuthorizationScreen", SupportLinks::showAuthorizationScreen);
  r.Need("StartupLinks.tryConnect", UI::StartupLinks::tryConnect);
  r.Need("StartupLinks.tryConnectGameServer", UI::StartupLinks::tryConnectGameServer);
  r.Need("StartupLinks.getLastLoggedNetwork", UI::StartupLinks::getLastLoggedNetwork);
  r.Need("StartupLinks.logoutAsync", UI::StartupLinks::logoutAsync);
  return r.empty;
}

}  // namespace Vorl::Composition
