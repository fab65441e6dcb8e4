#include "engine/ui/Ui.h"
#include "engine/ui/Input.h"

#include <QAnimationDriver>
#include <QVariantAnimation>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QOpenGLContext>
#include <QQmlNetworkAccessManagerFactory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QScreen>
#include <QSet>
#include <QSGRendererInterface>
#include <atomic>
#include <cstdlib>
#include <functional>

#include "engine/device/DeviceInfo.h"
#include "engine/loop/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/net/LoopbackOnly.h"
#include "engine/media/TextureImageProvider.h"
#include "engine/ui/EmojiPicture.h"
#include "engine/ui/ShadowPicture.h"
#include "engine/ui/GradientPicture.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiInternal.h"

namespace engine::ui {
// The pointer events' entry (PointerEvents.cpp).
void DeliverPointerEvent(QEvent* event);
}  // namespace engine::ui

namespace engine {
namespace {

// What QML fetches over the network by itself is counted, so that tests can tell a text asked
// for nothing. QML makes its managers on its loader threads.
std::atomic<int> g_qmlNetworkRequests{0};

class CountingAccessManager : public QNetworkAccessManager {
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
    ++g_qmlNetworkRequests;
    if (!LoopbackOnly::Allows(request.url().toString().toStdString())) {
      QNetworkRequest refused(request);
      refused.setUrl(QUrl("refused:"));  // an unknown scheme fails at once
      return QNetworkAccessManager::createRequest(op, refused, data);
    }
    return QNetworkAccessManager::createRequest(op, request, data);
  }
};

class CountingAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
 public:
  QNetworkAccessManager* create(QObject* parent) override { return new CountingAccessManager(parent); }
};

// QML animations (transitions, states, particles) follow the engine clock, so a hand-stepped test
// sees the same frames every run and the app's animations pause with the frame loop.
//
// Qt stops the driver whenever nothing animates and, on the next start, takes its time from its
// own wall clock and resets the last tick, so the first animation after a quiet spell (a dialog's
// hide fade, long after its show) took the whole spell for its first frame and ended in it. An
// animation of our own runs for as long as the driver is installed: the driver never stops and
// every animation's time is the engine's, frame after frame.
class EngineAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return _ms; }
  void AdvanceTo(qint64 ms) {
    _ms = ms;
    advance();
  }
  void KeepRunning() {
    _keepAlive.setStartValue(0.0);
    _keepAlive.setEndValue(1.0);
    _keepAlive.setDuration(1000);
    _keepAlive.setLoopCount(-1);
    _keepAlive.start();
  }

 private:
  qint64 _ms = 0;
  QVariantAnimation _keepAlive;
};

const char* kCanvasQml = R"(import QtQuick
Item {
  id: canvas
  property bool blur: false
  transformOrigin: Item.TopLeft
  Item { id: mainLayer; objectName: "vorlMainLayer"; anchors.fill: parent }
  Loader {
    anchors.fill: parent
    active: canvas.blur && GraphicsInfo.api !== GraphicsInfo.Software
    source: "BlurLayer.qml"
    onLoaded: item.source = mainLayer
  }
  Item { id: topLayer; objectName: "vorlTopLayer"; anchors.fill: parent }
})";

struct UiState {
  QQmlEngine* qml = nullptr;
  QQuickWindow* window = nullptr;
  QPointer<QQuickItem> canvas, mainLayer, topLayer;
  EngineAnimationDriver* driver = nullptr;
  QHash<QByteArray, QQmlComponent*> components;
  Weak<SceneObject> canvasObject;
  bool shown = false;
  bool hasTestPointer = false;
  Vector2 testPointer;
  int hook = 0;
  int endHook = 0;
  // Pointer state for Input: the frame in which a press or release counts.
  int64_t downFrame = -1;
  int64_t upFrame = -1;
  bool pressed = false;
  QPointF lastPointer;
};

UiState& U() {
  static UiState s;
  return s;
}

void Shutdown() {
  auto& s = U();
  if (s.driver) {
    s.driver->uninstall();
    delete s.driver;
    s.driver = nullptr;
  }
  for (auto* c : s.components) delete c;
  s.components.clear();
  delete s.window;
  s.window = nullptr;
  delete s.qml;
  s.qml = nullptr;
}

