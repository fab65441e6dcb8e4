#include "data/config/ModuleConfigStandIns.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ForcingOffersConfig, AdsConfig, RobberConfig, SuperVipSaleConfig, GiftsNewbieToPlayerConfig,
                 FreeMentorsConfig, MentorsConfig, MessageStickersConfig, VorlPassConfig, AdRewardConfig,
                 RewardedVideoConfig, ValueOffersConfig, RequestVorlPassConfig, RestrictionConfig,
                 InterviewConfig, BankConfig, TripleOfferConfig, EntertainersConfig, StatisticConfig,
                 GiftShopConfig, PetOffersConfig, SpeakersRoomConfig, LinkChatMessageConfig,
                 PrivacyStoreConfig, EventContestSingleOfferConfig, RewardsConfig, VipSystemConfig,
                 InventoryPromoConfig, EventContestMultipleOfferConfig, AchievementMedalsConfig,
                 RatingsConfig, FollowersConfig, BenefitsConfig, HallOfFameConfig, ModerationConfig,
                 MiniGamesConfig, RelationshipConfig, VoiceGameConfig, VoiceGameSliderConfig,
                 FruitRouletteConfig, RemoteSettingsConfig, RedesignConfig, VoiceCommunicationConfig,
                 AuthInfoConfig, FacebookLoginWarningConfig, AuthConfig, CloseDialogConfig, PaymentOffersConfig, UserPresenceConfig, MastersConfig, DatingAppModuleConfig,
                 RelationsConfig, SpyGameConfig, MultiQuestsConfig, LeagueOnboardingConfig, VoteConfig,
                 WinStreakConfig, RoomMusicConfig, RoomSettingsConfig, VoiceRecordConfig,
                 GameOnboardingConfig, RewardTrackConfig, RetroStoreConfig, DailyTaskConfig,
                 DatingSimPopupsConfig, PopupsConfig, RichEffectsRealOffersConfig, RichEffectsConfig,
                 EmoticonsData, UserProfileConfig, ShakeConfig, MessengerConfig, ChatImageConfig,
                 AboutSettings, FactsSettings, ExtendedProfileConfig, VipSubscriptionConfig,
                 SaleSlidesConfig, DatingRoutesPhotoGallery, DatingRoutesConfig, ToDCompetitionConfig,
                 ToDConfig, SaveTheGirlConfig)

}  // namespace Vorl::Config
