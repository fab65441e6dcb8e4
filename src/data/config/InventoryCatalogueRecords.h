#pragma once
// The inventory catalogue of the options: the cosmetic goods by group with their image template.

#include <string>
#include <vector>

#include "data/player/GoodsRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct InventoryGroup {
  Artifact::Type type = Artifact::Type::Frames;
  // Image address template of the group's goods.
  std::string template_;
  std::vector<InventoryItem> items;
};
VORL_RECORD(InventoryGroup, VORL_FIELD(type), VORL_FIELD_AS(template_, "template"), VORL_FIELD(items))

}  // namespace Vorl::Config
