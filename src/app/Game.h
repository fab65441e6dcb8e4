#pragma once
// The shared record of the app's controllers and services, filled and wired once by the
// composition root (GameInitializer::InitializeDependencies) and never replaced.

#include <memory>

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
#include "room/chat/MessageHintService.h"
#include "room/chat/TranslatorController.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/MessageStickersController.h"
#include "room/extras/ModerationController.h"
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

namespace Vorl {

class PlayerStats;
class GameInitializer;
class AddressableCommonLoader;
class BackendProxyController;
class HangStatistics;
class FBStatisticService;
class SupportService;
class RoomState;
class TutorialRoomController;
class BottleWithFriendController;
class OstrelDeeplinks;
class RelationPointsAnimation;
class MagicBoxesController;
class Advertising;
class GiftsNewbieToPlayerController;
namespace Offers {
class OffersController;
}
namespace DeepLinks {
class NativeSharing;
}
namespace Network {
class BackendConnection;
class ChannelFactory;
}
namespace UI {
class UIManager;
class VorlUI;
}
namespace Platform {
class INativeProxy;
}
namespace Notifications {
class PushNotifications;
}
namespace Auth {
class AuthUserController;
class AuthorizationController;
}
namespace Config {
class ModulesConfig;
}
namespace Procedural {
class ProceduralEventRouter;
class ProceduralDataSourceStorage;
}

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Hands the configuration what its options load reaches through this record.
  void SetupGameConfig(GameConfig& config);
  // Hands the remote settings the switches of the layers above the configuration.
  void SetupRemoteSettings(Config::RemoteSettings& remoteSettings);

  // Not part of the record: what the root makes for the wiring, kept only because the objects it
  // wired hold on to them (the room state to the channel factory, the party-game and friend
  // controllers to the procedural router and storage). Declared first, so they go last.
  std::unique_ptr<Network::ChannelFactory> channelFactory;
  std::unique_ptr<Procedural::ProceduralEventRouter> proceduralEventRouter;
  std::unique_ptr<Procedural::ProceduralDataSourceStorage> proceduralDataSourceStorage;

