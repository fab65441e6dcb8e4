#include "engine/ui/UiProbe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlListReference>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

#include "engine/loop/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// One item a player can see, and where it shows (window coordinates, cut by the window and every
// clipping parent).
struct SeenItem {
  QQuickItem* item;
  QRectF shown;
};

// Visits the shown items in painting order (later ones are drawn over earlier ones).
template <class Visit>
void WalkShown(QQuickItem* item, QRectF clip, qreal opacity, const Visit& visit) {
  if (!item || !item->isVisible()) return;
  opacity *= item->opacity();
  if (opacity <= 0.01) return;
  // An inactive scene object's item is hidden (isVisible above); the scene's own tree is not walked
  // here, so an object on its way out at the end of the frame is never touched.
  const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRectF shown = bounds.intersected(clip);
  if (shown.width() > 0.5 && shown.height() > 0.5) visit(SeenItem{item, shown});
  if (item->clip()) clip = shown;
  if (ui::KeepsItsChildrenToItself(item)) return;
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children) WalkShown(child, clip, opacity, visit);
}

template <class Visit>
void ForEachShown(const Visit& visit) {
  QQuickWindow* w = ui::window();
  QQuickItem* canvas = ui::canvasItem();
  if (!w || !canvas) return;
  Ui::ProcessPendingUiWork();
  WalkShown(canvas, QRectF(0, 0, w->width(), w->height()), 1.0, visit);
}

