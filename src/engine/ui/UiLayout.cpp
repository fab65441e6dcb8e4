#include "engine/ui/UiLayout.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QQmlProperty>
#include <algorithm>
#include <cmath>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PrefabInternal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

float F(const QQuickItem* it, const char* name) { return it ? it->property(name).toFloat() : 0.0f; }

// A grid's column and row spacing: its own where set, else the plain spacing.
Vector2 CellSpacingOf(const QQuickItem* it) {
  const float s = F(it, "spacing");
  float column = s, row = s;
  if (ui::Has(it, "columnSpacing") && it->property("columnSpacing").toFloat() >= 0) column = F(it, "columnSpacing");
  if (ui::Has(it, "rowSpacing") && it->property("rowSpacing").toFloat() >= 0) row = F(it, "rowSpacing");
  return {column, row};
}

// A Flickable moved by the drags of PointerEvents instead of its own mouse handling (its
// `interactive` stays off), so that drags passed on by inner handlers reach it and a drag it
// cannot take goes on to an ancestor.
struct FlickDrag {
  // 0: the axes whose content is larger than the view; 1 horizontal, 2 vertical, 3 both.
  int direction = 0;
  bool enabled = true;
  bool dragging = false;
  Vector2 velocity;
  Vector2 pending;
  double sampleTime = -1;

  bool Scrolls(const QQuickItem* f, bool horizontal) const {
    if (!enabled || !f) return false;
    if (direction != 0 && !(direction & (horizontal ? 1 : 2))) return false;
    return horizontal ? F(f, "contentWidth") > f->width() + 0.5 : F(f, "contentHeight") > f->height() + 0.5;
  }
  // Moves the content with the finger (x right, y up), within its bounds.
  void Move(QQuickItem* f, Vector2 delta) {
    if (!f) return;
    if (Scrolls(f, true)) {
      const float lo = F(f, "originX"), hi = lo + std::max(0.0f, F(f, "contentWidth") - static_cast<float>(f->width()));
      f->setProperty("contentX", std::clamp(F(f, "contentX") - delta.x, lo, hi));
    }
    if (Scrolls(f, false)) {
      const float lo = F(f, "originY"), hi = lo + std::max(0.0f, F(f, "contentHeight") - static_cast<float>(f->height()));
      f->setProperty("contentY", std::clamp(F(f, "contentY") + delta.y, lo, hi));
    }
  }
  // The finger's speed on the engine's unscaled clock: moves within one frame add up.
  void Sample(Vector2 delta) {
    const double now = Time::unscaledTime();
    pending = pending + delta;
    if (sampleTime >= 0 && now > sampleTime) {
      const float dt = static_cast<float>(now - sampleTime);
      const Vector2 v{pending.x / dt, pending.y / dt};
      velocity = {velocity.x * 0.2f + v.x * 0.8f, velocity.y * 0.2f + v.y * 0.8f};
      pending = {};
      sampleTime = now;
    } else if (sampleTime < 0) {
      sampleTime = now;
    }
  }
  bool Begin(QQuickItem* f, PointerInput& e, SceneObject* self) {
    const Vector2 moved = e.position - e.pressPosition;
    const bool horizontal = std::abs(moved.x) > std::abs(moved.y);
    if (!Scrolls(f, horizontal)) {
      // Not this one's drag: the nearest ancestor that takes drags gets it.
      e.pointerDrag = PointerEvents::GetEventHandler<IDragStartReceiver>(self ? self->parent() : nullptr);
      return false;
    }
    if (f) QMetaObject::invokeMethod(f, "cancelFlick");
    dragging = true;
    velocity = pending = {};
    sampleTime = -1;
    Sample({});
    Move(f, e.delta);
    return true;
  }
  void Drag(QQuickItem* f, const PointerInput& e) {
    if (!dragging) return;
    Move(f, e.delta);
    Sample(e.delta);
  }
  bool End(QQuickItem* f) {
    if (!dragging) return false;
    dragging = false;
    // A finger that rested before letting go leaves no speed.
    if (Time::unscaledTime() - sampleTime > 0.1) velocity = {};
    const float vx = Scrolls(f, true) ? velocity.x : 0.0f, vy = Scrolls(f, false) ? velocity.y : 0.0f;
    if (f && (vx != 0 || vy != 0)) QMetaObject::invokeMethod(f, "flick", Q_ARG(qreal, vx), Q_ARG(qreal, -vy));
    return true;
  }
  // A wheel turn; false when this one cannot scroll that way.
  bool Scroll(QQuickItem* f, const PointerInput& e) {
    const bool vertical = e.scrollDelta.y != 0;
    if (!Scrolls(f, !vertical)) return false;
    Move(f, vertical ? Vector2{0, -e.scrollDelta.y} : Vector2{e.scrollDelta.x, 0});
    return true;
  }
};

void PassScrollUp(SceneObject* self, PointerInput& e) {
  if (SceneObject* up = PointerEvents::GetEventHandler<IScrollHandler>(self ? self->parent() : nullptr))
    PointerEvents::Execute<IScrollHandler>(up, e, &IScrollHandler::OnScroll);
}

}  // namespace

// ---- ScrollPane

