#pragma once
// The gift catalogue of the options: every gift that can be sent and the shop groups per gender.

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/RoomStatus.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One catalogue entry. Keys missing from the answer keep the defaults below.
struct Gift {
  uint32_t giftId = 0;
  uint32_t cost = 1;
  uint32_t rating = 1;
  // Points for a gift to another player.
  uint32_t points = 1;
  bool isContestGift = false;
  bool isClanGift = false;
  bool isRelationshipGift = false;
  // "hats" marks a hat.
  std::string group = "common";
  uint32_t selfPoints = 1;
  uint32_t clanPoints = 1;
  uint32_t selfClanPoints = 0;
  uint32_t lovePoints = 0;
  uint32_t groupId = 1;
  // How many of this gift the player may send free.
  uint32_t freeCount = 0;

  bool isHat() const { return group == "hats"; }
};
VORL_RECORD(Gift, VORL_FIELD(giftId), VORL_FIELD(cost), VORL_FIELD(rating), VORL_FIELD(points),
            VORL_FIELD(isContestGift), VORL_FIELD(isClanGift), VORL_FIELD(isRelationshipGift), VORL_FIELD(group),
            VORL_FIELD_AS(selfPoints, "self_points"), VORL_FIELD_AS(clanPoints, "clan_points"),
            VORL_FIELD_AS(selfClanPoints, "self_clan_points"), VORL_FIELD(lovePoints),
            VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(freeCount))

// A group of the gift shop; `giftIds` is the display order.
struct GiftGroup {
  // The group's key, also its localisation key.
  std::string group;
  std::string name;
  std::vector<uint32_t> giftIds;
};
VORL_RECORD(GiftGroup, VORL_FIELD(group), VORL_FIELD(name), VORL_FIELD(giftIds))

// The gift groups shown to one gender.
struct GenderGiftGroupsConfig {
  Gender gender = Gender::Female;
  std::vector<GiftGroup> groups;
};
VORL_RECORD(GenderGiftGroupsConfig, VORL_FIELD_AS(gender, "sex"), VORL_FIELD(groups))

}  // namespace Vorl::Config
