#include "engine/ui/RectTransform.h"
#include "engine/ui/RectPlacement.h"

#include <QCoreApplication>
#include <QHash>
#include <QMatrix4x4>
#include <QMetaProperty>
#include <QQuickItem>
#include <cmath>

#include "engine/device/Log.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// An element's scale and rotation about its pivot, one transform of the item: set from C++ at
// frame rate (flights and particles move hundreds a frame), so its values are plain members and
// the origin follows the item's size without a binding.
class PivotTransform final : public QQuickTransform {
 public:
  explicit PivotTransform(QQuickItem* target) : QQuickTransform(target), _target(target) {
    QObject::connect(target, &QQuickItem::widthChanged, this, [this] { update(); });
    QObject::connect(target, &QQuickItem::heightChanged, this, [this] { update(); });
    appendToItem(target);
  }
  void Set(Vector2 pivot, float xScale, float yScale, float angle) {
    if (pivot.x == _pivot.x && pivot.y == _pivot.y && xScale == _xScale && yScale == _yScale && angle == _angle) return;
    _pivot = pivot;
    _xScale = xScale;
    _yScale = yScale;
    _angle = angle;
    update();
  }
  // Scaled first, then turned, both about the pivot (y counted from the bottom).
  void applyTo(QMatrix4x4* matrix) const override {
    const float ox = _target ? static_cast<float>(_target->width()) * _pivot.x : 0;
    const float oy = _target ? static_cast<float>(_target->height()) * (1 - _pivot.y) : 0;
    matrix->translate(ox, oy);
    if (_angle != 0) matrix->rotate(_angle, 0, 0, 1);
    if (_xScale != 1 || _yScale != 1) matrix->scale(_xScale, _yScale);
    matrix->translate(-ox, -oy);
  }

 private:
  QPointer<QQuickItem> _target;
  Vector2 _pivot{0.5f, 0.5f};
  float _xScale = 1, _yScale = 1, _angle = 0;
};

}  // namespace

struct RectTransform::Impl {
  RectTransform* self = nullptr;
  QPointer<QQuickItem> item;
  bool keepItem = false;  // the canvas layers outlive their scene objects
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  // Once code placed the element, these offsets hold and are applied again on parent resizes.
  bool driven = false;
  Vector2 offMin, offMax;
  QPointer<PivotTransform> pivotT;
  Vector3 scale{1, 1, 1};
  Quaternion rotation;
  float angle = 0;  // rotation's degrees about z, as the pivot transform turns the item
  float z = 0;
  int layer = 0;
  SceneObject* sceneParent = nullptr;  // the scene parent the item was last placed under
  bool placed = false;
  QPointer<QQuickItem> homeParent;  // the item's parent while it is lifted onto the top layer
  // Holds the lifted item's place among its siblings, so that a row or column it stood in keeps
  // its other items where they were rather than closing the gap under it.
  QPointer<QQuickItem> placeHolder;
  qreal homeScale = 1;
  QQuickItem::TransformOrigin homeOrigin = QQuickItem::Center;
  bool rescaled = false;

  void HoldPlace(QQuickItem* it);
  void ReleasePlace();
  QPointer<QQuickItem> watchedParent;
  QMetaObject::Connection parentW, parentH;

  QQuickItem* Item();
  QQuickItem* ParentItem() const;
  Vector2 ParentSize() const;
  Rect Local() const;  // lower-left corner and size in the parent's units, y up
  void WriteLocal(Rect r);
  void Drive();
  Vector2 OffMin() const;
  Vector2 OffMax() const;
  void WatchParent();
  void Reapply();
  void EnsureTransforms();
  void PushTransforms();
  // `moved`: the scene parent changed, so the item goes directly under the new parent's item;
  // otherwise an item already somewhere inside it (a prefab's nested layout) stays where it is.
  void AttachToParentItem(bool moved);
};

namespace {
// Kept to the very end of the process: items may still be freed while statics are torn down.
QHash<const QQuickItem*, RectTransform*>& Registry() {
  static auto* map = new QHash<const QQuickItem*, RectTransform*>();
  return *map;
}

}  // namespace