struct ScrollPane::Links {
  Weak<SceneObject> content;
  FlickDrag drag;
};

ScrollPane::ScrollPane() = default;
ScrollPane::~ScrollPane() = default;

void ScrollPane::OnCreated() {
  _links = std::make_unique<Links>();
  auto self = weak<ScrollPane>();
  auto changed = [self] {
    if (ScrollPane* s = self.get()) s->onValueChanged.Invoke(s->normalizedPosition());
  };
  QQuickItem* it = ItemFor(this);
  ui::OnSignal(it, "contentXChanged()", changed);
  ui::OnSignal(it, "contentYChanged()", changed);
  if (!it) return;
  _links->drag.enabled = it->property("interactive").toBool();
  _links->drag.direction = it->property("flickableDirection").toInt();
  it->setProperty("interactive", false);
}

bool ScrollPane::isDragging() const { return _links && _links->drag.dragging; }

void ScrollPane::OnBeginDrag(PointerInput& e) {
  if (!_links || !_links->drag.Begin(ItemFor(this), e, sceneObject())) return;
  onBeginDrag.Invoke();
}

void ScrollPane::OnDrag(PointerInput& e) {
  if (_links) _links->drag.Drag(ItemFor(this), e);
}

void ScrollPane::OnEndDrag(PointerInput&) {
  if (_links && _links->drag.End(ItemFor(this))) onEndDrag.Invoke();
}

void ScrollPane::OnScroll(PointerInput& e) {
  if (!_links || !_links->drag.Scroll(ItemFor(this), e)) PassScrollUp(sceneObject(), e);
}

Vector2 ScrollPane::contentPosition() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return {};
  return {-(F(it, "contentX") - F(it, "originX")), F(it, "contentY") - F(it, "originY")};
}

void ScrollPane::SetContentPosition(Vector2 p) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  it->setProperty("contentX", F(it, "originX") - p.x);
  it->setProperty("contentY", F(it, "originY") + p.y);
}

Vector2 ScrollPane::velocity() const {
  QQuickItem* it = ItemFor(this);
  return {-F(it, "horizontalVelocity"), F(it, "verticalVelocity")};
}

void ScrollPane::SetVelocity(Vector2 v) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  if (v.x == 0 && v.y == 0) {
    QMetaObject::invokeMethod(it, "cancelFlick");
    return;
  }
  QMetaObject::invokeMethod(it, "flick", Q_ARG(qreal, -v.x), Q_ARG(qreal, v.y));
}

void ScrollPane::SetAxes(bool horizontal, bool vertical) {
  // Flickable.HorizontalFlick 1, VerticalFlick 2, HorizontalAndVerticalFlick 3.
  const int direction = (horizontal ? 1 : 0) | (vertical ? 2 : 0);
  ui::Write(ItemFor(this), "flickableDirection", direction == 0 ? 0 : direction);
  if (_links) {
    _links->drag.direction = direction;
    _links->drag.enabled = direction != 0;
  }
}

RectTransform* ScrollPane::content() const {
  if (SceneObject* c = _links ? _links->content.get() : nullptr) return RectTransform::Of(c);
  QQuickItem* it = ItemFor(this);
  auto* contentItem = it ? qvariant_cast<QQuickItem*>(it->property("contentItem")) : nullptr;
  if (!contentItem) return nullptr;
  if (RectTransform* existing = ui::RectOf(contentItem)) return existing;
  SceneObject* go = SceneObject::Create("Content", sceneObject());
  ui::AdoptNext(contentItem, true);
  auto* rt = go->MakeComponent<RectTransform>();
  if (_links) _links->content = go->weak();
  return rt;
}

Vector2 ScrollPane::normalizedPosition() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return {};
  const float spanX = F(it, "contentWidth") - static_cast<float>(it->width());
  const float spanY = F(it, "contentHeight") - static_cast<float>(it->height());
  const float x = spanX > 0 ? (F(it, "contentX") - F(it, "originX")) / spanX : 0.0f;
  const float y = spanY > 0 ? 1.0f - (F(it, "contentY") - F(it, "originY")) / spanY : 1.0f;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollPane::SetNormalizedPosition(Vector2 p) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  const float spanX = std::max(0.0f, F(it, "contentWidth") - static_cast<float>(it->width()));
  const float spanY = std::max(0.0f, F(it, "contentHeight") - static_cast<float>(it->height()));
  it->setProperty("contentX", F(it, "originX") + std::clamp(p.x, 0.0f, 1.0f) * spanX);
  it->setProperty("contentY", F(it, "originY") + (1.0f - std::clamp(p.y, 0.0f, 1.0f)) * spanY);
}

void ScrollPane::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({horizontalNormalizedPosition(), v}); }
void ScrollPane::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, verticalNormalizedPosition()}); }

bool ScrollPane::scrollingEnabled() const { return _links && _links->drag.enabled; }

void ScrollPane::SetScrollingEnabled(bool enabled) {
  if (_links) _links->drag.enabled = enabled;
}

Vector2 ScrollPane::contentSize() const {
  QQuickItem* it = ItemFor(this);
  return {F(it, "contentWidth"), F(it, "contentHeight")};
}