void LayoutCanvas() {
  auto& s = U();
  if (!s.window || !s.canvas) return;
  const qreal w = std::max(1, s.window->width());
  const qreal h = std::max(1, s.window->height());
  const qreal scale = w / Ui::kLayoutWidth;
  s.canvas->setScale(scale);
  s.canvas->setWidth(Ui::kLayoutWidth);
  s.canvas->setHeight(h / scale);
  const qreal dpr = s.window->devicePixelRatio();
  DeviceInfo::SetScreenSize(static_cast<int>(w * dpr), static_cast<int>(h * dpr));
}

// The tree is walked at every frame: the Qt classes it asks about are compared by their
// meta-object's address once their module has registered them, by name until then.
struct ItemClass {
  const char* name;
  const char* typeName;
  const QMetaObject* meta = nullptr;
  int64_t lookedUpAt = -1;

  bool Of(const QQuickItem* item) {
    // A module registers its classes as it loads: a class not there yet is looked up again at
    // the next frame, and asked by name meanwhile.
    if (!meta && lookedUpAt != Time::frameCount()) {
      lookedUpAt = Time::frameCount();
      meta = QMetaType::fromName(typeName).metaObject();
    }
    return meta ? item->metaObject()->inherits(meta) : item->inherits(name);
  }
};

// The rows, columns and layouts under the canvas, each after the ones inside it, as the last walk
// of the tree found them. The tree is walked again only once an item in it has gained or lost a
// child: a walk of a table's few thousand items took over a millisecond, and the list views ran
// one at every row they added or removed.
class PolishOrder : public QObject {
 public:
  void MarkStale() { _stale = true; }
  void Polish(QQuickItem* root) {
    if (!root) return;
    if (_stale || root != _root) {
      _stale = false;
      _root = root;
      _items.clear();
      Collect(root);
    }
    for (const QPointer<QQuickItem>& item : _items)
      if (item) item->ensurePolished();
  }

 private:
  void Collect(QQuickItem* item) {
    static ItemClass positioner{"QQuickBasePositioner", "QQuickBasePositioner*"};
    static ItemClass layout{"QQuickLayout", "QQuickLayout*"};
    if (ui::KeepsItsChildrenToItself(item)) return;
    // Each item is watched once (a unique connection would scan the item's connections at every
    // collect, and a list whose rows come and go collects often).
    if (!_watched.contains(item)) {
      _watched.insert(item);
      connect(item, &QQuickItem::childrenChanged, this, &PolishOrder::MarkStale);
      connect(item, &QObject::destroyed, this, [this, item] { _watched.remove(item); });
    }
    const auto children = item->childItems();
    for (QQuickItem* c : children) Collect(c);
    if (positioner.Of(item) || layout.Of(item)) _items.emplace_back(item);
  }
  QPointer<QQuickItem> _root;
  std::vector<QPointer<QQuickItem>> _items;
  QSet<const QQuickItem*> _watched;
  bool _stale = true;
};

void PolishTree(QQuickItem* item) {
  static PolishOrder* order = new PolishOrder();
  order->Polish(item);
}

bool IsPositionerOrLayout(const QQuickItem* item) {
  static ItemClass positioner{"QQuickBasePositioner", "QQuickBasePositioner*"};
  static ItemClass layout{"QQuickLayout", "QQuickLayout*"};
  return positioner.Of(item) || layout.Of(item);
}

// The rows, columns and layouts of a subtree, each after the ones inside it.
void CollectSubtree(QQuickItem* item, std::vector<QQuickItem*>& out) {
  if (ui::KeepsItsChildrenToItself(item)) return;
  for (QQuickItem* c : item->childItems()) CollectSubtree(c, out);
  if (IsPositionerOrLayout(item)) out.push_back(item);
}

class PointerWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

struct QmlWarningState {
  int count = 0;
  std::function<void(const std::string&)> handler;
};
QmlWarningState& QmlWarnings() {
  static QmlWarningState state;
  return state;
}

