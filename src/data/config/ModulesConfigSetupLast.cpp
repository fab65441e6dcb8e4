// Registration, part of ModulesConfig::Setup (the order is kept across the parts).

#include "data/config/ModuleConfigStandIns.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfigRegistration.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/PetsConfig.h"

namespace Vorl::Config {

// Registers the last block of module types, one key for each type. As in the other blocks, the
// template argument fixes the type stored for the key, so a wrong pairing still compiles and has
// to be caught by comparing the two by eye.
void ModulesConfig::SetupLastModules() {
  AddToModuleStorage<VoiceGameConfig>("voice_game");
  // A module in its own right, with its own key beside "voice_game"; refreshing or disabling by
  // key has to name each of the two.
  AddToModuleStorage<VoiceGameSliderConfig>("voice_game_sliders");
  AddToModuleStorage<FruitRouletteConfig>("fruit_roulette");
  AddToModuleStorage<RemoteSettingsConfig>("remote_settings");
  AddToModuleStorage<RedesignConfig>("redesign");
  AddToModuleStorage<VoiceCommunicationConfig>("voice_communication");
  AddToModuleStorage<VipSubscriptionConfig>("vip_subscription");
  AddToModuleStorage<AuthConfig>("auth");
  // The key says shop where the type says offers; the string is what identifies the module.
  AddToModuleStorage<PaymentOffersConfig>("payment_shop");
  AddToModuleStorage<SaveTheGirlConfig>("save_the_girl");
  AddToModuleStorage<ToDConfig>("truth_or_dare");
  AddToModuleStorage<UserPresenceConfig>("user_presence");
  AddToModuleStorage<MastersConfig>("masters");
  AddToModuleStorage<DatingAppModuleConfig>("dating");
  // Not to be confused with RelationshipConfig, which the middle block registers under
  // "relationship".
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
  // The record holds two separate lists of loot boxes, the standing ones and those of the season.
  AddToModuleStorage<RetroStoreConfig>("retro_store");
  AddToModuleStorage<ExtendedProfileConfig>("extended_profile");
}

}  // namespace Vorl::Config