void ScrollPane::SetContentSize(Vector2 size) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  it->setProperty("contentWidth", size.x);
  it->setProperty("contentHeight", size.y);
}

Vector2 ScrollPane::viewportSize() const {
  QQuickItem* it = ItemFor(this);
  return it ? Vector2(static_cast<float>(it->width()), static_cast<float>(it->height())) : Vector2();
}

void ScrollPane::StopMovement() {
  if (QQuickItem* it = ItemFor(this)) QMetaObject::invokeMethod(it, "cancelFlick");
}

// ---- LayoutGroup

float LayoutGroup::spacing() const { return F(ItemFor(this), "spacing"); }
void LayoutGroup::SetSpacing(float s) { ui::Write(ItemFor(this), "spacing", s); }

Vector2 LayoutGroup::cellSpacing() const { return CellSpacingOf(ItemFor(this)); }

Vector2 LayoutGroup::cellSize() const {
  QQuickItem* it = ItemFor(this);
  if (ui::Has(it, "cellWidth") && ui::Has(it, "cellHeight")) return {F(it, "cellWidth"), F(it, "cellHeight")};
  // Without a declared cell, the first child's size.
  if (it && !it->childItems().isEmpty()) {
    QQuickItem* first = it->childItems().front();
    return {static_cast<float>(first->width()), static_cast<float>(first->height())};
  }
  return {};
}

int LayoutGroup::constraintCount() const {
  QQuickItem* it = ItemFor(this);
  return it && ui::Has(it, "columns") ? std::max(0, it->property("columns").toInt()) : 0;
}

float LayoutGroup::topPadding() const { return F(ItemFor(this), "topPadding"); }
void LayoutGroup::SetTopPadding(float padding) { ui::Write(ItemFor(this), "topPadding", padding); }
float LayoutGroup::bottomPadding() const { return F(ItemFor(this), "bottomPadding"); }
void LayoutGroup::SetBottomPadding(float padding) { ui::Write(ItemFor(this), "bottomPadding", padding); }
float LayoutGroup::leftPadding() const { return F(ItemFor(this), "leftPadding"); }
void LayoutGroup::SetLeftPadding(float padding) { ui::Write(ItemFor(this), "leftPadding", padding); }
float LayoutGroup::rightPadding() const { return F(ItemFor(this), "rightPadding"); }
void LayoutGroup::SetRightPadding(float padding) { ui::Write(ItemFor(this), "rightPadding", padding); }
void LayoutGroup::SetConstraintCount(int count) {
  QQuickItem* it = ItemFor(this);
  if (it && ui::Has(it, "columns")) ui::Write(it, "columns", std::max(1, count));
}

namespace {

// Qt's Grid counts a spacing too many while it holds fewer cells than one line has places: one
// cell in a grid of three columns measures a cell and a column spacing, so a list that takes the
// grid's width sits half a spacing off centre. A grid of that one short line is measured again
// from the cells it placed; the other sizes are right and stay. Measured again, the size is the
// same, so the change this makes settles at once.
void MeasureShortGrid(QQuickItem* grid) {
  const QList<QQuickItem*> cells = grid->childItems();
  const int visibleCells =
      static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const QQuickItem* c) { return c->isVisible(); }));
  if (visibleCells == 0) return;
  const bool across = grid->property("flow").toInt() == 0;  // Grid.LeftToRight
  const int columns = grid->property("columns").toInt(), rows = grid->property("rows").toInt();
  // The places of one line, as the grid counts them (four columns when neither is given).
  const int places = across ? (columns > 0 ? columns : rows > 0 ? (visibleCells + rows - 1) / rows : 4)
                            : (rows > 0 ? rows : columns > 0 ? (visibleCells + columns - 1) / columns : (visibleCells + 3) / 4);
  if (visibleCells >= places) return;
  // Placed from the right, the cells follow the measure the grid made, so it is kept.
  if (across && grid->property("effectiveLayoutDirection").toInt() != Qt::LeftToRight) return;
  const float spacing = across ? CellSpacingOf(grid).x : CellSpacingOf(grid).y;
  float extent = across ? F(grid, "leftPadding") + F(grid, "rightPadding") : F(grid, "topPadding") + F(grid, "bottomPadding");
  extent += spacing * static_cast<float>(visibleCells - 1);
  for (const QQuickItem* c : cells)
    if (c->isVisible()) extent += static_cast<float>(across ? c->width() : c->height());
  if (across) grid->setImplicitWidth(extent);
  else grid->setImplicitHeight(extent);
}

}  // namespace

void LayoutGroup::OnCreated() {
  QQuickItem* it = ItemFor(this);
  if (!it || !it->inherits("QQuickGrid")) return;
  QPointer<QQuickItem> grid(it);
  ui::OnSignal(it, "positioningComplete()", [grid] {
    if (grid) MeasureShortGrid(grid);
  });
}

void LayoutGroup::ForceRebuild() {
  if (QQuickItem* it = ItemFor(this)) it->ensurePolished();
}

