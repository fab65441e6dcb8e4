#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"
#include "core/utils/ui/TextAlignmentType.h"

namespace engine {
class Graphic;
class RawPicture;
class RectTransform;
class SkeletonAnimation;
class Texture;
enum class TextAlignment;
}  // namespace engine

namespace Vorl::Utils {

// Rectangle arithmetic on UI rectangles and the object operations of the views. Coordinates are
// the UI geometry's: y up, a rectangle's position is its lower-left corner. Main thread only.
namespace Extensions {

engine::Rect Lerp(const engine::Rect& from, const engine::Rect& to, float coef);
// The canvas-space bounding rectangle of the four corners.
engine::Rect GetWorldRect(const engine::RectTransform* t);
// `t` in `other`'s local units, measured from `other`'s lower-left corner.
engine::Rect GetRelativeRect(const engine::RectTransform* t, const engine::RectTransform* other);
engine::Rect GetScreenRect(const engine::RectTransform* t);
void SetRelativeRect(engine::RectTransform* t, const engine::RectTransform* other, const engine::Rect& rect);
void SetScreenRect(engine::RectTransform* t, const engine::Rect& rect);
void CloneScreenRectTo(const engine::RectTransform* source, engine::RectTransform* target);
engine::Rect GetRectRelativeToParent(const engine::RectTransform* t);
void SetRectRelativeToParent(engine::RectTransform* t, const engine::Rect& rect);
// `t` takes `other`'s anchored position, pivot, anchors and offsets.
void GetRectTransformParameters(engine::RectTransform* t, const engine::RectTransform* other);
bool MouseOutsideRect(const engine::RectTransform* t);
bool MouseOutsideRectWithScale(const engine::RectTransform* t, engine::Vector2 scale);
// An invisible full-size catcher under `placeholder` whose tap runs `action`; drawn just below
// `baseCanvas` (the element the blocker guards).
void CreateBlocker(engine::RectTransform* placeholder, engine::RectTransform* baseCanvas, std::function<void()> action);

// The display size of a texture in layout units, fitted into a `maxSize` square when it is larger
// or when `canExpand`. (0, 0) without a texture.
engine::Vector2 GetSizeAdjustedByAspect(const engine::Texture* texture, float maxSize, bool canExpand);
void AdjustSizeByAspect(engine::RawPicture* image, float maxSize, bool canExpand);
void AdjustToTextureSize(engine::RawPicture* image);
// Downloads a picture and shows it; a failed download changes nothing.
void LoadImageAsync(engine::RawPicture* image, const std::string& url);

void SetAlpha(engine::Graphic* graphic, float alpha);
engine::Color ChangeAlpha(engine::Color color, float alpha);
void SetActive(engine::Component* component, bool active);
void SetLayerRecursively(engine::SceneObject* object, int layer);
// Destroys every child object (at the end of the frame) and returns t.
engine::RectTransform* Clear(engine::RectTransform* t);

// The first component of type T below `object` (not on it), inactive objects included: each
// direct child's own, else the search below that child.
template <class T>
T* FindComponentInChildrenWithDisabled(const engine::SceneObject* object) {
  if (!object) return nullptr;
  for (engine::SceneObject* child : object->children()) {
    if (T* own = child->FindComponent<T>()) return own;
    if (T* below = FindComponentInChildrenWithDisabled<T>(child)) return below;
  }
  return nullptr;
}

engine::TextAlignment ToTextAlignmentOptions(Vorl::TextAlignmentType type);

}  // namespace Extensions

class SpineUtils {
 public:
  // The named animation's length, or 0 without a skeleton, its data, or such an animation.
  static float GetAnimationDuration(const engine::SkeletonAnimation* skeletonGraphic, const std::string& name);
};

}  // namespace Vorl::Utils
