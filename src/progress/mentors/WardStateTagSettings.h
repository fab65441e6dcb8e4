#pragma once
// The looks of a ward row that come with the layout: the colours of each kind of tag, and the
// league icons (one per league level, a default one and the reward's).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/MentorsRecords.h"

namespace Vorl {

struct WardStateTagSetting {
  WardTagType tagType = WardTagType::Default;
  engine::Color textColor;
  engine::Color bgColor;
};

class WardStateTagSettings {
 public:
  std::vector<WardStateTagSetting> settings;

  // The look the layout gives each kind of tag; it holds a Default entry.
  static const WardStateTagSettings& Shared();
  // The first entry of that type; an unknown type is logged and answered with the Default entry
  // (or, should even that be missing, a neutral look).
  const WardStateTagSetting& GetWardStateTagSettingsByType(WardTagType tagType) const;
};

struct WardLeagueIconSetting {
  int32_t leagueLevel = 0;
  std::string icon;
};

class WardLeagueIconsSettings {
 public:
  std::vector<WardLeagueIconSetting> icons;
  std::string defaultIcon;
  std::string rewardIcon;

  static const WardLeagueIconsSettings& Shared();
  // The first entry's icon for that level, else the default icon.
  const std::string& GetLeagueIconByLevel(int32_t level) const;
  const std::string& GetRewardIcon() const { return rewardIcon; }
};

}  // namespace Vorl