LayoutGroup::ChildAlignment LayoutGroup::childAlignment() const {
  QQuickItem* it = ItemFor(this);
  const int value = it && ui::Has(it, "childAlignment") ? it->property("childAlignment").toInt() : 0;
  return value == 1 ? ChildAlignment::MiddleCenter : value == 2 ? ChildAlignment::MiddleRight : ChildAlignment::MiddleLeft;
}
void LayoutGroup::SetChildAlignment(ChildAlignment alignment) {
  ui::Write(ItemFor(this), "childAlignment", static_cast<int>(alignment));
}

// ---- LayoutElement

namespace {
QQmlProperty LayoutProperty(QQuickItem* it, const char* name) {
  return it ? QQmlProperty(it, QString("Layout.") + name, qmlContext(it)) : QQmlProperty();
}
}  // namespace

float LayoutElement::preferredWidth() const {
  QQuickItem* it = ItemFor(this);
  QQmlProperty p = LayoutProperty(it, "preferredWidth");
  const float v = p.isValid() ? p.read().toFloat() : -1;
  return v >= 0 ? v : (it ? static_cast<float>(it->implicitWidth()) : 0);
}

float LayoutElement::preferredHeight() const {
  QQuickItem* it = ItemFor(this);
  QQmlProperty p = LayoutProperty(it, "preferredHeight");
  const float v = p.isValid() ? p.read().toFloat() : -1;
  return v >= 0 ? v : (it ? static_cast<float>(it->implicitHeight()) : 0);
}

void LayoutElement::SetPreferredWidth(float w) {
  QQuickItem* it = ItemFor(this);
  QQmlProperty p = LayoutProperty(it, "preferredWidth");
  if (p.isValid()) p.write(w);
  if (it) it->setImplicitWidth(w);
}

void LayoutElement::SetPreferredHeight(float h) {
  QQuickItem* it = ItemFor(this);
  QQmlProperty p = LayoutProperty(it, "preferredHeight");
  if (p.isValid()) p.write(h);
  if (it) it->setImplicitHeight(h);
}

float LayoutElement::minHeight() const {
  QQmlProperty p = LayoutProperty(ItemFor(this), "minimumHeight");
  return p.isValid() ? p.read().toFloat() : 0;
}

void LayoutElement::SetMinHeight(float h) {
  QQuickItem* it = ItemFor(this);
  QQmlProperty p = LayoutProperty(it, "minimumHeight");
  if (p.isValid()) p.write(h);
  if (it) it->setImplicitHeight(h);
}

// Qt's layouts have no attached "ignore": an item that declares `ignoreLayout` takes the flag and
// gives up its room itself (its layout values bound to it).
void LayoutElement::SetFillWidth(bool fill) {
  QQmlProperty p = LayoutProperty(ItemFor(this), "fillWidth");
  if (p.isValid()) p.write(fill);
}

void LayoutElement::SetFillHeight(bool fill) {
  QQmlProperty p = LayoutProperty(ItemFor(this), "fillHeight");
  if (p.isValid()) p.write(fill);
}

bool LayoutElement::ignoreLayout() const {
  QQuickItem* it = ItemFor(this);
  if (it && ui::Has(it, "ignoreLayout")) return ui::Read(it, "ignoreLayout").toBool();
  QQmlProperty p = LayoutProperty(it, "ignore");
  return p.isValid() && p.read().toBool();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  QQuickItem* it = ItemFor(this);
  if (it && ui::Write(it, "ignoreLayout", ignore)) return;
  QQmlProperty p = LayoutProperty(it, "ignore");
  if (p.isValid()) p.write(ignore);
}

// ---- AspectRatioFitter

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  _mode = mode;
  Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  _ratio = ratio > 0 ? ratio : 1.0f;
  Apply();
}

void AspectRatioFitter::Apply() {
  RectTransform* rt = rectTransform();
  if (!rt || _mode == AspectMode::None) return;
  const Vector2 size = rt->size();
  RectTransform* parent = rt->parentRect();
  const Vector2 p = parent ? parent->size() : Vector2(Ui::canvasWidth(), Ui::canvasHeight());
  Vector2 target = size;
  switch (_mode) {
    case AspectMode::WidthControlsHeight: target = {size.x, size.x / _ratio}; break;
    case AspectMode::HeightControlsWidth: target = {size.y * _ratio, size.y}; break;
    case AspectMode::FitInParent:
      target = p.x / p.y > _ratio ? Vector2(p.y * _ratio, p.y) : Vector2(p.x, p.x / _ratio);
      break;
    case AspectMode::EnvelopeParent:
      target = p.x / p.y < _ratio ? Vector2(p.y * _ratio, p.y) : Vector2(p.x, p.x / _ratio);
      break;
    case AspectMode::None: break;
  }
  if (std::fabs(target.x - size.x) < 0.01f && std::fabs(target.y - size.y) < 0.01f) return;
  if (_mode == AspectMode::FitInParent || _mode == AspectMode::EnvelopeParent) {
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
  }
  rt->SetSize(target);
}

// ---- VirtualList

