#pragma once
// Module records that their features have not filled in yet: each holds only what the
// configuration itself reads of it. A record moves to its own group's file when its feature's
// records are built (delete it here then); the registry and the accessors need no change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "data/config/SalesConfigRecords.h"
#include "data/config/TaskRecords.h"

namespace Vorl::Config {

struct ForcingOffersConfig {};
VORL_RECORD(ForcingOffersConfig)

struct AdsConfig {};
VORL_RECORD(AdsConfig)

struct RobberConfig {};
VORL_RECORD(RobberConfig)

struct SuperVipSaleConfig {};
VORL_RECORD(SuperVipSaleConfig)

struct GiftsNewbieToPlayerConfig {};
VORL_RECORD(GiftsNewbieToPlayerConfig)

struct FreeMentorsConfig {};
VORL_RECORD(FreeMentorsConfig)

struct MentorsConfig {};
VORL_RECORD(MentorsConfig)

struct MessageStickersConfig {};
VORL_RECORD(MessageStickersConfig)

struct VorlPassConfig {};
VORL_RECORD(VorlPassConfig)

struct AdRewardConfig {};
VORL_RECORD(AdRewardConfig)

struct RewardedVideoConfig {};
VORL_RECORD(RewardedVideoConfig)

struct ValueOffersConfig {};
VORL_RECORD(ValueOffersConfig)

struct RequestVorlPassConfig {};
VORL_RECORD(RequestVorlPassConfig)

struct RestrictionConfig {};
VORL_RECORD(RestrictionConfig)

struct InterviewConfig {};
VORL_RECORD(InterviewConfig)

struct BankConfig {};
VORL_RECORD(BankConfig)

struct TripleOfferConfig {};
VORL_RECORD(TripleOfferConfig)

struct EntertainersConfig {};
VORL_RECORD(EntertainersConfig)

struct StatisticConfig {};
VORL_RECORD(StatisticConfig)

struct GiftShopConfig {};
VORL_RECORD(GiftShopConfig)

struct PetOffersConfig {};
VORL_RECORD(PetOffersConfig)

struct SpeakersRoomConfig {};
VORL_RECORD(SpeakersRoomConfig)

struct LinkChatMessageConfig {};
VORL_RECORD(LinkChatMessageConfig)

struct PrivacyStoreConfig {};
VORL_RECORD(PrivacyStoreConfig)

struct EventContestSingleOfferConfig {};
VORL_RECORD(EventContestSingleOfferConfig)

struct RewardsConfig {};
VORL_RECORD(RewardsConfig)

struct VipSystemConfig {};
VORL_RECORD(VipSystemConfig)

struct InventoryPromoConfig {};
VORL_RECORD(InventoryPromoConfig)

struct EventContestMultipleOfferConfig {};
VORL_RECORD(EventContestMultipleOfferConfig)

struct AchievementMedalsConfig {};
VORL_RECORD(AchievementMedalsConfig)

struct RatingsConfig {};
VORL_RECORD(RatingsConfig)

struct FollowersConfig {};
VORL_RECORD(FollowersConfig)

struct BenefitsConfig {};
VORL_RECORD(BenefitsConfig)

struct HallOfFameConfig {};
VORL_RECORD(HallOfFameConfig)

struct ModerationConfig {};
VORL_RECORD(ModerationConfig)

struct MiniGamesConfig {};
VORL_RECORD(MiniGamesConfig)

struct RelationshipConfig {};
VORL_RECORD(RelationshipConfig)

struct VoiceGameConfig {};
VORL_RECORD(VoiceGameConfig)

struct VoiceGameSliderConfig {};
VORL_RECORD(VoiceGameSliderConfig)

struct FruitRouletteConfig {};
VORL_RECORD(FruitRouletteConfig)

struct RemoteSettingsConfig {};
VORL_RECORD(RemoteSettingsConfig)

struct RedesignConfig {};
VORL_RECORD(RedesignConfig)

struct VoiceCommunicationConfig {};
VORL_RECORD(VoiceCommunicationConfig)

// The linked phone number or e-mail address.
struct AuthInfoConfig {
  std::string value;
  bool isConfirmed = false;