// A player's window draws through the hardware scene graph (OpenGL), and so do the tests, the
// gallery and offscreen runs wherever an X display gives the offscreen platform its OpenGL
// (Mesa's llvmpipe under Xvfb there): the glyph cache, texture uploads, meshes and shader
// effects are the players' own. The software scene graph is left for a run that asks for it
// (VORL_SOFTWARE_SCENE_GRAPH=1: the gallery's comparison of both paths) and for an offscreen run
// on a machine with no OpenGL at all, which the log tells.
QSGRendererInterface::GraphicsApi ChooseGraphicsApi() {
  if (qEnvironmentVariableIntValue("VORL_SOFTWARE_SCENE_GRAPH") != 0) return QSGRendererInterface::Software;
  const QString platform = QGuiApplication::platformName();
  if (platform != "offscreen" && platform != "minimal") return QSGRendererInterface::OpenGL;
  QOpenGLContext probe;
  if (probe.create()) return QSGRendererInterface::OpenGL;
  Log::Write(LogLevel::Warning,
             "[Ui] No OpenGL on the " + platform.toStdString() +
                 " platform (no X display?): drawing through the software scene graph");
  return QSGRendererInterface::Software;
}

bool Init() {
  auto& s = U();
  if (s.window) return true;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    Log::Write(LogLevel::Error, "[Ui] The UI needs the engine application made with a GUI");
    return false;
  }
  // One render loop on the main thread: frames, QML animations and scene code never race.
  qputenv("QSG_RENDER_LOOP", "basic");
  const QSGRendererInterface::GraphicsApi api = ChooseGraphicsApi();
  QQuickWindow::setGraphicsApi(api);
  // Asked for by name: on the offscreen platform Qt Quick would take the software one by itself.
  if (api != QSGRendererInterface::Software) QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
  QFont font("Inter");
  font.setStyleHint(QFont::SansSerif);
  QGuiApplication::setFont(font);

  s.qml = new QQmlEngine();
  static CountingAccessManagerFactory accessManagers;
  s.qml->setNetworkAccessManagerFactory(&accessManagers);
  // A binding that fails leaves its part unplaced or unfilled: every QML warning is an error of
  // ours, logged and counted, and handed to whoever watches for them (the tests fail on one).
  s.qml->setOutputWarningsToStandardError(false);
  QObject::connect(s.qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& w : warnings) ui::ReportQmlError(w.toString().toStdString());
  });
  s.qml->addImportPath(QString::fromStdString(Ui::assetsRoot()));
  TextureImageProvider::InstallInto(s.qml);
  ShadowPicture::InstallInto(s.qml);
  EmojiPicture::InstallInto(s.qml);
  GradientPicture::InstallInto(s.qml);

  s.window = new QQuickWindow();
  s.window->setTitle("vorlroom");
  s.window->setColor(QColor("#1d0b36"));
  s.window->resize(Ui::kDefaultWindowWidth, Ui::kDefaultWindowHeight);

  QQmlComponent canvasComponent(s.qml);
  canvasComponent.setData(kCanvasQml, QUrl::fromLocalFile(QString::fromStdString(Ui::assetsRoot()) + "/Common/Canvas.qml"));
  auto* canvas = qobject_cast<QQuickItem*>(canvasComponent.create());
  if (!canvas) {
    Log::Write(LogLevel::Error, "[Ui] The canvas failed: " + canvasComponent.errorString().toStdString());
    return false;
  }
  canvas->setParent(s.window->contentItem());
  canvas->setParentItem(s.window->contentItem());
  s.canvas = canvas;
  s.mainLayer = canvas->findChild<QQuickItem*>("vorlMainLayer");
  s.topLayer = canvas->findChild<QQuickItem*>("vorlTopLayer");
  s.window->installEventFilter(new PointerWatcher(s.window));
  QObject::connect(s.window, &QWindow::widthChanged, [] { LayoutCanvas(); });
  QObject::connect(s.window, &QWindow::heightChanged, [] { LayoutCanvas(); });
  LayoutCanvas();

  s.driver = new EngineAnimationDriver();
  s.driver->install();
  s.driver->KeepRunning();
  s.hook = Engine::AddFrameHook(FramePhase::EarlyUpdate, [] {
    if (U().driver) U().driver->AdvanceTo(static_cast<qint64>(Time::unscaledTime() * 1000.0));
  });
  s.endHook = Engine::AddFrameHook(FramePhase::EndOfFrame, [] { PolishTree(U().canvas); });
  qAddPostRoutine(Shutdown);
  return true;
}

