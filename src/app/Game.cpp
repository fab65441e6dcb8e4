#include "app/Game.h"

#include "app/OstrelDeeplinks.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "shop/offers/Advertising.h"
#include "app/VorlNotifications.h"
#include "app/shell/NativeSharing.h"
#include "app/shell/AddressableCommonLoader.h"
#include "net/backend/BackendProxyController.h"
#include "platform/NativeProxy.h"

#include "analytics/FBStatisticService.h"
#include "analytics/HangStatistics.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationController.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ChannelFactory.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "social/profile/SupportService.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

Game::Game() = default;  // the composition root fills the services it creates
Game::~Game() = default;

void Game::SetupGameConfig(GameConfig& config) {
  modulesController->SetupDependencies(backendConnection);
  GameConfigDependencies dependencies = config.dependencies();
  dependencies.playerStats = playerStats;
  dependencies.backendConnection = backendConnection;
  dependencies.modulesController = modulesController.get();
  auto& controllers = dependencies.controllers;
  controllers.clear();
  controllers["SalesSliderController.Initialize"] = [this, &config] { (void)config; salesSliderController->Initialize(config.ModuleConfig<Config::SaleSlidesConfig>()); };
  controllers["SalesController.Initialize"] = [this, &config] { (void)config; salesController->Initialize(); };
  // The offers controller is a scene component of the boot object.
  controllers["OffersController.Initialize"] = [] {
    if (Offers::OffersController::hasInstance()) Offers::OffersController::instance()->Initialize();
  };
  controllers["AlbumsController.Initialize"] = [this, &config] { (void)config; albumsController->Initialize(); };
  controllers["NiceOffersController.Initialize"] = [this, &config] { (void)config; niceOffersController->Initialize(config.niceOffersConfig ? config.niceOffersConfig->niceOffersActive : std::vector<Config::NiceOffersActive>{}); };
  controllers["DailyTaskController.Initialize"] = [this, &config] { (void)config; dailyTaskController->Initialize(); };
  controllers["VipController.Initialize"] = [this, &config] { (void)config; vipController->Initialize(); };
  controllers["FreeMentorsController.Initialize"] = [this, &config] { (void)config; freeMentorsController->Initialize(); };
  controllers["MessageStickersController.Initialize"] = [this, &config] { (void)config; messageStickersController->Initialize(); };
  controllers["VorlPassController.Initialize"] = [this, &config] { (void)config; vorlPassController->Initialize(); };
  controllers["FacebookDeeplinks.Initialize"] = [this, &config] { (void)config; facebookDeeplinks->Initialize(); };
  controllers["DoubleRewardedChangeController.Initialize"] = [this, &config] { (void)config; doubleRewardedChangeController->Initialize(); };
  controllers["RewardedVideoAvailabilityController.Initialize"] = [this, &config] { (void)config; rewardedVideoAvailabilityController->Initialize(); };
  controllers["StatisticEventObserver.Initialize"] = [this, &config] { (void)config; statisticEventObserver->Initialize(); };
  controllers["ValueOffersController.Initialize"] = [this, &config] { (void)config; valueOffersController->Initialize([&config] { config.ClearValueOffer(); }); };
  controllers["PayWallRestrictionController.Initialize"] = [this, &config] { (void)config; payWallRestrictionController->Initialize(); };
  controllers["DatingRoutesController.Initialize"] = [this, &config] { (void)config; datingRoutesController->Initialize([&config] { config.ClearDatingRoutes(); }); };
  controllers["TripleOfferController.Initialize"] = [this, &config] { (void)config; tripleOfferController->Initialize([&config] { config.ClearTripleOffer(); }); };
  controllers["EntertainersController.Initialize"] = [this, &config] { (void)config; entertainersController->Initialize(); };
  controllers["AdsIntervalShowingController.Initialize"] = [this, &config] { (void)config; adsIntervalShowingController->Initialize(); };
  controllers["PetsController.Initialize"] = [this, &config] { (void)config; petsController->Initialize(); };
  controllers["PetOffersController.Initialize"] = [this, &config] { (void)config; petOffersController->Initialize([&config] { config.ClearPetOffer(); }); };
  controllers["SpeakersRoomController.Initialize"] = [this, &config] { (void)config; speakersRoomController->Initialize(); };
  controllers["RichEffectOffersController.Initialize"] = [this, &config] { (void)config; richEffectOffersController->Initialize([&config] { config.ClearRichEffectsOffer(); }); };
  controllers["EventContestController.Initialize"] = [this, &config] { (void)config; eventContestController->Initialize(); };
  controllers["EventContestOffersController.Initialize"] = [this, &config] { (void)config; eventContestOffersController->Initialize([&config] { config.ClearEventContestOffer(); }); };
  controllers["RewardsController.Initialize"] = [this, &config] { (void)config; rewardsController->Initialize(); };
  controllers["VipSystemController.Initialize"] = [this, &config] { (void)config; vipSystemController->Initialize(); };
  controllers["LandingPageController.Initialize"] = [this, &config] { (void)config; landingPageController->Initialize(); };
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
  controllers["SocketDialogsController.Initialize"] = [this, &config] { (void)config; socketDialogsController->Initialize(config.messengerConfig()); };
  controllers["ToDController.Initialize"] = [this, &config] { (void)config; toDController->Initialize(); };
  controllers["UserPresenceController.Initialize"] = [this, &config] { (void)config; userPresenceController->Initialize(); };
  controllers["MastersController.Initialize"] = [this, &config] { (void)config; mastersController->Initialize(); };
  controllers["RelationsService.Initialize"] = [this, &config] { (void)config; relationsService->Initialize(config.relationsConfig()); };
  controllers["MentorsService.Initialize"] = [this, &config] { (void)config; mentorsService->Initialize(config.mentorsConfig()); };
  controllers["RelationsController.Initialize"] = [this, &config] { (void)config; relationsController->Initialize(); };
  controllers["MentorsController.Initialize"] = [this, &config] { (void)config; mentorsController->Initialize(); };
  controllers["DialogsController.Initialize"] = [this, &config] { (void)config; dialogsController->Initialize(); };
  controllers["MessageHintService.Initialize"] = [this, &config] { (void)config; messageHintService->Initialize(config.ModuleConfig<Config::DatingAppModuleConfig>()); };
  controllers["SpyController.Initialize"] = [this, &config] { (void)config; spyController->Initialize(); };
  controllers["SpyStatusChecker.Initialize"] = [this, &config] { (void)config; spyStatusChecker->Initialize(config.ModuleConfig<Config::SpyGameConfig>()); };
  controllers["ShakeController.Initialize"] = [this, &config] { (void)config; shakeController->Initialize(); };
  controllers["ShakeService.Initialize"] = [this, &config] { (void)config; shakeService->Initialize(config.messengerConfig() ? config.messengerConfig()->shake : nullptr); };
  controllers["MultiQuestService.Initialize"] = [this, &config] { (void)config; multiQuestService->Initialize(); };
  controllers["ProfileSettingsService.Initialize"] = [this, &config] { (void)config; profileSettingsService->Initialize(); };
  controllers["TranslatorController.Initialize"] = [this, &config] { (void)config; translatorController->Initialize(); };
  controllers["EmoticonsController.Initialize"] = [this, &config] { (void)config; emoticonsController->Initialize(); };
  controllers["EmoticonsService.Initialize"] = [this, &config] { (void)config; emoticonsService->Initialize(config.userProfileConfig() ? config.userProfileConfig()->emoticons : nullptr, config.commonPathTemplates() ? config.commonPathTemplates()->emoticons : nullptr); };
  controllers["VoteService.Initialize"] = [this, &config] { (void)config; voteService->Initialize(); };
  controllers["WinStreakService.Initialize"] = [this, &config] { (void)config; winStreakService->Initialize(); };
  controllers["RoomMusicController.Initialize"] = [this, &config] { (void)config; roomMusicController->Initialize(); };
  controllers["RoomMusicService.Initialize"] = [this, &config] { (void)config; roomMusicService->Initialize(); };
  controllers["UpdateProfileService.Initialize"] = [this, &config] { (void)config; updateProfileService->Initialize(config.userProfileConfig() ? std::optional<int32_t>(config.userProfileConfig()->secondsTillProfileUpdate) : std::nullopt); };
  controllers["RoomChangeWithPhotoService.Initialize"] = [this, &config] { (void)config; changeWithPhotoService->Initialize(); };
  controllers["ProfileGiftsService.Initialize"] = [this, &config] { (void)config; profileGiftsService->Initialize(config.isNeedShowVipPromoDialog()); };
  controllers["VoiceFileStorageService.Initialize"] = [this, &config] { (void)config; voiceFileStorageService->Initialize(config.voiceRecordConfig()); };
  controllers["VoiceRecordService.Initialize"] = [this, &config] { (void)config; voiceRecordService->Initialize(config.voiceRecordConfig(), voiceFileStorageService.get()); };
  controllers["VoicePlaybackService.Initialize"] = [this, &config] { (void)config; voicePlaybackService->Initialize(voiceFileStorageService.get(), voiceRecordService.get()); };
  controllers["DatingRoutesOnboardingController.Initialize"] = [this, &config] { (void)config; datingRoutesOnboardingController->Initialize(); };
  controllers["DatingRoutesOnboardingService.Initialize"] = [this, &config] { (void)config; datingRoutesOnboardingService->Initialize(); };
  controllers["RewardTrackService.Initialize"] = [this, &config] { (void)config; rewardTrackService->Initialize(); };
  controllers["RewardNotificationsManager.Init"] = [this, &config] { (void)config; rewardNotificationsManager->Init(rewardNotificationsController.get(), relationsService.get()); };
  controllers["AboutController.Initialize"] = [this, &config] { (void)config; aboutController->Initialize(); };
  controllers["AboutService.Initialize"] = [this, &config] { (void)config; aboutService->Initialize(config.aboutSettings()); };
  controllers["FactsController.Initialize"] = [this, &config] { (void)config; factsController->Initialize(); };
  controllers["FactsService.Initialize"] = [this, &config] { (void)config; factsService->Initialize(config.factsSettings()); };
  controllers["ProfileUpdateService.Initialize"] = [this, &config] { (void)config; profileUpdateService->Initialize(std::vector<IProfileUpdateListener*>{playerStats, roomController.get(), toDController.get()}); };
  config.SetupDependencies(std::move(dependencies));
}

void Game::SetupRemoteSettings(Config::RemoteSettings& remoteSettings) {
  Config::RemoteSettingsDependencies dependencies;
  dependencies.setOfflineNotifications = [](bool enabled) { VorlNotifications::enableOfflineNotifications = enabled; };
  if (playerStats) {
    dependencies.setCoinsBonusSaleEnabled = [stats = playerStats->weak<PlayerStats>()](bool enabled) {
      if (PlayerStats* target = stats.get()) target->coinsBonusSaleEnabled = enabled;
    };
  }
  remoteSettings.SetupDependencies(std::move(dependencies));
}

}  // namespace Vorl
