#pragma once
// The gift catalogue's records: every gift that can be sent, the shop groups per gender, the gift
// modules and the gifts suggested to new players.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/backend/RoomStatus.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// A group of a shop: gift groups and collection groups show the same way.
class IShopGroup {
 public:
  virtual ~IShopGroup() = default;
  virtual const std::string& GetName() const = 0;
};

// The shop groups shown to one gender.
template <class Group>
class IShopGroupConfig {
 public:
  virtual ~IShopGroupConfig() = default;
  virtual Gender GetGender() const = 0;
  virtual const std::vector<Group>& GetGroups() const = 0;
};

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

  // Exact and case-sensitive: a group that merely contains the word is no hat.
  bool isHat() const { return group == "hats"; }
  std::string GetUrl() const { return GetUrl(giftId); }
  // The configuration's gift template with every "{giftId}" filled; empty without a template.
  static std::string GetUrl(uint32_t giftId);
};
VORL_RECORD(Gift, VORL_FIELD(giftId), VORL_FIELD(cost), VORL_FIELD(rating), VORL_FIELD(points),
            VORL_FIELD(isContestGift), VORL_FIELD(isClanGift), VORL_FIELD(isRelationshipGift), VORL_FIELD(group),
            VORL_FIELD_AS(selfPoints, "self_points"), VORL_FIELD_AS(clanPoints, "clan_points"),
            VORL_FIELD_AS(selfClanPoints, "self_clan_points"), VORL_FIELD(lovePoints),
            VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(freeCount))

// A group of the gift shop; `giftIds` is the display order.
struct GiftGroup : IShopGroup {
  // The group's key, also its localisation key.
  std::string group;
  std::string name;
  std::vector<uint32_t> giftIds;
  // The resolved gifts; never on the wire.
  std::vector<Gift> gifts;

  // The first gift of each id in a gift list, ordered by id.
  using GiftIndex = std::vector<std::pair<uint32_t, const Gift*>>;
  static GiftIndex IndexOf(const std::vector<Gift>& all);

  const std::string& GetName() const override { return name; }
  // Resolves `giftIds` against the whole list: an id without a gift is logged and skipped.
  void InitializeGifts(const std::vector<Gift>& all);
  // The same against the list's index, for resolving many groups against one list.
  void InitializeGifts(const GiftIndex& all);
};
VORL_RECORD(GiftGroup, VORL_FIELD(group), VORL_FIELD(name), VORL_FIELD(giftIds))

// The gift groups shown to one gender.
struct GenderGiftGroupsConfig : IShopGroupConfig<GiftGroup> {
  Gender gender = Gender::Female;
  std::vector<GiftGroup> groups;

  Gender GetGender() const override { return gender; }
  const std::vector<GiftGroup>& GetGroups() const override { return groups; }
};
VORL_RECORD(GenderGiftGroupsConfig, VORL_FIELD_AS(gender, "sex"), VORL_FIELD(groups))

// Module "gift_shop".
struct GiftShopConfig {
  // The panel for sending several gifts at once.
  bool multiGiftPanelEnabled = false;
  // The amounts the several-gifts selector offers, in order.
  std::vector<uint32_t> giftsCount;
};
VORL_RECORD(GiftShopConfig, VORL_FIELD(multiGiftPanelEnabled), VORL_FIELD(giftsCount))

// Module "gifts_newbie_to_player": gifts a new player is offered for another player.
struct GiftsNewbieToPlayerConfig {
  std::vector<uint32_t> gifts;
  int32_t expGroup = 0;
  // Seconds between the offer's highlight animations.
  int32_t blinkDelay = 0;
  // The offer is active only while the player's vorl count is below it.
  int32_t vorlLimit = 0;
};
VORL_RECORD(GiftsNewbieToPlayerConfig, VORL_FIELD(gifts), VORL_FIELD_AS(expGroup, "exp_group"),
            VORL_FIELD_AS(blinkDelay, "blink_delay"), VORL_FIELD_AS(vorlLimit, "vorl_limit"))

// Gifts suggested to a new player for a receiver of each gender.
struct NewbieGiftFrom {
  std::vector<uint32_t> toFemale;
  std::vector<uint32_t> toMale;

  NewbieGiftFrom() = default;
  NewbieGiftFrom(std::vector<uint32_t> female, std::vector<uint32_t> male)
      : toFemale(std::move(female)), toMale(std::move(male)) {}
};

struct NewbieGiftsData {
  NewbieGiftFrom fromFemale;
  NewbieGiftFrom fromMale;

  NewbieGiftsData() = default;
  NewbieGiftsData(NewbieGiftFrom female, NewbieGiftFrom male)
      : fromFemale(std::move(female)), fromMale(std::move(male)) {}

  // The options' "newbieGifts": [[female to female, female to male], [male to female, male to
  // male]]. None for an absent or empty list; a short list gives empty suggestions where it ends.
  static std::shared_ptr<NewbieGiftsData> FromLists(const std::vector<std::vector<std::vector<uint32_t>>>& lists);
};

}  // namespace Vorl::Config