Vector2 WindowToCanvas(QPointF p) {
  const float scale = Ui::canvasScale();
  return {static_cast<float>(p.x()) / scale, Ui::canvasHeight() - static_cast<float>(p.y()) / scale};
}

bool PointerWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == U().window) ui::DeliverPointerEvent(event);
  auto& s = U();
  // The press is seen by the frame that begins next (the one whose count is one higher).
  const int64_t next = Time::frameCount() + 1;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      s.downFrame = next;
      s.pressed = true;
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      s.upFrame = next;
      s.pressed = false;
      break;
    default:
      break;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
      event->type() == QEvent::MouseMove)
    s.lastPointer = static_cast<QMouseEvent*>(event)->position();
  return QObject::eventFilter(watched, event);
}

QPointF CanvasToWindow(Vector2 p) {
  const float scale = Ui::canvasScale();
  return {p.x * scale, (Ui::canvasHeight() - p.y) * scale};
}

}  // namespace

namespace ui {

QQmlEngine* qml() { return Init() ? U().qml : nullptr; }

void ReportQmlError(const std::string& text) {
  ++QmlWarnings().count;
  Log::Write(LogLevel::Error, "[Qml] " + text);
  if (QmlWarnings().handler) QmlWarnings().handler(text);
}
QQuickWindow* window() { return Init() ? U().window : nullptr; }
QQuickItem* canvasItem() { return Init() ? U().canvas.data() : nullptr; }
QQuickItem* mainLayer() { return Init() ? U().mainLayer.data() : nullptr; }
QQuickItem* topLayer() { return Init() ? U().topLayer.data() : nullptr; }

namespace {
// Web views come only from the web view handle; until it made one, no item needs the check.
std::atomic<bool> gWebViewMade{false};
}  // namespace

void NoteWebViewMade() { gWebViewMade = true; }

bool KeepsItsChildrenToItself(const QQuickItem* item) {
  return item && gWebViewMade.load(std::memory_order_relaxed) && item->inherits("QQuickWebEngineView");
}

QQuickItem* OpenOverlay(const char* qmlText) {
  QQuickItem* parent = topLayer() ? topLayer() : canvasItem();
  return parent ? CreateItem(qmlText, parent) : nullptr;
}

void CloseOverlay(QPointer<QQuickItem>& item) {
  if (!item) return;
  item->setVisible(false);
  item->setParentItem(nullptr);
  item->deleteLater();
  item = nullptr;
}

QQuickItem* CreateItem(const char* qmlText, QQuickItem* parent) {
  if (!Init()) return nullptr;
  auto& s = U();
  QByteArray key(qmlText);
  QQmlComponent*& c = s.components[key];
  if (!c) {
    c = new QQmlComponent(s.qml);
    c->setData(key, QUrl::fromLocalFile(QString::fromStdString(Ui::assetsRoot()) + "/Common/Generated.qml"));
  }
  QObject* o = c->beginCreate(s.qml->rootContext());
  auto* item = qobject_cast<QQuickItem*>(o);
  if (!item) {
    Log::Write(LogLevel::Error, "[Ui] Cannot make an item: " + c->errorString().toStdString());
    if (o) c->completeCreate();
    delete o;
    return nullptr;
  }
  // Parented before its bindings run, so `anchors.fill: parent` finds its parent.
  if (parent) {
    item->setParent(parent);
    item->setParentItem(parent);
  }
  c->completeCreate();
  return item;
}

namespace {
// Forwards a QML signal to a std::function: QML signals have no C++ type to connect a lambda to.
class SignalForwarder : public QObject {
 public:
  SignalForwarder(QObject* source, int signalIndex, std::function<void()> fn) : QObject(source), _fn(std::move(fn)) {
    // A method index past QObject's own: Qt hands it to qt_metacall, which runs fn.
    QMetaObject::connect(source, signalIndex, this, QObject::staticMetaObject.methodCount());
  }
  int qt_metacall(QMetaObject::Call call, int id, void** args) override {
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
    if (id == 0 && _fn) _fn();
    return -1;
  }

