// The module keys the client understands and the record type of each, in registration order.

#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModuleRecords.h"
#include "data/config/ModulesConfigRegistration.h"
#include "data/config/PathTemplateRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/PetsConfig.h"

namespace Vorl::Config {

void ModulesConfig::Setup() {
  if (isSetUp()) return;
  AddToModuleStorage<DailyTaskConfig>("daily_quests");
  AddToModuleStorage<GiftAnimConfig>("gift_custom_animation");
  AddToModuleStorage<Vorl::PetsConfig>("pets");
  AddToModuleStorage<ForcingOffersConfig>("forcing_offers");
  AddToModuleStorage<AdsConfig>("ads");
  AddToModuleStorage<RobberConfig>("product_robber");
  AddToModuleStorage<SuperVipSaleConfig>("super_vip_sale");
  AddToModuleStorage<GiftsNewbieToPlayerConfig>("gifts_newbie_to_player");
  AddToModuleStorage<FakePositiveAnswerConfig>("fake_positive_answer");
  AddToModuleStorage<FreeMentorsConfig>("free_mentor");
  AddToModuleStorage<MentorsConfig>("mentors");
  AddToModuleStorage<MessageStickersConfig>("sticker");
  AddToModuleStorage<PopupsConfig>("popups");
  AddToModuleStorage<VorlPassConfig>("vorl_pass");
  AddToModuleStorage<BottlesConfig>("unique_bottle");
  AddToModuleStorage<BackgroundsConfig>("profile_background");
  AddToModuleStorage<ForeignRoomsConfig>("foreign_rooms");
  AddToModuleStorage<AdRewardConfig>("ad_reward");
  AddToModuleStorage<RewardedVideoConfig>("rewarded_video");
  AddToModuleStorage<UserProfileConfig>("user_profile");
  AddToModuleStorage<ValueOffersConfig>("value_offer");
  AddToModuleStorage<RequestVorlPassConfig>("request_vorl_pass");
  AddToModuleStorage<RestrictionConfig>("restriction");
  AddToModuleStorage<DatingRoutesConfig>("dating_routes");
  AddToModuleStorage<InterviewConfig>("interview");
  AddToModuleStorage<BankConfig>("bank");
  AddToModuleStorage<TripleOfferConfig>("dating_sim_triple_offer");
  AddToModuleStorage<MessengerConfig>("messenger");
  AddToModuleStorage<EntertainersConfig>("entertainers");
  AddToModuleStorage<StatisticConfig>("statistic_cfg");
  AddToModuleStorage<GiftShopConfig>("gift_shop");
  AddToModuleStorage<PetOffersConfig>("pets_offer");
  AddToModuleStorage<SpeakersRoomConfig>("speakers_room");
  AddToModuleStorage<LinkChatMessageConfig>("url_admin_message");
  AddToModuleStorage<PrivacyStoreConfig>("privacy_store");
  AddToModuleStorage<RichEffectsConfig>("rich_effects");
  AddToModuleStorage<EventContestSingleOfferConfig>("event_contest_single_offer");
  AddToModuleStorage<Vorl::EventContestConfig>("event_contest");
  AddToModuleStorage<RewardsConfig>("rewards");
  AddToModuleStorage<VipSystemConfig>("vip_system");
  AddToModuleStorage<SaleSlidesConfig>("sale_slides");
  AddToModuleStorage<InventoryPromoConfig>("inventory_promo");
  AddToModuleStorage<EventContestMultipleOfferConfig>("event_contest_multiple_offer");
  AddToModuleStorage<AchievementMedalsConfig>("achievement_medals");
  AddToModuleStorage<CommonPathTemplatesConfig>("path_templates");
  AddToModuleStorage<RatingsConfig>("ratings");
  AddToModuleStorage<FollowersConfig>("followers");
  AddToModuleStorage<ProfileGiftsRedesignConfig>("profile_gifts_redesign");
  AddToModuleStorage<BenefitsConfig>("user_benefits");
  AddToModuleStorage<ChatImageConfig>("chat_image");
  AddToModuleStorage<HallOfFameConfig>("hall_of_fame");
  AddToModuleStorage<ReplyMessagesConfig>("reply_messages");
  AddToModuleStorage<ModerationConfig>("moderation");
  AddToModuleStorage<MiniGamesConfig>("mini_games");
  AddToModuleStorage<RelationshipConfig>("relationship");
  AddToModuleStorage<VoiceGameConfig>("voice_game");
  AddToModuleStorage<VoiceGameSliderConfig>("voice_game_sliders");
  AddToModuleStorage<FruitRouletteConfig>("fruit_roulette");
  AddToModuleStorage<RemoteSettingsConfig>("remote_settings");
  AddToModuleStorage<RedesignConfig>("redesign");
  AddToModuleStorage<VoiceCommunicationConfig>("voice_communication");
  AddToModuleStorage<VipSubscriptionConfig>("vip_subscription");
  AddToModuleStorage<AuthConfig>("auth");
  AddToModuleStorage<PaymentOffersConfig>("payment_shop");
  AddToModuleStorage<SaveTheGirlConfig>("save_the_girl");
  AddToModuleStorage<ToDConfig>("truth_or_dare");
  AddToModuleStorage<UserPresenceConfig>("user_presence");
  AddToModuleStorage<MastersConfig>("masters");
  AddToModuleStorage<DatingAppModuleConfig>("dating");
  AddToModuleStorage<RelationsConfig>("dating_goals");
  AddToModuleStorage<SpyGameConfig>("spy_game");
  AddToModuleStorage<MultiQuestsConfig>("multi_quests");
  AddToModuleStorage<LeagueOnboardingConfig>("league_onboarding");
  AddToModuleStorage<VoteConfig>("vote");
  AddToModuleStorage<WinStreakConfig>("win_streak");
  AddToModuleStorage<RoomMusicConfig>("room_music");
  AddToModuleStorage<RoomSettingsConfig>("room_settings");
  AddToModuleStorage<VoiceRecordConfig>("voice_record");
  AddToModuleStorage<GameOnboardingConfig>("game_onboarding");
  AddToModuleStorage<RewardTrackConfig>("reward_track");
  AddToModuleStorage<RetroStoreConfig>("retro_store");
  AddToModuleStorage<ExtendedProfileConfig>("extended_profile");
}

}  // namespace Vorl::Config
