/*
 * Keeps an aspect ratio fitter in step with the picture shown on the same object. On creation it
 * subscribes to the size events of a size-reporting component and of an animated image; each event
 * sets the ratio anew. The second class also passes the resulting size on to a target, its outline
 * and a layout container. Other components are held weakly, since they may be destroyed first.
 */
#include "core/utils/ui/AspectRatioFitterRawImage.h"

#include "core/utils/images/AnimatedImage.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/IImageSizeReady.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Utils {

namespace {
// Null both for a null component and for one that doesn't report a size, so callers need a single
// check.
IImageSizeReady* SizeSource(engine::Component* c) { return dynamic_cast<IImageSizeReady*>(c); }
}  // namespace

void AspectRatioFitterRawImage::OnCreated() {
  engine::SceneObject* object = sceneObject();
  if (auto* fitter = object->FindComponent<engine::AspectRatioFitter>()) _fitter = fitter->weak<engine::AspectRatioFitter>();
  // The callback holds a weak reference, so an event arriving after this component is gone does
  // nothing.
  auto self = weak<AspectRatioFitterRawImage>();
  const auto onSize = [self](const engine::Vector2& size) {
    if (auto* f = self.get()) f->OnImageReady(size);
  };
  // Subscribes to the first live source only, because there is one registration to remember for
  // it.
  for (engine::Component* c : object->components()) {
    IImageSizeReady* source = SizeSource(c);
    if (!source || c->isDestroyed()) continue;
    _rawImage = c->weak<engine::Component>();
    _rawImageRegistration = source->ImageSizeReady().Add(onSize);
    break;
  }
  if (auto* animated = object->FindComponent<AnimatedImage>()) {
    _animatedImage = animated->weak<AnimatedImage>();
    _animatedImageRegistration = animated->OnImageSizeReady.Add(onSize);
  }
}

void AspectRatioFitterRawImage::OnDestroying() {
  // A source that is already destroyed yields null, and there is nothing to unsubscribe from.
  if (auto* source = SizeSource(_rawImage.get())) source->ImageSizeReady().RemoveRegistration(_rawImageRegistration);
  if (auto* animated = _animatedImage.get()) animated->OnImageSizeReady.RemoveRegistration(_animatedImageRegistration);
  _rawImage = {};
  _animatedImage = {};
  _rawImageRegistration = _animatedImageRegistration = 0;
}

void AspectRatioFitterRawImage::OnImageReady(engine::Vector2 size) {
  // A zero height would make the ratio infinite or undefined, so the fitter keeps its former one.
  // 200 x 100 gives 2.
  if (auto* fitter = _fitter.get(); fitter && size.y != 0) fitter->SetAspectRatio(size.x / size.y);
}

void AspectRatioFitterRawImageTargetOutlineResizer::OnImageReady(engine::Vector2 size) {
  // Runs first so that the fitter has the new ratio before the own size is read.
  AspectRatioFitterRawImage::OnImageReady(size);
  auto* own = engine::RectTransform::Of(sceneObject());
  if (!_targetRt || !own) return;
  _targetRt->SetSizeDelta(own->sizeDelta());
  if (_outline && _outlinePlaceholder) {
    Extensions::GetRectTransformParameters(_outlinePlaceholder, _targetRt);
    // The outline is the target's size delta plus the offset: 300 x 200 with an offset of 10 x 10
    // gives 310 x 210.
    if (auto* outlineRt = _outline->rectTransform()) outlineRt->SetSizeDelta(_targetRt->sizeDelta() + _outlineOffset);
  }
  if (_layoutContainer) {
    // The container gets the target's actual width and height, not its size delta, plus the same
    // offset, leaving room for the outline.
    _layoutContainer->SetPreferredWidth(_targetRt->width() + _outlineOffset.x);
    _layoutContainer->SetPreferredHeight(_targetRt->height() + _outlineOffset.y);
  }
}

}  // namespace Vorl::Utils
