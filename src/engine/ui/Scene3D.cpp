/*
 * Holds a Qt Quick 3D view made from an embedded QML text and feeds it meshes, instance tables,
 * particle settings and a camera. OnCreated builds the item, looks its nodes up by objectName and
 * attaches a geometry or an instancing object to the models; the setters then write through those
 * handles. Where no view can be drawn the handles stay empty and a setter's write to a node is
 * skipped. Sectors and bodies are compared with the values given last, so only a real change
 * reaches the graphics side.
 */
#include "engine/ui/Scene3D.h"

#include <QOpenGLContext>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVector3D>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/QQuick3DInstancing>
#include <QtQuick3D/QQuick3DObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

constexpr float kScene3DDegToRad = 3.14159265358979f / 180.0f;

// One colour's ring sectors as one triangle list (position and normal per corner).
class SectorBatchGeometry : public QQuick3DGeometry {
 public:
  // A vertex is six floats, 24 bytes: the position at byte 0 and the normal at byte 12. There is
  // no index buffer, so AddSector must write three full corners per triangle in exactly this
  // order.
  SectorBatchGeometry() {
    setPrimitiveType(PrimitiveType::Triangles);
    setStride(6 * sizeof(float));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
  }
  // Replaces the whole mesh. The reserve fits a sector of 30 degrees: 4 segments of 8 triangles
  // and 4 for the two ends make 36 triangles of 3 corners with 6 floats, 648 in all. Wider sectors
  // simply make the vector grow.
  void Build(const std::vector<Sector3D>& sectors) {
    QByteArray data;
    // The box starts inside out, so the first corner placed sets both ends of it.
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    std::vector<float> out;
    out.reserve(sectors.size() * 36 * 3 * 6);
    for (const Sector3D& s : sectors) AddSector(s, out, lo, hi);
    data.resize(static_cast<qsizetype>(out.size() * sizeof(float)));
    if (!out.empty()) std::memcpy(data.data(), out.data(), out.size() * sizeof(float));
    setVertexData(data);
    // With no sectors the box is still inside out and must not be handed on, so an empty mesh gets
    // a box of no size.
    if (out.empty()) setBounds({0, 0, 0}, {0, 0, 0});
    else setBounds(lo, hi);
    // The new data and bounds are taken over for drawing only after this call marks the geometry
    // as changed.
    update();
  }

