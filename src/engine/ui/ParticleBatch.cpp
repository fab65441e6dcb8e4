#include "engine/ui/ParticleBatch.h"

#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/loop/Time.h"
#include "engine/media/TextureImpl.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SpriteRaster.h"
#include "engine/ui/TexturedNodes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// One particle as it is drawn: its centre in the item's pixels, its scale from the picture's own
// size, its clockwise turn and its opacity.
struct Sprite {
  float x = 0, y = 0;
  float scale = 1;
  float rotation = 0;
  float opacity = 1;
};

// What the scene graph draws for a batch: every sprite of one picture in one node. The sprites
// are worked out on the main thread by the batch itself; the node only copies them.
struct SpriteFrame {
  QImage image;
  int imageGeneration = 0;
  std::vector<Sprite> sprites;
};

// The software scene graph draws the batch as one layer: the sprites are drawn into it by worker
// threads from the sync on, and the render lays the finished layer over the frame in one call.
class SpritePaintNode : public QSGRenderNode {
 public:
  explicit SpritePaintNode(QQuickWindow* window) : _window(window) {}
  // `toWindow`: the item's pixels to the window's.
  void Sync(const SpriteFrame& frame, const QTransform& toWindow, QSizeF size) {
    if (frame.imageGeneration != _generation) {
      _raster.SetPicture(frame.image);
      _generation = frame.imageGeneration;
    }
    _size = size;
    _dpr = _window->effectiveDevicePixelRatio();
    const QTransform toDevice = toWindow * QTransform::fromScale(_dpr, _dpr);
    // The item is moved and scaled, and at most turned, never sheared.
    const float k = static_cast<float>(std::hypot(toDevice.m11(), toDevice.m12()));
    const float turn = static_cast<float>(std::atan2(toDevice.m12(), toDevice.m11()) * 180.0 / M_PI);
    std::vector<ui::RasterSprite> sprites;
    sprites.reserve(frame.sprites.size());
    for (const Sprite& s : frame.sprites) {
      const QPointF c = toDevice.map(QPointF(s.x, s.y));
      sprites.push_back({static_cast<float>(c.x()), static_cast<float>(c.y()), s.scale * k, s.rotation + turn, s.opacity});
    }
    const QSize device(static_cast<int>(std::ceil(_window->width() * _dpr)), static_cast<int>(std::ceil(_window->height() * _dpr)));
    _raster.Start(std::move(sprites), QRect(QPoint(0, 0), device));
    markDirty(QSGNode::DirtyMaterial);
  }
  void render(const RenderState* state) override {
    const QImage& layer = _raster.Finish();
    if (layer.isNull()) return;
    auto* painter = static_cast<QPainter*>(_window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(QTransform());
    painter->setOpacity(inheritedOpacity());
    const QPointF at = QPointF(_raster.layerOrigin()) / _dpr;
    painter->drawImage(QRectF(at, QSizeF(layer.size()) / _dpr), layer);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), _size); }

 private:
  QQuickWindow* _window;
  ui::SpriteRaster _raster;
  int _generation = -1;
  qreal _dpr = 1;
  QSizeF _size;
};

// A sprite corner as the hardware scene graphs get it: its place, its spot in the picture and the
// sprite's opacity.
struct SpriteVertex {
  float x, y;
  float u, v;
  float opacity;
};

const QSGGeometry::AttributeSet& SpriteAttributes() {
  static const QSGGeometry::Attribute attributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
  };
  static const QSGGeometry::AttributeSet set = {3, sizeof(SpriteVertex), attributes};
  return set;
}

// The stock texture material has one opacity for the whole node; this one multiplies the picture
// by each sprite's own opacity as well, so every particle fades on its own in the one draw call.
class SpriteMaterial : public QSGMaterial {
 public:
  SpriteMaterial() { setFlag(Blending); }
  QSGMaterialType* type() const override {
    static QSGMaterialType type;
    return &type;
  }
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
  int compare(const QSGMaterial* other) const override {
    const auto* o = static_cast<const SpriteMaterial*>(other);
    return texture == o->texture ? 0 : (texture < o->texture ? -1 : 1);
  }
  QSGTexture* texture = nullptr;
};

class SpriteShader : public ui::TexturedShader<SpriteMaterial> {
 public:
  SpriteShader() : TexturedShader(QStringLiteral(":/vorl/shaders/sprite.vert.qsb"), QStringLiteral(":/vorl/shaders/sprite.frag.qsb")) {}
};