  GameInitializer* gameInitializer = nullptr;
  PlayerStats* playerStats = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  GameConfig* gameConfig = nullptr;
  Config::ModulesConfig* modulesConfig = nullptr;
  UI::UIManager* uiManager = nullptr;
  RoomState* roomState = nullptr;
  UI::VorlUI* vorlUI = nullptr;
  Notifications::PushNotifications* pushNotifications = nullptr;
  OstrelDeeplinks* ostrelDeeplinks = nullptr;
  std::unique_ptr<DeepLinks::NativeSharing> nativeSharing;
  // Boot components.
  MagicBoxesController* magicBoxesController = nullptr;
  Offers::OffersController* offersController = nullptr;
  Advertising* advertising = nullptr;
  GiftsNewbieToPlayerController* giftsNewbieToPlayerController = nullptr;
  // Made by the root with their settings.
  std::unique_ptr<InGameNotificationController> inGameNotificationController;
  std::unique_ptr<ProceduralUIController> proceduralUIController;
  // Created plain.
  std::unique_ptr<MobilePayments> mobilePayments = std::make_unique<MobilePayments>();
  std::unique_ptr<ReportService> reportService = std::make_unique<ReportService>();
  std::unique_ptr<GiftsController> giftsController = std::make_unique<GiftsController>();
  std::unique_ptr<ClansController> clans = std::make_unique<ClansController>();
  std::unique_ptr<ClansService> clansService = std::make_unique<ClansService>();
  std::unique_ptr<MessagesController> messagesController = std::make_unique<MessagesController>();
  std::unique_ptr<MicrophonePermissionProvider> microphonePermissionProvider = std::make_unique<MicrophonePermissionProvider>();
  std::unique_ptr<AdsRemarketingController> adsRemarketingController = std::make_unique<AdsRemarketingController>();
  std::unique_ptr<UserSubscriptionsController> userSubscriptionsController = std::make_unique<UserSubscriptionsController>();
  std::unique_ptr<LeaguesController> leaguesController = std::make_unique<LeaguesController>();
  std::unique_ptr<LeaguesService> leaguesService = std::make_unique<LeaguesService>();
  std::unique_ptr<UserInfoTutorialController> userInfoTutorialController = std::make_unique<UserInfoTutorialController>();
  std::unique_ptr<ShowMatchedDialogService> showMatchedDialogService = std::make_unique<ShowMatchedDialogService>();
  std::unique_ptr<DialogLockedService> dialogLockedService = std::make_unique<DialogLockedService>();
  std::unique_ptr<DialogLockedController> dialogLockedController = std::make_unique<DialogLockedController>();
  std::unique_ptr<ProfileSettingsController> profileSettingsController = std::make_unique<ProfileSettingsController>();
  std::unique_ptr<LeagueOnboardingController> leagueOnboardingController = std::make_unique<LeagueOnboardingController>();
  std::unique_ptr<LeagueOnboardingService> leagueOnboardingService = std::make_unique<LeagueOnboardingService>();
  std::unique_ptr<UpdateProfileController> updateProfileController = std::make_unique<UpdateProfileController>();
  std::unique_ptr<TranslationService> translationService = std::make_unique<TranslationService>();
  std::unique_ptr<EmoticonAnimationAssetsService> emoticonAnimationsService = std::make_unique<EmoticonAnimationAssetsService>();
  std::unique_ptr<RetroStoreService> retroStoreService = std::make_unique<RetroStoreService>();
  std::unique_ptr<UserPhotoUpdateController> userPhotoUpdateController = std::make_unique<UserPhotoUpdateController>();
  std::unique_ptr<EditorLocalServerController> editorLocalServerController = std::make_unique<EditorLocalServerController>();
  // Never filled: nothing in the app sets it.
  RelationPointsAnimation* relationPointsAnimation = nullptr;
  HangStatistics* hangStatistics = nullptr;
  std::unique_ptr<SupportService> supportService;
  std::unique_ptr<TutorialRoomController> tutorialRoomController;
  std::unique_ptr<BottleWithFriendController> bottleWithFriendController;
  std::shared_ptr<FBStatisticService> statisticService;
  std::unique_ptr<Auth::AuthorizationController> authorizationController;
  std::unique_ptr<Auth::AuthUserController> authUserController;
  std::unique_ptr<BackendProxyController> backendProxyController;
  std::unique_ptr<Platform::INativeProxy> nativeProxy;
  std::unique_ptr<AddressableCommonLoader> addressableCommonLoader;
  std::unique_ptr<Config::ModulesController> modulesController = std::make_unique<Config::ModulesController>();
  std::unique_ptr<SalesSliderController> salesSliderController = std::make_unique<SalesSliderController>();
  std::unique_ptr<SalesController> salesController = std::make_unique<SalesController>();
  std::unique_ptr<AlbumsController> albumsController = std::make_unique<AlbumsController>();
  std::unique_ptr<NiceOffersController> niceOffersController = std::make_unique<NiceOffersController>();
  std::unique_ptr<DailyTaskController> dailyTaskController = std::make_unique<DailyTaskController>();
  std::unique_ptr<VipController> vipController = std::make_unique<VipController>();
  std::unique_ptr<FreeMentorsController> freeMentorsController = std::make_unique<FreeMentorsController>();
  std::unique_ptr<MessageStickersController> messageStickersController = std::make_unique<MessageStickersController>();
  std::unique_ptr<VorlPassController> vorlPassController = std::make_unique<VorlPassController>();
  std::unique_ptr<FacebookDeeplinks> facebookDeeplinks = std::make_unique<FacebookDeeplinks>();
  std::unique_ptr<DoubleRewardedChangeController> doubleRewardedChangeController = std::make_unique<DoubleRewardedChangeController>();
  std::unique_ptr<RewardedVideoAvailabilityController> rewardedVideoAvailabilityController = std::make_unique<RewardedVideoAvailabilityController>();
  std::unique_ptr<StatisticEventObserver> statisticEventObserver = std::make_unique<StatisticEventObserver>();
  std::unique_ptr<ValueOffersController> valueOffersController = std::make_unique<ValueOffersController>();
  std::unique_ptr<PayWallRestrictionController> payWallRestrictionController = std::make_unique<PayWallRestrictionController>();
  std::unique_ptr<DatingRoutesController> datingRoutesController = std::make_unique<DatingRoutesController>();
  std::unique_ptr<TripleOfferController> tripleOfferController = std::make_unique<TripleOfferController>();
  std::unique_ptr<EntertainersController> entertainersController = std::make_unique<EntertainersController>();
  std::unique_ptr<AdsIntervalShowingController> adsIntervalShowingController = std::make_unique<AdsIntervalShowingController>();
  std::unique_ptr<PetsController> petsController = std::make_unique<PetsController>();
  std::unique_ptr<PetOffersController> petOffersController = std::make_unique<PetOffersController>();
  std::unique_ptr<SpeakersRoomController> speakersRoomController = std::make_unique<SpeakersRoomController>();
  std::unique_ptr<RichEffectOffersController> richEffectOffersController = std::make_unique<RichEffectOffersController>();
  std::unique_ptr<EventContestController> eventContestController = std::make_unique<EventContestController>();
  std::unique_ptr<EventContestOffersController> eventContestOffersController = std::make_unique<EventContestOffersController>();
  std::unique_ptr<RewardsController> rewardsController = std::make_unique<RewardsController>();
  std::unique_ptr<VipSystemController> vipSystemController = std::make_unique<VipSystemController>();
  std::unique_ptr<LandingPageController> landingPageController = std::make_unique<LandingPageController>();
  std::unique_ptr<InventoryPromoController> inventoryPromoController = std::make_unique<InventoryPromoController>();
  std::unique_ptr<AchievementMedalsController> achievementMedalsController = std::make_unique<AchievementMedalsController>();
  std::unique_ptr<RatingsController> ratingsController = std::make_unique<RatingsController>();
  std::unique_ptr<PopupsController> popupsController = std::make_unique<PopupsController>();
  std::unique_ptr<ChatImageController> chatImageController = std::make_unique<ChatImageController>();
  std::unique_ptr<HallOfFameController> hallOfFameController = std::make_unique<HallOfFameController>();
  std::unique_ptr<ModerationController> moderationController = std::make_unique<ModerationController>();
  std::unique_ptr<MiniGamesController> miniGamesController = std::make_unique<MiniGamesController>();
  std::unique_ptr<MiniGamesPeriodicalRewardsController> miniGamesPeriodicalRewardsController = std::make_unique<MiniGamesPeriodicalRewardsController>();
  std::unique_ptr<RelationshipController> relationshipController = std::make_unique<RelationshipController>();
  std::unique_ptr<VoiceGameController> voiceGameController = std::make_unique<VoiceGameController>();
  std::unique_ptr<FruitRouletteController> fruitRouletteController = std::make_unique<FruitRouletteController>();
  std::unique_ptr<PaymentOffersController> paymentOffersController = std::make_unique<PaymentOffersController>();
  std::unique_ptr<LazyNotificationController> lazyNotificationController = std::make_unique<LazyNotificationController>();
  std::unique_ptr<SaveTheGirlController> saveTheGirlController = std::make_unique<SaveTheGirlController>();
  std::unique_ptr<SocketDialogsController> socketDialogsController = std::make_unique<SocketDialogsController>();
  std::unique_ptr<ToDController> toDController = std::make_unique<ToDController>();
  std::unique_ptr<UserPresenceController> userPresenceController = std::make_unique<UserPresenceController>();
  std::unique_ptr<MastersController> mastersController = std::make_unique<MastersController>();
  std::unique_ptr<RelationsService> relationsService = std::make_unique<RelationsService>();
  std::unique_ptr<MentorsService> mentorsService = std::make_unique<MentorsService>();
  std::unique_ptr<RelationsController> relationsController = std::make_unique<RelationsController>();
  std::unique_ptr<MentorsController> mentorsController = std::make_unique<MentorsController>();
  std::unique_ptr<DialogsController> dialogsController = std::make_unique<DialogsController>();
  std::unique_ptr<MessageHintService> messageHintService = std::make_unique<MessageHintService>();
  std::unique_ptr<SpyController> spyController = std::make_unique<SpyController>();
  std::unique_ptr<SpyStatusChecker> spyStatusChecker = std::make_unique<SpyStatusChecker>();
  std::unique_ptr<ShakeController> shakeController = std::make_unique<ShakeController>();
  std::unique_ptr<ShakeService> shakeService = std::make_unique<ShakeService>();
  std::unique_ptr<MultiQuestService> multiQuestService = std::make_unique<MultiQuestService>();
  std::unique_ptr<ProfileSettingsService> profileSettingsService = std::make_unique<ProfileSettingsService>();
  std::unique_ptr<TranslatorController> translatorController = std::make_unique<TranslatorController>();
  std::unique_ptr<EmoticonsController> emoticonsController = std::make_unique<EmoticonsController>();
  std::unique_ptr<EmoticonsService> emoticonsService = std::make_unique<EmoticonsService>();
  std::unique_ptr<VoteService> voteService = std::make_unique<VoteService>();
  std::unique_ptr<WinStreakService> winStreakService = std::make_unique<WinStreakService>();
  std::unique_ptr<RoomMusicController> roomMusicController = std::make_unique<RoomMusicController>();
  std::unique_ptr<RoomMusicService> roomMusicService = std::make_unique<RoomMusicService>();
  std::unique_ptr<UpdateProfileService> updateProfileService = std::make_unique<UpdateProfileService>();
  std::unique_ptr<DatingApp::DatingAppService> datingAppService = std::make_unique<DatingApp::DatingAppService>();
  std::unique_ptr<RoomChangeWithPhotoService> changeWithPhotoService = std::make_unique<RoomChangeWithPhotoService>();
  std::unique_ptr<ProfileGiftsService> profileGiftsService = std::make_unique<ProfileGiftsService>();
  std::unique_ptr<VoiceFileStorageService> voiceFileStorageService = std::make_unique<VoiceFileStorageService>();
  std::unique_ptr<VoiceRecordService> voiceRecordService = std::make_unique<VoiceRecordService>();
  std::unique_ptr<VoicePlaybackService> voicePlaybackService = std::make_unique<VoicePlaybackService>();
  std::unique_ptr<DatingRoutesOnboardingController> datingRoutesOnboardingController = std::make_unique<DatingRoutesOnboardingController>();
  std::unique_ptr<DatingRoutesOnboardingService> datingRoutesOnboardingService = std::make_unique<DatingRoutesOnboardingService>();
  std::unique_ptr<RewardTrackService> rewardTrackService = std::make_unique<RewardTrackService>();
  std::unique_ptr<RewardNotificationsManager> rewardNotificationsManager = std::make_unique<RewardNotificationsManager>();
  std::unique_ptr<AboutController> aboutController = std::make_unique<AboutController>();
  std::unique_ptr<AboutService> aboutService = std::make_unique<AboutService>();
  std::unique_ptr<FactsController> factsController = std::make_unique<FactsController>();
  std::unique_ptr<FactsService> factsService = std::make_unique<FactsService>();
  std::unique_ptr<ProfileUpdateService> profileUpdateService = std::make_unique<ProfileUpdateService>();
  std::unique_ptr<RoomController> roomController = std::make_unique<RoomController>();
  std::unique_ptr<RewardNotificationsController> rewardNotificationsController = std::make_unique<RewardNotificationsController>();
};

}  // namespace Vorl
