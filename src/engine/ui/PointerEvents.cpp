#include "engine/ui/PointerEvents.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/WebView.h"

namespace engine {
namespace {

struct Gesture {
  bool pressed = false;
  bool dragging = false;
  PointerInput data;
  Weak<SceneObject> press;
  Weak<SceneObject> drag;
};

struct PointerState {
  float threshold = PointerEvents::kDefaultDragThreshold;
  Gesture gesture;
};

PointerState& Pointer() {
  static PointerState s;
  return s;
}

float CanvasScale() { return std::max(1e-6f, Ui::canvasScale()); }

Vector2 ToCanvas(QPointF windowPoint) {
  return {static_cast<float>(windowPoint.x()) / CanvasScale(), Ui::canvasHeight() - static_cast<float>(windowPoint.y()) / CanvasScale()};
}

QPointF ToWindow(Vector2 p) { return {p.x * CanvasScale(), (Ui::canvasHeight() - p.y) * CanvasScale()}; }

// Whether a press on this object stays with it: it draws something that is a pointer target, is a
// control, a scroll area or a page, handles pointer events itself, or its item takes the mouse.
// A bare rectangle that only groups or lays out (a layer over every screen, a screen's frame)
// lets the press through to what lies below, as it lets Qt's own taps through.
bool TakesPresses(SceneObject* go, QQuickItem* item) {
  for (Component* c : go->components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      if (g->raycastTarget()) return true;
      continue;
    }
    if (dynamic_cast<UiControl*>(c) || dynamic_cast<ScrollPane*>(c) || dynamic_cast<VirtualList*>(c) ||
        dynamic_cast<MeshGraphic*>(c) || dynamic_cast<SkeletonAnimation*>(c) || dynamic_cast<WebView*>(c))
      return true;
    if (dynamic_cast<IDragPrepareReceiver*>(c) || dynamic_cast<IDragStartReceiver*>(c) || dynamic_cast<IDragReceiver*>(c) ||
        dynamic_cast<IDragEndReceiver*>(c) || dynamic_cast<IScrollHandler*>(c) || dynamic_cast<IPointerReader*>(c))
      return true;
  }
  return item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
}

// Depth first, topmost first: the deepest scene object whose item holds the point and that takes
// presses. Items that are no scene object (a particle painter, a plain label) are looked through.
SceneObject* Hit(QQuickItem* item, QPointF scenePoint) {
  if (!item || !item->isVisible() || item->opacity() <= 0) return nullptr;
  // A disabled subtree (an opacity group that lets touches through, a cover fading out) takes no
  // presses, as it takes no taps.
  if (!item->isEnabled()) return nullptr;
  const QPointF local = item->mapFromScene(scenePoint);
  if (item->clip() && !item->contains(local)) return nullptr;
  QList<QQuickItem*> children;
  if (!ui::KeepsItsChildrenToItself(item)) children = item->childItems();
  std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (SceneObject* g = Hit(*it, scenePoint)) return g;
  RectTransform* rt = ui::RectOf(item);
  if (!rt || !item->contains(local)) return nullptr;
  SceneObject* go = rt->sceneObject();
  return go && go->isActiveInTree() && TakesPresses(go, item) ? go : nullptr;
}

void BeginDrag(Gesture& g) {
  g.dragging = true;
  g.data.pointerDrag = g.drag.get();
  // A handler may hand the drag over to an ancestor; the new one gets the begin too.
  for (int hops = 0; hops < 64; ++hops) {
    SceneObject* target = g.data.pointerDrag;
    if (!target) break;
    PointerEvents::Execute<IDragStartReceiver>(target, g.data, &IDragStartReceiver::OnBeginDrag);
    if (g.data.pointerDrag == target) break;
    // Handed on: to the nearest object from there up that takes drags.
    g.data.pointerDrag = PointerEvents::GetEventHandler<IDragStartReceiver>(g.data.pointerDrag);
  }
  g.drag = g.data.pointerDrag ? g.data.pointerDrag->weak() : Weak<SceneObject>();
  // The finger now belongs to the drag: whatever item holds the mouse lets go (a button does not
  // click, a scroll area does not start its own drag).
  if (QQuickWindow* w = ui::window())
    if (QQuickItem* grabber = w->mouseGrabberItem()) grabber->ungrabMouse();
}

void OnPress(Vector2 p) {
  Gesture& g = Pointer().gesture;
  g = Gesture{};
  g.pressed = true;
  g.data.position = g.data.pressPosition = p;
  SceneObject* under = PointerEvents::RaycastObject(p);
  g.press = under ? under->weak() : Weak<SceneObject>();
  g.data.pointerPress = under;
  if (SceneObject* potential = PointerEvents::GetEventHandler<IDragPrepareReceiver>(under))
    PointerEvents::Execute<IDragPrepareReceiver>(potential, g.data, &IDragPrepareReceiver::OnInitializePotentialDrag);
  SceneObject* drag = PointerEvents::GetEventHandler<IDragReceiver>(under);
  if (!drag) drag = PointerEvents::GetEventHandler<IDragStartReceiver>(under);
  g.drag = drag ? drag->weak() : Weak<SceneObject>();
}

void OnMove(Vector2 p) {
  Gesture& g = Pointer().gesture;
  if (!g.pressed) return;
  g.data.delta = p - g.data.position;
  g.data.position = p;
  g.data.pointerPress = g.press.get();
  if (!g.dragging) {
    const Vector2 moved = p - g.data.pressPosition;
    if (!g.drag || std::hypot(moved.x, moved.y) < Pointer().threshold) return;
    // The begin carries the whole way from the press.
    g.data.delta = moved;
    BeginDrag(g);
    return;
  }
  if (SceneObject* target = g.drag.get()) PointerEvents::Execute<IDragReceiver>(target, g.data, &IDragReceiver::OnDrag);
}

void OnRelease(Vector2 p) {
  Gesture& g = Pointer().gesture;
  if (!g.pressed) return;
  g.data.delta = p - g.data.position;
  g.data.position = p;
  if (g.dragging)
    if (SceneObject* target = g.drag.get()) PointerEvents::Execute<IDragEndReceiver>(target, g.data, &IDragEndReceiver::OnEndDrag);
  g = Gesture{};
}

void OnWheel(Vector2 p, Vector2 notches) {
  PointerInput e;
  e.position = e.pressPosition = p;
  e.scrollDelta = {notches.x * PointerEvents::kWheelStep, notches.y * PointerEvents::kWheelStep};
  SceneObject* under = PointerEvents::RaycastObject(p);
  e.pointerPress = under;
  if (SceneObject* target = PointerEvents::GetEventHandler<IScrollHandler>(under))
    PointerEvents::Execute<IScrollHandler>(target, e, &IScrollHandler::OnScroll);
}

}  // namespace