namespace ui {
QQuickItem* ItemOf(const SceneObject* object) {
  auto* rt = RectTransform::Of(object);
  return rt ? rt->impl().Item() : nullptr;
}
RectTransform* RectOf(const QQuickItem* item) { return Registry().value(item, nullptr); }

// Children of a scroll area go into its moving content, as they would in a prefab.
QQuickItem* ChildHost(QQuickItem* item) {
  if (item && item->inherits("QQuickFlickable")) {
    if (auto* content = qvariant_cast<QQuickItem*>(item->property("contentItem"))) return content;
  }
  return item;
}

void AdoptItem(RectTransform* rt, QQuickItem* item, bool keepItem) {
  auto& d = rt->impl();
  if (d.item) Registry().remove(d.item);
  d.item = item;
  d.keepItem = keepItem;
  if (!item) return;
  Registry().insert(item, rt);
  // QML may free an item before its rectangle goes (a parent item freed with its children, a view
  // dropping a delegate). Its address must not lead to the rectangle any more: a new item made at
  // that address would otherwise pass for this one, and a press or a look-up over it would reach a
  // rectangle that may itself be gone.
  QObject::connect(item, &QObject::destroyed, [item, rt] {
    auto& registry = Registry();
    if (auto it = registry.find(item); it != registry.end() && it.value() == rt) registry.erase(it);
  });
}

namespace {
QPointer<QQuickItem> g_nextItem;
bool g_nextKeep = false;
}  // namespace

void AdoptNext(QQuickItem* item, bool keepItem) {
  g_nextItem = item;
  g_nextKeep = keepItem;
}
}  // namespace ui

RectTransform::RectTransform() : _impl(std::make_unique<Impl>()) {
  _impl->self = this;
  if (ui::g_nextItem) {
    ui::AdoptItem(this, ui::g_nextItem, ui::g_nextKeep);
    ui::g_nextItem = nullptr;
    ui::g_nextKeep = false;
  }
}

namespace {
// Items whose scene objects went, freed together once the destruction that took them is over.
// The scene frees children before their parents; freeing a prefab's inner item first would make
// the bindings of the items around it read a vanished id. Freed outermost first, a QML tree goes
// as one, its bindings switched off before any child goes.
std::vector<QPointer<QQuickItem>>& ItemsToFree() {
  static std::vector<QPointer<QQuickItem>> items;
  return items;
}

void FreeLater(QQuickItem* item) {
  auto& items = ItemsToFree();
  if (items.empty())
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          auto batch = std::move(ItemsToFree());
          ItemsToFree().clear();
          // Posted in reverse, so the deferred deletes run parents first; an item that went with
          // its parent drops out of the queue by itself.
          for (auto it = batch.rbegin(); it != batch.rend(); ++it)
            if (*it) (*it)->deleteLater();
        },
        Qt::QueuedConnection);
  items.push_back(item);
}
}  // namespace

RectTransform::~RectTransform() {
  auto& d = *_impl;
  d.ReleasePlace();
  QObject::disconnect(d.parentW);
  QObject::disconnect(d.parentH);
  if (d.item) {
    Registry().remove(d.item);
    if (!d.keepItem) {
      // Hidden at once so the next frame no longer draws it; freed by Qt later, as QML may
      // still be delivering signals from it. It stays in its parent meanwhile, so its bindings to
      // the parent keep resolving.
      d.item->setVisible(false);
      if (QCoreApplication::instance()) FreeLater(d.item);
      else d.item->deleteLater();
    }
  }
}

RectTransform* RectTransform::Of(const SceneObject* object) {
  return object ? object->FindComponent<RectTransform>() : nullptr;
}

QQuickItem* RectTransform::Impl::Item() {
  if (!item) {
    QQuickItem* created = ui::CreateItem("import QtQuick\nItem {}", nullptr);
    ui::AdoptItem(self, created, false);
    AttachToParentItem(true);
    if (item) item->setVisible(self->sceneObject() ? self->sceneObject()->isActiveInTree() : true);
  }
  return item;
}

