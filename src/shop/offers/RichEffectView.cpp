/*
 * Plays an effect's skeletal animation and reports its end. Init mirrors the object, starts the
 * animation and, for a single play, adds a completion listener. Its token lets StopListening
 * remove it when the play ends, when Init runs again or when the view is destroyed.
 */
#include "shop/offers/RichEffectView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"

namespace Vorl {

void RichEffectView::OnCreated() { _skeleton = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true); }

void RichEffectView::OnDestroying() { StopListening(); }

void RichEffectView::StopListening() {
  if (_skeleton && _token) _skeleton->onComplete.RemoveListener(_token);
  _token = 0;
}

void RichEffectView::Init(std::function<void()> onEffectEnded, bool forceLoop, bool forceFlip) {
  _onEffectEnded = std::move(onEffectEnded);
  _flipped = forceFlip;
  // Mirrors by a negative x scale; any scale the object had before is overwritten.
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetLocalScale({forceFlip ? -1.0f : 1.0f, 1, 1});
  // Searched again for a skeleton that was added after OnCreated.
  if (!_skeleton) _skeleton = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  if (!_skeleton) {
    // Nothing to play: the effect is over at once.
    if (auto ended = std::move(_onEffectEnded)) ended();
    return;
  }
  // The former play's listener goes first, or its completion could fire the new callback.
  StopListening();
  _skeleton->sceneObject()->SetActive(true);
  _skeleton->SetAnimation(0, kAnimationName, forceLoop);
  // A looping play never calls onEffectEnded.
  if (forceLoop) return;
  // Held weakly, so a completion that arrives after the view is gone does nothing.
  auto self = weak<RichEffectView>();
  _token = _skeleton->onComplete.AddListener([self](const std::string&) {
    RichEffectView* view = self.get();
    if (!view) return;
    view->StopListening();
    // Moved out before the call, so the callback can run Init again and store a new one.
    if (auto ended = std::move(view->_onEffectEnded)) ended();
  });
}

void RichEffectView::Restart() {
  if (!_skeleton) _skeleton = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  if (!_skeleton) return;
  _skeleton->sceneObject()->SetActive(true);
  // Adds no listener: after a play that has already reported its end, the replay finishes
  // silently.
  _skeleton->SetAnimation(0, kAnimationName, false);
}

float RichEffectView::GetAnimDuration() const {
  engine::SkeletonAnimation* skeleton = _skeleton ? _skeleton : sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  return skeleton ? skeleton->GetAnimationDuration(kAnimationName) : 0.0f;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRichEffectViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RichEffectView>("RichEffectView");
  return true;
}();
}  // namespace
