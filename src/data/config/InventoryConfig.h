#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/config/InventoryCatalogueRecords.h"
#include "data/player/NameWithIconsData.h"

namespace Vorl::Config {

// The inventory catalogue: the cosmetic goods by group.
struct InventoryConfig {
  std::vector<InventoryGroup> groups;

  const InventoryGroup* GetGroup(Artifact::Type type) const {
    for (const auto& g : groups)
      if (g.type == type) return &g;
    return nullptr;
  }
  // The first item of a group with the id; null when none.
  static const InventoryItem* FindItem(const InventoryGroup* group, const std::string& id) {
    if (!group) return nullptr;
    for (const auto& item : group->items)
      if (item.id == id) return &item;
    return nullptr;
  }
  // The icon good's picture: the icons group's template with "{id}" and "{size}" filled.
  std::string GetIconUrl(const std::string& id, IconSize size) const;
};

}  // namespace Vorl::Config
