/*
 * Plays a skeleton animation and times its end with a sequence of its own, not with an event from
 * the skeleton. PlayAnimation starts the track and schedules a callback at the asset's duration.
 * Starting, stopping and destruction all kill the pending sequence, so the end of an earlier
 * animation cannot hide a later one.
 */
#include "ui/widgets/effects/EmoticonsAnimationComponent.h"

#include <map>
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::SkeletonAnimation);

namespace Vorl {

void EmoticonsAnimationComponent::OnCreated() {
  // The play methods call this again while no graphic is known; one already found or preset is
  // kept.
  if (_skeletonGraphic) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _skeletonGraphic = _skeletonGraphicPart;
  if (!_skeletonGraphic) _skeletonGraphic = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
}

void EmoticonsAnimationComponent::StartOn(const Widgets::EmoticonDataAsset& data, bool loop) {
  if (!_skeletonGraphic) return;
  _skeletonGraphic->ClearTracks();
  _skeletonGraphic->SetSkeletonData(data.skeletonData);
  // Cleared so that Initialize does not start an animation named for the previous skeleton; the
  // wanted one is set further down.
  _skeletonGraphic->startingAnimation.clear();
  _skeletonGraphic->Initialize(true);
  _skeletonGraphic->sceneObject()->SetActive(true);
  const std::string name = data.animationName();
  // With an empty name the skeleton is shown without a track.
  if (!name.empty()) _skeletonGraphic->SetAnimation(0, name, loop);
}

void EmoticonsAnimationComponent::PlayAnimation(const Widgets::EmoticonDataAsset& data, std::function<void()> onComplete) {
  // The one before is cut off where it stands: not hidden by its own end, its callback dropped.
  _sequence.Kill(false);
  if (!_skeletonGraphic) OnCreated();
  StartOn(data, false);
  auto self = weak<EmoticonsAnimationComponent>();
  engine::Sequence sequence;
  // Scheduled even when no skeleton graphic was found, so onComplete still arrives after the
  // duration.
  sequence.InsertCallback(data.duration(), [self, onComplete] {
    auto* c = self.get();
    if (!c) return;
    if (c->_skeletonGraphic) c->_skeletonGraphic->sceneObject()->SetActive(false);
    // Called after the graphic is hidden, so an animation started from inside onComplete stays
    // visible.
    if (onComplete) onComplete();
  });
  sequence.SetLink(this);
  _sequence = sequence;
}

void EmoticonsAnimationComponent::PlayLoopAnimation(const Widgets::EmoticonDataAsset& data) {
  // A loop has no end to time, so no new sequence is made and isPlaying(), which reads the
  // sequence, does not report it.
  _sequence.Kill(false);
  if (!_skeletonGraphic) OnCreated();
  StartOn(data, true);
}

void EmoticonsAnimationComponent::Stop() {
  _sequence.Kill(false);
  if (!_skeletonGraphic) return;
  _skeletonGraphic->ClearTracks();
  _skeletonGraphic->sceneObject()->SetActive(false);
}

void EmoticonsAnimationComponent::OnDestroying() { _sequence.Kill(false); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEmoticonsAnimationComponentRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EmoticonsAnimationComponent>("EmoticonsAnimationComponent");
  return true;
}();
}  // namespace
