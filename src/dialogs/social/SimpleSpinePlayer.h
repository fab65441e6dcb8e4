#pragma once
// Plays one skeletal animation over its container: the move-to-centre animation of a round's pair,
// a relation setting's preview. The container shows while it plays; a single play hides it again
// at its end.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class BoneFollower;
class SkeletonAnimation;
struct SkeletonDataAsset;
}  // namespace engine

namespace Vorl::FeatureDialogs {

class SimpleSpinePlayer : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kDefaultAnimationName = "animation";

  // An empty `animationName` plays the default animation, or the data's first where it has none
  // of that name. Missing data is logged and nothing shows.
  // `onFirstCycleEnded` runs once, when the animation first reaches its end (a loop plays on).
  void PlaySpine(std::shared_ptr<const engine::SkeletonDataAsset> skeletonData, const std::string& animationName, bool isLooped,
                 std::function<void()> onFirstCycleEnded = {});
  engine::SkeletonAnimation* skeletonGraphic() const { return _skeletonGraphic; }
  void Stop();
  bool isPlaying() const;
  const std::string& playingAnimation() const { return _playing; }
  // A follower that keeps an object on `boneName` while an animation plays (an avatar on its
  // anchor); a play sets every registered follower on its bone, a stop lets them go.
  void RegisterBoneFollower(const std::string& boneName, engine::BoneFollower* follower);
  void ForgetBoneFollowers();
  const std::map<std::string, engine::Weak<engine::BoneFollower>>& boneFollowers() const { return _boneFollowers; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StopListening();
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphicPart, "_skeletonGraphic");
  VORL_OPTIONAL_PART(engine::SceneObject, _animationContainer);
  // The named part, or the first skeleton below where the template names none.
  engine::SkeletonAnimation* _skeletonGraphic = nullptr;
  std::string _playing;
  int _endToken = 0;
  int _completeToken = 0;
  std::function<void()> _onFirstCycleEnded;
  std::string _defaultAnimationName = kDefaultAnimationName;
  std::map<std::string, engine::Weak<engine::BoneFollower>> _boneFollowers;
};

}  // namespace Vorl::FeatureDialogs
