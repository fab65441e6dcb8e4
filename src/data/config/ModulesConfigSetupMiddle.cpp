// Registration, part of ModulesConfig::Setup (the order is kept across the parts).

#include "data/config/ModuleConfigStandIns.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfigRegistration.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/PetsConfig.h"

namespace Vorl::Config {

// Registers the middle block of module types, between the first and the last. The keys follow no
// single pattern: some carry a suffix, as in "statistic_cfg", some a plural the type lacks, as in
// "pets_offer". Copy a key exactly as it is written here.
void ModulesConfig::SetupMiddleModules() {
  AddToModuleStorage<EntertainersConfig>("entertainers");
  AddToModuleStorage<StatisticConfig>("statistic_cfg");
  AddToModuleStorage<GiftShopConfig>("gift_shop");
  AddToModuleStorage<PetOffersConfig>("pets_offer");
  AddToModuleStorage<SpeakersRoomConfig>("speakers_room");
  // The key shares no word with the type name except "message", so a search for one does not find
  // the other.
  AddToModuleStorage<LinkChatMessageConfig>("url_admin_message");
  AddToModuleStorage<PrivacyStoreConfig>("privacy_store");
  // Holds the offers behind a shared pointer that may be null, so a registered module does not
  // imply that there are offers.
  AddToModuleStorage<RichEffectsConfig>("rich_effects");
  AddToModuleStorage<EventContestSingleOfferConfig>("event_contest_single_offer");
  // Qualified because the type sits in Vorl, not in Vorl::Config. The two contest offers around it
  // are modules with keys of their own.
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
}

}  // namespace Vorl::Config
