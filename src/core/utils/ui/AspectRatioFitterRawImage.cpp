#include "core/utils/ui/AspectRatioFitterRawImage.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Utils {

AspectRatioFitterRawImage::~AspectRatioFitterRawImage() { *_alive = false; }

void AspectRatioFitterRawImage::Awake() {
  _rawImage = gameObject()->GetComponent<engine::RawImage>();
  _fitter = gameObject()->GetComponent<engine::AspectRatioFitter>();
}

void AspectRatioFitterRawImage::Watch(Vorl::Utils::Event<engine::Vector2>& sizeReady) {
  auto self = weak<AspectRatioFitterRawImage>();
  const uint64_t id = sizeReady.Add([self](const engine::Vector2& size) {
    if (auto* f = self.get()) f->OnImageReady(size);
  });
  _watched.push_back({&sizeReady, id});
}

void AspectRatioFitterRawImage::OnDestroy() {
  for (auto& w : _watched) w.event->RemoveRegistration(w.id);
  _watched.clear();
}

void AspectRatioFitterRawImage::OnImageReady(engine::Vector2 size) {
  if (_fitter && size.y != 0) _fitter->SetAspectRatio(size.x / size.y);
}

void AspectRatioFitterRawImageTargetOutlineResizer::OnImageReady(engine::Vector2 size) {
  AspectRatioFitterRawImage::OnImageReady(size);
  auto* own = engine::RectTransform::Of(gameObject());
  if (!_targetRt || !own) return;
  _targetRt->SetSizeDelta(own->sizeDelta());
  if (_outline && _outlinePlaceholder) {
    Extensions::GetRectTransformParameters(_outlinePlaceholder, _targetRt);
    if (auto* outlineRt = _outline->rectTransform()) outlineRt->SetSizeDelta(_targetRt->sizeDelta() + _outlineOffset);
  }
  if (_layoutContainer) {
    _layoutContainer->SetPreferredWidth(_targetRt->width() + _outlineOffset.x);
    _layoutContainer->SetPreferredHeight(_targetRt->height() + _outlineOffset.y);
  }
}

}  // namespace Vorl::Utils
