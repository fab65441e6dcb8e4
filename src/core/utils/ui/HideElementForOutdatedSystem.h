#pragma once
#include "engine/loop/Scene.h"

namespace Vorl::Utils {

// Shows its object only on a system new enough for every feature.
class HideElementForOutdatedSystem : public engine::Component {
 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Utils
