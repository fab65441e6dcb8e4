#pragma once
// The inventory catalogue's records: the cosmetic goods by group with their image template, and
// the promo goods of the inventory promotion module.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "net/records/MessagesRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct InventoryGroup {
  Artifact::Type type = Artifact::Type::Frames;
  // Image address template of the group's goods.
  std::string template_;
  std::vector<InventoryItem> items;

  // The first item whose id equals `id`, or none.
  const InventoryItem* FindItem(const std::string& id) const;
};
VORL_RECORD(InventoryGroup, VORL_FIELD(type), VORL_FIELD_AS(template_, "template"), VORL_FIELD(items))

enum class InventoryPromoIconType { Nothing = 0, VipSystem = 1, League = 2 };
VORL_ENUM_NAMES(InventoryPromoIconType, Nothing, VipSystem, League)

struct InventoryPromoItemReward {
  std::vector<ExpiredGood> goods;
  std::shared_ptr<EffectsList> effects;
};
VORL_RECORD(InventoryPromoItemReward, VORL_FIELD(goods), VORL_FIELD(effects))

// One promoted good.
struct InventoryPromoItem {
  std::shared_ptr<InventoryPromoItemReward> reward;
  // Where the promotion's button leads, and that link's parameter.
  InternalLinkType internalLink = InternalLinkType::Nothing;
  Records::RawJson internalParameter;
  // The badge drawn on the promotion.
  InventoryPromoIconType iconType = InventoryPromoIconType::Nothing;
};
VORL_RECORD(InventoryPromoItem, VORL_FIELD(reward), VORL_FIELD(internalLink), VORL_FIELD(internalParameter),
            VORL_FIELD(iconType))

// Module "inventory_promo".
struct InventoryPromoConfig {
  std::vector<InventoryPromoItem> items;
};
VORL_RECORD(InventoryPromoConfig, VORL_FIELD(items))

// A record shape that no feature reads.
struct InventoryPromoBackground {
  uint32_t rarity = 0;
  uint32_t id = 0;
};
VORL_RECORD(InventoryPromoBackground, VORL_FIELD(rarity), VORL_FIELD(id))

}  // namespace Vorl::Config
