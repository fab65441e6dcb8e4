#pragma once
// The shared record of the app's controllers and services, filled and wired once by the
// composition root (GameInitializer::InitializeDependencies) and never replaced.

#include <memory>

namespace Vorl {

class AboutController;
class AboutService;
class AchievementMedalsController;
class AdsIntervalShowingController;
class AdsRemarketingController;
class AlbumsController;
class ChatImageController;
class ClansController;
class ClansService;
class DailyTaskController;
class DatingRoutesController;
class DatingRoutesOnboardingController;
class DatingRoutesOnboardingService;
class DialogLockedController;
class DialogLockedService;
class DialogsController;
class DoubleRewardedChangeController;
class EditorLocalServerController;
class EmoticonAnimationAssetsService;
class EmoticonsController;
class EmoticonsService;
class EntertainersController;
class EventContestController;
class EventContestOffersController;
class FacebookDeeplinks;
class FactsController;
class FactsService;
class FreeMentorsController;
class FruitRouletteController;
class GameConfig;
class GiftsController;
class HallOfFameController;
class InGameNotificationController;
class InventoryPromoController;
class LandingPageController;
class LazyNotificationController;
class LeagueOnboardingController;
class LeagueOnboardingService;
class LeaguesController;
class LeaguesService;
class MastersController;
class MentorsController;
class MentorsService;
class MessageHintService;
class MessageStickersController;
class MessagesController;
class MicrophonePermissionProvider;
class MiniGamesController;
class MiniGamesPeriodicalRewardsController;
class MobilePayments;
class ModerationController;
class MultiQuestService;
class NiceOffersController;
class PayWallRestrictionController;
class PaymentOffersController;
class PetOffersController;
class PetsController;
class PopupsController;
class ProfileGiftsService;
class ProfileSettingsController;
class ProfileSettingsService;
class ProfileUpdateService;
class RatingsController;
class RelationsController;
class RelationsService;
class RelationshipController;
class ReportService;
class RetroStoreService;
class RewardNotificationsController;
class RewardNotificationsManager;
class RewardTrackService;
class RewardedVideoAvailabilityController;
class RewardsController;
class RichEffectOffersController;
class RoomChangeWithPhotoService;
class RoomController;
class RoomMusicController;
class RoomMusicService;
class SalesController;
class SalesSliderController;
class SaveTheGirlController;
class ShakeController;
class ShakeService;
class ShowMatchedDialogService;
class SocketDialogsController;
class SpeakersRoomController;
class SpyController;
class SpyStatusChecker;
class StatisticEventObserver;
class ToDController;
class TranslationService;
class TranslatorController;
class TripleOfferController;
class UpdateProfileController;
class UpdateProfileService;
class UserInfoTutorialController;
class UserPhotoUpdateController;
class UserPresenceController;
class UserSubscriptionsController;
class ValueOffersController;
class VipController;
class VipSystemController;
class VoiceFileStorageService;
class VoiceGameController;
class VoicePlaybackService;
class VoiceRecordService;
class VorlPassController;
class VoteService;
class WinStreakService;
class PlayerStats;
class ProceduralUIController;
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
class ModulesController;
class RemoteSettings;
}
namespace DatingApp {
class DatingAppService;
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
  std::unique_ptr<MobilePayments> mobilePayments;
  std::unique_ptr<ReportService> reportService;
  std::unique_ptr<GiftsController> giftsController;
  std::unique_ptr<ClansController> clans;
  std::unique_ptr<ClansService> clansService;
  std::unique_ptr<MessagesController> messagesController;
  std::unique_ptr<MicrophonePermissionProvider> microphonePermissionProvider;
  std::unique_ptr<AdsRemarketingController> adsRemarketingController;
  std::unique_ptr<UserSubscriptionsController> userSubscriptionsController;
  std::unique_ptr<LeaguesController> leaguesController;
  std::unique_ptr<LeaguesService> leaguesService;
  std::unique_ptr<UserInfoTutorialController> userInfoTutorialController;
  std::unique_ptr<ShowMatchedDialogService> showMatchedDialogService;
  std::unique_ptr<DialogLockedService> dialogLockedService;
  std::unique_ptr<DialogLockedController> dialogLockedController;
  std::unique_ptr<ProfileSettingsController> profileSettingsController;
  std::unique_ptr<LeagueOnboardingController> leagueOnboardingController;
  std::unique_ptr<LeagueOnboardingService> leagueOnboardingService;
  std::unique_ptr<UpdateProfileController> updateProfileController;
  std::unique_ptr<TranslationService> translationService;
  std::unique_ptr<EmoticonAnimationAssetsService> emoticonAnimationsService;
  std::unique_ptr<RetroStoreService> retroStoreService;
  std::unique_ptr<UserPhotoUpdateController> userPhotoUpdateController;
  std::unique_ptr<EditorLocalServerController> editorLocalServerController;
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
  std::unique_ptr<Config::ModulesController> modulesController;
  std::unique_ptr<SalesSliderController> salesSliderController;
  std::unique_ptr<SalesController> salesController;
  std::unique_ptr<AlbumsController> albumsController;
  std::unique_ptr<NiceOffersController> niceOffersController;
  std::unique_ptr<DailyTaskController> dailyTaskController;
  std::unique_ptr<VipController> vipController;
  std::unique_ptr<FreeMentorsController> freeMentorsController;
  std::unique_ptr<MessageStickersController> messageStickersController;
  std::unique_ptr<VorlPassController> vorlPassController;
  std::unique_ptr<FacebookDeeplinks> facebookDeeplinks;
  std::unique_ptr<DoubleRewardedChangeController> doubleRewardedChangeController;
  std::unique_ptr<RewardedVideoAvailabilityController> rewardedVideoAvailabilityController;
  std::unique_ptr<StatisticEventObserver> statisticEventObserver;
  std::unique_ptr<ValueOffersController> valueOffersController;
  std::unique_ptr<PayWallRestrictionController> payWallRestrictionController;
  std::unique_ptr<DatingRoutesController> datingRoutesController;
  std::unique_ptr<TripleOfferController> tripleOfferController;
  std::unique_ptr<EntertainersController> entertainersController;
  std::unique_ptr<AdsIntervalShowingController> adsIntervalShowingController;
  std::unique_ptr<PetsController> petsController;
  std::unique_ptr<PetOffersController> petOffersController;
  std::unique_ptr<SpeakersRoomController> speakersRoomController;
  std::unique_ptr<RichEffectOffersController> richEffectOffersController;
  std::unique_ptr<EventContestController> eventContestController;
  std::unique_ptr<EventContestOffersController> eventContestOffersController;
  std::unique_ptr<RewardsController> rewardsController;
  std::unique_ptr<VipSystemController> vipSystemController;
  std::unique_ptr<LandingPageController> landingPageController;
  std::unique_ptr<InventoryPromoController> inventoryPromoController;
  std::unique_ptr<AchievementMedalsController> achievementMedalsController;
  std::unique_ptr<RatingsController> ratingsController;
  std::unique_ptr<PopupsController> popupsController;
  std::unique_ptr<ChatImageController> chatImageController;
  std::unique_ptr<HallOfFameController> hallOfFameController;
  std::unique_ptr<ModerationController> moderationController;
  std::unique_ptr<MiniGamesController> miniGamesController;
  std::unique_ptr<MiniGamesPeriodicalRewardsController> miniGamesPeriodicalRewardsController;
  std::unique_ptr<RelationshipController> relationshipController;
  std::unique_ptr<VoiceGameController> voiceGameController;
  std::unique_ptr<FruitRouletteController> fruitRouletteController;
  std::unique_ptr<PaymentOffersController> paymentOffersController;
  std::unique_ptr<LazyNotificationController> lazyNotificationController;
  std::unique_ptr<SaveTheGirlController> saveTheGirlController;
  std::unique_ptr<SocketDialogsController> socketDialogsController;
  std::unique_ptr<ToDController> toDController;
  std::unique_ptr<UserPresenceController> userPresenceController;
  std::unique_ptr<MastersController> mastersController;
  std::unique_ptr<RelationsService> relationsService;
  std::unique_ptr<MentorsService> mentorsService;
  std::unique_ptr<RelationsController> relationsController;
  std::unique_ptr<MentorsController> mentorsController;
  std::unique_ptr<DialogsController> dialogsController;
  std::unique_ptr<MessageHintService> messageHintService;
  std::unique_ptr<SpyController> spyController;
  std::unique_ptr<SpyStatusChecker> spyStatusChecker;
  std::unique_ptr<ShakeController> shakeController;
  std::unique_ptr<ShakeService> shakeService;
  std::unique_ptr<MultiQuestService> multiQuestService;
  std::unique_ptr<ProfileSettingsService> profileSettingsService;
  std::unique_ptr<TranslatorController> translatorController;
  std::unique_ptr<EmoticonsController> emoticonsController;
  std::unique_ptr<EmoticonsService> emoticonsService;
  std::unique_ptr<VoteService> voteService;
  std::unique_ptr<WinStreakService> winStreakService;
  std::unique_ptr<RoomMusicController> roomMusicController;
  std::unique_ptr<RoomMusicService> roomMusicService;
  std::unique_ptr<UpdateProfileService> updateProfileService;
  std::unique_ptr<DatingApp::DatingAppService> datingAppService;
  std::unique_ptr<RoomChangeWithPhotoService> changeWithPhotoService;
  std::unique_ptr<ProfileGiftsService> profileGiftsService;
  std::unique_ptr<VoiceFileStorageService> voiceFileStorageService;
  std::unique_ptr<VoiceRecordService> voiceRecordService;
  std::unique_ptr<VoicePlaybackService> voicePlaybackService;
  std::unique_ptr<DatingRoutesOnboardingController> datingRoutesOnboardingController;
  std::unique_ptr<DatingRoutesOnboardingService> datingRoutesOnboardingService;
  std::unique_ptr<RewardTrackService> rewardTrackService;
  std::unique_ptr<RewardNotificationsManager> rewardNotificationsManager;
  std::unique_ptr<AboutController> aboutController;
  std::unique_ptr<AboutService> aboutService;
  std::unique_ptr<FactsController> factsController;
  std::unique_ptr<FactsService> factsService;
  std::unique_ptr<ProfileUpdateService> profileUpdateService;
  std::unique_ptr<RoomController> roomController;
  std::unique_ptr<RewardNotificationsController> rewardNotificationsController;
};

}  // namespace Vorl
