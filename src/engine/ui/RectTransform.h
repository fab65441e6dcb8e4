#pragma once
#include <array>
#include <memory>

#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

namespace engine {

// A UI rectangle: the placement of one element of the canvas, on every UI scene object.
//
// Local values are in the parent element's units with y up: anchors are fractions of the
// parent's size, `offsetMin` is the lower-left corner's distance from the lower-left anchor
// point and `offsetMax` the upper-right corner's distance from the upper-right anchor point,
// the pivot is a fraction of the element's own size, `anchoredPosition` is the pivot's distance
// from the anchor reference point. World values are canvas units, y up from the canvas's
// lower-left corner. Rotation turns about the pivot, counter-clockwise for positive degrees.
//
// The element is drawn by a QML item; a prefab lays it out, and code that places it takes over
// its geometry from then on (and keeps its anchors when the parent is resized). Items that a
// QML layout places (rows, columns, grids) are placed by that layout.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  ~RectTransform() override;

  // The object's RectTransform, or null.
  static RectTransform* Of(const SceneObject* object);

  Vector2 anchorMin() const;
  Vector2 anchorMax() const;
  Vector2 pivot() const;
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const;
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  // Moves the pivot; the element stays where it is.
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);
  // Stretches over the whole parent (anchors 0..1, no offsets).
  void FillParent();
  // Lets go of the template's own anchoring of the element (an item centred in or tied to its
  // parent by the template would be put back there at once): the element stays where it is,
  // and only code places it from now on.
  void ReleaseTemplateAnchors();

  // The local rectangle, relative to the pivot: (-pivot * size, size).
  Rect rect() const;
  Vector2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // The element's lower-left corner and size in its parent's units (y up).
  Rect rectInParent() const;

  // The pivot's position relative to the parent's pivot, in the parent's units.
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  // The pivot's position on the canvas.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion localRotation() const;
  void SetLocalRotation(Quaternion q);
  float localEulerZ() const;
  void SetLocalEulerZ(float degrees);
  // Rotation on the canvas (the sum of the turns of every UI ancestor).
  float worldEulerZ() const;
  void SetWorldEulerZ(float degrees);
  Vector3 localScale() const;
  void SetLocalScale(Vector3 s);
  // Lower-left, upper-left, upper-right, lower-right, on the canvas.
  std::array<Vector3, 4> worldCorners() const;

  RectTransform* parentRect() const;
  // Re-parents the object. With worldPositionStays the element keeps its place and size on the
  // canvas; otherwise it keeps its local values.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  void SetParent(RectTransform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront();
  void MoveToBack();

  // Rendering layer (Ui::kDefaultLayer, Ui::kTopUILayer ...). An element on the top layer is drawn
  // above the main layer (and is not blurred with it) while keeping its place.
  int layer() const;
  // Draws the element above everything else on the top layer (a part lifted there later would
  // otherwise cover it and take its taps).
  void RaiseOnTopLayer();
  void SetLayer(int layer);

  // Draw order among siblings that share a parent item, independent of sibling index.
  void SetDrawOrder(float z);

  struct Impl;
  Impl& impl() const { return *_impl; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnHierarchyChanged() override;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
