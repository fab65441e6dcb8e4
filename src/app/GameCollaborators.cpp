// The features' collaborator records: each names the members of the record it reads, and is
// filled from them at every ask, so a member set late (a boot component, a test's stand-in) is
// seen at the next ask.

#include <algorithm>
#include <climits>

#include "app/FacebookDeeplinks.h"
#include "app/Game.h"
#include "core/reactive/CoroutinesHost.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/PushNotifications.h"
#include "auth/providers/SocialNetwork.h"
#include "dialogs/DialogsCollaborators.h"
#include "shop/offers/AdsRemarketingController.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/dating/DatingRoutesScreenCollaborators.h"
#include "games/room_games/SpyRoomCollaborators.h"
#include "room/screen/SeatPreviews.h"
#include "room/screen/TableGiftFlights.h"
#include "shop/offers/TableRichEffects.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralScreen.h"
#include "ui/procedural/ProceduralUIController.h"
#include "room/screen/TablePayments.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipController.h"
#include "shop/payments/VipSystemController.h"
#include "progress/pets/PetsController.h"
#include "games/minigames/MiniGamesController.h"
#include "room/chat/TranslationService.h"
#include "room/extras/EmoticonAnimationAssetsService.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/MessageStickersController.h"
#include "room/extras/ReportService.h"
#include "room/extras/ShakeService.h"
#include "room/extras/VoteService.h"
#include "room/game/EntertainersController.h"
#include "room/game/UserPresenceController.h"
#include "net/records/Profile.h"
#include "room/extras/GiftsController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/game/RoomController.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyStatusChecker.h"
#include "room/screen/ButtonElementViewsFacade.h"
#include "room/screen/RoomCollaborators.h"
#include "social/SocialCollaborators.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsService.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/UserSubscriptionsController.h"
#include "shop/ShopCollaborators.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TableFruitRoulette.h"
#include "ui/framework/RoomButtonPanelFeed.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/payments/MobilePayments.h"
#include "progress/ProgressCollaborators.h"
#include "ui/lobby/LobbyCollaborators.h"
#include "ui/dialogs/CommonDialogsCollaborators.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/StoryCollaborators.h"
#include "shop/offers/ValueOffersController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "progress/events/EventContestController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/leagues/ClansService.h"
#include "progress/leagues/RatingsController.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "data/player/PlayerStats.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/MultiQuestService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationsCollaborators.h"
#include "ui/framework/GiftShopTypes.h"
#include "ui/framework/Openers.h"
#include "notifications/PopupsController.h"
#include "notifications/RewardsController.h"