QQuickItem* RectTransform::Impl::ParentItem() const {
  if (item && item->parentItem()) return item->parentItem();
  return ui::mainLayer();
}

Vector2 RectTransform::Impl::ParentSize() const {
  QQuickItem* p = ParentItem();
  if (!p) return {Ui::canvasWidth(), Ui::canvasHeight()};
  return {static_cast<float>(p->width()), static_cast<float>(p->height())};
}

void RectTransform::Impl::AttachToParentItem(bool moved) {
  if (!item || keepItem) return;
  SceneObject* go = self->sceneObject();
  SceneObject* parent = go ? go->parent() : nullptr;
  // Only a new scene parent moves the item; a sibling reorder keeps it inside its layout.
  if (moved && placed && parent == sceneParent) moved = false;
  placed = true;
  sceneParent = parent;
  QQuickItem* host = nullptr;
  for (SceneObject* p = parent; p && !host; p = p->parent()) host = ui::ItemOf(p);
  if (!host) host = ui::mainLayer();
  host = ui::ChildHost(host);
  if (layer == Ui::kTopUILayer) {
    homeParent = host;
    return;
  }
  if (item->parentItem() == host) return;
  if (!moved)
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
      if (p == host) return;
  item->setParentItem(host);
  if (!item->parent()) item->setParent(host);
  if (driven) {
    // Placed by code: it keeps its local values (anchors, offsets) in the new parent.
    WatchParent();
    Reapply();
  }
}

Rect RectTransform::Impl::Local() const {
  if (!item) return {};
  const Vector2 p = ParentSize();
  const float w = static_cast<float>(item->width()), h = static_cast<float>(item->height());
  return {static_cast<float>(item->x()), p.y - static_cast<float>(item->y()) - h, w, h};
}

void RectTransform::Impl::WriteLocal(Rect r) {
  QQuickItem* it = Item();
  if (!it) return;
  const Vector2 p = ParentSize();
  it->setWidth(std::max(0.0f, r.width));
  it->setHeight(std::max(0.0f, r.height));
  it->setX(r.x);
  it->setY(p.y - r.y - r.height);
}

void RectTransform::Impl::Drive() {
  // From the first placement by code on, the stored anchors and offsets are the element's truth
  // (a rectangle set inside out stays so, though it draws with no size).
  if (driven) return;
  const Rect r = Local();
  const Vector2 p = ParentSize();
  offMin = {r.xMin() - anchorMin.x * p.x, r.yMin() - anchorMin.y * p.y};
  offMax = {r.xMax() - anchorMax.x * p.x, r.yMax() - anchorMax.y * p.y};
  driven = true;
  WatchParent();
}

Vector2 RectTransform::Impl::OffMin() const {
  if (driven) return offMin;
  const Rect r = Local();
  const Vector2 p = ParentSize();
  return {r.xMin() - anchorMin.x * p.x, r.yMin() - anchorMin.y * p.y};
}

Vector2 RectTransform::Impl::OffMax() const {
  if (driven) return offMax;
  const Rect r = Local();
  const Vector2 p = ParentSize();
  return {r.xMax() - anchorMax.x * p.x, r.yMax() - anchorMax.y * p.y};
}

void RectTransform::Impl::WatchParent() {
  QQuickItem* p = item ? item->parentItem() : nullptr;
  if (p == watchedParent) return;
  QObject::disconnect(parentW);
  QObject::disconnect(parentH);
  watchedParent = p;
  if (!p) return;
  auto again = [this] { Reapply(); };
  parentW = QObject::connect(p, &QQuickItem::widthChanged, item, again);
  parentH = QObject::connect(p, &QQuickItem::heightChanged, item, again);
}

void RectTransform::Impl::Reapply() {
  const Vector2 p = ParentSize();
  WriteLocal(Rect::MinMax(anchorMin.x * p.x + offMin.x, anchorMin.y * p.y + offMin.y, anchorMax.x * p.x + offMax.x,
                          anchorMax.y * p.y + offMax.y));
}

void RectTransform::Impl::EnsureTransforms() {
  if (pivotT) return;
  if (QQuickItem* it = Item()) pivotT = new PivotTransform(it);
}