bool IsTextItem(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The text an item shows as a player reads it, or none for a non-text item and a password field.
std::optional<std::string> ShownText(const QQuickItem* item) {
  if (!IsTextItem(item)) return std::nullopt;
  // TextInput.Normal is 0; every other echo mode hides what was typed.
  if (ui::Has(item, "echoMode") && ui::Read(item, "echoMode").toInt() != 0) return std::nullopt;
  QString text = ui::Read(item, "text").toString();
  // Text.PlainText is 0; the other formats read as the document they make.
  if (ui::Has(item, "textFormat") && ui::Read(item, "textFormat").toInt() != 0 && text.contains('<'))
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
  text = text.trimmed();
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

// The fields typed into through the probe: what they hold is the typist's, not what the app
// shows (a field the app fills itself, such as a suggested message, reads as shown).
std::vector<QPointer<QQuickItem>>& TypedInto() {
  static std::vector<QPointer<QQuickItem>> fields;
  return fields;
}
bool HoldsTypedText(const QQuickItem* item) {
  auto& fields = TypedInto();
  return std::any_of(fields.begin(), fields.end(), [&](const QPointer<QQuickItem>& f) { return f == item; });
}

// Whether `shown` holds `text`, where a number (digits only) must not run on into further digits
// or a decimal part there.
bool ContainsAsShown(const std::string& shown, const std::string& text) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const bool number = std::all_of(text.begin(), text.end(), digit);
  const bool numericStart = number, numericEnd = number;
  for (size_t at = shown.find(text); at != std::string::npos; at = shown.find(text, at + 1)) {
    const size_t end = at + text.size();
    const bool runsBefore = numericStart && at > 0 &&
                            (digit(shown[at - 1]) || (at > 1 && (shown[at - 1] == '.' || shown[at - 1] == ',') && digit(shown[at - 2])));
    const bool runsAfter = numericEnd && end < shown.size() &&
                           (digit(shown[end]) || (end + 1 < shown.size() && (shown[end] == '.' || shown[end] == ',') && digit(shown[end + 1])));
    if (!runsBefore && !runsAfter) return true;
  }
  return false;
}

// The item a press at the point goes to, as the window delivers it: the topmost enabled item there
// that takes the left button (an item drawn fully transparent still takes it).
QQuickItem* ReceiverAt(QQuickItem* item, QPointF scenePoint) {
  if (!item || !item->isVisible() || !item->isEnabled()) return nullptr;
  const QPointF local = item->mapFromScene(scenePoint);
  if (item->clip() && !item->contains(local)) return nullptr;
  if (!ui::KeepsItsChildrenToItself(item)) {
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (QQuickItem* receiver = ReceiverAt(*it, scenePoint)) return receiver;
  }
  // A text takes a press only on a link in it, and passes every other press to what lies below.
  if (item->inherits("QQuickText")) return nullptr;
  return (item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local) ? item : nullptr;
}

// The root item of the outermost prefab an item was made in (its screen, the dialogs' layer, a
// toast): rows and parts made from prefabs of their own sit inside it.
QQuickItem* OutermostPrefabRootOf(QQuickItem* item) {
  QQuickItem* root = nullptr;
  for (QQuickItem* at = item; at; at = at->parentItem())
    if (RectTransform* rt = ui::RectOf(at); rt && rt->sceneObject() && rt->sceneObject()->FindComponent<PrefabInstance>())
      root = at;
  return root;
}

// The screen or dialog an item lies in, when it lies in one.
QQuickItem* PressScopeOf(QQuickItem* item) {
  for (QQuickItem* at = item; at; at = at->parentItem())
    if (RectTransform* rt = ui::RectOf(at); rt && rt->sceneObject() && rt->sceneObject()->FindComponent<PressScope>()) return at;
  return nullptr;
}

// The place a part's presses belong to: the screen or dialog it lies in (the nearest press
// scope), or else the outermost prefab it was made in.
QQuickItem* PressRootOf(QQuickItem* item) {
  if (QQuickItem* scope = PressScopeOf(item)) return scope;
  return OutermostPrefabRootOf(item);
}

// Whether a press went into a dialog (or screen) that the item does not lie in.
bool InAnotherScope(QQuickItem* item, QQuickItem* receiver) {
  QQuickItem* scope = receiver ? PressScopeOf(receiver) : nullptr;
  return scope && scope != item && !scope->isAncestorOf(item);
}

// Whether a press meant for the item, which went to `receiver`, stays in the item's own place: it
// goes to nothing, to the bare canvas, or to an item of the item's screen or dialog that is not in
// a newer dialog laid over it.
bool PressStaysWith(QQuickItem* item, QQuickItem* receiver) {
  if (!receiver || receiver == ui::canvasItem()) return true;
  QQuickItem* root = PressRootOf(item);
  return root && root->isAncestorOf(receiver) && !InAnotherScope(item, receiver);
}

// Whether `over` is painted after `under` (children after their parent, siblings by z, then in
// order), as the window draws them.
bool PaintedOver(QQuickItem* over, QQuickItem* under) {
  if (under->isAncestorOf(over)) return true;
  if (over->isAncestorOf(under)) return false;
  auto chain = [](QQuickItem* item) {
    std::vector<QQuickItem*> items;
    for (QQuickItem* at = item; at; at = at->parentItem()) items.push_back(at);
    std::reverse(items.begin(), items.end());
    return items;
  };
  const auto a = chain(over), b = chain(under);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == 0 || i >= a.size() || i >= b.size()) return false;
  QList<QQuickItem*> siblings = a[i - 1]->childItems();
  std::stable_sort(siblings.begin(), siblings.end(), [](QQuickItem* x, QQuickItem* y) { return x->z() < y->z(); });
  return siblings.indexOf(a[i]) > siblings.indexOf(b[i]);
}

// Whether a dialog lies over the item where a finger would touch it: a press at its middle goes
// into a dialog the item is not in, drawn over it (a newer dialog's catcher).
bool CoveredByADialog(const SeenItem& seen) {
  QQuickItem* receiver = ReceiverAt(ui::canvasItem(), seen.shown.center());
  return InAnotherScope(seen.item, receiver) && PaintedOver(receiver, seen.item);
}

// Whether the item and every item it lies in take input (a disabled button does not).
bool TakesInput(const QQuickItem* item) {
  for (const QQuickItem* at = item; at; at = at->parentItem())
    if (!at->isEnabled()) return false;
  return true;
}