QSGMaterialShader* SpriteMaterial::createShader(QSGRendererInterface::RenderMode) const { return new SpriteShader(); }

// The hardware scene graphs draw the batch as one textured mesh, two triangles a sprite, which
// the renderer sends in one draw call: a frame only rewrites the vertex buffer.
class SpriteMeshNode : public QSGGeometryNode {
 public:
  SpriteMeshNode() : _geometry(SpriteAttributes(), 0, 0, QSGGeometry::UnsignedIntType) {
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    _geometry.setVertexDataPattern(QSGGeometry::StreamPattern);
    setGeometry(&_geometry);
    setMaterial(&_material);
  }
  void Sync(QQuickWindow* window, const SpriteFrame& frame) {
    if (frame.imageGeneration != _generation) {
      _texture.reset(frame.image.isNull() ? nullptr : window->createTextureFromImage(frame.image));
      if (_texture) _texture->setFiltering(QSGTexture::Linear);
      _material.texture = _texture.get();
      _generation = frame.imageGeneration;
      markDirty(QSGNode::DirtyMaterial);
    }
    const int count = _texture ? static_cast<int>(frame.sprites.size()) : 0;
    // Four corners a sprite and two triangles over them; the corners' order never changes, so the
    // indices are written only when the count does.
    if (_geometry.vertexCount() != count * 4) {
      _geometry.allocate(count * 4, count * 6);
      quint32* index = _geometry.indexDataAsUInt();
      for (quint32 i = 0; i < static_cast<quint32>(count); ++i) {
        const quint32 b = i * 4;
        quint32* q = index + i * 6;
        q[0] = b, q[1] = b + 1, q[2] = b + 2, q[3] = b, q[4] = b + 2, q[5] = b + 3;
      }
      _geometry.markIndexDataDirty();
    }
    auto* v = static_cast<SpriteVertex*>(_geometry.vertexData());
    const float hw = static_cast<float>(frame.image.width()) / 2, hh = static_cast<float>(frame.image.height()) / 2;
    for (int i = 0; i < count; ++i) {
      const Sprite& s = frame.sprites[static_cast<size_t>(i)];
      const float a = s.rotation * static_cast<float>(M_PI) / 180.0f;
      const float c = std::cos(a) * s.scale, n = std::sin(a) * s.scale;
      auto corner = [&](float dx, float dy, float u, float t) {
        return SpriteVertex{s.x + dx * c - dy * n, s.y + dx * n + dy * c, u, t, s.opacity};
      };
      SpriteVertex* q = v + i * 4;
      q[0] = corner(-hw, -hh, 0, 0), q[1] = corner(hw, -hh, 1, 0), q[2] = corner(hw, hh, 1, 1), q[3] = corner(-hw, hh, 0, 1);
    }
    _geometry.markVertexDataDirty();
    markDirty(QSGNode::DirtyGeometry);
  }

 private:
  QSGGeometry _geometry;
  SpriteMaterial _material;
  std::unique_ptr<QSGTexture> _texture;
  int _generation = -1;
};

// The batch's item: covers the canvas and hands its frame to one of the two nodes.
class ParticleItem : public QQuickItem {
 public:
  explicit ParticleItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }
  // A batch may live under a small container, but its particles fly anywhere: it covers the canvas.
  void CoverCanvas() {
    QQuickItem* canvas = ui::canvasItem();
    if (!canvas || !parentItem()) return;
    setPosition(parentItem()->mapFromItem(canvas, QPointF(0, 0)));
    setSize(canvas->size());
  }
  SpriteFrame frame;
  int draws = 0;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    ++draws;
    if (frame.image.isNull() || frame.sprites.empty()) {
      delete old;
      return nullptr;
    }
    QQuickWindow* w = window();
    if (w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
      auto* node = old ? static_cast<SpritePaintNode*>(old) : new SpritePaintNode(w);
      node->Sync(frame, itemTransform(nullptr, nullptr), size());
      return node;
    }
    auto* node = old ? static_cast<SpriteMeshNode*>(old) : new SpriteMeshNode();
    node->Sync(w, frame);
    return node;
  }
};

}  // namespace

struct ParticleBatch::View {
  QPointer<ParticleItem> item;
  std::vector<const Particle*> order;
};

ParticleBatch::ParticleBatch() = default;
ParticleBatch::~ParticleBatch() {
  if (_view && _view->item) _view->item->deleteLater();
}