namespace ui {

// Called by the window's event watcher before the items see the event.
void DeliverPointerEvent(QEvent* event) {
  // A finger arrives as touch events; the mouse events Qt makes from them are not seen twice.
  if (auto* m = dynamic_cast<QMouseEvent*>(event); m && m->source() == Qt::MouseEventSynthesizedByQt) return;
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto* t = static_cast<QTouchEvent*>(event);
      if (t->points().isEmpty()) break;
      const Vector2 p = ToCanvas(t->points().first().position());
      if (event->type() == QEvent::TouchBegin) OnPress(p);
      else if (event->type() == QEvent::TouchUpdate) OnMove(p);
      else OnRelease(p);
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton) OnPress(ToCanvas(m->position()));
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->buttons() & Qt::LeftButton) OnMove(ToCanvas(m->position()));
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton) OnRelease(ToCanvas(m->position()));
      break;
    }
    case QEvent::Wheel: {
      auto* w = static_cast<QWheelEvent*>(event);
      const QPoint a = w->angleDelta();
      OnWheel(ToCanvas(w->position()), {static_cast<float>(a.x()) / 120.0f, static_cast<float>(a.y()) / 120.0f});
      break;
    }
    default:
      break;
  }
}

}  // namespace ui

float PointerEvents::dragThreshold() { return Pointer().threshold; }
void PointerEvents::SetDragThreshold(float units) { Pointer().threshold = std::max(0.0f, units); }
bool PointerEvents::isDragging() { return Pointer().gesture.dragging; }

SceneObject* PointerEvents::RaycastObject(Vector2 canvasPoint) {
  QQuickItem* canvas = ui::canvasItem();
  QQuickWindow* w = ui::window();
  if (!canvas || !w) return nullptr;
  return Hit(canvas, ToWindow(canvasPoint));
}

namespace {
void SendMouse(QEvent::Type type, Vector2 p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QQuickWindow* w = ui::window();
  if (!w) return;
  Ui::ProcessPendingUiWork();
  const QPointF local = ToWindow(p);
  QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}
}  // namespace

void PointerEvents::SendPointerDown(Vector2 p) { SendMouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void PointerEvents::SendPointerMove(Vector2 p) { SendMouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
void PointerEvents::SendPointerUp(Vector2 p) { SendMouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

void PointerEvents::SendScroll(Vector2 p, Vector2 notches) {
  QQuickWindow* w = ui::window();
  if (!w) return;
  Ui::ProcessPendingUiWork();
  const QPointF local = ToWindow(p);
  QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(static_cast<int>(notches.x * 120), static_cast<int>(notches.y * 120)),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace engine
