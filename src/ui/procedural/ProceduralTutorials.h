#pragma once
// The tutorial overlays: a copy of the component they are built on, kept over it on the screen's
// overlay layer every frame, with a pointing hand on the copy. The hard-lock kind also lays a
// full-screen layer under the copy. The copy shows, and takes presses, only where the component
// itself can be seen: a component half scrolled out of its list leaves the bar below it alone.

#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/ProceduralComponents.h"

namespace Vorl::Procedural {

template <class TData>
class AProceduralTutorial : public ATypedProceduralComponent<TData> {
 public:
  void Reset() override;
  void HandleLoaderHide() override;
  AProceduralComponent* parentClone() const { return _parentClone.get(); }
  engine::RectTransform* hand() const;
  // The copy's clipping frame: where the component can be seen.
  engine::RectTransform* ChildrenParent() override;

 protected:
  void CreateWith(const TData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void LateStep() override;
  // A tutorial that shows again lays its copy over its component at once.
  void OnShown() override { LateStep(); }
  // The hand onto the copy, at the record's position.
  void PlaceHand();
  // Before the hand moves at loader hiding.
  virtual void BeforeHandPlaced() {}

 private:
  engine::Weak<engine::RectTransform> _parentT;
  engine::Weak<engine::RectTransform> _viewport;
  engine::Weak<AProceduralComponent> _parentClone;
};

class PHandTutorial : public AProceduralTutorial<PHandTutorialData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHandTutorial)

 protected:
  // Shown again, the hand goes onto the copy as well.
  void OnShown() override;
};

class PHardLockTutorial : public AProceduralTutorial<PHardLockTutorialData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHardLockTutorial)

 protected:
  void BeforeHandPlaced() override;
};

// Where a screen's overlays go: the overlay part of the nearest root above `object`; none when
// it has no such root.
engine::SceneObject* ProceduralOverlayParentOf(const engine::SceneObject* object);

}  // namespace Vorl::Procedural
