/*
 * Measures and places UI rectangles, and offers small null-tolerant helpers for images, layers,
 * blockers and child objects. Measuring goes through canvas-space corners, which are then
 * converted into another rectangle's local units; the screen versions do the same against the
 * shared screen rectangle. The setters measure the current place first and shift the offsets by
 * the difference.
 */
#include "core/utils/ui/ExtensionsLayout.h"

#include <algorithm>
#include <set>

#include "core/utils/common/Resolution.h"
#include "core/utils/images/ContentRequests.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/media/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Utils {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace Extensions {

namespace {
// The corners of the last GetWorldRect: a fresh array each call.
std::shared_ptr<std::array<engine::Vector3, 4>> _tempPv;
}  // namespace

Rect Lerp(const Rect& from, const Rect& to, float coef) {
  coef = std::clamp(coef, 0.0f, 1.0f);
  const Vector2 p = Vector2::Lerp(from.position(), to.position(), coef);
  const Vector2 s = Vector2::Lerp(from.size(), to.size(), coef);
  return {p.x, p.y, s.x, s.y};
}

// Scans all four corners instead of trusting two opposite ones, so a rotated or flipped rectangle
// still yields its minimum below its maximum.
Rect GetWorldRect(const RectTransform* t) {
  if (!t) return {};
  _tempPv = std::make_shared<std::array<engine::Vector3, 4>>(t->worldCorners());
  const auto& c = *_tempPv;
  float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
  for (const auto& p : c) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

// Example on x: `t` spans 100..200 and `other` 50..450 in canvas space, while `other` is 800 wide
// locally. The result runs from 50 / 400 * 800 = 100 to 150 / 400 * 800 = 300.
Rect GetRelativeRect(const RectTransform* t, const RectTransform* other) {
  if (!t || !other) return {};
  const Rect a = GetWorldRect(t);
  const Rect b = GetWorldRect(other);
  const Rect r = other->rect();
  // A collapsed `other` would divide by zero below.
  if (b.width == 0 || b.height == 0) return {};
  const float xMin = (a.xMin() - b.xMin()) / b.width * r.width;
  const float yMin = (a.yMin() - b.yMin()) / b.height * r.height;
  const float xMax = (a.xMax() - b.xMin()) / b.width * r.width;
  const float yMax = (a.yMax() - b.yMin()) / b.height * r.height;
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

// Gives an empty rectangle when there is no screen rectangle, through the null check in
// GetRelativeRect.
Rect GetScreenRect(const RectTransform* t) {
  const RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  return GetRelativeRect(t, screen);
}

// The shift is computed in `other`'s units but added to `t`'s own offsets, so it is exact when
// both share the same scale and orientation.
void SetRelativeRect(RectTransform* t, const RectTransform* other, const Rect& rect) {
  if (!t || !other) return;
  const Rect c = GetRelativeRect(t, other);
  t->SetOffsetMin(t->offsetMin() + (rect.min() - c.min()));
  t->SetOffsetMax(t->offsetMax() + (rect.max() - c.max()));
}

void SetScreenRect(RectTransform* t, const Rect& rect) {
  SetRelativeRect(t, Merovint::Utils::UI::ScreenRect::screenRectTransform(), rect);
}

void CloneScreenRectTo(const RectTransform* source, RectTransform* target) {
  if (!source || !target) return;
  // Both rectangles are read before the target moves, as moving it would also shift a source that
  // lies beneath it.
  const Rect s = GetScreenRect(source);
  const Rect c = GetScreenRect(target);
  target->SetOffsetMin(target->offsetMin() + Vector2(s.xMin() - c.xMin(), s.yMin() - c.yMin()));
  target->SetOffsetMax(target->offsetMax() + Vector2(s.xMax() - c.xMax(), s.yMax() - c.yMax()));
}

// The lower-left corner is the anchor point plus the offset: with a parent 1000 wide, an anchor of
// 0.5 and an offset of -100, x is 400. Without a parent the element's own local rectangle is
// returned.
Rect GetRectRelativeToParent(const RectTransform* t) {
  if (!t) return {};
  const RectTransform* parent = t->parentRect();
  if (!parent) return t->rect();
  const Vector2 p = parent->size();
  const Vector2 pos = Vector2::Scale(p, t->anchorMin()) + t->offsetMin();
  return {pos.x, pos.y, t->size().x, t->size().y};
}

void SetRectRelativeToParent(RectTransform* t, const Rect& rect) {
  if (!t) return;
  const Rect now = GetRectRelativeToParent(t);
  t->SetOffsetMin(t->offsetMin() + (rect.min() - now.min()));
  t->SetOffsetMax(t->offsetMax() + (rect.max() - now.max()));
}

void GetRectTransformParameters(RectTransform* t, const RectTransform* other) {
  if (!t || !other) return;
  t->SetAnchoredPosition(other->anchoredPosition());
  t->SetPivot(other->pivot());
  t->SetAnchorMax(other->anchorMax());
  t->SetAnchorMin(other->anchorMin());
  // The offsets are measured from the anchors, so they are written after them.
  t->SetOffsetMax(other->offsetMax());
  t->SetOffsetMin(other->offsetMin());
}

bool MouseOutsideRect(const RectTransform* t) { return MouseOutsideRectWithScale(t, {1, 1}); }

// The scale stretches the area from its lower-left corner, not its centre: x = 50, width 100 and
// scale 1.5 reach to 200. Points on the edge count as inside.
bool MouseOutsideRectWithScale(const RectTransform* t, Vector2 scale) {
  const Rect r = GetScreenRect(t);
  const Vector2 p = engine::Ui::pointerPosition();
  return p.x < r.x || p.x > r.x + scale.x * r.width || p.y < r.y || p.y > r.y + scale.y * r.height;
}

// A tap only runs `action`; the blocker stays until something removes it.
void CreateBlocker(RectTransform* placeholder, RectTransform* baseCanvas, std::function<void()> action) {
  if (!placeholder) return;
  engine::SceneObject* blocker = engine::SceneObject::Create("Blocker", placeholder->sceneObject());
  auto* rt = blocker->MakeComponent<RectTransform>();
  rt->FillParent();
  // One step below the guarded element: taps that miss it land here.
  rt->SetDrawOrder(baseCanvas ? -1.0f : 0.0f);
  if (baseCanvas && baseCanvas->layer() != rt->layer()) rt->SetLayer(baseCanvas->layer());
  // The click catcher of the button is the tap target; an invisible picture adds nothing here.
  auto* button = blocker->MakeComponent<engine::Button>();
  button->onClick.AddListener([fn = std::move(action)] {
    if (fn) fn();
  });
}

// Pixels become layout units by the resolution bucket's width over 540. With a bucket 1080 wide,
// an 800x400 texture measures 400x200; with `maxSize` 300 the longer side is cut to 300 and the
// other follows the aspect of 2, giving 300x150.
Vector2 GetSizeAdjustedByAspect(const engine::Texture* texture, float maxSize, bool canExpand) {
  if (!texture) return {0, 0};
  const auto bucket = Resolution::Size(Resolution::currentLowerName());
  const float k = bucket.width / 540.0f;
  const float w = static_cast<float>(texture->width()) / k;
  const float h = static_cast<float>(texture->height()) / k;
  if (w <= maxSize && h <= maxSize && !canExpand) return {w, h};
  // A texture of zero height is treated as square, which avoids a division by zero.
  const float a = h == 0 ? 1 : w / h;
  if (a < 1) return {a * maxSize, maxSize};
  return {maxSize, maxSize / a};
}

// An image without a texture is sized to (0, 0), whereas AdjustToTextureSize leaves it as it is.
void AdjustSizeByAspect(engine::RawPicture* image, float maxSize, bool canExpand) {
  if (!image || !image->rectTransform()) return;
  image->rectTransform()->SetSize(GetSizeAdjustedByAspect(image->texture().get(), maxSize, canExpand));
}

void AdjustToTextureSize(engine::RawPicture* image) {
  if (!image || !image->texture() || !image->rectTransform()) return;
  image->rectTransform()->SetSize(
      {static_cast<float>(image->texture()->width()), static_cast<float>(image->texture()->height())});
}

void LoadImageAsync(engine::RawPicture* image, const std::string& url) {
  if (!image) return;
  // The image may be gone when the picture arrives.
  auto target = image->weak<engine::RawPicture>();
  IContentRequests::Current().GetTexture(url, [target](const std::shared_ptr<engine::Texture>& texture) {
    if (engine::RawPicture* img = target.get(); img && texture) img->SetTexture(texture);
  });
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetColor(ChangeAlpha(graphic->color(), alpha));
}

engine::Color ChangeAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

void SetActive(engine::Component* component, bool active) {
  if (component && component->sceneObject()) component->sceneObject()->SetActive(active);
}

// An object without a rectangle is skipped, but its children are still visited.
void SetLayerRecursively(engine::SceneObject* object, int layer) {
  if (!object) return;
  if (auto* rt = RectTransform::Of(object)) rt->SetLayer(layer);
  for (engine::SceneObject* child : object->children()) SetLayerRecursively(child, layer);
}

// The old children are still present right after the call, since their destruction waits for the
// end of the frame.
RectTransform* Clear(RectTransform* t) {
  if (!t || !t->sceneObject()) return t;
  for (engine::SceneObject* child : t->sceneObject()->children()) engine::SceneObject::Destroy(child);
  return t;
}

engine::TextAlignment ToTextAlignmentOptions(Vorl::TextAlignmentType type) {
  switch (type) {
    case Vorl::TextAlignmentType::Center: return engine::TextAlignment::Center;
    case Vorl::TextAlignmentType::Right: return engine::TextAlignment::Right;
    // Any other value falls back to left.
    default: return engine::TextAlignment::Left;
  }
}

}  // namespace Extensions

float SpineUtils::GetAnimationDuration(const engine::SkeletonAnimation* skeletonGraphic, const std::string& name) {
  if (!skeletonGraphic || !skeletonGraphic->hasSkeletonData()) return 0.0f;
  return skeletonGraphic->GetAnimationDuration(name);
}

}  // namespace Vorl::Utils