// Whether the part, or an object it lies in within its screen or dialog, has a component that
// reads the finger itself (a press-and-hold control, which no item's mouse handling sees).
bool ReadsPointerItself(QQuickItem* item, QQuickItem* root) {
  for (QQuickItem* at = item; at && at != root; at = at->parentItem())
    if (RectTransform* rt = ui::RectOf(at); rt && rt->sceneObject() && !PointerEvents::Handlers<IPointerReader>(rt->sceneObject()).empty())
      return true;
  return false;
}

// Whether a drag at the point reaches the part through the engine's pointer: it finds the part or
// something inside it, and a handler of drags takes it from there (a board drawn without a mouse
// area).
bool DragsReach(QQuickItem* item, Vector2 point) {
  RectTransform* rt = ui::RectOf(item);
  SceneObject* part = rt ? rt->sceneObject() : nullptr;
  SceneObject* hit = PointerEvents::RaycastObject(point);
  if (!part || !hit || !PointerEvents::GetEventHandler<IDragStartReceiver>(hit)) return false;
  for (SceneObject* at = hit; at; at = at->parent())
    if (at == part) return true;
  return false;
}

// A tap at the middle of what shows reaches the part when the press goes to the part itself, to
// an item inside it, or to an item of the same control within its screen or dialog (a button's
// mouse area beside its caption, a list row's button under its texts). A press that would go to
// something of another screen, dialog or layer, or to an item spread over the whole screen the
// part is on, means the part is covered. A part that reads the finger itself sees every press on
// its rectangle: it is reached unless the press goes to another screen, dialog or layer; so is a
// part the engine's pointer finds under a drag handler.
std::optional<Vector2> Reachable(const SeenItem& seen) {
  if (!TakesInput(seen.item)) return std::nullopt;
  QQuickItem* canvas = ui::canvasItem();
  QQuickItem* receiver = ReceiverAt(canvas, seen.shown.center());
  const Vector2 point = ui::SceneToCanvas(seen.shown.center());
  QQuickItem* root = PressRootOf(seen.item);
  const bool staysWith = root && PressStaysWith(seen.item, receiver);
  if (staysWith && ReadsPointerItself(seen.item, root)) return point;
  // A part whose drags the engine's pointer carries is reached where that pointer finds it,
  // unless the press goes to another screen, dialog or layer.
  if (staysWith && DragsReach(seen.item, point)) return point;
  if (!receiver || receiver == canvas) return std::nullopt;
  if (receiver == seen.item || seen.item->isAncestorOf(receiver)) return point;
  QQuickItem* shared = receiver->parentItem();
  while (shared && !shared->isAncestorOf(seen.item)) shared = shared->parentItem();
  if (!shared || !root || shared == root || !root->isAncestorOf(shared)) return std::nullopt;
  return point;
}

template <class Match>
std::optional<Vector2> TopmostReachable(const Match& match) {
  std::vector<SeenItem> found;
  ForEachShown([&](const SeenItem& seen) {
    if (match(seen)) found.push_back(seen);
  });
  for (auto it = found.rbegin(); it != found.rend(); ++it)
    if (auto point = Reachable(*it)) return point;
  return std::nullopt;
}

// A part of a screen or dialog by its scene object's name; an item the engine drew itself (the
// photo picker's) by its object name.
bool NamedPart(const SeenItem& seen, const std::string& name) {
  const RectTransform* rt = ui::RectOf(seen.item);
  if (rt && rt->sceneObject()) return rt->sceneObject()->name() == name;
  return !rt && !name.empty() && seen.item->objectName() == QString::fromStdString(name);
}

void SendKey(int key, const QString& text) {
  QQuickWindow* w = ui::window();
  if (!w) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
}

}  // namespace

std::optional<Vector2> UiProbe::TapPointOfObject(const std::string& name) {
  return TopmostReachable([&](const SeenItem& seen) { return NamedPart(seen, name); });
}

std::optional<Vector2> UiProbe::TapPointOfText(const std::string& text) {
  if (auto exact = TopmostReachable([&](const SeenItem& seen) { return ShownText(seen.item) == text; })) return exact;
  return TopmostReachable([&](const SeenItem& seen) {
    const auto shown = ShownText(seen.item);
    return shown && shown->find(text) != std::string::npos;
  });
}