void RectTransform::Impl::PushTransforms() {
  EnsureTransforms();
  if (pivotT) pivotT->Set(pivot, scale.x, scale.y, -angle);
}

// ---- placement

Vector2 RectTransform::anchorMin() const { return _impl->anchorMin; }
Vector2 RectTransform::anchorMax() const { return _impl->anchorMax; }
Vector2 RectTransform::pivot() const { return _impl->pivot; }

Vector2 RectTransform::offsetMin() const { return _impl->OffMin(); }
Vector2 RectTransform::offsetMax() const { return _impl->OffMax(); }

Vector2 RectTransform::anchoredPosition() const {
  const auto& d = *_impl;
  const Vector2 p = d.ParentSize();
  const Vector2 lo = Vector2::Scale(d.anchorMin, p) + d.OffMin();
  const Vector2 hi = Vector2::Scale(d.anchorMax, p) + d.OffMax();
  const Vector2 pivotPoint = lo + Vector2::Scale(hi - lo, d.pivot);
  const Vector2 ref = Vector2::Scale(d.anchorMin + Vector2::Scale(d.anchorMax - d.anchorMin, d.pivot), p);
  return pivotPoint - ref;
}

Vector2 RectTransform::sizeDelta() const { return _impl->OffMax() - _impl->OffMin(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  _impl->Drive();
  _impl->anchorMin = v;
  _impl->Reapply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  _impl->Drive();
  _impl->anchorMax = v;
  _impl->Reapply();
}

void RectTransform::SetPivot(Vector2 v) {
  _impl->pivot = v;
  if (_impl->pivotT) _impl->PushTransforms();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  _impl->Drive();
  _impl->offMin = v;
  _impl->Reapply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  _impl->Drive();
  _impl->offMax = v;
  _impl->Reapply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  const Vector2 delta = v - anchoredPosition();
  _impl->Drive();
  _impl->offMin += delta;
  _impl->offMax += delta;
  _impl->Reapply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  const Vector2 grow = v - sizeDelta();
  _impl->Drive();
  const Vector2 pv = _impl->pivot;
  _impl->offMin -= Vector2::Scale(grow, pv);
  _impl->offMax += Vector2::Scale(grow, Vector2(1 - pv.x, 1 - pv.y));
  _impl->Reapply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  const Vector2 p = _impl->ParentSize();
  Vector2 sd = sizeDelta();
  if (axis == Axis::Horizontal) sd.x = value - (_impl->anchorMax.x - _impl->anchorMin.x) * p.x;
  else sd.y = value - (_impl->anchorMax.y - _impl->anchorMin.y) * p.y;
  SetSizeDelta(sd);
}

void RectTransform::SetSize(Vector2 s) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, s.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, s.y);
}

