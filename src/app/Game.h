/*
 * Declares the object through which the app's features, screens and start-up reach one another. It
 * owns most of its controllers and services through Owned members and borrows others through bare
 * pointers. The constructor makes the plain ones and the remaining members are filled from
 * outside; SetupGameConfig and SetupRemoteSettings then hand links to the record onward. The order
 * of declaration is part of the behaviour: members are destroyed from the last to the first, and
 * moving one can break a destructor that still calls another.
 */
#pragma once
// The shared record of the app's controllers and services, filled and wired once by the
// composition root (GameInitializer::InitializeDependencies) and never replaced.

#include <map>
#include <memory>
#include <typeindex>

#include "core/utils/common/Owned.h"
#include "ui/framework/AppLinks.h"

namespace Vorl {

// Names are enough here, as the record holds just pointers to these classes. Code that includes
// this header must itself include the header of each controller it calls.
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
class InventoryController;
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
namespace VoiceRooms {
// Classes of nested namespaces have to be declared inside them: a plain class VoiceChannelRoom in
// Vorl would name a different type.
class VoiceChannelRoom;
}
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
class ISoundPlayer;
class IStartupConnection;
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
class ProceduralEventHandlers;
class ProceduralDataSourceStorage;
}

// The record is also the screens' and dialogs' links (UI::AppLinks): the player stats, the backend
// connection and the screen manager are held there; the start-up and the authorisation controller
// answer as the links above the features.
class Game final : public UI::AppLinks {
  // The features' collaborator records (FindCollaborators). Declared first, so they go last: a
  // controller that asks for its record while the members below go still finds it.
  mutable std::map<std::type_index, std::shared_ptr<void>> _collaboratorRecords;

 public:
  // Makes the members that need no arguments, in the order they are declared below. Where one has
  // a handler in SetupGameConfig, its Initialize runs only when that handler is called.
  Game();
  ~Game();
  // The handlers in the configuration hold this object's address and screens watch its lifetime
  // token, so a copy would be a record that nothing is wired to. Deleting the copy operations also
  // rules out moving, so the address stays the same for life.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Null until startupConnection is set. That member is kept as an interface pointer of its own,
  // so this getter works here without the full GameInitializer class.
  UI::IStartupConnection* startup() const override { return startupConnection; }
  // This one and the next are defined in the source file, where the full controller classes are
  // known: they are needed to turn a controller pointer into its interface.
  UI::IProviderSignIn* providerSignIn() const override;
  IStorePurchase* storePurchase() const override;
  // Callers lock the result or test it for expiry; the value behind it has no meaning. Locking
  // keeps just the token alive, not the record. The token still locks while the members declared
  // after it are being destroyed.
  std::weak_ptr<const void> linksLife() const override { return lifetime; }

  // Hands the configuration what its options load reaches through this record.
  void SetupGameConfig(GameConfig& config);
  // Hands the remote settings the switches of the layers above the configuration.
  void SetupRemoteSettings(Config::RemoteSettings& remoteSettings);

  // Expires when the record is gone: screens and dialogs that may outlive it (the screen manager
  // is torn down after it at exit) drop what they registered with its controllers only while it
  // lives. Declared first, so it goes last.
  std::shared_ptr<char> lifetime = std::make_shared<char>(0);

  // Not part of the record: what the root makes for the wiring, kept only because the objects it
  // wired hold on to them (the room state to the channel factory, the party-game and friend
  // controllers to the procedural router and storage). Declared first, so they go last.
  Utils::Owned<Network::ChannelFactory> channelFactory;
  // Destroyed after the handlers and the storage declared below it, so both may still refer to the
  // router while they go.
  Utils::Owned<Procedural::ProceduralEventRouter> proceduralEventRouter;
  // The router's own handlers (navigation by name, the own profile, the clan, the league rules).
  Utils::Owned<Procedural::ProceduralEventHandlers> proceduralEventHandlers;
  // The first of this group to go, before the handlers, the router and the channel factory, yet
  // after the controllers declared below.
  Utils::Owned<Procedural::ProceduralDataSourceStorage> proceduralDataSourceStorage;

