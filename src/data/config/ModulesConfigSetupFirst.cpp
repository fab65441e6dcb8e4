// Registration, part of ModulesConfig::Setup (the order is kept across the parts).

#include "data/config/ModuleConfigStandIns.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfigRegistration.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/PetsConfig.h"

namespace Vorl::Config {

// Registers the first block of module types, each under the string key that names its module. Keys
// are literals, not derived from the type, so renaming a type leaves its module reachable, while
// changing a string registers the module under another key. The calls run from top to bottom, and
// a new one takes its place in the order that spans the parts.
void ModulesConfig::SetupFirstModules() {
  AddToModuleStorage<DailyTaskConfig>("daily_quests");
  AddToModuleStorage<GiftAnimConfig>("gift_custom_animation");
  // The qualifier picks the type from the enclosing namespace Vorl, even if Vorl::Config has a
  // type of the same name.
  AddToModuleStorage<Vorl::PetsConfig>("pets");
  AddToModuleStorage<ForcingOffersConfig>("forcing_offers");
  AddToModuleStorage<AdsConfig>("ads");
  // The key and the type name differ here, so search for the string when tracing this module.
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
  // This TripleOfferConfig belongs to the dating offer; its GetImageUrl builds the picture
  // addresses from the module's own template.
  AddToModuleStorage<TripleOfferConfig>("dating_sim_triple_offer");
  AddToModuleStorage<MessengerConfig>("messenger");
}

}  // namespace Vorl::Config