 private:
  std::function<void()> _fn;
};
}  // namespace

namespace {
class StringSignalForwarder : public QObject {
 public:
  StringSignalForwarder(QObject* source, int signalIndex, std::function<void(const QString&)> fn)
      : QObject(source), _fn(std::move(fn)) {
    QMetaObject::connect(source, signalIndex, this, QObject::staticMetaObject.methodCount());
  }
  int qt_metacall(QMetaObject::Call call, int id, void** args) override {
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
    if (id == 0 && _fn) _fn(*static_cast<const QString*>(args[1]));
    return -1;
  }

 private:
  std::function<void(const QString&)> _fn;
};
}  // namespace

bool OnStringSignal(QObject* object, const char* signature, std::function<void(const QString&)> fn) {
  if (!object) return false;
  const int index = object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature));
  if (index < 0) return false;
  new StringSignalForwarder(object, index, std::move(fn));
  return true;
}

QPointF CanvasToScene(Vector2 canvasPoint) { return CanvasToWindow(canvasPoint); }
Vector2 SceneToCanvas(QPointF scenePoint) { return WindowToCanvas(scenePoint); }

bool OnSignal(QObject* object, const char* signature, std::function<void()> fn) {
  if (!object) return false;
  const int index = object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature));
  if (index < 0) return false;
  new SignalForwarder(object, index, std::move(fn));
  return true;
}

QVariant Read(const QObject* object, const char* name) {
  if (!object) return {};
  return object->property(name);
}

bool Has(const QObject* object, const char* name) {
  return object && object->metaObject()->indexOfProperty(name) >= 0;
}

bool Write(QObject* object, const char* name, const QVariant& value) {
  if (!Has(object, name)) return false;
  return object->setProperty(name, value);
}

}  // namespace ui

float Ui::screenDpi() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<float>(screen->physicalDotsPerInch()) : 0.0f;
}

bool Input::GetPointerDown() { return U().downFrame == Time::frameCount(); }
bool Input::GetPointer() { return U().pressed || GetPointerDown(); }
bool Input::GetPointerUp() { return U().upFrame == Time::frameCount(); }
bool Input::IsPointerHeld() { return U().pressed; }
Vector2 Input::pointerPosition() { return WindowToCanvas(U().lastPointer); }
void Input::ResetForTests() {
  auto& s = U();
  s.downFrame = -1;
  s.upFrame = -1;
  s.pressed = false;
}

int Ui::NameToLayer(const std::string& name) {
  if (name == "Default") return kDefaultLayer;
  if (name == "TopUI" || name == "UI") return kTopUILayer;
  return -1;
}

void Ui::ShowWindow(const std::string& title) {
  if (!Init()) return;
  auto& s = U();
  s.window->setTitle(QString::fromStdString(title));
  s.window->show();
  s.shown = true;
}

bool Ui::isWindowShown() { return U().shown; }

bool Ui::RenderFrame() {
  if (!Init()) return false;
  QQuickWindow* w = U().window;
  if (!w->isExposed()) return !w->grabWindow().isNull();
  // Delivered at once rather than posted: the platform's own request timer would add its idle
  // wait to the frame and, firing later, draw it twice.
  w->update();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(w, &request);
  return true;
}

std::string Ui::renderPath() {
  if (!Init()) return {};
  switch (U().window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Unknown: return {};
    case QSGRendererInterface::Software: return "software";
    case QSGRendererInterface::OpenGL: return "opengl";
    case QSGRendererInterface::Vulkan: return "vulkan";
    case QSGRendererInterface::Direct3D11: return "direct3d11";
    case QSGRendererInterface::Metal: return "metal";
    default: return "other";
  }
}

void Ui::SetWindowSize(int width, int height) {
  if (!Init()) return;
  U().window->resize(width, height);
  LayoutCanvas();
}

int Ui::windowWidth() { return Init() ? U().window->width() : kDefaultWindowWidth; }
int Ui::windowHeight() { return Init() ? U().window->height() : kDefaultWindowHeight; }
float Ui::canvasScale() { return static_cast<float>(windowWidth()) / kLayoutWidth; }
float Ui::canvasWidth() { return kLayoutWidth; }
float Ui::canvasHeight() { return static_cast<float>(windowHeight()) / canvasScale(); }

