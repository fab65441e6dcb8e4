#pragma once
// Plays one emoticon animation on a skeleton graphic: once (then hides it) or in a loop.
#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SkeletonAnimation;
}

namespace Vorl::Widgets {
class EmoticonDataAsset;
}

namespace Vorl {

class EmoticonsAnimationComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named animation, or the first one below.
  engine::SkeletonAnimation* _skeletonGraphic = nullptr;

  // Replaces whatever plays (its completion is never called); `onComplete` runs at the end.
  void PlayAnimation(const Widgets::EmoticonDataAsset& data, std::function<void()> onComplete);
  void PlayLoopAnimation(const Widgets::EmoticonDataAsset& data);
  // Ends what plays without its completion and hides the animation.
  void Stop();
  bool isPlaying() const { return _sequence.IsActive(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StartOn(const Widgets::EmoticonDataAsset& data, bool loop);
  ::Vorl::UI::DeclaredPart<engine::SkeletonAnimation, true> _skeletonGraphicPart{this, "_skeletonGraphic", false};
  engine::Sequence _sequence;
};

}  // namespace Vorl