namespace Vorl {
namespace {

// Gathers the app's controllers, services and callbacks into one record per feature and hands that
// record out on request. Game::FindCollaborators matches the asked type and calls Answer, which
// finds or makes the record in the game's map and passes it to the Fill overload for that type.
// The overloads borrow pointers from Game and own none of the controllers behind them, so a record
// must not be used after the game is gone. Where a feature needs just one action or flag, the
// record often gets a closure that copes with an absent controller. Refilling happens in place, so
// a record's address stays the same.
void Fill(Room::RoomCollaborators& record, const Game& game) {
  // The life token travels with the raw pointers so that a holder can tell whether the game behind
  // them is still there. WireVoiceProfileWatches uses the same token that way, through a weak
  // pointer.
  record.lifetime = game.lifetime;
  // Where Game holds a smart pointer, get() lends the bare pointer and the record takes no share
  // in ownership. A controller that is not made yet arrives as null, so readers of the record have
  // to check before use.
  record.aboutService = game.aboutService.get();
  record.advertising = game.advertising;
  record.albumsController = game.albumsController.get();
  record.backendConnection = game.backendConnection;
  record.bottleWithFriendController = game.bottleWithFriendController.get();
  record.changeWithPhotoService = game.changeWithPhotoService.get();
  record.chatImageController = game.chatImageController.get();
  record.dailyTaskController = game.dailyTaskController.get();
  record.datingRoutesController = game.datingRoutesController.get();
  record.datingRoutesOnboardingService = game.datingRoutesOnboardingService.get();
  record.advertising = game.advertising;
  record.dialogLockedService = game.dialogLockedService.get();
  record.doubleRewardedChangeController = game.doubleRewardedChangeController.get();
  record.emoticonAnimationsService = game.emoticonAnimationsService.get();
  record.emoticonsService = game.emoticonsService.get();
  record.entertainersController = game.entertainersController.get();
  record.eventContestController = game.eventContestController.get();
  record.fruitRouletteController = game.fruitRouletteController.get();
  record.gameConfig = game.gameConfig;
  record.giftsController = game.giftsController.get();
  record.giftsNewbieToPlayerController = game.giftsNewbieToPlayerController;
  record.hallOfFameController = game.hallOfFameController.get();
  record.inGameNotificationController = game.inGameNotificationController.get();
  record.magicBoxesController = game.magicBoxesController;
  record.mastersController = game.mastersController.get();
  record.messageHintService = game.messageHintService.get();
  record.messageStickersController = game.messageStickersController.get();
  record.microphonePermissionProvider = game.microphonePermissionProvider.get();
  record.miniGamesController = game.miniGamesController.get();
  record.moderationController = game.moderationController.get();
  record.multiQuestService = game.multiQuestService.get();
  record.offersController = game.offersController;
  record.payWallRestrictionController = game.payWallRestrictionController.get();
  record.petsController = game.petsController.get();
  record.playerStats = game.playerStats;
  record.popupsController = game.popupsController.get();
  record.profileUpdateService = game.profileUpdateService.get();
  // Three members with close names follow here: relationsController, relationsService and
  // relationshipController. They are separate objects in Game, and swapping two of them changes
  // which one the room talks to.
  record.relationsController = game.relationsController.get();
  record.relationsService = game.relationsService.get();
  record.relationshipController = game.relationshipController.get();
  record.retroStoreService = game.retroStoreService.get();
  record.rewardTrackService = game.rewardTrackService.get();
  record.rewardedVideoAvailabilityController = game.rewardedVideoAvailabilityController.get();
  record.roomController = game.roomController.get();
  record.roomMusicService = game.roomMusicService.get();
  record.roomState = game.roomState;
  record.salesController = game.salesController.get();
  record.saveTheGirlController = game.saveTheGirlController.get();
  record.showMatchedDialogService = game.showMatchedDialogService.get();
  record.speakersRoomController = game.speakersRoomController.get();
  record.toDController = game.toDController.get();
  record.translationService = game.translationService.get();
  record.tutorialRoomController = game.tutorialRoomController.get();
  record.uiManager = game.uiManager;
  record.userSubscriptionsController = game.userSubscriptionsController.get();
  record.vipController = game.vipController.get();
  record.vipSystemController = game.vipSystemController.get();
  record.voiceGameController = game.voiceGameController.get();
  record.vorlPassController = game.vorlPassController.get();
  // The openers come from a singleton, not from a member of Game, and are asked for just when the
  // game has its vorlUI. Without it the record carries null.
  record.openers = game.vorlUI ? UI::Openers::instance() : nullptr;
  record.winStreakService = game.winStreakService.get();
}
// Fills the record for the dialogs. Besides whole controllers it hands out addresses of parts
// inside them, and each of those needs its owner checked first, because the part cannot be reached
// through a null controller.
void Fill(DialogsCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  // The previews keep no state of their own: they live on the dialog's seats.
  static const Room::SeatPreviews seatPreviews;
  // The address of a function-local static: the object is built on the first fill, shared by every
  // later one, and outlives any record that points to it.
  record.seatPreviews = &seatPreviews;
  record.aboutService = game.aboutService.get();
  record.emoticonAnimations = game.emoticonAnimationsService.get();
  record.messageStickers = game.messageStickersController.get();
  record.freeMentorsController = game.freeMentorsController.get();
  record.advertising = game.advertising;
  record.adsRemarketingController = game.adsRemarketingController.get();
  record.backendConnection = game.backendConnection;
  record.clans = game.clans.get();
  record.dailyTaskController = game.dailyTaskController.get();
  record.clansService = game.clansService.get();
  // The dialogs take leaguesController, while the progress record takes leaguesService; these are
  // two different members of Game.
  record.leaguesController = game.leaguesController.get();
  record.petsController = game.petsController.get();
  record.mastersController = game.mastersController.get();
  record.multiQuestService = game.multiQuestService.get();
  record.userInfoTutorial = game.userInfoTutorialController.get();
  // Points at a member inside the mini games controller, so the pointer is good for as long as
  // that controller lives. If the controller is replaced, the address is stale until the next
  // fill.
  record.carromTaskList = game.miniGamesController ? &game.miniGamesController->carromTaskList : nullptr;
  record.doubleRewardedChangeController = game.doubleRewardedChangeController.get();
  record.emoticonsService = game.emoticonsService.get();
  record.entertainersController = game.entertainersController.get();
  // The same object that the room record carries as speakersRoomController, passed here under the
  // name of the one role the dialogs need it for. A change to that controller therefore reaches
  // both features.
  record.speakersRoomAdminMessage = game.speakersRoomController.get();
  record.eventContestController = game.eventContestController.get();
  record.eventContestOffersController = game.eventContestOffersController.get();
  record.factsService = game.factsService.get();
  record.fruitRouletteController = game.fruitRouletteController.get();
  record.magicBoxesController = game.magicBoxesController;
  record.mobilePayments = game.mobilePayments.get();
  record.niceOffersController = game.niceOffersController.get();
  record.offersController = game.offersController;
  record.payWallRestrictionController = game.payWallRestrictionController.get();
  record.petOffersController = game.petOffersController.get();
  // storageRoute() is called during the fill and the address of what it returns is kept, so the
  // dialogs work on the controller's own object and not on a copy. No pets controller means null.
  record.petsStorage = game.petsController ? &game.petsController->storageRoute() : nullptr;
  // Same pattern as the pets storage: the energy bars belong to the story controller, and the
  // record just points at them.
  record.storyEnergyBars = game.saveTheGirlController ? &game.saveTheGirlController->energyBars() : nullptr;
  record.playerStats = game.playerStats;
  // The messages controller under a narrower name; the social and notifications records hold the
  // same object as messagesController.
  record.privateMessages = game.messagesController.get();
  record.rewardTrackService = game.rewardTrackService.get();
  record.rewardedVideoAvailabilityController = game.rewardedVideoAvailabilityController.get();
  record.rewardsController = game.rewardsController.get();
  record.richEffectOffersController = game.richEffectOffersController.get();
  record.salesController = game.salesController.get();
  record.landingPageController = game.landingPageController.get();
  record.tripleOfferController = game.tripleOfferController.get();
  record.valueOffersController = game.valueOffersController.get();
  record.vipController = game.vipController.get();
  record.vipSystemController = game.vipSystemController.get();
  record.vorlPassController = game.vorlPassController.get();
  // Sticker flights are served by the in-game notification controller, so this field is null
  // whenever that controller is absent.
  record.stickerFlights = game.inGameNotificationController.get();
  record.voteService = game.voteService.get();
  record.winStreakService = game.winStreakService.get();
}
// Fills the record for profiles, messages, relations and voice messages. It is plain copying, with
// the openers as the one value that does not come from a member of Game.
void Fill(SocialCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.aboutService = game.aboutService.get();
  record.adsIntervalShowingController = game.adsIntervalShowingController.get();
  record.proceduralUIController = game.proceduralUIController.get();
  record.authUserController = game.authUserController.get();
  record.authorizationController = game.authorizationController.get();
  record.backendConnection = game.backendConnection;
  record.chatImageController = game.chatImageController.get();
  record.clansService = game.clansService.get();
  record.datingRoutesController = game.datingRoutesController.get();
  record.dialogLockedService = game.dialogLockedService.get();
  record.dialogsController = game.dialogsController.get();
  record.factsService = game.factsService.get();
  record.gameConfig = game.gameConfig;
  record.inGameNotificationController = game.inGameNotificationController.get();
  record.mastersController = game.mastersController.get();
  record.messageHintService = game.messageHintService.get();
  record.messageStickersController = game.messageStickersController.get();
  record.messagesController = game.messagesController.get();
  record.microphonePermissionProvider = game.microphonePermissionProvider.get();
  record.moderationController = game.moderationController.get();
  record.playerStats = game.playerStats;
  record.profileSettingsService = game.profileSettingsService.get();
  record.pushNotifications = game.pushNotifications;
  record.relationsController = game.relationsController.get();
  record.relationsService = game.relationsService.get();
  record.relationshipController = game.relationshipController.get();
  record.roomState = game.roomState;
  record.toDController = game.toDController.get();
  record.shakeService = game.shakeService.get();
  record.translationService = game.translationService.get();
  record.tutorialRoomController = game.tutorialRoomController.get();
  record.uiManager = game.uiManager;
  // Not the profileUpdateService that the room record takes: Game has both members, and the names
  // differ only in word order. Mixing them up here would hand the social code another service.
  record.updateProfileService = game.updateProfileService.get();
  record.userSubscriptionsController = game.userSubscriptionsController.get();
  record.vipSystemController = game.vipSystemController.get();
  record.voiceFileStorageService = game.voiceFileStorageService.get();
  record.voicePlaybackService = game.voicePlaybackService.get();
  record.voiceRecordService = game.voiceRecordService.get();
  record.openers = game.vorlUI ? UI::Openers::instance() : nullptr;
}
// Fills the record for offers, sales and payments. All of it is pointers taken at this moment, so
// a reader that keeps one past the ask does not notice when Game later swaps the controller.
void Fill(ShopCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.adsRemarketingController = game.adsRemarketingController.get();
  record.advertising = game.advertising;
  record.albumsController = game.albumsController.get();
  record.backendConnection = game.backendConnection;
  record.datingRoutesController = game.datingRoutesController.get();
  record.eventContestController = game.eventContestController.get();
  record.facebookDeeplinks = game.facebookDeeplinks.get();
  record.inGameNotificationController = game.inGameNotificationController.get();
  record.magicBoxesController = game.magicBoxesController;
  record.mobilePayments = game.mobilePayments.get();
  record.niceOffersController = game.niceOffersController.get();
  record.offersController = game.offersController;
  record.petOffersController = game.petOffersController.get();
  record.petsController = game.petsController.get();
  record.playerStats = game.playerStats;
  record.rewardedVideoAvailabilityController = game.rewardedVideoAvailabilityController.get();
  record.salesController = game.salesController.get();
  record.tripleOfferController = game.tripleOfferController.get();
  record.valueOffersController = game.valueOffersController.get();
  record.vipController = game.vipController.get();
  record.vipSystemController = game.vipSystemController.get();
  record.vorlPassController = game.vorlPassController.get();
  record.winStreakService = game.winStreakService.get();
}
// Fills the record for albums, leagues, pets, medals and the pass. Two of its fields point inside
// controllers instead of at them.
void Fill(ProgressCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.achievementMedalsController = game.achievementMedalsController.get();
  record.advertising = game.advertising;
  record.albumsController = game.albumsController.get();
  record.backendConnection = game.backendConnection;
  // clans and clansService are two members of Game, and this record needs both.
  record.clans = game.clans.get();
  record.clansService = game.clansService.get();
  record.dailyTaskController = game.dailyTaskController.get();
  record.datingRoutesController = game.datingRoutesController.get();
  record.freeMentorsController = game.freeMentorsController.get();
  // Gives the address of the controller's event, so that a listener registers on the real event
  // without knowing the controller. The check keeps the address from being formed through a null
  // controller, and readers must in turn expect null.
  record.doubleRewardChange = game.doubleRewardedChangeController ? &game.doubleRewardedChangeController->onDoubleRewardChange : nullptr;
  record.hallOfFameController = game.hallOfFameController.get();
  record.inventoryPromoController = game.inventoryPromoController.get();
  record.leaguesService = game.leaguesService.get();
  record.magicBoxesController = game.magicBoxesController;
  record.mastersController = game.mastersController.get();
  record.mentorsService = game.mentorsService.get();
  record.moderationController = game.moderationController.get();
  record.petOffersController = game.petOffersController.get();
  record.petsController = game.petsController.get();
  record.playerStats = game.playerStats;
  record.popupsController = game.popupsController.get();
  record.ratingsController = game.ratingsController.get();
  // Points at the x2League sale inside the sales controller. Its state can change between asks and
  // still be seen, since the record holds an address and not a snapshot.
  record.leagueSale = game.salesController ? &game.salesController->x2League : nullptr;
  // The payments object in the role of a store purchase; the mini games record takes it under the
  // same name, while the dialogs and shop records call it mobilePayments.
  record.storePurchase = game.mobilePayments.get();
  record.translationService = game.translationService.get();
  record.uiManager = game.uiManager;
  record.vorlPassController = game.vorlPassController.get();
}
// Fills the record for the lobby screen. The controllers are shared with the other records, so
// whatever the lobby changes through them is seen by the room, the shop and the dialogs as well.
void Fill(LobbyCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.achievementMedalsController = game.achievementMedalsController.get();
  record.advertising = game.advertising;
  record.albumsController = game.albumsController.get();
  record.clans = game.clans.get();
  record.clansService = game.clansService.get();
  record.eventContestController = game.eventContestController.get();
  record.freeMentorsController = game.freeMentorsController.get();
  record.gameConfig = game.gameConfig;
  record.landingPageController = game.landingPageController.get();
  record.magicBoxesController = game.magicBoxesController;
  record.mastersController = game.mastersController.get();
  record.mentorsService = game.mentorsService.get();
  record.mobilePayments = game.mobilePayments.get();
  record.payWallRestrictionController = game.payWallRestrictionController.get();
  record.playerStats = game.playerStats;
  record.popupsController = game.popupsController.get();
  record.relationsService = game.relationsService.get();
  record.relationshipController = game.relationshipController.get();
  record.salesController = game.salesController.get();
  record.salesSliderController = game.salesSliderController.get();
  // The lobby gets the spy controller itself, whereas the mini games record gets the separate
  // spyStatusChecker.
  record.spyController = game.spyController.get();
  record.toDController = game.toDController.get();
  record.tripleOfferController = game.tripleOfferController.get();
  record.userPresenceController = game.userPresenceController.get();
  record.valueOffersController = game.valueOffersController.get();
  record.vipSystemController = game.vipSystemController.get();
  record.vorlPassController = game.vorlPassController.get();
  record.winStreakService = game.winStreakService.get();
}
// Fills the small record for the common dialogs.
void Fill(CommonDialogsCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.backendConnection = game.backendConnection;
  record.nativeProxy = game.nativeProxy.get();
  record.pushNotifications = game.pushNotifications;
  record.reportService = game.reportService.get();
  record.roomState = game.roomState;
  // Kept beside backendConnection as its own field: these are two members of Game, and a dialog
  // has to pick the one it means.
  record.startupConnection = game.startupConnection;
  record.supportService = game.supportService.get();
}

// Fills the record for the mini games.
void Fill(MiniGames::MiniGamesCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.backendConnection = game.backendConnection;
  record.miniGames = game.miniGamesController.get();
  record.periodicalRewards = game.miniGamesPeriodicalRewardsController.get();
  record.storePurchase = game.mobilePayments.get();
  record.playerStats = game.playerStats;
  record.spyStatusChecker = game.spyStatusChecker.get();
  // sounds() is asked once per fill and its result stored, so a change in what the controller
  // returns shows up at the next ask. With no controller there is nothing to ask and the field is
  // null.
  record.sounds = game.miniGamesController ? game.miniGamesController->sounds() : nullptr;
}

// Fills the record for the dating routes screen. That screen sees the speakers room and the triple
// offer through closures and event addresses and never gets the two controllers themselves.
void Fill(DatingRoutesScreenCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.datingRoutesOnboardingService = game.datingRoutesOnboardingService.get();
  record.advertising = game.advertising;
  SpeakersRoomController* speakers = game.speakersRoomController.get();
  // Captures the pointer as it stands at this fill, not the game. A caller that keeps a copy of
  // the closure keeps this pointer too, and must ask for the record again to see a controller that
  // was set later. With none set, the search silently does nothing.
  record.searchSpeakersRoom = [speakers](const std::string& placeFrom) {
    if (speakers) speakers->SearchSpeakersRoom(placeFrom);
  };
  TripleOfferController* offer = game.tripleOfferController.get();
  // The nested links get their own copy of the token, so code that is handed only tripleOffer can
  // still check that the game is alive.
  record.tripleOffer.lifetime = game.lifetime;
  // Whether the offer is on is worked out at each call, so switching it on or off needs no refill.
  // An absent controller reads as off.
  record.tripleOffer.isOfferEnabled = [offer] { return offer && offer->isOfferEnabled(); };
  // The address of the controller's own event, null without a controller; the started event below
  // follows the same rule.
  record.tripleOffer.onCompleted = offer ? &offer->onCompleted : nullptr;
  // With no controller this answers false and nothing is asked to open. Otherwise the answer is
  // whatever the controller returns for that place.
  record.tripleOffer.checkAndShowOfferDialog = [offer](const std::string& place) { return offer && offer->CheckAndShowOfferDialog(place); };
  record.tripleOfferStarted = offer ? &offer->onStarted : nullptr;
}

// Fills the record for the spy table, which reuses much of the bottle room: its payments, its room
// state, its chat and its player card. Most fields are closures, each holding the pointers it
// needs from this fill and checking them when called.
void Fill(RoomGames::SpyRoomCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  // The flights keep no state of their own: they live on the table's layer.
  static Room::TableGiftFlights giftFlights;
  // One object for the whole process, built on the first fill. Any state added to it would be
  // shared by every table that is ever opened.
  record.giftFlights = &giftFlights;
  // The effects play on the table's own layer too.
  static UI::RichEffects::TableRichEffects richEffects;
  // This static belongs to this overload alone; the voice rooms' overload has another object of
  // the same type.
  record.richEffects = &richEffects;
  // The declared return type turns the player's profile into a pointer to const, so the spy table
  // can read it but not change it this way. Null comes back for a null player and also for a
  // player without a profile.
  record.profileOf = [](const std::shared_ptr<Player>& player) -> std::shared_ptr<const Profile> { return player ? player->profile : nullptr; };
  record.spyController = game.spyController.get();
  record.roomEntrance = game.roomController.get();
  UserSubscriptionsController* subscriptions = game.userSubscriptionsController.get();
  // Without a subscriptions controller the request fails at once through onFailed, so a caller
  // waiting for an answer still gets one. onCompleted is not called in that case, and if onFailed
  // is empty too, nothing happens.
  record.follow = [subscriptions](uint64_t userId, const std::string& place, std::function<void()> onCompleted,
                                  std::function<void(const std::string&)> onFailed) {
    if (subscriptions) subscriptions->AddUserSubscription(userId, std::move(onCompleted), std::move(onFailed), place);
    else if (onFailed) onFailed("Following is not available");
  };
  DeepLinks::NativeSharing* sharing = game.nativeSharing.get();
  // The seat's follow mark is the room record's card, as the bottle table's card reads it.
  record.isInFriend = [room = game.roomState](uint64_t userId) {
    const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
    return player && player->profile && player->profile->userSubscriptionInfo && player->profile->userSubscriptionInfo->isUserInSubscribes;
  };
  // Changes just the flag in the local room record and sends no request; follow is the call that
  // reaches the controller. It writes the field isInFriend reads, so a mark made here is seen
  // there at once. If a link is missing nothing is stored, and isInFriend goes on answering false.
  record.markInFriend = [room = game.roomState](uint64_t userId) {
    const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
    if (player && player->profile && player->profile->userSubscriptionInfo) player->profile->userSubscriptionInfo->isUserInSubscribes = true;
  };
  // Does nothing when there is no sharing object, and the caller is not told.
  record.shareInvite = [sharing](const std::string& text, uint64_t ownUserId) {
    if (sharing) sharing->ShareGameInvite(text, ownUserId);
  };
  // True while the provider says that the microphone permission has been requested. A missing
  // provider counts as no prompt, so nothing waits for an answer that cannot come.
  record.permissionPromptPending = [microphone = game.microphonePermissionProvider.get()] {
    return microphone && microphone->isPermissionRequested();
  };
  // The spy table's seats pay as the bottle table's do, through the game's room controller.
  auto payments = std::make_shared<Room::TablePayments>(Room::TablePayments::Links{
      [controller = game.roomController.get()]() -> IRoomController* { return controller; },
      [stats = game.playerStats] { return stats; }, [room = game.roomState] { return room; },
      [relationship = game.relationshipController.get()] { return relationship; }});
  // kick, kickSave and robber take only the target's id; who pays, and from which room, comes from
  // the links given to payments above.
  record.kick = [payments](uint64_t userId) { payments->KiskUser(userId); };
  record.kickSave = [payments](uint64_t userId) { payments->KickSaveUser(userId); };
  record.robber = [payments](uint64_t userId) { payments->SendRobber(userId); };
  // The callback is moved along, so it ends up with payments and not in this closure. Unlike the
  // three actions before it, this one takes its cost from the caller.
  record.admire = [payments](int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted) {
    payments->AdmireTryStart(cost, userId, std::move(onCompleted));
  };
  // The player card at the spy table is the bottle room's, reading the room's record.
  record.roomCollaborators = static_cast<const UI::AppLinks&>(game).collaborators<Room::RoomCollaborators>();
  record.roomState = game.roomState;
  // SendChat's result goes to the coroutine host to be run, and the closure returns nothing, so
  // the spy table gets no word here of success or failure.
  record.sendChat = [controller = game.roomController.get()](const SendChatParameters& parameters) {
    if (controller) Merovint::Utils::CoroutinesHost::StartCoroutine(controller->SendChat(parameters));
  };
  // Deleting a chat message goes through the entertainers controller, not the room controller that
  // sends one. Without it the call does nothing.
  record.deleteChatMessage = [entertainers = game.entertainersController.get()](const std::string& message, uint64_t userId) {
    if (entertainers) entertainers->DeleteRoomChatMessage(message, userId);
  };
  record.moderationController = game.moderationController.get();
  record.playerStats = game.playerStats;
  // Looks the user up in the room record first, because the dialog needs the profile and not the
  // id. If the player, the profile or the service is missing, no dialog is tried, and the caller
  // cannot tell from the call.
  record.tryShowLockedDialog = [room = game.roomState, locked = game.dialogLockedService.get()](uint64_t userId) {
    const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
    if (player && player->profile && locked) locked->TryShowLockedDialog(player->profile);
  };
}

// Fills the record for the procedural screens. The flags are closures and not stored booleans, so
// a screen that holds the record sees a feature switch on or off without asking again.
void Fill(Procedural::ProceduralCollaborators& record, const Game& game) {
  record.proceduralUIController = game.proceduralUIController.get();
  // The mini games link comes from the event handlers, not from the mini games controller, and is
  // null until those handlers exist.
  record.miniGames = game.proceduralEventHandlers ? game.proceduralEventHandlers->miniGames() : nullptr;
  // Captures nothing and looks at the social network singleton at each call, so signing in or out
  // shows at once. A missing instance counts as signed out, and so does an instance whose current
  // network is Disconnected.
  record.isSignedIn = [] {
    return Merovint::Socnet::SocialNetwork::hasInstance() &&
           Merovint::Socnet::SocialNetwork::instance()->currentSocnet() != SocnetType::Disconnected;
  };
  EventContestController* contest = game.eventContestController.get();
  // Enabled and active are separate conditions, and both must hold: a contest that is switched on
  // but not running gives false. The voice rooms' record applies the same test.
  record.featureFlags.isEventContestActive = [contest] { return contest && contest->isEnabled() && contest->IsActive(); };
  VoiceGameController* voice = game.voiceGameController.get();
  record.featureFlags.isVoiceGameActive = [voice] { return voice && voice->isEnabled(); };
  FreeMentorsController* mentors = game.freeMentorsController.get();
  // This one asks for the button's own permission and not for the controller's enabled state.
  record.featureFlags.isMentorButtonAllowed = [mentors] { return mentors && mentors->isMentorButtonAllowed(); };
  RelationshipController* relations = game.relationshipController.get();
  record.featureFlags.isLoveHouseEnabled = [relations] { return relations && relations->enabled(); };
}

// Fills the record for the story. One controller is passed whole; the rest are narrow closures, so
// the story needs no knowledge of tasks, notices, quests or offers.
void Fill(StoryCollaborators& record, const Game& game) {
  record.saveTheGirlController = game.saveTheGirlController.get();
  PlayerStats* player = game.playerStats;
  // The closure keeps the stats and takes the profile's address when a task is opened. Without
  // stats the target is still opened, with a null profile.
  record.openTaskTarget = [player](const DailyTask& task) { DailyTaskTargetsUi::OpenTargetUi(task, player ? &player->profile() : nullptr); };
  InGameNotificationController* notices = game.inGameNotificationController.get();
  // Switches a setting in the notification controller itself, so it reaches beyond the story; code
  // that turns it off has to turn it on again.
  record.setGlobalShowNotification = [notices](bool on) {
    if (notices) notices->SetGlobalShowNotification(on);
  };
  MultiQuestService* multiQuests = game.multiQuestService.get();
  record.isMultiQuestActive = [multiQuests] { return multiQuests && multiQuests->isActive(); };
  ValueOffersController* offers = game.valueOffersController.get();
  // The result tells the caller whether the controller reported an offer shown for that place; it
  // is false when there is no controller.
  record.showValueOffer = [offers](const std::string& place) { return offers && offers->CheckAndShowActiveOfferDialog(place); };
}

// Fills the record for notifications with plain pointers.
void Fill(NotificationsCollaborators& record, const Game& game) {
  record.lifetime = game.lifetime;
  record.eventContestController = game.eventContestController.get();
  record.messagesController = game.messagesController.get();
  record.playerStats = game.playerStats;
  record.vorlPassController = game.vorlPassController.get();
}

// A handler on an event of a controller the app owns, taken off when the token goes, unless the
// app (and the controller with it) went first.
template <class... A>
std::shared_ptr<void> VoiceProfileWatch(Utils::Event<A...>& event, typename Utils::Event<A...>::Handler handler,
                                        std::weak_ptr<const void> appLife) {
  // The registration id is the only way back to this handler, so it is captured below for the
  // removal.
  const uint64_t id = event.Add(std::move(handler));
  // The pointer is null and only its deleter matters: a shared pointer built this way still runs
  // it when the last copy goes. The token must therefore be kept and not tested, as it compares
  // equal to null even while the handler is registered. The event is held by reference, which is
  // why the life check comes first: once the app has gone, the event may not be touched.
  return std::shared_ptr<void>(nullptr, [&event, id, appLife](void*) {
    if (!appLife.expired()) event.RemoveRegistration(id);
  });
}

// Fills the part of the voice rooms' record that a speaker's profile follows: albums, clan leaves,
// flirtation and the VIP system. Each watch returns a token, and the caller stops listening by
// letting go of it.
void WireVoiceProfileWatches(VoiceRoomsCollaborators& record, const Game& game) {
  AlbumsController* albums = game.albumsController.get();
  ClansService* clans = game.clansService.get();
  VipSystemController* vipSystem = game.vipSystemController.get();
  // Weak, so that a token kept by a screen does not prolong the game's life; a strong copy would
  // also keep the expiry check from ever succeeding.
  const std::weak_ptr<const void> appLife = game.lifetime;
  record.collectedAlbums = [albums] { return albums ? albums->collectedCollectionsCount() : 0; };
  // One callback is tied to three events, since the count of collected albums can change when
  // albums are collected, loaded or switched off. It is told only that something changed and has
  // to read collectedAlbums for the number.
  record.watchAlbums = [albums, appLife](std::function<void()> changed) -> std::shared_ptr<void> {
    // Nothing to watch or nobody to tell: no handler is registered, and the caller gets an empty
    // pointer.
    if (!albums || !changed) return nullptr;
    // The callback is copied into each registration, not moved, because the next two need it as
    // well.
    auto collected = VoiceProfileWatch(albums->onCollectedCollectionsUpdated, changed, appLife);
    auto loaded = VoiceProfileWatch(albums->onInitialized, changed, appLife);
    auto ended = VoiceProfileWatch(albums->onDisabled, changed, appLife);
    // The three tokens are bundled so that dropping one pointer takes off all three handlers. A
    // fourth event would need the array's size changed in both places.
    return std::make_shared<std::array<std::shared_ptr<void>, 3>>(std::array<std::shared_ptr<void>, 3>{collected, loaded, ended});
  };
  record.watchClanLeaves = [clans, appLife](std::function<void(uint64_t)> left) -> std::shared_ptr<void> {
    if (!clans || !left) return nullptr;
    // The event carries a bool beside the user id, and the small adapter drops it. A leave of user
    // 42 calls left(42) whether the flag is true or false.
    return VoiceProfileWatch<uint64_t, bool>(
        clans->onUserLeftClan, [left](const uint64_t& userId, const bool&) { left(userId); }, appLife);
  };
  RelationshipController* relations = game.relationshipController.get();
  record.watchFlirtation = [relations, appLife](VoiceRoomsCollaborators::FlirtationChanged changed) -> std::shared_ptr<void> {
    if (!relations || !changed) return nullptr;
    // A single registration, so the callback can be moved. The controller's event and the record's
    // callback share one signature, and no adapter is needed.
    return VoiceProfileWatch(relations->onFlirtationStateChanged, std::move(changed), appLife);
  };
  record.isVipSystemEnabled = [vipSystem] { return vipSystem && vipSystem->isEnabled(); };
  // Level 0 stands for an absent VIP system; isVipSystemEnabled is the call that tells whether the
  // system is on.
  record.vipSystemLevel = [vipSystem] { return vipSystem ? vipSystem->currentLevelNumber() : 0; };
  record.vipSystemEndDate = [vipSystem] { return vipSystem ? vipSystem->endDate() : uint64_t{0}; };
}

// The side panel's data, made from the game's services, and its views' facade once they are bound.
class RoomButtonPanelFeed final : public UI::IRoomButtonPanelFeed {
 public:
  // Making the feed binds no views and subscribes to nothing. BindViews has to come before the
  // other calls have any effect.
  explicit RoomButtonPanelFeed(const Widgets::ButtonPanelServices& services) : _services(services), _data(services) {}
  // The facade's handlers are taken off while the facade, the data and the services are all still
  // whole, since members are destroyed only after this body. A feed that was never bound has
  // nothing to undo.
  ~RoomButtonPanelFeed() override {
    if (_facade) _facade->UnsubscribeButtonsEvents(_services);
  }
  // Ties the feed to one panel and its views, once. It does not subscribe to events or update the
  // buttons; the owner calls those next.
  void BindViews(Widgets::RoomButtonPanel* panel, const std::vector<Widgets::AButtonElementView*>& views) override {
    // A second call is ignored and the first views stay. Replacing the facade here would drop one
    // that may still be subscribed.
    if (_facade) return;
    // Each view learns its panel before the facade is built over the views. Null entries are
    // skipped in this loop, while the facade receives the list as it came.
    for (Widgets::AButtonElementView* view : views)
      if (view) view->SetupButtonPanel(panel);
    // The facade gets the address of _data, so the feed must stay where it is in memory. The
    // unique pointer member already rules out copying.
    _facade = std::make_unique<Widgets::ButtonElementViewsFacade>(views, &_data, _services);
  }
  bool bound() const override { return _facade != nullptr; }
  void UpdateButtons() override {
    if (_facade) _facade->UpdateButtons();
  }
  // Called before BindViews, this does nothing and is not remembered: binding later does not
  // subscribe by itself.
  void SubscribeButtonsEvents() override {
    if (_facade) _facade->SubscribeButtonsEvents(_services);
  }
  // May be followed by the destructor's own call, so the facade can be asked to unsubscribe twice.
  void UnsubscribeButtonsEvents() override {
    if (_facade) _facade->UnsubscribeButtonsEvents(_services);
  }