void RectTransform::ReleaseTemplateAnchors() {
  QQuickItem* it = _impl->Item();
  if (!it) return;
  _impl->Drive();
  QObject* anchors = qvariant_cast<QObject*>(it->property("anchors"));
  if (!anchors) return;
  const QMetaObject* meta = anchors->metaObject();
  for (const char* line : {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter", "baseline"}) {
    const int index = meta->indexOfProperty(line);
    if (index >= 0) meta->property(index).reset(anchors);
  }
  _impl->Reapply();
}

void RectTransform::FillParent() {
  _impl->Drive();
  _impl->anchorMin = {0, 0};
  _impl->anchorMax = {1, 1};
  _impl->offMin = {0, 0};
  _impl->offMax = {0, 0};
  _impl->Reapply();
}

bool IsPlacedByCode(const RectTransform* rect) { return rect && rect->impl().driven; }

Rect RectTransform::rect() const {
  const Rect r = _impl->Local();
  return {-_impl->pivot.x * r.width, -_impl->pivot.y * r.height, r.width, r.height};
}

Vector2 RectTransform::size() const { return _impl->Local().size(); }
Rect RectTransform::rectInParent() const { return _impl->Local(); }

// ---- transform

Vector3 RectTransform::localPosition() const {
  const Rect r = _impl->Local();
  const Vector2 p = _impl->ParentSize();
  Vector2 parentPivot = Vector2(0.5f, 0.5f);
  if (RectTransform* pr = parentRect(); pr && pr->impl().item == _impl->ParentItem()) parentPivot = pr->pivot();
  const Vector2 pos = Vector2(r.x + _impl->pivot.x * r.width, r.y + _impl->pivot.y * r.height) -
                      Vector2::Scale(parentPivot, p);
  return {pos.x, pos.y, _impl->z};
}

void RectTransform::SetLocalPosition(Vector3 target) {
  const Vector3 now = localPosition();
  SetAnchoredPosition(anchoredPosition() + Vector2(target.x - now.x, target.y - now.y));
  _impl->z = target.z;
}

Vector3 RectTransform::position() const {
  auto c = worldCorners();
  const Vector2 pv = _impl->pivot;
  // Bilinear point of the (possibly turned) corners.
  const Vector3 bottom = Vector3::Lerp(c[0], c[3], pv.x);
  const Vector3 top = Vector3::Lerp(c[1], c[2], pv.x);
  Vector3 p = Vector3::Lerp(bottom, top, pv.y);
  p.z = _impl->z;
  return p;
}

void RectTransform::SetPosition(Vector3 target) {
  QQuickItem* it = _impl->Item();
  QQuickItem* parent = it ? it->parentItem() : nullptr;
  QQuickItem* canvas = ui::canvasItem();
  if (!parent || !canvas) return;
  // Canvas delta into the parent's units (y down on the Qt side).
  const float ch = Ui::canvasHeight();
  const bool underCanvas = parent == canvas;
  const QTransform fromCanvas = underCanvas ? QTransform() : canvas->itemTransform(parent, nullptr);
  QPointF a;
  QQmlListProperty<QQuickTransform> transforms = it->transform();
  const qsizetype turns = transforms.count ? transforms.count(&transforms) : 0;
  if (it->rotation() == 0 && it->scale() == 1 && (turns == 0 || (turns == 1 && _impl->pivotT))) {
    // The item turns and scales only about its pivot, which so stays where its rectangle puts it
    // in the parent: no walk up the item tree to the canvas and back for it.
    const Vector2 pv = _impl->pivot;
    a = QPointF(it->x() + pv.x * it->width(), it->y() + (1 - pv.y) * it->height());
  } else {
    const Vector3 now = position();
    a = fromCanvas.map(QPointF(now.x, ch - now.y));
  }
  QPointF b = fromCanvas.map(QPointF(target.x, ch - target.y));
  const Vector2 delta(static_cast<float>(b.x() - a.x()), static_cast<float>(a.y() - b.y()));
  _impl->Drive();
  _impl->offMin += delta;
  _impl->offMax += delta;
  _impl->Reapply();
  _impl->z = target.z;
}

Quaternion RectTransform::localRotation() const {
  if (_impl->pivotT || !_impl->item) return _impl->rotation;
  return Quaternion::Euler(0, 0, -static_cast<float>(_impl->item->rotation()));
}

void RectTransform::SetLocalRotation(Quaternion q) {
  _impl->rotation = q;
  _impl->angle = q.zDegrees();
  if (_impl->item) _impl->item->setRotation(0);
  _impl->PushTransforms();
}

void RectTransform::SetLocalEulerZ(float degrees) {
  // The angle is kept as given (in 0..360, as the rotation's would read back): no round trip
  // through the rotation's arc tangent each time a flight turns its picture.
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360.0f;
  _impl->rotation = Quaternion::Euler(0, 0, degrees);
  _impl->angle = angle;
  if (_impl->item) _impl->item->setRotation(0);
  _impl->PushTransforms();
}

float RectTransform::localEulerZ() const { return localRotation().zDegrees(); }

float RectTransform::worldEulerZ() const {
  float sum = localEulerZ();
  for (RectTransform* p = parentRect(); p; p = p->parentRect()) sum += p->localEulerZ();
  return std::fmod(std::fmod(sum, 360.0f) + 360.0f, 360.0f);
}

void RectTransform::SetWorldEulerZ(float degrees) {
  float parents = 0;
  for (RectTransform* p = parentRect(); p; p = p->parentRect()) parents += p->localEulerZ();
  SetLocalEulerZ(degrees - parents);
}

Vector3 RectTransform::localScale() const {
  if (_impl->pivotT || !_impl->item) return _impl->scale;
  const float s = static_cast<float>(_impl->item->scale());
  return {s, s, 1};
}

void RectTransform::SetLocalScale(Vector3 s) {
  _impl->scale = s;
  if (_impl->item) _impl->item->setScale(1);
  _impl->PushTransforms();
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  std::array<Vector3, 4> out{};
  QQuickItem* it = _impl->item;
  QQuickItem* canvas = ui::canvasItem();
  if (!it || !canvas) return out;
  const qreal w = it->width(), h = it->height();
  const float ch = Ui::canvasHeight();
  const QPointF pts[4] = {{0, h}, {0, 0}, {w, 0}, {w, h}};
  // One walk up the item tree for all four corners (as mapping each one would walk it again).
  const QTransform toCanvas = it->itemTransform(canvas, nullptr);
  for (int i = 0; i < 4; ++i) {
    const QPointF q = toCanvas.map(pts[i]);
    out[i] = Vector3(static_cast<float>(q.x()), ch - static_cast<float>(q.y()), 0);
  }
  return out;
}

// ---- hierarchy

RectTransform* RectTransform::parentRect() const {
  for (SceneObject* p = sceneObject() ? sceneObject()->parent() : nullptr; p; p = p->parent())
    if (auto* rt = Of(p)) return rt;
  return nullptr;
}

void RectTransform::SetParent(SceneObject* parent, bool worldPositionStays) {
  SceneObject* go = sceneObject();
  if (!go) return;
  const Vector3 world = position();
  const Vector2 size = this->size();
  go->SetParent(parent);
  if (worldPositionStays) {
    SetSize(size);
    SetPosition(world);
  }
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  SetParent(parent ? parent->sceneObject() : nullptr, worldPositionStays);
}

int RectTransform::GetSiblingIndex() const { return sceneObject() ? sceneObject()->GetSiblingIndex() : 0; }
void RectTransform::SetSiblingIndex(int index) {
  if (sceneObject()) sceneObject()->SetSiblingIndex(index);
}
void RectTransform::MoveToFront() { SetSiblingIndex(-1); }
void RectTransform::MoveToBack() { SetSiblingIndex(0); }

int RectTransform::layer() const { return _impl->layer; }

void RectTransform::RaiseOnTopLayer() {
  QQuickItem* top = ui::topLayer();
  QQuickItem* child = _impl->Item();
  while (child && child->parentItem() != top) child = child->parentItem();
  if (!child || !top) return;
  const QList<QQuickItem*> siblings = top->childItems();
  if (!siblings.isEmpty() && siblings.last() != child) child->stackAfter(siblings.last());
}

void RectTransform::SetLayer(int layer) {
  auto& d = *_impl;
  if (layer == d.layer) return;
  QQuickItem* it = d.Item();
  QQuickItem* top = ui::topLayer();
  if (!it || !top) {
    d.layer = layer;
    return;
  }
  const bool toTop = layer == Ui::kTopUILayer;
  const bool fromTop = d.layer == Ui::kTopUILayer;
  d.layer = layer;
  if (toTop == fromTop) return;
  QQuickItem* target = toTop ? top : (d.homeParent ? d.homeParent.data() : ui::mainLayer());
  if (toTop) d.homeParent = it->parentItem();
  // Keep the item where it is drawn: its top-left corner in the new parent's coordinates.
  const QPointF topLeft = it->mapToItem(target, QPointF(0, 0));
  const QPointF oldPos = it->position();
  // The scale its old parents drew it at, which the top layer does not apply.
  const qreal parentScale =
      toTop && d.homeParent ? d.homeParent->mapRectToItem(target, QRectF(0, 0, 1, 1)).width() : 1.0;
  if (toTop) d.HoldPlace(it);
  it->setParentItem(target);
  if (toTop) {
    it->setProperty("vorlHomePosition", oldPos);
    if (std::abs(parentScale - 1.0) > 1e-3) {
      d.homeScale = it->scale();
      d.homeOrigin = it->transformOrigin();
      d.rescaled = true;
      it->setTransformOrigin(QQuickItem::TopLeft);
      it->setScale(d.homeScale * parentScale);
    }
    it->setPosition(topLeft);
    if (d.rescaled) it->setPosition(topLeft + (topLeft - it->mapToItem(target, QPointF(0, 0))));
  } else {
    if (d.rescaled) {
      it->setScale(d.homeScale);
      it->setTransformOrigin(d.homeOrigin);
      d.rescaled = false;
    }
    // Back in its place among its siblings, in scene order, not after the last: a pill lifted over
    // a dialog returns to its slot in the bar (a row lays its children out in stacking order), not
    // past the bar's clipped end, whatever else was lifted with it.
    SceneObject* go = sceneObject();
    SceneObject* parent = go ? go->parent() : nullptr;
    QQuickItem* before = nullptr;
    QQuickItem* after = nullptr;
    bool passed = false;
    for (SceneObject* sibling : parent ? parent->children() : Scene::roots()) {
      if (sibling == go) {
        passed = true;
        continue;
      }
      QQuickItem* si = ui::ItemOf(sibling);
      if (!si || si->parentItem() != target) continue;
      if (passed) {
        before = si;
        break;
      }
      after = si;
    }
    if (d.placeHolder && d.placeHolder->parentItem() == target) it->stackBefore(d.placeHolder);
    else if (before) it->stackBefore(before);
    else if (after) it->stackAfter(after);
    d.ReleasePlace();
    const QVariant home = it->property("vorlHomePosition");
    it->setPosition(home.isValid() ? home.toPointF() : topLeft);
    d.homeParent = nullptr;
  }
}

void RectTransform::Impl::HoldPlace(QQuickItem* it) {
  ReleasePlace();
  QQuickItem* parent = it->parentItem();
  if (!parent) return;
  auto* holder = new QQuickItem(parent);
  holder->setObjectName(QStringLiteral("vorlLiftedPlace"));
  holder->setPosition(it->position());
  holder->setSize(it->size());
  holder->setVisible(it->isVisible());
  holder->stackBefore(it);
  // The item may change its size or show while it is up (a counter counting), and its place
  // follows.
  QObject::connect(it, &QQuickItem::widthChanged, holder, [holder, it] { holder->setWidth(it->width()); });
  QObject::connect(it, &QQuickItem::heightChanged, holder, [holder, it] { holder->setHeight(it->height()); });
  QObject::connect(it, &QQuickItem::visibleChanged, holder, [holder, it] { holder->setVisible(it->isVisible()); });
  placeHolder = holder;
}

void RectTransform::Impl::ReleasePlace() {
  if (!placeHolder) return;
  QQuickItem* holder = placeHolder.data();
  placeHolder = nullptr;
  holder->setVisible(false);
  holder->setParentItem(nullptr);
  holder->deleteLater();
}

void RectTransform::SetDrawOrder(float z) {
  if (QQuickItem* it = _impl->Item()) it->setZ(z);
}

void RectTransform::OnShown() {
  _impl->AttachToParentItem(false);
  if (QQuickItem* it = _impl->Item()) it->setVisible(true);
}

void RectTransform::OnHidden() {
  if (_impl->item) _impl->item->setVisible(false);
}

void RectTransform::OnHierarchyChanged() {
  _impl->AttachToParentItem(true);
  // Restack the siblings that share the item parent, in scene order.
  SceneObject* go = sceneObject();
  SceneObject* parent = go ? go->parent() : nullptr;
  QQuickItem* host = _impl->item ? _impl->item->parentItem() : nullptr;
  if (!host) return;
  const auto& siblings = parent ? parent->children() : Scene::roots();
  QQuickItem* prev = nullptr;
  for (SceneObject* sibling : siblings) {
    QQuickItem* si = ui::ItemOf(sibling);
    if (!si || si->parentItem() != host) continue;
    if (prev) si->stackAfter(prev);
    prev = si;
  }
}

}  // namespace engine