 private:
  // Appends one sector to `out` and widens the bounds by its final corners. The shape is first
  // laid out around the y axis at height 0; `place` then tumbles and moves each corner.
  static void AddSector(const Sector3D& s, std::vector<float>& out, QVector3D& lo, QVector3D& hi) {
    // A segment spans at most 7.5 degrees, so 30 degrees give 4 and 40 give 6. Anything of 15
    // degrees or less, zero included, still gets 2.
    const int segments = std::max(2, static_cast<int>(std::ceil(s.sweepDegrees / 7.5f)));
    const float a0 = (s.startDegrees + s.turnDegrees) * kScene3DDegToRad;
    const float sweep = s.sweepDegrees * kScene3DDegToRad;
    const float mid = a0 + sweep * 0.5f;
    const float rm = (s.inner + s.outer) * 0.5f;
    // The point the piece tumbles about: half way along its sweep and half way between its radii.
    // It has y 0 because `s.y` is added only after the tumble; adding it earlier would swing the
    // piece around the ring's plane instead of its own centre.
    const QVector3D middle(rm * std::sin(mid), 0, rm * std::cos(mid));
    const float ct = std::cos(s.tumbleDegrees * kScene3DDegToRad), st = std::sin(s.tumbleDegrees * kScene3DDegToRad);
    auto place = [&](QVector3D p) {
      QVector3D d = p - middle;
      QVector3D t(d.x(), d.y() * ct - d.z() * st, d.y() * st + d.z() * ct);
      return t + middle + QVector3D(s.offset.x, s.y + s.offset.y, s.offset.z);
    };
    // A normal is a direction: it takes the tumble but neither the middle nor the offset. A pure
    // turn keeps its length at 1.
    auto turnNormal = [&](QVector3D n) { return QVector3D(n.x(), n.y() * ct - n.z() * st, n.y() * st + n.z() * ct); };
    // Angle 0 lies along +z and 90 degrees along +x, hence sine for x and cosine for z.
    auto corner = [&](float angle, float r, float y) { return QVector3D(r * std::sin(angle), y, r * std::cos(angle)); };
    // The three corners share one normal, which gives flat shading. The bounds take in the placed
    // corners, so a piece flying far out widens the box with it.
    auto tri = [&](QVector3D a, QVector3D b, QVector3D c, QVector3D n) {
      const QVector3D nn = turnNormal(n);
      for (const QVector3D& p : {a, b, c}) {
        const QVector3D w = place(p);
        lo = QVector3D(std::min(lo.x(), w.x()), std::min(lo.y(), w.y()), std::min(lo.z(), w.z()));
        hi = QVector3D(std::max(hi.x(), w.x()), std::max(hi.y(), w.y()), std::max(hi.z(), w.z()));
        out.insert(out.end(), {w.x(), w.y(), w.z(), nn.x(), nn.y(), nn.z()});
      }
    };
    const float top = s.height * 0.5f, bottom = -s.height * 0.5f;
    for (int i = 0; i < segments; ++i) {
      // Both edges are computed from the segment number rather than by adding a step, so
      // neighbouring segments meet without a gap from rounding.
      const float b0 = a0 + sweep * static_cast<float>(i) / segments;
      const float b1 = a0 + sweep * static_cast<float>(i + 1) / segments;
      const QVector3D ti0 = corner(b0, s.inner, top), to0 = corner(b0, s.outer, top);
      const QVector3D ti1 = corner(b1, s.inner, top), to1 = corner(b1, s.outer, top);
      const QVector3D bi0 = corner(b0, s.inner, bottom), bo0 = corner(b0, s.outer, bottom);
      const QVector3D bi1 = corner(b1, s.inner, bottom), bo1 = corner(b1, s.outer, bottom);
      tri(ti0, to0, to1, {0, 1, 0});
      tri(ti0, to1, ti1, {0, 1, 0});
      // The underside uses the top's outline with the corners in the opposite order, so that it
      // faces down.
      tri(bi0, bo1, bo0, {0, -1, 0});
      tri(bi0, bi1, bo1, {0, -1, 0});
      // The curved walls are flat strips, lit by the direction at the strip's middle angle. The
      // inner wall uses the same direction turned round, towards the axis.
      const float bm = (b0 + b1) * 0.5f;
      const QVector3D outward(std::sin(bm), 0, std::cos(bm));
      tri(bo0, bo1, to1, outward);
      tri(bo0, to1, to0, outward);
      tri(bi0, ti1, bi1, -outward);
      tri(bi0, ti0, ti1, -outward);
    }
    const float a1 = a0 + sweep;
    const QVector3D startSide(-std::cos(a0), 0, std::sin(a0));
    const QVector3D endSide(std::cos(a1), 0, -std::sin(a1));
    tri(corner(a0, s.inner, bottom), corner(a0, s.outer, top), corner(a0, s.outer, bottom), startSide);
    tri(corner(a0, s.inner, bottom), corner(a0, s.inner, top), corner(a0, s.outer, top), startSide);
    tri(corner(a1, s.inner, bottom), corner(a1, s.outer, bottom), corner(a1, s.outer, top), endSide);
    tri(corner(a1, s.inner, bottom), corner(a1, s.outer, top), corner(a1, s.inner, top), endSide);
  }
};

// Bodies of one shape, drawn in one call. The built-in shapes are 100 units across.
class BodyInstancing : public QQuick3DInstancing {
 public:
  // Keeps a copy, because the table is built later, when the scene asks for it. Without markDirty
  // the table built before would go on being used.
  void Set(const std::vector<Body3D>& bodies) {
    _bodies = bodies;
    markDirty();
  }

 protected:
  // Turns the stored bodies into one table entry each. No bodies give an empty table and a count
  // of 0, so nothing of that shape is drawn.
  QByteArray getInstanceBuffer(int* instanceCount) override {
    QByteArray table;
    table.resize(static_cast<qsizetype>(_bodies.size() * sizeof(InstanceTableEntry)));
    auto* entries = reinterpret_cast<InstanceTableEntry*>(table.data());
    for (size_t i = 0; i < _bodies.size(); ++i) {
      const Body3D& b = _bodies[i];
      // The factor 0.01 turns a wanted extent into a scale of the 100 unit shape: a size of 2
      // becomes a scale of 0.02, which is 2 units across.
      entries[i] = calculateTableEntry(QVector3D(b.position.x, b.position.y, b.position.z),
                                       QVector3D(b.size.x, b.size.y, b.size.z) * 0.01f,
                                       QVector3D(b.eulerDegrees.x, b.eulerDegrees.y, b.eulerDegrees.z),
                                       ui::ToQColor(b.color));
    }
    if (instanceCount) *instanceCount = static_cast<int>(_bodies.size());
    return table;
  }

