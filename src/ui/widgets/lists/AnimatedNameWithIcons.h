#pragma once
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl {
struct NameWithIconsData;
}

namespace Vorl::Widgets {

class NameWithIcons;

// A player's name line that fades in each time it is set.
class AnimatedNameWithIcons : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named name line, or the first one below.
  NameWithIcons* _nameWithIcons = nullptr;
  float _animationDuration = 1.0f;
  engine::OpacityGroup* _canvasGroup = nullptr;

  void SetName(const Vorl::NameWithIconsData* data, bool isShowVipBadge);

 protected:
  void OnCreated() override;
  void OnDestroying() override { _sequence.Kill(); }

 private:
  void TakeNameWithIcons();

  ::Vorl::UI::DeclaredPart<NameWithIcons, true> _nameWithIconsPart{this, "_nameWithIcons", false};
  engine::Sequence _sequence;
};

}  // namespace Vorl::Widgets
