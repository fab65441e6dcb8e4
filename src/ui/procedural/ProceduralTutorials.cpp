/*
 * Shows a tutorial by laying a clone of the highlighted component over the original, with a hand
 * pointing at it. CreateWith moves the tutorial under an overlay parent and makes the clone,
 * LateStep lines the clone up with the original on screen, and PlaceHand attaches the hand to the
 * clone. The highlighted component, its list and the clone are held weakly, so each step checks
 * that they still exist. Reset takes the hand back before giving up the clone.
 */
#include "ui/procedural/ProceduralTutorials.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/ui/RectTransform.h"
#include "ui/procedural/ForceFullScreen.h"

namespace Vorl::Procedural {

// Climbs from the object's parent upwards and looks at the direct children of each ancestor, so
// the nearest "_overlayParent" wins. Null when no level has one or no object is given.
engine::SceneObject* ProceduralOverlayParentOf(const engine::SceneObject* object) {
  for (engine::SceneObject* above = object ? object->parent() : nullptr; above; above = above->parent())
    for (engine::SceneObject* child : above->children())
      if (child->name() == "_overlayParent") return child;
  return nullptr;
}

namespace {

// The scrolling list the component lies in, whose frame shows only part of it; none outside one.
engine::RectTransform* ProceduralTutorialViewportOf(const engine::SceneObject* object) {
  // The search starts at the parent, so an object that is itself a scrolling list does not count
  // as lying in one.
  for (engine::SceneObject* above = object ? object->parent() : nullptr; above; above = above->parent())
    if (above->FindComponent<PVerticalScrollContainer>()) return engine::RectTransform::Of(above);
  return nullptr;
}

}  // namespace

template <class TData>
engine::RectTransform* AProceduralTutorial<TData>::ChildrenParent() {
  engine::SceneObject* frame = this->sceneObject()->FindChild("_copyClip", true);
  return frame ? engine::RectTransform::Of(frame) : this->RectT();
}

template <class TData>
engine::RectTransform* AProceduralTutorial<TData>::hand() const {
  engine::SceneObject* object = this->sceneObject()->FindChild("_hand", true);
  return object ? engine::RectTransform::Of(object) : nullptr;
}

// The viewport and overlay are searched from the highlighted parent, not from this tutorial. The
// tutorial moves to the overlay before the clone is made, and the closing LateStep lines
// everything up at once instead of waiting for the next step.
template <class TData>
void AProceduralTutorial<TData>::CreateWith(const TData&, AProceduralComponent* parent, const ProceduralStylesDictionary*) {
  if (!parent) return;
  _parentT = parent->RectT() ? parent->RectT()->template weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
  engine::RectTransform* viewport = ProceduralTutorialViewportOf(parent->sceneObject());
  _viewport = viewport ? viewport->template weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
  if (engine::SceneObject* overlay = ProceduralOverlayParentOf(parent->sceneObject()))
    if (engine::RectTransform* own = this->RectT()) own->SetParent(overlay, true);
  if (AProceduralComponent* clone = parent->Clone(this)) _parentClone = clone->template weak<AProceduralComponent>();
  LateStep();
}

template <class TData>
void AProceduralTutorial<TData>::LateStep() {
  AProceduralComponent* clone = _parentClone.get();
  engine::RectTransform* highlighted = _parentT.get();
  // The frame first (the list's, else the whole screen), then the copy inside it.
  if (engine::RectTransform* frame = ChildrenParent(); frame && frame != this->RectT()) {
    engine::RectTransform* seen = _viewport.get();
    if (!seen) seen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
    if (seen) Utils::Extensions::CloneScreenRectTo(seen, frame);
  }
  if (clone && highlighted && clone->RectT()) Utils::Extensions::CloneScreenRectTo(highlighted, clone->RectT());
}

template <class TData>
void AProceduralTutorial<TData>::PlaceHand() {
  engine::RectTransform* pointer = hand();
  AProceduralComponent* clone = _parentClone.get();
  if (!pointer || !clone || !clone->RectT() || !this->_staticData) return;
  // Once the hand is a child of the clone, the position from the data is relative to the
  // highlighted component and the hand moves with it.
  pointer->SetParent(clone->sceneObject(), false);
  pointer->SetAnchoredPosition({static_cast<float>(this->_staticData->handPosition.x),
                                static_cast<float>(this->_staticData->handPosition.y)});
}

template <class TData>
void AProceduralTutorial<TData>::HandleLoaderHide() {
  ATypedProceduralComponent<TData>::HandleLoaderHide();
  // A tutorial without an enabling source stops here. With one, the source's value must test true
  // before the hand is placed.
  if (!this->_staticData || !this->_storage || this->_staticData->enabledDataSource.empty()) return;
  if (!this->_storage->template GetDataValue<bool>(this->_staticData->enabledDataSource)) return;
  BeforeHandPlaced();
  PlaceHand();
}

template <class TData>
void AProceduralTutorial<TData>::Reset() {
  // The hand may be hanging under the clone; left there, it would go away with the clone when that
  // is destroyed below.
  if (engine::RectTransform* pointer = hand(); pointer && this->RectT()) pointer->SetParent(this->sceneObject(), false);
  // The copy goes back to the pool before the base gives back what else this one made.
  if (AProceduralComponent* clone = _parentClone.get()) this->DestroyComponent(clone);
  _parentClone = {};
  _parentT = {};
  _viewport = {};
  ATypedProceduralComponent<TData>::Reset();
}

// The template's bodies live in this source file, so each data type needs its own instantiation
// here; a tutorial with a new type would otherwise fail to link.
template class AProceduralTutorial<PHandTutorialData>;
template class AProceduralTutorial<PHardLockTutorialData>;

// Places the hand on showing, whether or not the record names an enabling source.
void PHandTutorial::OnShown() {
  AProceduralTutorial::OnShown();
  PlaceHand();
}

// Runs from HandleLoaderHide just before PlaceHand, so the full-screen layer is fitted again
// before the hand is positioned.
void PHardLockTutorial::BeforeHandPlaced() {
  if (engine::SceneObject* layer = sceneObject()->FindChild("_fullScreen", true))
    if (auto* fit = layer->FindComponent<ForceFullScreen>()) fit->Reapply();
}

}  // namespace Vorl::Procedural