SceneObject* Ui::canvas() {
  if (!Init()) return nullptr;
  auto& s = U();
  if (SceneObject* existing = s.canvasObject.get(); existing && !existing->isDestroyed()) return existing;
  SceneObject* go = SceneObject::Create("Canvas");
  go->keepAcrossLoads = true;
  // The scene object wraps the layer item; it may go (tests clear the scene), the item stays.
  ui::AdoptNext(s.mainLayer, true);
  go->MakeComponent<RectTransform>();
  s.canvasObject = go->weak();
  return go;
}

bool Ui::SaveScreenshot(const std::string& path) {
  if (!Init()) return false;
  ProcessPendingUiWork();
  QImage image = U().window->grabWindow();
  if (image.isNull() || !image.save(QString::fromStdString(path), "PNG")) {
    Log::Write(LogLevel::Error, "[Ui] Could not write the screenshot " + path);
    return false;
  }
  return true;
}

Color Ui::SampleRenderedPixel(Vector2 canvasPoint) {
  if (!Init()) return {};
  ProcessPendingUiWork();
  QImage image = U().window->grabWindow();
  if (image.isNull()) return {};
  const QPointF wp = CanvasToWindow(canvasPoint) * image.devicePixelRatio();
  const QPoint px(static_cast<int>(wp.x()), static_cast<int>(wp.y()));
  if (!image.rect().contains(px)) return {};
  return ui::FromQColor(image.pixelColor(px));
}

void Ui::SetMainLayerBlur(bool enabled) {
  if (Init()) U().canvas->setProperty("blur", enabled);
}

bool Ui::mainLayerBlur() { return Init() && U().canvas->property("blur").toBool(); }

Vector2 Ui::pointerPosition() {
  auto& s = U();
  if (s.hasTestPointer) return s.testPointer;
  if (!Init()) return {};
  return WindowToCanvas(s.window->mapFromGlobal(QCursor::pos()));
}

void Ui::SetPointerPositionForTests(Vector2 canvasPoint) {
  U().hasTestPointer = true;
  U().testPointer = canvasPoint;
}

void Ui::TapAt(Vector2 canvasPoint) {
  if (!Init()) return;
  ProcessPendingUiWork();
  QQuickWindow* w = U().window;
  const QPointF local = CanvasToWindow(canvasPoint);
  const QPointF global = w->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

std::string Ui::assetsRoot() {
  if (const char* env = std::getenv("VORL_ASSETS"); env && *env) return env;
#ifdef VORL_SOURCE_ASSETS_DIR
  if (QFileInfo::exists(VORL_SOURCE_ASSETS_DIR)) return VORL_SOURCE_ASSETS_DIR;
#endif
  return (QCoreApplication::applicationDirPath() + "/assets").toStdString();
}

int Ui::qmlWarningCount() { return QmlWarnings().count; }
int Ui::qmlNetworkRequestCount() { return g_qmlNetworkRequests.load(); }

void Ui::SetQmlWarningHandler(std::function<void(const std::string&)> handler) {
  QmlWarnings().handler = std::move(handler);
}

void ui::ProcessPendingUiWorkAround(QQuickItem* item) {
  if (!item || !item->window()) return Ui::ProcessPendingUiWork();
  QCoreApplication::sendPostedEvents();
  std::vector<QPointer<QQuickItem>> order;
  {
    std::vector<QQuickItem*> inside;
    CollectSubtree(item, inside);
    for (QQuickItem* i : inside) order.emplace_back(i);
  }
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
    if (IsPositionerOrLayout(above)) order.emplace_back(above);
  // Twice, as for the whole window: a change inside may grow a parent.
  for (int pass = 0; pass < 2; ++pass)
    for (const QPointer<QQuickItem>& i : order)
      if (i) i->ensurePolished();
}

void Ui::ProcessPendingUiWork() {
  if (!Init()) return;
  QCoreApplication::sendPostedEvents();
  // Nested rows and columns settle from the inside out; twice covers a change that grew a parent.
  PolishTree(U().canvas);
  PolishTree(U().canvas);
}

}  // namespace engine