bool UiProbe::IsObjectShown(const std::string& name) {
  bool shown = false;
  ForEachShown([&](const SeenItem& seen) { shown = shown || NamedPart(seen, name); });
  return shown;
}

bool UiProbe::IsTextShown(const std::string& text, const std::string& part) {
  if (text.empty()) return false;
  std::vector<QQuickItem*> parts;
  if (!part.empty()) {
    ForEachShown([&](const SeenItem& seen) {
      if (NamedPart(seen, part)) parts.push_back(seen.item);
    });
    if (parts.empty()) return false;
  }
  auto inPart = [&](QQuickItem* item) {
    return parts.empty() || std::any_of(parts.begin(), parts.end(), [&](QQuickItem* p) { return p == item || p->isAncestorOf(item); });
  };
  bool shown = false;
  ForEachShown([&](const SeenItem& seen) {
    if (shown || !inPart(seen.item) || (parts.empty() && HoldsTypedText(seen.item))) return;
    if (const auto t = ShownText(seen.item))
      shown = ContainsAsShown(*t, text) && (!parts.empty() || !CoveredByADialog(seen));
  });
  return shown;
}

bool UiProbe::IsPressable(const std::string& name) { return TapPointOfObject(name).has_value(); }

bool UiProbe::IsSettled(const SceneObject* object) {
  QQuickItem* item = object ? ui::ItemOf(object) : nullptr;
  if (!item || !item->isVisible()) return false;
  std::vector<QQuickItem*> pending{item};
  while (!pending.empty()) {
    QQuickItem* at = pending.back();
    pending.pop_back();
    QQmlListReference transitions(at, "transitions");
    for (qsizetype i = 0; transitions.isValid() && i < transitions.count(); ++i)
      if (QObject* t = transitions.at(i); t && t->property("running").toBool()) return false;
    for (QQuickItem* child : at->childItems()) pending.push_back(child);
  }
  return true;
}

std::vector<std::string> UiProbe::ShownTexts() {
  std::vector<std::string> texts;
  ForEachShown([&](const SeenItem& seen) {
    if (auto t = ShownText(seen.item)) texts.push_back(*t);
  });
  return texts;
}

std::vector<std::string> UiProbe::TextsIn(const std::string& part) {
  std::vector<QQuickItem*> parts;
  ForEachShown([&](const SeenItem& seen) {
    if (NamedPart(seen, part)) parts.push_back(seen.item);
  });
  std::vector<std::string> texts;
  ForEachShown([&](const SeenItem& seen) {
    if (std::none_of(parts.begin(), parts.end(), [&](QQuickItem* p) { return p == seen.item || p->isAncestorOf(seen.item); })) return;
    if (auto t = ShownText(seen.item)) texts.push_back(*t);
  });
  return texts;
}

bool UiProbe::TypeText(const std::string& text) {
  QQuickWindow* w = ui::window();
  QQuickItem* focus = w ? w->activeFocusItem() : nullptr;
  if (!focus || !IsTextItem(focus)) return false;
  auto& fields = TypedInto();
  fields.erase(std::remove_if(fields.begin(), fields.end(), [](const QPointer<QQuickItem>& f) { return f.isNull(); }), fields.end());
  if (!HoldsTypedText(focus)) fields.emplace_back(focus);
  const QString all = QString::fromStdString(text);
  for (char32_t c : all.toUcs4()) SendKey(0, QString::fromUcs4(&c, 1));
  return true;
}

bool UiProbe::EraseText(int count) {
  QQuickWindow* w = ui::window();
  QQuickItem* focus = w ? w->activeFocusItem() : nullptr;
  if (!focus || !IsTextItem(focus)) return false;
  for (int i = 0; i < count; ++i) SendKey(Qt::Key_Backspace, QString());
  return true;
}

void UiProbe::PressEnter() { SendKey(Qt::Key_Return, "\r"); }

void UiProbe::PressBackKey() { SendKey(Qt::Key_Escape, QString()); }

}  // namespace engine
