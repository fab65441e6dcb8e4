#pragma once
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl {
struct NameWithIconsData;
}

namespace Vorl::Widgets {

class NameWithIcons;

// A player's name line that fades in each time it is set.
class AnimatedNameWithIcons : public engine::Component {
 public:
  NameWithIcons* _nameWithIcons = nullptr;
  float _animationDuration = 1.0f;
  engine::OpacityGroup* _canvasGroup = nullptr;

  void SetName(const Vorl::NameWithIconsData* data, bool isShowVipBadge);

 protected:
  void OnCreated() override;
  void OnDestroying() override { _sequence.Kill(); }

 private:
  engine::Sequence _sequence;
};

}  // namespace Vorl::Widgets