 private:
  std::vector<Body3D> _bodies;
};

// The objectNames are the contract with OnCreated. There must be as many "sectors" models as
// kSectorBatches and as many "sparks" nodes as kEmitters, and "shape0" to "shape2" must follow the
// order of Scene3D::Shape. Each Sparks node exposes its emitter and its model through the two
// aliases. Colours are written to the first material of a model, so a sector or spark model needs
// one in its list.
const char* const kScene3DQml = R"(import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
View3D {
  anchors.fill: parent
  environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent; clearColor: "transparent" }
  PerspectiveCamera { objectName: "camera"; clipNear: 0.5; clipFar: 300 }
  DirectionalLight { eulerRotation.x: -45; eulerRotation.y: -25; brightness: 1.1 }
  DirectionalLight { eulerRotation.x: 20; eulerRotation.y: 160; brightness: 0.45 }
  Model { objectName: "sectors0"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors1"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors2"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors3"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors4"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors5"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors6"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "sectors7"; materials: PrincipledMaterial { roughness: 0.55 } }
  Model { objectName: "shape0"; source: "#Sphere"; materials: PrincipledMaterial { roughness: 0.35 } }
  Model { objectName: "shape1"; source: "#Cylinder"; materials: PrincipledMaterial { roughness: 0.5 } }
  Model { objectName: "shape2"; source: "#Cube"; materials: PrincipledMaterial { roughness: 0.6; lighting: PrincipledMaterial.NoLighting } }
  // The emitters: each throws small cubes of its own colour out of a point, in bursts or as a
  // stream; the cubes shrink as they age and fall a little.
  component Sparks: Node {
    property alias emitter: sparkEmitter
    property alias model: sparkModel
    ParticleSystem3D {
      ModelParticle3D { id: sparkParticle; maxAmount: 160; fadeOutEffect: Particle3D.FadeScale; fadeOutDuration: 200 }
      ParticleEmitter3D {
        id: sparkEmitter
        particle: sparkParticle
        emitRate: 0
        lifeSpan: 600
        lifeSpanVariation: 150
        particleScale: 0.0022
        particleEndScale: 0.0006
        particleRotationVariation: Qt.vector3d(180, 180, 180)
        particleRotationVelocityVariation: Qt.vector3d(200, 200, 200)
        velocity: VectorDirection3D { direction: Qt.vector3d(0, 1.5, 0); directionVariation: Qt.vector3d(2.6, 2.2, 2.6) }
      }
      Gravity3D { direction: Qt.vector3d(0, -1, 0); magnitude: 3 }
    }
    Model {
      id: sparkModel
      source: "#Cube"
      instancing: sparkParticle.instanceTable
      materials: PrincipledMaterial { lighting: PrincipledMaterial.NoLighting }
    }
  }
  Sparks { objectName: "sparks0" }
  Sparks { objectName: "sparks1" }
  Sparks { objectName: "sparks2" }
  Sparks { objectName: "sparks3" }
  Sparks { objectName: "sparks4" }
})";

// Whether the window's graphics API can draw a 3D view. The software scene graph draws none (and
// warns when one is made); an OpenGL context older than 3.0 (GLSL 1.20, as the offscreen
// platform's) cannot build the view's materials and logs every shader it fails on. The window's
// own context tells, once it has drawn. A second context made and destroyed beside it while it
// draws crashes Mesa's driver thread (glthread, which the engine turns on) now and then, so one of
// the window's format is made only while the window has none of its own yet.
bool Scene3DCanDraw(QQuickWindow* window) {
  const QSGRendererInterface::GraphicsApi api = window->rendererInterface()->graphicsApi();
  // Unknown is answered with no but not remembered, so a later call can still find the real
  // interface.
  if (api == QSGRendererInterface::Software || api == QSGRendererInterface::Unknown) return false;
  if (api != QSGRendererInterface::OpenGL) return true;
  // The answer for OpenGL is found once and then holds for the whole process, whichever window
  // asks next.
  static std::optional<bool> drawable;
  if (drawable) return *drawable;
  auto* own = static_cast<QOpenGLContext*>(
      window->rendererInterface()->getResource(window, QSGRendererInterface::OpenGLContextResource));
  if (own) {
    // Only the major version counts: a 2.1 context gives false, a 3.3 context true.
    drawable = own->format().majorVersion() >= 3;
  } else {
    QOpenGLContext probe;
    probe.setFormat(window->requestedFormat());
    // A context that cannot even be created counts as unable to draw.
    drawable = probe.create() && probe.format().majorVersion() >= 3;
  }
  return *drawable;
}

}  // namespace

