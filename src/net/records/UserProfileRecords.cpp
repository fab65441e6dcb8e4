#include "net/records/UserProfileRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(UserInfo, AccountDelete, UserInfoTutorialData, PrivacySettingData, PrivacyData, GuestData, SexChangeData,
                 ProfileSettingsInfo, ProfileSettingsGroupInfo, ProfileSettingsPageInfo, EmoticonsData, AnimationFixConfig,
                 FramesSettings, NameLocalePair, GenAvatarFilter, GeneratedAvatarsConfig, UserProfileConfig,
                 UserPresenceConfig)

namespace {

NameLocalePair Pair(const std::string& filter, const std::string& value = {}) {
  const std::string key = "ostrel_gen_avatar_" + filter;
  if (value.empty()) return {filter, key};
  return {value, key + "_" + value};
}

GenAvatarFilter Filter(const std::string& name, const std::vector<std::string>& values) {
  GenAvatarFilter filter;
  filter.filter = std::make_shared<NameLocalePair>(Pair(name));
  for (const auto& v : values) filter.values.push_back(Pair(name, v));
  return filter;
}

}  // namespace

void GeneratedAvatarsConfig::FakeFill() {
  const std::vector<std::string> races = {"african", "arab", "asian", "indian", "latino", "white"};
  const std::vector<std::string> colours = {"light", "dark"};
  assumedRace = "african";
  maleAvatarUrlTemplate = "https://content.vorlroom.example/genavatar/{gender}_{race}_{beard_length}_{hair_color}.png";
  femaleAvatarUrlTemplate = "https://content.vorlroom.example/genavatar/{gender}_{race}_{hair_length}_{hair_color}.png";
  maleFilters = std::vector<GenAvatarFilter>{Filter("race", races), Filter("beard_length", {"mustache", "beard", "shaved"}),
                                             Filter("hair_color", colours)};
  femaleFilters = std::vector<GenAvatarFilter>{Filter("race", races), Filter("hair_length", {"long", "short", "curly"}),
                                               Filter("hair_color", colours)};
}

bool UserProfileConfig::IsGeneratedAvatarsEnabled() const {
  if (!generatedAvatars) return false;
  const auto& g = *generatedAvatars;
  return !g.maleAvatarUrlTemplate.empty() && !g.femaleAvatarUrlTemplate.empty() && g.maleFilters &&
         !g.maleFilters->empty() && g.femaleFilters && !g.femaleFilters->empty();
}

}  // namespace Vorl::Config
