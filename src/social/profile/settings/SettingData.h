#pragma once
// One relation item's look, as the relation settings table holds it: looked up there by id and
// kind.

#include <string>

#include "engine/ui/Geometry.h"
#include "net/records/RelationsRequestsRecords.h"

namespace Vorl {

struct SettingData {
  int id = 0;
  // The icon's sprite and the skeletal animation's asset, by resource name.
  std::string icon;
  engine::Color color = engine::Color::white();
  Network::RelationSettingType type = Network::RelationSettingType::Default;
  std::string skeletonDataAsset;
  bool isDefault = false;
};

}  // namespace Vorl
