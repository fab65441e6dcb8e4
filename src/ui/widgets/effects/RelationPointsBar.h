#pragma once
// The relation points bar as the reward notices play it: from the old points to the new ones of
// the maximum. The relations' points animation is one; the notices find it on their layer.

#include "engine/loop/Scene.h"

namespace Vorl::Widgets {

class RelationPointsBar : public engine::Component {
 public:
  virtual void PlayAnimation(int from, int to, int max) = 0;
};

}  // namespace Vorl::Widgets
