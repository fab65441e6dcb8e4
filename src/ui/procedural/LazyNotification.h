#pragma once
// One notice of the lobby's notices list: what its row shows and what its press does. The notices
// feature publishes them; the procedural notice rows show them.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"

namespace Vorl {

struct LazyNotification {
  std::string type;
  int64_t sourceId = 0;
  engine::Color iconColor;
  engine::Color iconBgColor;
  std::string iconName;
  std::string localizedHeader;
  std::string localizedText;
  std::function<void()> activateAction;
  bool operator==(const LazyNotification& o) const { return type == o.type && sourceId == o.sourceId; }
  bool operator<(const LazyNotification& o) const { return type != o.type ? type < o.type : sourceId < o.sourceId; }
};

}  // namespace Vorl