  void SetValue(const std::string& text) { value = text; }
  void SetConfirmed() { isConfirmed = true; }
};
VORL_RECORD(AuthInfoConfig, VORL_FIELD(value), VORL_FIELD(isConfirmed))

struct FacebookLoginWarningConfig {
  bool isEnabled = false;
  // Days left, shown by the warning.
  int32_t daysLeft = 0;
  // The warning cannot be dismissed.
  bool isHardPopup = false;
};
VORL_RECORD(FacebookLoginWarningConfig, VORL_FIELD(isEnabled), VORL_FIELD(daysLeft), VORL_FIELD(isHardPopup))

// Module "auth".
struct AuthConfig {
  // Reward for confirming the account's contact.
  uint64_t confirmationReward = 0;
  bool accountLossWarning = false;
  std::shared_ptr<FacebookLoginWarningConfig> facebookLoginWarning;
  bool logoutWarning = false;
  std::shared_ptr<AuthInfoConfig> phone;
  std::shared_ptr<AuthInfoConfig> email;
  bool isPasswordSet = false;

  // Once a password is set no confirmation reward is offered.
  void SetPasswordSet() {
    isPasswordSet = true;
    confirmationReward = 0;
  }
  void DisableAccountLossWarning() { accountLossWarning = false; }
};
VORL_RECORD(AuthConfig, VORL_FIELD(confirmationReward), VORL_FIELD(accountLossWarning), VORL_FIELD(facebookLoginWarning),
            VORL_FIELD(logoutWarning), VORL_FIELD(phone), VORL_FIELD(email), VORL_FIELD(isPasswordSet))

struct PaymentOffersConfig {};
VORL_RECORD(PaymentOffersConfig)

struct UserPresenceConfig {};
VORL_RECORD(UserPresenceConfig)

struct MastersConfig {};
VORL_RECORD(MastersConfig)

struct DatingAppModuleConfig {};
VORL_RECORD(DatingAppModuleConfig)

struct RelationsConfig {};
VORL_RECORD(RelationsConfig)

struct SpyGameConfig {};
VORL_RECORD(SpyGameConfig)

struct MultiQuestsConfig {};
VORL_RECORD(MultiQuestsConfig)

struct LeagueOnboardingConfig {};
VORL_RECORD(LeagueOnboardingConfig)

struct VoteConfig {};
VORL_RECORD(VoteConfig)

struct WinStreakConfig {};
VORL_RECORD(WinStreakConfig)

struct RoomMusicConfig {};
VORL_RECORD(RoomMusicConfig)

struct RoomSettingsConfig {};
VORL_RECORD(RoomSettingsConfig)

struct VoiceRecordConfig {};
VORL_RECORD(VoiceRecordConfig)

struct GameOnboardingConfig {};
VORL_RECORD(GameOnboardingConfig)

struct RewardTrackConfig {};
VORL_RECORD(RewardTrackConfig)

struct RetroStoreConfig {};
VORL_RECORD(RetroStoreConfig)

// ---- Records the configuration looks inside

// The daily quests: their status and the quests themselves. Here "tasks_data" fills `tasks`, not
// the short list of the status.
struct DailyTaskConfig {
  std::vector<DailyTaskDataShort> tasks;
  // Server timestamp.
  uint64_t finishTime = 0;
  bool rewardCollected = false;
  bool rewardEventCollected = false;
  int32_t availableDailyTasks = 0;
};
VORL_RECORD(DailyTaskConfig, VORL_FIELD_AS(tasks, "tasks_data"), VORL_FIELD_AS(finishTime, "finish_time"),
            VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(rewardEventCollected, "reward_event_collected"),
            VORL_FIELD_AS(availableDailyTasks, "available_daily_tasks"))

struct DatingSimPopupsConfig {
  bool lockPopups = false;
};
VORL_RECORD(DatingSimPopupsConfig, VORL_FIELD(lockPopups))

struct CloseDialogConfig {
  bool canClose = false;
};
VORL_RECORD(CloseDialogConfig, VORL_FIELD(canClose))

struct PopupsConfig {
  // The phone and e-mail dialogs count as configured when their record is present.
  std::shared_ptr<CloseDialogConfig> phoneNumberDialog;
  std::shared_ptr<CloseDialogConfig> emailDialog;
  std::shared_ptr<DatingSimPopupsConfig> datingSim;
  void ClearDatingSimPopups() { datingSim.reset(); }
};
VORL_RECORD(PopupsConfig, VORL_FIELD(phoneNumberDialog), VORL_FIELD(emailDialog), VORL_FIELD(datingSim))

struct RichEffectsRealOffersConfig {};
VORL_RECORD(RichEffectsRealOffersConfig)

struct RichEffectsConfig {
  float delayTime = 0;
  std::shared_ptr<RichEffectsRealOffersConfig> offersConfig;
  void ClearOffers() { offersConfig.reset(); }
};
VORL_RECORD(RichEffectsConfig, VORL_FIELD(delayTime), VORL_FIELD(offersConfig))

struct EmoticonsData {
  bool isEnabled = false;
};
VORL_RECORD(EmoticonsData, VORL_FIELD(isEnabled))

struct UserProfileConfig {
  std::shared_ptr<EmoticonsData> emoticons;
  // Seconds before a viewed profile is loaded again.
  int32_t secondsTillProfileUpdate = 0;
};
VORL_RECORD(UserProfileConfig, VORL_FIELD(emoticons), VORL_FIELD(secondsTillProfileUpdate))

struct ShakeConfig {};
VORL_RECORD(ShakeConfig)

struct MessengerConfig {
  std::shared_ptr<ShakeConfig> shake;
};
VORL_RECORD(MessengerConfig, VORL_FIELD(shake))

struct ChatImageConfig {
  bool isEnabled = false;
};
VORL_RECORD(ChatImageConfig, VORL_FIELD(isEnabled))

struct AboutSettings {};
VORL_RECORD(AboutSettings)
struct FactsSettings {};
VORL_RECORD(FactsSettings)

struct ExtendedProfileConfig {
  std::shared_ptr<AboutSettings> aboutSettings;
  std::shared_ptr<FactsSettings> factsSettings;
};
VORL_RECORD(ExtendedProfileConfig, VORL_FIELD(aboutSettings), VORL_FIELD(factsSettings))

struct VipSubscriptionConfig {
  bool isNeedShowPromoDialog = false;
};
VORL_RECORD(VipSubscriptionConfig, VORL_FIELD(isNeedShowPromoDialog))

struct SaleSlidesConfig {
  std::vector<SaleSlide> slides;
};
VORL_RECORD(SaleSlidesConfig, VORL_FIELD(slides))

struct DatingRoutesPhotoGallery {
  std::string photoTemplate;
};
VORL_RECORD(DatingRoutesPhotoGallery, VORL_FIELD(photoTemplate))

struct DatingRoutesConfig {
  std::string girlAvatarTemplate;
  std::string girlRemoteSpritePrefabTemplate;
  std::shared_ptr<DatingRoutesPhotoGallery> photoGallery;
};
VORL_RECORD(DatingRoutesConfig, VORL_FIELD(girlAvatarTemplate), VORL_FIELD(girlRemoteSpritePrefabTemplate),
            VORL_FIELD(photoGallery))

struct ToDCompetitionConfig {
  std::string rankTemplate;
};
VORL_RECORD(ToDCompetitionConfig, VORL_FIELD(rankTemplate))

struct ToDConfig {
  std::string imagesTemplate;
  std::string activityIconsTemplate;
  std::string zoomAssociationImagesTemplate;
  std::shared_ptr<ToDCompetitionConfig> competition;
};
VORL_RECORD(ToDConfig, VORL_FIELD(imagesTemplate), VORL_FIELD(activityIconsTemplate),
            VORL_FIELD(zoomAssociationImagesTemplate), VORL_FIELD(competition))

struct SaveTheGirlConfig {
  std::string photoPathTemplate;
};
VORL_RECORD(SaveTheGirlConfig, VORL_FIELD(photoPathTemplate))

}  // namespace Vorl::Config
