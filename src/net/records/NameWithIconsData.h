#pragma once
// The data of a displayed player name: the name, its icon and clan emblem addresses, its colours
// and VIP level, as the name widgets draw it.

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/ProfileSubRecords.h"

namespace Vorl {

// Sizes of the icons drawn beside a name.
enum class IconSize { Small = 0, Header = 1, Large = 2 };

struct NameWithIconsData {
  std::string name;
  // Icon address; empty: no icon.
  std::string urlIcons;
  // The icon is mirrored when drawn after the name.
  bool inverse = false;
  // Clan emblem address; empty: no emblem.
  std::string urlClan;
  IconSize size = IconSize::Small;
  std::shared_ptr<ColorGradient> nameColorGradient;
  int32_t vipSystemLevelId = 0;

  NameWithIconsData() = default;
  NameWithIconsData(std::string nameText, std::string iconUrl, bool isInverse, IconSize iconSize,
                    std::shared_ptr<ColorGradient> gradient, int32_t vipLevel)
      : name(std::move(nameText)), urlIcons(std::move(iconUrl)), inverse(isInverse), size(iconSize),
        nameColorGradient(std::move(gradient)), vipSystemLevelId(vipLevel) {}
  NameWithIconsData(std::string clanUrl, const NameWithIconsData& other) : NameWithIconsData(other) {
    urlClan = std::move(clanUrl);
  }
  NameWithIconsData(std::string nameText, std::shared_ptr<ColorGradient> gradient, int32_t vipLevel)
      : name(std::move(nameText)), nameColorGradient(std::move(gradient)), vipSystemLevelId(vipLevel) {}
  NameWithIconsData(std::string nameText, std::string clanUrl, std::shared_ptr<ColorGradient> gradient,
                    int32_t vipLevel)
      : name(std::move(nameText)), urlClan(std::move(clanUrl)), nameColorGradient(std::move(gradient)),
        vipSystemLevelId(vipLevel) {}
};

}  // namespace Vorl