std::unique_ptr<Component> ParticleBatch::Clone() const {
  auto copy = std::make_unique<ParticleBatch>();
  copy->startLifetime = startLifetime;
  copy->maxParticles = maxParticles;
  copy->_sortingOrder = _sortingOrder;
  copy->_sortingLayer = _sortingLayer;
  copy->_texture = _texture;
  return copy;
}

void ParticleBatch::OnCreated() {
  _view = std::make_unique<View>();
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return;
  _view->item = new ParticleItem(base);
  _view->item->setZ(_sortingOrder);
  if (_texture) SetTexture(_texture);
}

void ParticleBatch::OnDestroying() {
  if (_view && _view->item) _view->item->deleteLater();
}

void ParticleBatch::Emit(int count) {
  const int room = std::max(0, maxParticles - particleCount());
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle p;
    p.startLifetime = p.remainingLifetime = startLifetime;
    _particles.push_back(p);
  }
}

int ParticleBatch::GetParticles(std::vector<Particle>& out) const {
  if (out.size() < _particles.size()) out.resize(_particles.size());
  std::copy(_particles.begin(), _particles.end(), out.begin());
  return particleCount();
}

void ParticleBatch::SetParticles(const std::vector<Particle>& in, int count) {
  count = std::clamp(count, 0, static_cast<int>(in.size()));
  _particles.clear();
  for (int i = 0; i < count; ++i)
    if (in[static_cast<size_t>(i)].remainingLifetime > 0) _particles.push_back(in[static_cast<size_t>(i)]);
  Redraw();
}

void ParticleBatch::Clear() {
  _particles.clear();
  Redraw();
}

void ParticleBatch::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  if (!_view || !_view->item) return;
  SpriteFrame& frame = _view->item->frame;
  frame.image = _texture && _texture->impl() ? _texture->impl()->Snapshot() : QImage();
  ++frame.imageGeneration;
  Redraw();
}

void ParticleBatch::SetSortingOrder(int order) {
  _sortingOrder = order;
  if (_view && _view->item) _view->item->setZ(order);
}

int ParticleBatch::drawCount() const { return _view && _view->item ? _view->item->draws : 0; }

void ParticleBatch::Update() {
  if (_particles.empty()) return;
  const float dt = Time::deltaTime();
  for (Particle& p : _particles) p.remainingLifetime -= dt;
  std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
  Redraw();
}

void ParticleBatch::Redraw() {
  if (!_view || !_view->item) return;
  ParticleItem& item = *_view->item;
  item.CoverCanvas();
  SpriteFrame& frame = item.frame;
  frame.sprites.clear();
  QQuickItem* canvas = ui::canvasItem();
  if (!canvas || frame.image.isNull() || _particles.empty()) {
    item.update();
    return;
  }
  // Canvas units to the item's pixels, worked out once a frame rather than once a particle.
  const QPointF origin = item.mapFromItem(canvas, QPointF(0, 0));
  const QPointF unit = item.mapFromItem(canvas, QPointF(1, 1)) - origin;
  const float ch = Ui::canvasHeight();
  const float longer = static_cast<float>(std::max(frame.image.width(), frame.image.height()));
  auto& order = _view->order;
  order.clear();
  for (const Particle& p : _particles)
    if (p.color.a > 0 && p.startSize > 0) order.push_back(&p);
  auto byZ = [](const Particle* a, const Particle* b) { return a->position.z < b->position.z; };
  // Flights hand their particles over in drawing order already; only others need the sort.
  if (!std::is_sorted(order.begin(), order.end(), byZ)) std::stable_sort(order.begin(), order.end(), byZ);
  frame.sprites.reserve(order.size());
  for (const Particle* p : order) {
    Sprite s;
    s.x = static_cast<float>(origin.x() + p->position.x * unit.x());
    s.y = static_cast<float>(origin.y() + (ch - p->position.y) * unit.y());
    s.scale = p->startSize / longer * static_cast<float>(unit.x());
    s.rotation = -p->rotation;
    s.opacity = std::min(p->color.a, 1.0f);
    frame.sprites.push_back(s);
  }
  item.update();
}

}  // namespace engine

namespace {
[[maybe_unused]] const bool kParticleBatchRegistered = [] {
  engine::ComponentRegistry::Register<engine::ParticleBatch>("ParticleBatch");
  return true;
}();
}  // namespace
