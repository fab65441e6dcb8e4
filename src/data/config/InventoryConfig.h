#pragma once
// The inventory catalogue that the options load builds, and the static image address of any good.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/InventoryCatalogueRecords.h"
#include "net/records/NameWithIconsData.h"
#include "net/backend/RoomStatus.h"

namespace Vorl::Config {

class InventoryConfig {
 public:
  // The options' "inventory" groups as received; the first group of each of the three kinds is
  // kept apart. An absent list is logged by the options load and gives an empty catalogue.
  explicit InventoryConfig(std::vector<InventoryGroup> groups);
  InventoryConfig() = default;

  std::vector<InventoryGroup> groups;
  const InventoryGroup* iconsGroup = nullptr;
  const InventoryGroup* hatsGroup = nullptr;
  const InventoryGroup* framesGroup = nullptr;

  // The first group of a kind; none without one.
  const InventoryGroup* GetGroup(Artifact::Type type) const;
  // The item of that exact id in a group; none without group or item.
  static const InventoryItem* FindItem(const InventoryGroup* group, const std::string& id);

  InventoryConfig(const InventoryConfig& other);
  InventoryConfig& operator=(const InventoryConfig& other);

  // The static picture of a good, by its kind; empty for kinds without one (name and message
  // colours, message frames) and where a builder finds no template.
  std::string GetGoodStaticUrl(Artifact::Type type, const std::string& id, Gender gender) const;

  std::string GetIconUrl(const std::string& id, IconSize size) const;
  std::string GetFrameStaticUrl(const std::string& id, Gender gender) const;
  std::string GetHatStaticUrl(const std::string& id, Gender gender) const;
  static std::string GetBottleStaticUrl(const std::string& id);
  static std::string GetBackgroundStaticUrl(const std::string& id);
  static std::string GetBadgesStaticUrl(const std::string& id);
  // None (not an empty text) without the path-templates record, its entry or its template.
  static std::optional<std::string> GetRoomBackgroundStaticUrl(const std::string& id);
  static std::optional<std::string> GetMutualVorlAnimationStaticUrl(const std::string& id);

 private:
  void FindKindGroups();
};

}  // namespace Vorl::Config
