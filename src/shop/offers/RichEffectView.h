#pragma once
// A rich effect as it plays: the skeletal animation of an effect the player bought, shown once
// (or in a loop) and mirrored where the place asks for it, with a call back when it ends.

#include <functional>

#include "engine/loop/Scene.h"

namespace engine {
class SkeletonAnimation;
}

namespace Vorl {

class RichEffectView : public engine::Component {
 public:
  void Init(std::function<void()> onEffectEnded, bool forceLoop, bool forceFlip);
  bool isFlipped() const { return _flipped; }
  // Plays the animation again from its start.
  void Restart();
  // The length of the effect's animation; 0 when it has none.
  float GetAnimDuration() const;
  static constexpr const char* kAnimationName = "animation";
  // Where an effect that comes as a downloaded skeleton is drawn.
  static constexpr const char* kSkeletonTemplate = "Widgets/hdpi/RichEffectSkeleton";

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StopListening();
  engine::SkeletonAnimation* _skeleton = nullptr;
  std::function<void()> _onEffectEnded;
  int _token = 0;
  bool _flipped = false;
};

}  // namespace Vorl