  // The bare pointers from here on are borrowed: they stay null until set from outside, and the
  // destructor deletes none of them.
  GameInitializer* gameInitializer = nullptr;
  // The same start-up, as the service screens ask it.
  UI::IStartupConnection* startupConnection = nullptr;
  // SetupGameConfig takes its configuration as an argument and does not set this member. The
  // destructor uses it to see whether the current configuration is still the one of this record;
  // the configuration may be gone by then, so it is compared with the instance before it is read.
  GameConfig* gameConfig = nullptr;
  Config::ModulesConfig* modulesConfig = nullptr;
  RoomState* roomState = nullptr;
  UI::VorlUI* vorlUI = nullptr;
  Notifications::PushNotifications* pushNotifications = nullptr;
  OstrelDeeplinks* ostrelDeeplinks = nullptr;
  // Owned, unlike the pointers around it, and empty until filled, as the constructor does not make
  // it.
  Utils::Owned<DeepLinks::NativeSharing> nativeSharing;
  // Boot components.
  MagicBoxesController* magicBoxesController = nullptr;
  // The handler in SetupGameConfig reads this at each run and skips the step while it is null, so
  // it may be set after the wiring.
  Offers::OffersController* offersController = nullptr;
  Advertising* advertising = nullptr;
  GiftsNewbieToPlayerController* giftsNewbieToPlayerController = nullptr;
  // Made by the root with their settings.
  Utils::Owned<InGameNotificationController> inGameNotificationController;
  // Like the notification controller above, this is left empty by the constructor; code that runs
  // before it is filled finds nothing here.
  Utils::Owned<ProceduralUIController> proceduralUIController;
  // Created plain.
  Utils::Owned<MobilePayments> mobilePayments;
  Utils::Owned<ReportService> reportService;
  Utils::Owned<GiftsController> giftsController;
  Utils::Owned<ClansController> clans;
  Utils::Owned<ClansService> clansService;
  Utils::Owned<MessagesController> messagesController;
  Utils::Owned<MicrophonePermissionProvider> microphonePermissionProvider;
  // The voice rooms' channel, over the device's voice channel.
  Utils::Owned<VoiceRooms::VoiceChannelRoom> voiceChannelRoom;
  // The configuration's table has no entry by this name: the entry of adsIntervalShowingController
  // restarts it.
  Utils::Owned<AdsRemarketingController> adsRemarketingController;
  Utils::Owned<UserSubscriptionsController> userSubscriptionsController;
  Utils::Owned<LeaguesController> leaguesController;
  Utils::Owned<LeaguesService> leaguesService;
  Utils::Owned<UserInfoTutorialController> userInfoTutorialController;
  Utils::Owned<ShowMatchedDialogService> showMatchedDialogService;
  Utils::Owned<DialogLockedService> dialogLockedService;
  Utils::Owned<DialogLockedController> dialogLockedController;
  Utils::Owned<ProfileSettingsController> profileSettingsController;
  Utils::Owned<LeagueOnboardingController> leagueOnboardingController;
  // Stands above popupsController but must be destroyed before it, so the destructor resets it by
  // hand. Keep that reset as long as this order stays.
  Utils::Owned<LeagueOnboardingService> leagueOnboardingService;
  Utils::Owned<UpdateProfileController> updateProfileController;
  Utils::Owned<TranslationService> translationService;
  Utils::Owned<EmoticonAnimationAssetsService> emoticonAnimationsService;
  Utils::Owned<RetroStoreService> retroStoreService;
  Utils::Owned<UserPhotoUpdateController> userPhotoUpdateController;
  Utils::Owned<EditorLocalServerController> editorLocalServerController;
  // Never filled: nothing in the app sets it.
  RelationPointsAnimation* relationPointsAnimation = nullptr;
  // Borrowed, although it stands among owned members: its owner must keep it alive for as long as
  // it is used through the record.
  HangStatistics* hangStatistics = nullptr;
  // From here to addressableCommonLoader the constructor makes nothing, so these are empty in a
  // fresh record. From modulesController on it makes all of them again.
  Utils::Owned<SupportService> supportService;
  Utils::Owned<TutorialRoomController> tutorialRoomController;
  Utils::Owned<BottleWithFriendController> bottleWithFriendController;
  // Held by shared ownership, so the service lives on after the record if another holder keeps it.
  std::shared_ptr<FBStatisticService> statisticService;
  Utils::Owned<Auth::AuthorizationController> authorizationController;
  Utils::Owned<Auth::AuthUserController> authUserController;
  Utils::Owned<BackendProxyController> backendProxyController;
  Utils::Owned<Platform::INativeProxy> nativeProxy;
  Utils::Owned<AddressableCommonLoader> addressableCommonLoader;
  // The configuration receives this as a bare pointer in SetupGameConfig, so putting another
  // object here later would leave it with the old address.
  Utils::Owned<Config::ModulesController> modulesController;
  Utils::Owned<SalesSliderController> salesSliderController;
  Utils::Owned<SalesController> salesController;
  Utils::Owned<AlbumsController> albumsController;
  Utils::Owned<NiceOffersController> niceOffersController;
  Utils::Owned<DailyTaskController> dailyTaskController;
  Utils::Owned<VipController> vipController;
  Utils::Owned<FreeMentorsController> freeMentorsController;
  Utils::Owned<MessageStickersController> messageStickersController;
  Utils::Owned<VorlPassController> vorlPassController;
  Utils::Owned<FacebookDeeplinks> facebookDeeplinks;
  Utils::Owned<DoubleRewardedChangeController> doubleRewardedChangeController;
  Utils::Owned<RewardedVideoAvailabilityController> rewardedVideoAvailabilityController;
  Utils::Owned<StatisticEventObserver> statisticEventObserver;
  Utils::Owned<ValueOffersController> valueOffersController;
  Utils::Owned<PayWallRestrictionController> payWallRestrictionController;
  Utils::Owned<DatingRoutesController> datingRoutesController;
  Utils::Owned<TripleOfferController> tripleOfferController;
  Utils::Owned<EntertainersController> entertainersController;
  Utils::Owned<AdsIntervalShowingController> adsIntervalShowingController;
  // Has to be alive while vorlPassController is destroyed, which the plain member order would not
  // give, as this stands below it.
  Utils::Owned<PetsController> petsController;
  Utils::Owned<PetOffersController> petOffersController;
  Utils::Owned<SpeakersRoomController> speakersRoomController;
  Utils::Owned<RichEffectOffersController> richEffectOffersController;
  Utils::Owned<EventContestController> eventContestController;
  Utils::Owned<EventContestOffersController> eventContestOffersController;
  Utils::Owned<RewardsController> rewardsController;
  Utils::Owned<VipSystemController> vipSystemController;
  Utils::Owned<LandingPageController> landingPageController;
  Utils::Owned<InventoryPromoController> inventoryPromoController;
  Utils::Owned<InventoryController> inventoryController;
  Utils::Owned<AchievementMedalsController> achievementMedalsController;
  Utils::Owned<RatingsController> ratingsController;
  Utils::Owned<PopupsController> popupsController;
  Utils::Owned<ChatImageController> chatImageController;
  Utils::Owned<HallOfFameController> hallOfFameController;
  Utils::Owned<ModerationController> moderationController;
  Utils::Owned<MiniGamesController> miniGamesController;
  // The features' sounds, answered by the app's sound player.
  std::shared_ptr<UI::ISoundPlayer> sounds;
  Utils::Owned<MiniGamesPeriodicalRewardsController> miniGamesPeriodicalRewardsController;
  Utils::Owned<RelationshipController> relationshipController;
  Utils::Owned<VoiceGameController> voiceGameController;
  Utils::Owned<FruitRouletteController> fruitRouletteController;
  Utils::Owned<PaymentOffersController> paymentOffersController;
  Utils::Owned<LazyNotificationController> lazyNotificationController;
  Utils::Owned<SaveTheGirlController> saveTheGirlController;
  Utils::Owned<SocketDialogsController> socketDialogsController;
  Utils::Owned<ToDController> toDController;
  Utils::Owned<UserPresenceController> userPresenceController;
  Utils::Owned<MastersController> mastersController;
  // Lent to rewardNotificationsManager, which is declared below and so goes first. Keep it above
  // the manager.
  Utils::Owned<RelationsService> relationsService;
  Utils::Owned<MentorsService> mentorsService;
  Utils::Owned<RelationsController> relationsController;
  Utils::Owned<MentorsController> mentorsController;
  Utils::Owned<DialogsController> dialogsController;
  Utils::Owned<MessageHintService> messageHintService;
  Utils::Owned<SpyController> spyController;
  Utils::Owned<SpyStatusChecker> spyStatusChecker;
  Utils::Owned<ShakeController> shakeController;
  Utils::Owned<ShakeService> shakeService;
  Utils::Owned<MultiQuestService> multiQuestService;
  Utils::Owned<ProfileSettingsService> profileSettingsService;
  Utils::Owned<TranslatorController> translatorController;
  Utils::Owned<EmoticonsController> emoticonsController;
  Utils::Owned<EmoticonsService> emoticonsService;
  Utils::Owned<VoteService> voteService;
  Utils::Owned<WinStreakService> winStreakService;
  Utils::Owned<RoomMusicController> roomMusicController;
  Utils::Owned<RoomMusicService> roomMusicService;
  Utils::Owned<UpdateProfileService> updateProfileService;
  Utils::Owned<DatingApp::DatingAppService> datingAppService;
  Utils::Owned<RoomChangeWithPhotoService> changeWithPhotoService;
  Utils::Owned<ProfileGiftsService> profileGiftsService;
  // Storage, recorder and playback stand in the order in which they are passed on: playback is
  // destroyed first, then the recorder, then the storage. In another order a service could be left
  // with a pointer to one that is already gone.
  Utils::Owned<VoiceFileStorageService> voiceFileStorageService;
  Utils::Owned<VoiceRecordService> voiceRecordService;
  Utils::Owned<VoicePlaybackService> voicePlaybackService;
  Utils::Owned<DatingRoutesOnboardingController> datingRoutesOnboardingController;
  Utils::Owned<DatingRoutesOnboardingService> datingRoutesOnboardingService;
  Utils::Owned<RewardTrackService> rewardTrackService;
  Utils::Owned<RewardNotificationsManager> rewardNotificationsManager;
  Utils::Owned<AboutController> aboutController;
  Utils::Owned<AboutService> aboutService;
  Utils::Owned<FactsController> factsController;
  Utils::Owned<FactsService> factsService;
  // Gets roomController and toDController among its listeners. roomController is declared below
  // and goes earlier, so the destructor of this service must not notify its listeners.
  Utils::Owned<ProfileUpdateService> profileUpdateService;
  Utils::Owned<RoomController> roomController;
  // The last member, and so the first to go once the destructor's body is done. A member added
  // below it goes even earlier, so no destructor of a member above may need it.
  Utils::Owned<RewardNotificationsController> rewardNotificationsController;

 protected:
  // The features' collaborator records, filled from the members above at every ask
  // (GameCollaborators.cpp).
  const void* FindCollaborators(const std::type_info& record) const override;
};

}  // namespace Vorl
