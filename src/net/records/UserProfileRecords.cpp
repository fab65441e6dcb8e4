/*
 * Passes the profile and presence records to VORL_RECORD_IMPL, builds a sample generated-avatar
 * setup and decides whether generated avatars can be offered. The sample is assembled from small
 * filter builders, two of which serve both sexes. Its result meets every condition that
 * IsGeneratedAvatarsEnabled tests.
 */
#include "net/records/UserProfileRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(UserInfo, AccountDelete, UserInfoTutorialData, PrivacySettingData, PrivacyData, GuestData, SexChangeData,
                 ProfileSettingsInfo, ProfileSettingsGroupInfo, ProfileSettingsPageInfo, EmoticonsData, AnimationFixConfig,
                 FramesSettings, NameLocalePair, GenAvatarFilter, GeneratedAvatarsConfig, UserProfileConfig,
                 UserPresenceConfig)

namespace {

// A filter with its values, each a name and the locale key of its caption.
GenAvatarFilter Filter(NameLocalePair filterName, std::vector<NameLocalePair> values) {
  GenAvatarFilter filter;
  // GenAvatarFilter holds its own name through a shared pointer but its values directly, so each
  // call allocates a new name pair that no other filter shares.
  filter.filter = std::make_shared<NameLocalePair>(std::move(filterName));
  filter.values = std::move(values);
  return filter;
}

GenAvatarFilter RaceFilter() {
  return Filter({"race", "ostrel_gen_avatar_race"}, {{"african", "ostrel_gen_avatar_race_african"},
                                                     {"arab", "ostrel_gen_avatar_race_arab"},
                                                     {"asian", "ostrel_gen_avatar_race_asian"},
                                                     {"indian", "ostrel_gen_avatar_race_indian"},
                                                     {"latino", "ostrel_gen_avatar_race_latino"},
                                                     {"white", "ostrel_gen_avatar_race_white"}});
}

GenAvatarFilter HairColorFilter() {
  return Filter({"hair_color", "ostrel_gen_avatar_hair_color"},
                {{"light", "ostrel_gen_avatar_hair_color_light"}, {"dark", "ostrel_gen_avatar_hair_color_dark"}});
}

}  // namespace

// Overwrites all five members, so a second call leaves the same content. A filter's name has to
// equal a placeholder in the template of its sex, and assumedRace has to be the name of one of
// RaceFilter's values.
void GeneratedAvatarsConfig::FakeFill() {
  assumedRace = "african";
  // With race "asian", beard_length "shaved" and hair_color "dark", the file name becomes
  // {gender}_asian_shaved_dark.png. The gender placeholder has no filter, as it comes from the
  // player's sex.
  maleAvatarUrlTemplate = "https://content.vorlroom.example/genavatar/{gender}_{race}_{beard_length}_{hair_color}.png";
  femaleAvatarUrlTemplate = "https://content.vorlroom.example/genavatar/{gender}_{race}_{hair_length}_{hair_color}.png";
  maleFilters = std::vector<GenAvatarFilter>{RaceFilter(),
                                             Filter({"beard_length", "ostrel_gen_avatar_beard_length"},
                                                    {{"mustache", "ostrel_gen_avatar_beard_length_mustache"},
                                                     {"beard", "ostrel_gen_avatar_beard_length_beard"},
                                                     {"shaved", "ostrel_gen_avatar_beard_length_shaved"}}),
                                             HairColorFilter()};
  // Differs from the male list only in the middle filter, hair_length in place of beard_length,
  // matching the female template.
  femaleFilters = std::vector<GenAvatarFilter>{RaceFilter(),
                                               Filter({"hair_length", "ostrel_gen_avatar_hair_length"},
                                                      {{"long", "ostrel_gen_avatar_hair_length_long"},
                                                       {"short", "ostrel_gen_avatar_hair_length_short"},
                                                       {"curly", "ostrel_gen_avatar_hair_length_curly"}}),
                                               HairColorFilter()};
}

bool UserProfileConfig::IsGeneratedAvatarsEnabled() const {
  if (!generatedAvatars) return false;
  const auto& g = *generatedAvatars;
  // Each optional is tested before its list is read, since reading through an absent one is
  // undefined. An absent list and an empty one both give false, and one incomplete sex turns the
  // feature off for both.
  return !g.maleAvatarUrlTemplate.empty() && !g.femaleAvatarUrlTemplate.empty() && g.maleFilters &&
         !g.maleFilters->empty() && g.femaleFilters && !g.femaleFilters->empty();
}

}  // namespace Vorl::Config
