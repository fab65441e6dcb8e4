#pragma once
#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Utils {

// Keeps its element on another one, plus an offset, every frame.
class FollowTransform : public engine::Component {
 public:
  engine::RectTransform* followTransform = nullptr;
  engine::Vector3 offset;

 protected:
  void Update() override;
};

}  // namespace Vorl::Utils