namespace {

class RowModel : public QAbstractListModel {
 public:
  enum Roles { KindRole = Qt::UserRole + 1, IndexRole };
  int count = 0;
  VirtualList::KindProvider kinds;

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= count) return {};
    if (role == KindRole) return kinds ? QString::fromStdString(kinds(index.row())) : QString();
    if (role == IndexRole) return index.row();
    return {};
  }
  QHash<int, QByteArray> roleNames() const override { return {{KindRole, "kind"}, {IndexRole, "itemIndex"}}; }
  void Reset(int n) {
    beginResetModel();
    count = n;
    endResetModel();
  }
  void Changed(int first, int last) {
    if (count > 0 && first <= last) emit dataChanged(index(first), index(std::min(last, count - 1)));
  }
  void Insert(int at, int n) {
    beginInsertRows({}, at, at + n - 1);
    count += n;
    endInsertRows();
    // The rows after the new ones moved: their index role changed.
    Changed(at + n, count - 1);
  }
  void Remove(int at, int n) {
    beginRemoveRows({}, at, at + n - 1);
    count -= n;
    endRemoveRows();
    Changed(at, count - 1);
  }
};

}  // namespace

namespace {

// A row's items read their declared components only once their bindings ran, after the row was
// wrapped: every object of the row catches up on them.
void AddMissingDeclaredDeep(SceneObject* object, QQuickItem* rootItem) {
  if (!object) return;
  QQuickItem* item = rootItem ? rootItem : ui::ItemOf(object);
  prefab::AddMissingDeclared(object, item);
  for (SceneObject* child : object->children()) AddMissingDeclaredDeep(child, nullptr);
}

}  // namespace

// A row in sight or near it: not hidden and not waiting in the view's pool with its last index.
static bool InUse(const QQuickItem* row) { return row->isVisible() && !row->property("pooled").toBool(); }

static size_t CountComponents(const SceneObject* object) {
  size_t n = object->components().size();
  for (SceneObject* child : object->children()) n += CountComponents(child);
  return n;
}

struct VirtualList::Impl {
  QPointer<QQuickItem> view;
  RowModel* model = nullptr;
  Binder binder;
  QHash<QQuickItem*, Weak<SceneObject>> rows;
  // The rows waiting in the view's pool.
  QSet<QQuickItem*> pooled;
  // Rows whose items have finished and carry every component they declare: reusing one binds it
  // without walking its items again.
  QSet<QQuickItem*> settled;
  std::shared_ptr<PrefabInstance::Source> source = std::make_shared<PrefabInstance::Source>();
  bool watching = false;
  // Rows are bound only while the list shows (a hidden row may be one the view let go): a
  // binding asked for while the list was hidden, its screen behind another or not yet shown,
  // is made when it shows again.
  bool boundWhileHidden = false;
  Tween smooth;
  FlickDrag drag;
};

VirtualList::VirtualList() = default;
VirtualList::~VirtualList() = default;

void VirtualList::OnCreated() {
  _impl = std::make_unique<Impl>();
  _impl->view = ItemFor(this);
  if (!_impl->view) return;
  _impl->drag.enabled = _impl->view->property("interactive").toBool();
  _impl->drag.direction = _impl->view->property("orientation").toInt() == Qt::Horizontal ? 1 : 2;
  _impl->view->setProperty("interactive", false);
  _impl->source->path = Prefabs::PathOf(sceneObject()) + "#" + sceneObject()->name();
  _impl->model = new RowModel();
  _impl->model->setParent(_impl->view);
  _impl->view->setProperty("model", QVariant::fromValue<QObject*>(_impl->model));
  QQuickItem* content = qvariant_cast<QQuickItem*>(_impl->view->property("contentItem"));
  if (!content) return;
  auto self = weak<VirtualList>();
  ui::OnSignal(_impl->view, "visibleChanged()", [self] {
    VirtualList* list = self.get();
    if (!list || !list->_impl->view || !list->_impl->view->isVisible() || !list->_impl->boundWhileHidden) return;
    list->_impl->boundWhileHidden = false;
    // The view hears of its showing before its rows do: they are bound once they show too.
    QMetaObject::invokeMethod(
        list->_impl->view,
        [self] {
          if (VirtualList* l = self.get()) l->RefreshItems();
        },
        Qt::QueuedConnection);
  });
  // Rows come and go with the view's own pooling: wrap each new one, bind it, and follow reuse.
  ui::OnSignal(content, "childrenChanged()", [self, content] {
    VirtualList* list = self.get();
    if (!list) return;
    auto& d = *list->_impl;
    for (QQuickItem* child : content->childItems()) {
      if (d.rows.contains(child) || !ui::Has(child, "itemIndex")) continue;
      const std::string name = "Item " + child->property("kind").toString().toStdString();
      // The view owns its rows: the scene object leaves the item alone and goes with it.
      SceneObject* row = prefab::BuildObjects(child, name, list->sceneObject(), d.source, false, true);
      d.rows.insert(child, row->weak());
      auto forget = [self, child] {
        VirtualList* l = self.get();
        if (!l) return;
        if (SceneObject* g = l->_impl->rows.value(child).get()) SceneObject::Destroy(g);
        l->_impl->rows.remove(child);
        l->_impl->settled.remove(child);
        l->_impl->pooled.remove(child);
      };
      QObject::connect(child, &QObject::destroyed, forget);
      // The view takes a row it lets go for good out of the content at once and deletes it later:
      // the row's scene object goes now, so it is not stepped while it waits.
      QObject::connect(child, &QQuickItem::parentChanged, [child, forget] {
        if (!child->parentItem()) forget();
      });
      auto rebind = [self, child] {
        VirtualList* l = self.get();
        if (!l || !l->_impl->binder || !l->Ready(child)) return;
        if (l->_impl->view && !l->_impl->view->isVisible()) l->_impl->boundWhileHidden = true;
        if (!InUse(child)) return;
        if (SceneObject* g = l->_impl->rows.value(child).get()) {
          if (!l->_impl->settled.contains(child)) AddMissingDeclaredDeep(g, child);
          l->_impl->binder(g, child->property("itemIndex").toInt());
        }
      };
      // A row reports itself before its bindings have run: its kind and index arrive as changes.
      ui::OnSignal(child, "kindChanged()", [self, child, rebind] {
        VirtualList* l = self.get();
        if (!l) return;
        if (SceneObject* g = l->_impl->rows.value(child).get())
          g->SetName("Item " + child->property("kind").toString().toStdString());
        // Another kind may bring items of its own.
        l->_impl->settled.remove(child);
        rebind();
      });
      ui::OnSignal(child, "itemIndexChanged()", rebind);
      // A row taken back from the view's pool may show a new record at its old index and kind.
      ui::OnSignal(child, "pooledChanged()", [self, child, rebind] {
        VirtualList* l = self.get();
        if (!l) return;
        if (child->property("pooled").toBool()) l->_impl->pooled.insert(child);
        else l->_impl->pooled.remove(child);
        rebind();
      });
      if (d.binder && list->Ready(child)) {
        AddMissingDeclaredDeep(row, child);
        d.binder(row, child->property("itemIndex").toInt());
      }
      // The row's inner items finish after it reports itself: once they have, the components
      // they declare are added and the row is bound again with them.
      QPointer<QQuickItem> guard = child;
      QMetaObject::invokeMethod(
          content,
          [self, guard, rebind] {
            VirtualList* l = self.get();
            if (!l || !guard) return;
            bool missing = false;
            if (SceneObject* g = l->_impl->rows.value(guard).get()) {
              const size_t before = CountComponents(g);
              AddMissingDeclaredDeep(g, guard);
              missing = CountComponents(g) != before;
              l->_impl->settled.insert(guard.data());
            }
            if (missing) rebind();
          },
          Qt::QueuedConnection);
    }
  });
}