// The state behind Scene3D: handles into the QML item and the values given last. The QPointers
// turn null by themselves when the item goes. `geometries` and `instancing` are plain pointers to
// children of the model nodes, which own them.
struct Scene3D::View {
  QPointer<QQuickItem> item;
  QPointer<QObject> camera;
  std::array<QPointer<QObject>, kSectorBatches> sectorModels{};
  std::array<SectorBatchGeometry*, kSectorBatches> geometries{};
  // The lists given last, here and in `bodies`, are what the setters compare new input with.
  std::array<std::vector<Sector3D>, kSectorBatches> sectors;
  std::array<Color, kSectorBatches> colors{};
  std::array<BodyInstancing*, 3> instancing{};
  std::array<QPointer<QObject>, kEmitters> emitters{};
  std::array<QPointer<QObject>, kEmitters> emitterModels{};
  std::array<std::vector<Body3D>, 3> bodies;
  Vector3 cameraPosition;
  float pitch = 0, fov = 60;
};

Scene3D::Scene3D() = default;
Scene3D::~Scene3D() {
  // The item may already have gone with its parent, which the QPointer shows. Asking for the
  // deletion a second time after OnDestroying is harmless, as Qt deletes the object once.
  if (_view && _view->item) _view->item->deleteLater();
}

bool Scene3D::available() const { return _view && _view->item; }

// Builds the view under the object's item. The View is made before the checks, so on an early
// return the setters still have somewhere to keep their values and available() answers false.
void Scene3D::OnCreated() {
  _view = std::make_unique<View>();
  QQuickItem* base = ui::ItemOf(sceneObject());
  QQuickWindow* window = ui::window();
  if (!base || !window || !Scene3DCanDraw(window)) return;
  QQuickItem* view = ui::CreateItem(kScene3DQml, base);
  if (!view) return;
  _view->item = view;
  _view->camera = view->findChild<QObject*>(QStringLiteral("camera"));
  for (int i = 0; i < kSectorBatches; ++i) {
    QObject* model = view->findChild<QObject*>(QStringLiteral("sectors%1").arg(i));
    _view->sectorModels[i] = model;
    if (auto* m = qobject_cast<QQuick3DObject*>(model)) {
      auto* geometry = new SectorBatchGeometry();
      // The first call makes the model the owner; the second ties the geometry into the model's 3D
      // scene, which an object created in C++ does not join by itself.
      geometry->setParent(m);
      geometry->setParentItem(m);
      // The property is declared with the base class pointer, so the variant has to carry that
      // type and not the derived one.
      m->setProperty("geometry", QVariant::fromValue(static_cast<QQuick3DGeometry*>(geometry)));
      _view->geometries[i] = geometry;
    }
  }
  for (int i = 0; i < 3; ++i) {
    auto* m = qobject_cast<QQuick3DObject*>(view->findChild<QObject*>(QStringLiteral("shape%1").arg(i)));
    // A missing node leaves a null entry, and SetBodies then only stores the list.
    if (!m) continue;
    auto* instancing = new BodyInstancing();
    instancing->setParent(m);
    instancing->setParentItem(m);
    m->setProperty("instancing", QVariant::fromValue(static_cast<QQuick3DInstancing*>(instancing)));
    _view->instancing[i] = instancing;
  }
  for (int i = 0; i < kEmitters; ++i) {
    QObject* sparks = view->findChild<QObject*>(QStringLiteral("sparks%1").arg(i));
    if (!sparks) continue;
    // These read the aliases of the Sparks component, since the ids inside it cannot be looked up
    // from here.
    _view->emitters[i] = sparks->property("emitter").value<QObject*>();
    _view->emitterModels[i] = sparks->property("model").value<QObject*>();
  }
  // Gives the QML camera the View's values; until SetCamera changes them these are the origin, no
  // pitch and a 60 degree field of view.
  SetCamera(_view->cameraPosition, _view->pitch, _view->fov);
}

