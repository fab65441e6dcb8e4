#pragma once
#include "engine/Geometry.h"
#include "engine/Scene.h"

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
