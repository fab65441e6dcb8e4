#pragma once
// One value row of a relation setting, and the look of the values (icon, colour, animation by id
// and kind) that the relation settings dialog is handed by its opener.
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/RelationSettingRecords.h"

namespace Vorl {

struct SettingItemLooks;

struct SettingItemViewModel {
  Network::SettingValue settingValue;
  Network::RelationSettingType settingType = Network::RelationSettingType::Default;
  bool isSelected = false;
  // The looks the row shows the value with; owned by the dialog that lists it.
  const SettingItemLooks* looks = nullptr;
};

// One value's look: the icon's sprite and the skeletal animation's asset, by resource name.
struct SettingItemLook {
  int id = 0;
  std::string icon;
  engine::Color color = engine::Color::white();
  Network::RelationSettingType type = Network::RelationSettingType::Default;
  std::string skeletonDataAsset;
  bool isDefault = false;
};

struct SettingItemLooks {
  std::vector<SettingItemLook> settingsData;
  std::string defaultIcon;
  engine::Color defaultColor = engine::Color::white();
  // The first look with both that id and that type; none when there is no such look.
  const SettingItemLook* GetItemSettingData(int id, Network::RelationSettingType type) const {
    for (const SettingItemLook& look : settingsData)
      if (look.id == id && look.type == type) return &look;
    return nullptr;
  }
};

}  // namespace Vorl