void VirtualList::LateStep() {
  // A row whose height changed after it was placed (bound once its items finished, or grown by
  // its content) has the view ask for a layout, which only the window's next polish would run:
  // laid out here, the rows below it move in the same frame, on every path that steps frames.
  if (_impl && _impl->view) QMetaObject::invokeMethod(_impl->view, "forceLayout");
  // A jump across a long list (a scroll from one end to the other) leaves many more rows in the
  // view's pool than it will take back, and a pooled row still costs every frame: its items are
  // walked whenever the content moves. Past a few spare ones the pool is emptied. A scroll of a
  // screen a frame hands the pool a screen of rows and takes them back the next frame, a row of
  // another kind among them at times: the pool keeps up to a screen of rows besides the spare
  // ones, or emptying it would make those rows anew (their items and their text) the next frame.
  if (!_impl || !_impl->view || _impl->pooled.isEmpty()) return;
  const qsizetype spare = kSparePooledRows + std::max<qsizetype>(0, _impl->rows.size() - _impl->pooled.size());
  if (_impl->pooled.size() <= spare || !_impl->view->property("reuseItems").toBool()) return;
  // The view empties its pool as reuse is switched off.
  _impl->view->setProperty("reuseItems", false);
  _impl->view->setProperty("reuseItems", true);
}

bool VirtualList::Ready(void* row) const {
  // Until its bindings ran, a row shows no kind; without kinds every row is ready at once.
  auto* item = static_cast<QQuickItem*>(row);
  return !(_impl->model && _impl->model->kinds) || !item->property("kind").toString().isEmpty();
}

void VirtualList::SetKindProvider(KindProvider provider) {
  if (_impl && _impl->model) _impl->model->kinds = std::move(provider);
}

void VirtualList::SetBinder(Binder binder) {
  if (_impl) _impl->binder = std::move(binder);
}

bool VirtualList::RowsInUseKeepTheirKinds(int below) const {
  if (!_impl || !_impl->model || !_impl->model->kinds) return true;
  for (auto it = _impl->rows.begin(); it != _impl->rows.end(); ++it) {
    if (!InUse(it.key())) continue;
    const int index = it.key()->property("itemIndex").toInt();
    if (index < below && it.key()->property("kind").toString().toStdString() != _impl->model->kinds(index)) return false;
  }
  return true;
}

void VirtualList::SetItemCount(int count) {
  if (!_impl || !_impl->model) return;
  count = std::max(0, count);
  RowModel& model = *_impl->model;
  const int before = model.count;
  // A list with rows keeps the rows that stay, bound again where they stand, and makes only the
  // rows it gains. A list emptied, filled from empty, or whose rows in sight now hold another
  // kind is laid out anew.
  if (before == 0 || count == 0 || !RowsInUseKeepTheirKinds(std::min(before, count))) {
    model.Reset(count);
    ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
    return;
  }
  if (count > before) model.Insert(before, count - before);
  else if (count < before) model.Remove(count, before - count);
  if (_impl->view) QMetaObject::invokeMethod(_impl->view, "forceLayout");
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
  RefreshItems();
}

