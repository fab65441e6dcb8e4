#pragma once
#include <string_view>

#include "engine/loop/Scene.h"

namespace engine {
class Image;
}

namespace Vorl::Utils {

// The strip that fills a notch's inset above a screen. Hidden until a screen shows it; dark
// under the room, lobby and wheel-of-fortune screens, light under every other.
class CutoffPatch : public engine::Component {
 public:
  // The screen model type by name ("RoomScreen"); "" when there is no screen.
  void SetColor(std::string_view screenType);

 protected:
  void OnCreated() override;

 private:
  engine::Image* _bg = nullptr;
};

}  // namespace Vorl::Utils