 private:
  Widgets::ButtonPanelServices _services;
  // Declared before _facade on purpose of order: members are destroyed in reverse, so the facade
  // goes first and its pointer to this data never dangles.
  Widgets::ButtonPanelElementDataProvider _data;
  // Null until BindViews; every forwarding method uses that as its test for being bound.
  std::unique_ptr<Widgets::ButtonElementViewsFacade> _facade;
};

// Fills the record for the voice rooms, the widest use of closures here: the room reads single
// facts from many controllers without seeing them. An absent controller reads as off, zero or
// empty, so the screen needs no checks of its own for those.
void Fill(VoiceRoomsCollaborators& record, const Game& game) {
  record.speakersController = game.speakersRoomController.get();
  record.voiceGameController = game.voiceGameController.get();
  record.modulesController = game.modulesController.get();
  // The effects keep their state on the room's own layer.
  static UI::RichEffects::TableRichEffects richEffects;
  record.richEffects = &richEffects;
  // A bundle of borrowed pointers, copied whole into the closure below and from there into each
  // feed. A feed already made keeps the controllers it was given, even after a refill.
  Widgets::ButtonPanelServices services;
  services.playerStats = game.playerStats;
  services.gameConfig = game.gameConfig;
  services.datingRoutesController = game.datingRoutesController.get();
  services.vorlPassController = game.vorlPassController.get();
  services.fruitRouletteController = game.fruitRouletteController.get();
  services.eventContestController = game.eventContestController.get();
  services.advertising = game.advertising;
  services.vipController = game.vipController.get();
  services.doubleRewardedChangeController = game.doubleRewardedChangeController.get();
  services.rewardedVideoAvailabilityController = game.rewardedVideoAvailabilityController.get();
  services.backendConnection = game.backendConnection;
  // Each call makes a separate, unbound feed, so two panels do not share a facade. The caller owns
  // the result, and letting it go unsubscribes the feed.
  record.makeButtonPanelFeed = [services]() -> std::shared_ptr<UI::IRoomButtonPanelFeed> { return std::make_shared<RoomButtonPanelFeed>(services); };
  // Made anew on every fill, unlike the static effects above. A screen that has to keep one
  // roulette must hold the shared pointer itself, because the next ask puts another object in the
  // record.
  record.fruitRoulette = std::make_shared<UI::TableFruitRoulette>(game.fruitRouletteController.get(), game.lifetime);
  record.translationService = game.translationService.get();
  VorlPassController* pass = game.vorlPassController.get();
  AlbumsController* albums = game.albumsController.get();
  record.isPassSaleActive = [pass] { return pass && pass->IsActiveSale(); };
  record.isAlbumsEnabled = [albums] { return albums && albums->isEnabled(); };
  Offers::OffersController* offers = game.offersController;
  record.isOffersBlockActive = [offers] { return offers && offers->isActive; };
  // A default DateTime stands for no offers controller, so check isOffersBlockActive before
  // treating the value as a real end time.
  record.offersNearestEndTime = [offers] { return offers ? offers->GetNearestEndTime() : Utils::DateTime{}; };
  PetsController* pets = game.petsController.get();
  VipController* vip = game.vipController.get();
  record.arePetsEnabled = [pets] { return pets && pets->isEnabled; };
  record.isSuperVipSaleActive = [vip] { return vip && vip->IsActiveSale(); };
  UserSubscriptionsController* follows = game.userSubscriptionsController.get();
  // The own subscription info is given out only while subscriptions are enabled. Otherwise the
  // pointer is empty, the same answer as with no controller at all.
  record.ownSubscriptionInfo = [follows] {
    return follows && follows->enabled() ? follows->subscriptionInfo() : std::shared_ptr<UserSubscriptionInfo>();
  };
  // Called during the same fill, so its closures and the ones here hold pointers from one moment.
  WireVoiceProfileWatches(record, game);
  SalesController* sales = game.salesController.get();
  EventContestController* contest = game.eventContestController.get();
  // The two league sales are separate fields of the sales controller, and either can be active
  // without the other.
  record.isX2LeagueActive = [sales] { return sales && sales->x2League.isActive; };
  record.isX2ClanLeagueActive = [sales] { return sales && sales->x2ClanLeague.isActive; };
  record.isEventContestActive = [contest] { return contest && contest->isEnabled() && contest->IsActive(); };
  // The time left is cut to INT32_MAX before the cast, so it also fits a 32-bit counter: 90 stays
  // 90, and 3000000000 becomes 2147483647. No contest gives 0.
  record.eventContestLeftSeconds = [contest] {
    return contest ? static_cast<int64_t>(std::min<uint64_t>(contest->GetLeftTimer(), INT32_MAX)) : int64_t{0};
  };
  // The limit here is INT64_MAX, the largest value the signed result can hold. Without it a bigger
  // unsigned amount would turn negative in the cast.
  record.eventContestCurrency = [contest] {
    return contest ? static_cast<int64_t>(std::min<uint64_t>(contest->currentCurrency(), INT64_MAX)) : int64_t{0};
  };
  record.isEventContestX2 = [contest] { return contest && contest->IsX2Active(); };
  record.showEventContestDialog = [contest](const std::string& place) {
    if (contest) contest->ShowEventContestDialog(place);
  };
  // Needs no controller, so it can build an address even when no contest exists.
  record.eventContestImageUrl = [](const std::string& name) { return EventContestResourcesProvider::GetEventContestRemoteImageUrl(name); };
  record.ratings = game.ratingsController.get();
  DailyTaskController* daily = game.dailyTaskController.get();
  // The controller is passed whole and also through the closures below; those can be called
  // without checking it for null.
  record.dailyTasks = daily;
  record.areDailyTasksEnabled = [daily] { return daily && daily->isEnabled(); };
  record.isRegularQuestEnabled = [daily] { return daily && daily->isRegularQuestEnabled(); };
  record.isEventContestQuestEnabled = [daily] { return daily && daily->isEventContestQuestEnabled(); };
  // Gives 0 with no controller, which is not a real finish time; areDailyTasksEnabled tells the
  // cases apart.
  record.dailyTasksFinishTime = [daily] { return daily ? daily->GetFinishTime() : int64_t{0}; };
  record.adverts = game.advertising;
  record.showSpeakersGiftShop = [](std::vector<ProfileTarget> targets, std::vector<uint32_t> freeGifts) {
    // With no openers there is no shop to show, so the call ends here and the lists are dropped.
    if (!UI::Openers::hasInstance()) return;
    // The shop's avatars: one a speaker, in the slots' order.
    std::vector<PlayerReadOnly> players;
    // Counts the players made and not the targets. For targets with a profile, without one and
    // with one again, the two players get positions 1 and 2, and the middle target adds none. The
    // players' list can thus be shorter than the targets' list.
    int position = 0;
    for (const ProfileTarget& target : targets)
      if (target.profile) players.emplace_back(std::make_shared<const Player>(target.profile, ++position));
    // The targets are moved away here, so the players have to be built from them beforehand.
    // Targets without a profile are still passed on.
    UI::Openers::instance()->ShowCustomMultipleShortShop(std::move(targets), std::move(players), std::move(freeGifts),
                                                         CustomShortShop::SpeakersRoom, "SpeakersRoom", true, nullptr, nullptr);
  };
  GiftsController* giftsController = game.giftsController.get();
  record.freeGiftsFor = [giftsController](const Profile& profile) {
    // The gender picks the gift list. A missing controller and a missing configuration both end as
    // an empty optional, which the next line turns into an empty list.
    auto gifts = giftsController ? giftsController->GetFreeGiftConfig(profile.gender) : std::nullopt;
    return gifts ? *gifts : std::vector<uint32_t>{};
  };
  record.datingRoutesController = game.datingRoutesController.get();
  record.petsController = pets;
}

// Gives the one record of this type, made on the first ask and refilled on each. The Fill
// overloads have to stand above this template: the call below finds those already declared, and
// lookup by argument type does not reach into the unnamed namespace.
template <class Record>
const void* Answer(const Game& game, std::map<std::type_index, std::shared_ptr<void>>& records) {
  // Creates an empty slot the first time a type is asked for. The reference stays good even if
  // Fill asks for another record and so adds to the map, because std::map does not move its
  // elements.
  std::shared_ptr<void>& slot = records[std::type_index(typeid(Record))];
  // The slot is typed as void, yet the shared pointer remembers how to destroy a Record, so the
  // map needs no knowledge of the types it holds.
  if (!slot) slot = std::make_shared<Record>();
  // The cast is right because the key is the type itself: only Answer for the same Record puts
  // anything in this slot.
  auto* record = static_cast<Record*>(slot.get());
  // Runs on an existing record too, overwriting fields that earlier callers may be reading through
  // the same pointer. Closures they have copied out keep their old captures.
  Fill(*record, game);
  return record;
}

}  // namespace

// Turns a runtime type into the matching template call. The result is untyped, so the caller must
// cast it to the very type it asked for. The method is const while the map still grows, as the
// records are a cache and not part of the game's visible state.
const void* Game::FindCollaborators(const std::type_info& record) const {
  // typeid compares exact types, so a class derived from a record is not matched. A new record
  // needs both a Fill overload and a branch in this chain.
  if (record == typeid(Room::RoomCollaborators)) return Answer<Room::RoomCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(DialogsCollaborators)) return Answer<DialogsCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(SocialCollaborators)) return Answer<SocialCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(ShopCollaborators)) return Answer<ShopCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(ProgressCollaborators)) return Answer<ProgressCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(LobbyCollaborators)) return Answer<LobbyCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(StoryCollaborators)) return Answer<StoryCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(CommonDialogsCollaborators)) return Answer<CommonDialogsCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(NotificationsCollaborators)) return Answer<NotificationsCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(VoiceRoomsCollaborators)) return Answer<VoiceRoomsCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(MiniGames::MiniGamesCollaborators))
    return Answer<MiniGames::MiniGamesCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(Procedural::ProceduralCollaborators))
    return Answer<Procedural::ProceduralCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(DatingRoutesScreenCollaborators))
    return Answer<DatingRoutesScreenCollaborators>(*this, _collaboratorRecords);
  if (record == typeid(RoomGames::SpyRoomCollaborators))
    return Answer<RoomGames::SpyRoomCollaborators>(*this, _collaboratorRecords);
  // A type with no branch gets null, and no slot is made for it in the map.
  return nullptr;
}

}  // namespace Vorl