void VirtualList::InsertItems(int index, int count) {
  if (!_impl || !_impl->model || count <= 0) return;
  // A view with no rows yet lays out nothing on an insert; it takes a reset to its new count.
  if (_impl->model->count == 0) _impl->model->Reset(count);
  else _impl->model->Insert(std::clamp(index, 0, _impl->model->count), count);
  // New rows in sight exist at once, as after a reset, not only after the next frame's layout.
  if (_impl->view) QMetaObject::invokeMethod(_impl->view, "forceLayout");
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

void VirtualList::RemoveItems(int index, int count) {
  if (!_impl || !_impl->model || index < 0 || index >= _impl->model->count || count <= 0) return;
  _impl->model->Remove(index, std::min(count, _impl->model->count - index));
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

namespace {

// The axis a list scrolls along: x for a horizontal ListView (orientation 1), else y.
struct Axis {
  bool horizontal = false;
  const char* content() const { return horizontal ? "contentX" : "contentY"; }
  const char* origin() const { return horizontal ? "originX" : "originY"; }
  const char* extent() const { return horizontal ? "contentWidth" : "contentHeight"; }
  qreal Viewport(const QQuickItem* v) const { return horizontal ? v->width() : v->height(); }
  qreal Start(const QQuickItem* row) const { return horizontal ? row->x() : row->y(); }
  qreal Length(const QQuickItem* row) const { return horizontal ? row->width() : row->height(); }
};

Axis AxisOf(const QQuickItem* v) { return Axis{v && v->property("orientation").toInt() == 1}; }

}  // namespace

void VirtualList::ScrollToEnd() {
  if (!_impl || !_impl->view) return;
  QMetaObject::invokeMethod(_impl->view, "positionViewAtEnd");
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
  // The rows made for the end were placed at the heights they had before their binding: laid
  // out at their own heights, the end is placed once more.
  QMetaObject::invokeMethod(_impl->view, "forceLayout");
  QMetaObject::invokeMethod(_impl->view, "positionViewAtEnd");
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

bool VirtualList::atBeginning() const {
  if (!_impl || !_impl->view) return false;
  return _impl->view->property(AxisOf(_impl->view).horizontal ? "atXBeginning" : "atYBeginning").toBool();
}
bool VirtualList::atEnd() const {
  if (!_impl || !_impl->view) return false;
  return _impl->view->property(AxisOf(_impl->view).horizontal ? "atXEnd" : "atYEnd").toBool();
}

void VirtualList::ScrollBy(float units) {
  if (!_impl || !_impl->view) return;
  QQuickItem* v = _impl->view;
  const Axis a = AxisOf(v);
  const qreal origin = v->property(a.origin()).toReal();
  const qreal max = origin + v->property(a.extent()).toReal() - a.Viewport(v);
  v->setProperty(a.content(), std::clamp(v->property(a.content()).toReal() + units, origin, std::max(max, origin)));
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

int VirtualList::itemCount() const { return _impl && _impl->model ? _impl->model->count : 0; }

void VirtualList::RefreshItems() {
  if (!_impl || !_impl->binder) return;
  if (_impl->view && !_impl->view->isVisible()) _impl->boundWhileHidden = true;
  for (auto it = _impl->rows.begin(); it != _impl->rows.end(); ++it)
    if (SceneObject* g = it.value().get(); g && InUse(it.key())) _impl->binder(g, it.key()->property("itemIndex").toInt());
}

void VirtualList::RefreshItem(int index) {
  if (!_impl || !_impl->binder) return;
  if (_impl->view && !_impl->view->isVisible()) _impl->boundWhileHidden = true;
  if (SceneObject* g = ViewForIndex(index)) _impl->binder(g, index);
}

void VirtualList::ScrollToIndex(int index) {
  if (!_impl || !_impl->view) return;
  // ListView.Beginning = 1.
  QMetaObject::invokeMethod(_impl->view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

int VirtualList::createdItemViews() const {
  if (!_impl) return 0;
  int n = 0;
  for (auto it = _impl->rows.begin(); it != _impl->rows.end(); ++it)
    if (it.value().get() && InUse(it.key())) ++n;
  return n;
}

SceneObject* VirtualList::ViewForIndex(int index) const {
  if (!_impl) return nullptr;
  for (auto it = _impl->rows.begin(); it != _impl->rows.end(); ++it)
    if (InUse(it.key()) && it.key()->property("itemIndex").toInt() == index) return it.value().get();
  return nullptr;
}

namespace {

struct Span {
  qreal origin = 0, max = 0;
};

Span ScrollSpan(const QQuickItem* v) {
  const Axis a = AxisOf(v);
  const qreal origin = v->property(a.origin()).toReal();
  const qreal range = v->property(a.extent()).toReal() - a.Viewport(v);
  return {origin, origin + std::max<qreal>(range, 0)};
}

}  // namespace

double VirtualList::normalizedPosition() const {
  if (!_impl || !_impl->view) return 0;
  const QQuickItem* v = _impl->view;
  const Span span = ScrollSpan(v);
  if (span.max - span.origin < 0.5) return 0;
  const double t = (v->property(AxisOf(v).content()).toReal() - span.origin) / (span.max - span.origin);
  return std::clamp(1.0 - t, 0.0, 1.0);
}

void VirtualList::SetNormalizedPosition(double position) {
  if (!_impl || !_impl->view) return;
  QQuickItem* v = _impl->view;
  const Span span = ScrollSpan(v);
  v->setProperty(AxisOf(v).content(), span.origin + (1.0 - std::clamp(position, 0.0, 1.0)) * (span.max - span.origin));
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

namespace {

// The content position that puts a row's pivot at a viewport offset. Finding the row's place
// needs the row to exist, so the view is brought to it first; the caller restores or keeps that.
qreal TargetY(QQuickItem* v, int index, float viewportOffset, float itemPivot) {
  QMetaObject::invokeMethod(v, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
  ui::ProcessPendingUiWorkAround(v);
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(v, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
  const Span span = ScrollSpan(v);
  const Axis a = AxisOf(v);
  const qreal at = item ? a.Start(item) + itemPivot * a.Length(item) - viewportOffset * a.Viewport(v)
                        : v->property(a.content()).toReal();
  return std::clamp(at, span.origin, span.max);
}

}  // namespace

void VirtualList::ScrollToIndex(int index, float viewportOffset, float itemPivot) {
  if (!_impl || !_impl->view || index < 0 || index >= itemCount()) return;
  _impl->smooth.Kill();
  QQuickItem* v = _impl->view;
  v->setProperty(AxisOf(v).content(), TargetY(v, index, viewportOffset, itemPivot));
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

bool VirtualList::SmoothScrollTo(int index, float duration, float viewportOffset, float itemPivot, std::function<void()> done,
                                 bool overrideCurrent) {
  if (!_impl || !_impl->view || index < 0 || index >= itemCount()) return false;
  if (isSmoothScrolling() && !overrideCurrent) return false;
  _impl->smooth.Kill();
  QPointer<QQuickItem> v = _impl->view;
  const char* axis = AxisOf(v).content();
  const qreal from = v->property(axis).toReal();
  const qreal to = TargetY(v, index, viewportOffset, itemPivot);
  v->setProperty(axis, from);
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
  if (duration <= 0) {
    v->setProperty(axis, to);
    ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
    if (done) done();
    return true;
  }
  _impl->smooth = Tweens::Value(static_cast<float>(from), static_cast<float>(to), duration, [v, axis](float at) {
                    if (v) v->setProperty(axis, at);
                  })
                      .SetEase(Ease::OutCubic)
                      .SetLink(this);
  // The target was taken from rows laid out before the scroll; rows measured on the way (a long
  // list of lines of several heights) move it, so the arrival places the row once more.
  _impl->smooth.OnComplete([v, axis, index, viewportOffset, itemPivot, done = std::move(done)] {
    if (v && index < v->property("count").toInt()) {
      v->setProperty(axis, TargetY(v, index, viewportOffset, itemPivot));
      ui::ProcessPendingUiWorkAround(v);
    }
    if (done) done();
  });
  return true;
}

bool VirtualList::isSmoothScrolling() const { return _impl && _impl->smooth.IsActive(); }

std::vector<int> VirtualList::VisibleIndices() const {
  std::vector<int> out;
  if (!_impl || !_impl->view) return out;
  const Axis a = AxisOf(_impl->view);
  const qreal top = _impl->view->property(a.content()).toReal();
  const qreal bottom = top + a.Viewport(_impl->view);
  for (auto it = _impl->rows.begin(); it != _impl->rows.end(); ++it) {
    const QQuickItem* row = it.key();
    if (!InUse(row) || !it.value().get()) continue;
    const int index = row->property("itemIndex").toInt();
    if (index < 0 || index >= itemCount()) continue;
    if (a.Start(row) + a.Length(row) > top && a.Start(row) < bottom) out.push_back(index);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

float VirtualList::contentHeight() const { return _impl && _impl->view ? F(_impl->view, "contentHeight") : 0.0f; }
float VirtualList::viewportHeight() const { return _impl && _impl->view ? static_cast<float>(_impl->view->height()) : 0.0f; }
bool VirtualList::isDragging() const { return _impl && _impl->drag.dragging; }

void VirtualList::OnBeginDrag(PointerInput& e) {
  if (_impl) _impl->drag.Begin(_impl->view, e, sceneObject());
}

void VirtualList::OnDrag(PointerInput& e) {
  if (_impl) _impl->drag.Drag(_impl->view, e);
}

void VirtualList::OnEndDrag(PointerInput&) {
  if (_impl) _impl->drag.End(_impl->view);
}

void VirtualList::OnScroll(PointerInput& e) {
  if (!_impl || !_impl->drag.Scroll(_impl->view, e)) PassScrollUp(sceneObject(), e);
}

void VirtualList::ForceLayout() {
  if (!_impl || !_impl->view) return;
  QMetaObject::invokeMethod(_impl->view, "forceLayout");
  ui::ProcessPendingUiWorkAround(_impl ? _impl->view : nullptr);
}

}  // namespace engine
