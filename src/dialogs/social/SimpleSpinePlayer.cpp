/*
 * Plays one named animation at a time on a skeleton graphic and carries the registered bone
 * followers along with it. PlaySpine and Stop both go through StopListening, so no listener of an
 * earlier play outlives it. A play that is not looped ends itself: its end event calls Stop.
 * `_playing` holds the name in between, and isPlaying goes by that alone.
 */
#include "dialogs/social/SimpleSpinePlayer.h"

#include <map>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::SkeletonAnimation);

namespace Vorl::FeatureDialogs {

void SimpleSpinePlayer::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _skeletonGraphic = _skeletonGraphicPart;
  if (!_skeletonGraphic) _skeletonGraphic = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  if (_animationContainer) _animationContainer->SetActive(false);
}

void SimpleSpinePlayer::OnDestroying() { StopListening(); }

// A token of 0 means no listener is attached. The first-cycle callback is dropped too, so a play
// that is stopped or replaced before its first cycle ends never calls it.
void SimpleSpinePlayer::StopListening() {
  if (_skeletonGraphic && _endToken) _skeletonGraphic->onEnd.RemoveListener(_endToken);
  if (_skeletonGraphic && _completeToken) _skeletonGraphic->onComplete.RemoveListener(_completeToken);
  _endToken = _completeToken = 0;
  _onFirstCycleEnded = nullptr;
}

void SimpleSpinePlayer::PlaySpine(std::shared_ptr<const engine::SkeletonDataAsset> skeletonData, const std::string& animationName,
                                  bool isLooped, std::function<void()> onFirstCycleEnded) {
  if (!skeletonData) {
    Logg::LogError("skeletonData is null");
    return;
  }
  if (!_skeletonGraphic) return;
  StopListening();
  std::string name = animationName.empty() ? _defaultAnimationName : animationName;
  // Only an empty request may fall back to another animation. With data holding just "idle", an
  // empty name becomes "animation", is not found and ends as "idle"; an explicit "wave" stays
  // "wave" and fails below.
  if (!skeletonData->FindAnimation(name) && animationName.empty() && !skeletonData->animations.empty()) name = skeletonData->animations.front().name;
  if (_animationContainer) _animationContainer->SetActive(true);
  _skeletonGraphic->sceneObject()->SetActive(true);
  _skeletonGraphic->ClearTracks();
  _skeletonGraphic->SetSkeletonData(skeletonData);
  _skeletonGraphic->startingAnimation.clear();
  _skeletonGraphic->Initialize(true);
  if (!_skeletonGraphic->SetAnimation(0, name, isLooped)) {
    Logg::LogError("[SimpleSpinePlayer] No animation " + name + " in " + skeletonData->name);
    // The container is already showing here, so Stop hides it again; `onFirstCycleEnded` is not
    // called for a failed play.
    Stop();
    return;
  }
  _playing = name;
  _skeletonGraphic->SetSlotsToSetupPose();
  // The order matters: bones are assigned, then the pose is computed, then the followers move, so
  // they take their place from the new animation's pose.
  for (auto& [bone, weak] : _boneFollowers)
    if (engine::BoneFollower* follower = weak.get()) follower->SetBone(_skeletonGraphic, bone);
  _skeletonGraphic->UpdatePose();
  for (auto& [bone, weak] : _boneFollowers)
    if (engine::BoneFollower* follower = weak.get()) follower->Follow();
  if (onFirstCycleEnded) {
    _onFirstCycleEnded = std::move(onFirstCycleEnded);
    // The listener removes itself, as a loop completes again and again. The callback is moved out
    // before it is called, so it may call PlaySpine with a new one.
    _completeToken = _skeletonGraphic->onComplete.AddListener([this](const std::string&) {
      _skeletonGraphic->onComplete.RemoveListener(_completeToken);
      _completeToken = 0;
      if (auto ended = std::move(_onFirstCycleEnded)) ended();
    });
  }
  if (!isLooped) _endToken = _skeletonGraphic->onEnd.AddListener([this](const std::string&) { Stop(); });
}

void SimpleSpinePlayer::RegisterBoneFollower(const std::string& boneName, engine::BoneFollower* follower) {
  if (!follower) return;
  // One follower per bone: a second registration under the same name replaces the first. It gets
  // its bone at the next PlaySpine, not in a play already running.
  _boneFollowers[boneName] = follower->weak<engine::BoneFollower>();
}

void SimpleSpinePlayer::ForgetBoneFollowers() {
  for (auto& [bone, weak] : _boneFollowers)
    if (engine::BoneFollower* follower = weak.get()) follower->SetBone(nullptr, "");
  _boneFollowers.clear();
}

void SimpleSpinePlayer::Stop() {
  // Must come before ClearTracks, so that an end event raised by the clearing cannot enter Stop
  // again. The followers stay registered for the next play.
  StopListening();
  _playing.clear();
  for (auto& [bone, weak] : _boneFollowers)
    if (engine::BoneFollower* follower = weak.get()) follower->SetBone(nullptr, bone);
  if (_skeletonGraphic) _skeletonGraphic->ClearTracks();
  if (_animationContainer) _animationContainer->SetActive(false);
}

bool SimpleSpinePlayer::isPlaying() const { return !_playing.empty(); }

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kSimpleSpinePlayerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::SimpleSpinePlayer>("SimpleSpinePlayer");
  return true;
}();
}  // namespace
