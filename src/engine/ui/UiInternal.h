#pragma once
// Engine-internal: the Qt side of the UI layer. Include only from engine .cpp files.
#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {

class SceneObject;
class RectTransform;
class UiBehaviour;

// The Qt item of a UI behaviour (null before it has one).
QQuickItem* ItemFor(const UiBehaviour* b);

namespace ui {

QQmlEngine* qml();
// Counts and logs a QML error and hands it to the watcher: a warning of the engine, or a prefab
// that does not compile or cannot be made (which callers may catch and carry on from).
void ReportQmlError(const std::string& text);
QQuickWindow* window();
// The canvas item and its two layers (children of the canvas, filling it).
QQuickItem* canvasItem();
QQuickItem* mainLayer();
QQuickItem* topLayer();

// Makes an item from a short QML text such as "import QtQuick; Image {}", compiled once per
// text; parented to `parent` (visual and object parent). Null (logged) when it fails.
QQuickItem* CreateItem(const char* qmlText, QQuickItem* parent);

// A window-wide chooser (a picture, a date) made from its QML text over everything else, on the
// top layer; null when there is no window. Closing it hides it at once and frees it later, so an
// answer sent after the close finds it gone.
QQuickItem* OpenOverlay(const char* qmlText);
void CloseOverlay(QPointer<QQuickItem>& item);

// The item of an object's RectTransform (null when it has none).
QQuickItem* ItemOf(const SceneObject* object);
// The RectTransform that wraps an item (null when none does).
RectTransform* RectOf(const QQuickItem* item);
// The next RectTransform made wraps `item` instead of making its own; `keepItem` leaves the item
// alive when the RectTransform goes.
void AdoptNext(QQuickItem* item, bool keepItem);
// Where children of an item go (a scroll area's moving content).
QQuickItem* ChildHost(QQuickItem* item);
// True for an item whose children are not the engine's to walk: a web view draws its page through
// the browser engine's own items, whose classes are built without run-time type information and
// hold no scene object, layout or template. Walks over the item tree stop at such an item.
bool KeepsItsChildrenToItself(const QQuickItem* item);
// Posted events, then the rows, columns and layouts inside `item` and above it settle, as
// Ui::ProcessPendingUiWork settles the whole window's, for a part just made: a list that makes
// its rows one by one then walks each new row, not every item of the window at each.
void ProcessPendingUiWorkAround(QQuickItem* item);
// The web view handle tells before it makes its first view.
void NoteWebViewMade();

inline QColor ToQColor(Color c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }
inline Color FromQColor(const QColor& c) {
  return Color(static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
               static_cast<float>(c.alphaF()));
}
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// Runs fn whenever `object` raises the signal (by signature, such as "clicked()"), for as long as
// the object lives. False when it has no such signal.
bool OnSignal(QObject* object, const char* signature, std::function<void()> fn);

// The same for a signal whose first argument is a string (such as "linkActivated(QString)").
bool OnStringSignal(QObject* object, const char* signature, std::function<void(const QString&)> fn);
// A canvas point (layout units, y up) in the window's scene coordinates.
QPointF CanvasToScene(Vector2 canvasPoint);
Vector2 SceneToCanvas(QPointF scenePoint);

// Reads a QML property by name; invalid when the item has none.
QVariant Read(const QObject* object, const char* name);
bool Has(const QObject* object, const char* name);
// Writes a property by name; false when the item has none (nothing written).
bool Write(QObject* object, const char* name, const QVariant& value);

}  // namespace ui
}  // namespace engine
