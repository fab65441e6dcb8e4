#pragma once
#include "engine/loop/Scene.h"

namespace engine {
class Graphic;
}

namespace Vorl::Utils {

// Makes another graphic copy this one's place, scale, turn and colour, late in every frame.
class RepeatGraphic : public engine::Component {
 public:
  engine::Graphic* repeatingGraphic = nullptr;

 protected:
  void LateStep() override;

 private:
  engine::Graphic* _thisGraphic = nullptr;
};

}  // namespace Vorl::Utils