// Sets how the emitter's sparks look and spread. Life is passed on in milliseconds with a quarter
// of it as variation: 0.6 seconds become 600 and 150. The speed widens the random part of the
// velocity, a little less upwards: 2 gives (2, 1.7, 2). The steady upward part from the QML stays.
void Scene3D::SetEmitter(int emitter, Color color, float lifeSeconds, float speed) {
  if (!_view || emitter < 0 || emitter >= kEmitters) return;
  if (QObject* e = _view->emitters[emitter]) {
    e->setProperty("lifeSpan", static_cast<int>(lifeSeconds * 1000.0f));
    e->setProperty("lifeSpanVariation", static_cast<int>(lifeSeconds * 250.0f));
    if (auto* direction = e->property("velocity").value<QObject*>())
      direction->setProperty("directionVariation", QVector3D(speed, speed * 0.85f, speed));
  }
  if (QObject* model = _view->emitterModels[emitter]) {
    // `materials` is a QML list, so its first entry is reached through a list reference; an empty
    // list leaves the colour alone.
    QQmlListReference list(model, "materials");
    if (list.isValid() && list.count() > 0)
      if (QObject* material = list.at(0)) material->setProperty("baseColor", ui::ToQColor(color));
  }
}

void Scene3D::Burst(int emitter, Vector3 position, int count) {
  if (emitter < 0 || emitter >= kEmitters || count <= 0) return;
  // Counted before looking for a view, so bursts() reports valid requests even where nothing is
  // drawn. A bad index or a count of zero or less is not counted.
  ++_bursts;
  if (!_view) return;
  if (QObject* e = _view->emitters[emitter])
    QMetaObject::invokeMethod(e, "burst", Q_ARG(int, count), Q_ARG(int, 0), Q_ARG(QVector3D, QVector3D(position.x, position.y, position.z)));
}

// Moves the emitter and sets its rate, which lasts until the next call. Negative rates are raised
// to 0, which ends the stream.
void Scene3D::SetStream(int emitter, Vector3 position, float perSecond) {
  if (!_view || emitter < 0 || emitter >= kEmitters) return;
  if (QObject* e = _view->emitters[emitter]) {
    e->setProperty("position", QVector3D(position.x, position.y, position.z));
    e->setProperty("emitRate", std::max(0.0f, perSecond));
  }
}

void Scene3D::OnDestroying() {
  if (_view && _view->item) _view->item->deleteLater();
}

// Stores the values, then writes them to the camera node if there is one. The pitch turns about
// the x axis alone, and negative degrees look down.
void Scene3D::SetCamera(Vector3 position, float pitchDegrees, float fieldOfViewDegrees) {
  if (!_view) _view = std::make_unique<View>();
  _view->cameraPosition = position;
  _view->pitch = pitchDegrees;
  _view->fov = fieldOfViewDegrees;
  if (QObject* camera = _view->camera) {
    camera->setProperty("position", QVector3D(position.x, position.y, position.z));
    camera->setProperty("eulerRotation", QVector3D(pitchDegrees, 0, 0));
    camera->setProperty("fieldOfView", fieldOfViewDegrees);
  }
}

// Colour and shape are checked apart, so a new colour changes just the material and leaves the
// mesh as it is.
void Scene3D::SetSectors(int batch, Color color, const std::vector<Sector3D>& sectors) {
  if (batch < 0 || batch >= kSectorBatches) return;
  if (!_view) _view = std::make_unique<View>();
  if (!(color == _view->colors[batch])) {
    _view->colors[batch] = color;
    if (QObject* model = _view->sectorModels[batch]) {
      QQmlListReference list(model, "materials");
      if (list.isValid() && list.count() > 0)
        if (QObject* material = list.at(0)) material->setProperty("baseColor", ui::ToQColor(color));
    }
  }
  // The comparison is exact, float by float: a ring whose turnDegrees moves is rebuilt on each
  // call, one at rest costs only the comparison.
  if (sectors == _view->sectors[batch]) return;
  _view->sectors[batch] = sectors;
  if (SectorBatchGeometry* geometry = _view->geometries[batch]) {
    geometry->Build(sectors);
    // Counts meshes really built, so it stays at 0 while there is no view.
    ++_sectorBuilds;
  }
}

// The shape's number picks the model: Sphere is "shape0", Cylinder "shape1", Cube "shape2". An
// equal list leaves the instance table untouched.
void Scene3D::SetBodies(Shape shape, const std::vector<Body3D>& bodies) {
  const int i = static_cast<int>(shape);
  if (i < 0 || i >= 3) return;
  if (!_view) _view = std::make_unique<View>();
  if (bodies == _view->bodies[i]) return;
  _view->bodies[i] = bodies;
  if (BodyInstancing* instancing = _view->instancing[i]) instancing->Set(bodies);
}

}  // namespace engine
