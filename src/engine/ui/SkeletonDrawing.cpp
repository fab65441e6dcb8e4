#include "engine/ui/SkeletonDrawing.h"

#include "engine/ui/TexturedNodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterialShader>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace engine::ui {
namespace {

class SkinShader : public TexturedShader<SkinMaterial> {
 public:
  SkinShader() : TexturedShader(QStringLiteral(":/vorl/shaders/skin.vert.qsb"), QStringLiteral(":/vorl/shaders/skin.frag.qsb")) {
    setFlag(UpdatesGraphicsPipelineState);
  }
  bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial* material, QSGMaterial*) override {
    ps->blendEnable = true;
    switch (static_cast<SkinMaterial*>(material)->blend) {
      case SkeletonBlend::Normal:
        ps->srcColor = GraphicsPipelineState::One;
        ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
        break;
      case SkeletonBlend::Additive:
        ps->srcColor = GraphicsPipelineState::One;
        ps->dstColor = GraphicsPipelineState::One;
        break;
      case SkeletonBlend::Multiply:
        ps->srcColor = GraphicsPipelineState::DstColor;
        ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
        break;
    }
    return true;
  }
};

class RunNode : public QSGGeometryNode {
 public:
  RunNode() : _geometry(SkinVertexAttributes(), 0, 0, QSGGeometry::UnsignedShortType) {
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    // Rewritten every frame the skeleton moves.
    _geometry.setVertexDataPattern(QSGGeometry::StreamPattern);
    _geometry.setIndexDataPattern(QSGGeometry::StreamPattern);
    setGeometry(&_geometry);
    setMaterial(&_material);
    setFlag(OwnsGeometry, false);
    setFlag(OwnsMaterial, false);
  }
  void Sync(const SkeletonRun& run, QSGTexture* texture) {
    if (_material.texture != texture || _material.blend != run.blend) {
      _material.texture = texture;
      _material.blend = run.blend;
      markDirty(QSGNode::DirtyMaterial);
    }
    const int vertices = texture ? static_cast<int>(run.vertices.size()) : 0;
    const int indices = texture ? static_cast<int>(run.indices.size()) : 0;
    if (_geometry.vertexCount() != vertices || _geometry.indexCount() != indices) _geometry.allocate(vertices, indices);
    if (vertices) std::memcpy(_geometry.vertexData(), run.vertices.data(), run.vertices.size() * sizeof(SkinVertex));
    if (indices) std::memcpy(_geometry.indexData(), run.indices.data(), run.indices.size() * sizeof(uint16_t));
    markDirty(QSGNode::DirtyGeometry);
  }

 private:
  QSGGeometry _geometry;
  SkinMaterial _material;
};

class RunsNode : public QSGNode {
 public:
  void Sync(QQuickWindow* window, const SkeletonFrame& frame) {
    if (frame.pagesGeneration != _generation) {
      _generation = frame.pagesGeneration;
      _textures.clear();
      for (const QImage& page : frame.pages)
        _textures.emplace_back(page.isNull() ? nullptr : window->createTextureFromImage(page));
      for (auto& t : _textures)
        if (t) t->setFiltering(QSGTexture::Linear);
    }
    while (childCount() > static_cast<int>(frame.runs.size())) {
      QSGNode* last = lastChild();
      removeChildNode(last);
      delete last;
    }
    while (childCount() < static_cast<int>(frame.runs.size())) appendChildNode(new RunNode());
    size_t i = 0;
    for (QSGNode* child = firstChild(); child; child = child->nextSibling(), ++i) {
      const SkeletonRun& run = frame.runs[i];
      QSGTexture* texture = run.page >= 0 && static_cast<size_t>(run.page) < _textures.size() ? _textures[static_cast<size_t>(run.page)].get() : nullptr;
      static_cast<RunNode*>(child)->Sync(run, texture);
    }
  }

 private:
  int _generation = -1;
  std::vector<std::unique_ptr<QSGTexture>> _textures;
};

// The software scene graph has no custom geometry: each triangle is filled with its page under
// the affine map its three corners give, which is exact for a triangle. A slot's colour other
// than white draws from a tinted copy of the page, kept while the colour stays.
class PaintNode : public QSGRenderNode {
 public:
  explicit PaintNode(QQuickWindow* window) : _window(window) {}
  void Sync(const SkeletonFrame& frame, QSizeF size) {
    if (frame.pagesGeneration != _generation) {
      _generation = frame.pagesGeneration;
      _pages = frame.pages;
      _tinted.clear();
    }
    _runs = frame.runs;
    _size = size;
    markDirty(QSGNode::DirtyMaterial);
  }
  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(_window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal opacity = inheritedOpacity();
    for (const SkeletonRun& run : _runs) {
      if (run.page < 0 || static_cast<size_t>(run.page) >= _pages.size() || _pages[static_cast<size_t>(run.page)].isNull()) continue;
      painter->setCompositionMode(run.blend == SkeletonBlend::Additive   ? QPainter::CompositionMode_Plus
                                  : run.blend == SkeletonBlend::Multiply ? QPainter::CompositionMode_Multiply
                                                                         : QPainter::CompositionMode_SourceOver);
      for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
        const SkinVertex& a = run.vertices[run.indices[i]];
        const SkinVertex& b = run.vertices[run.indices[i + 1]];
        const SkinVertex& c = run.vertices[run.indices[i + 2]];
        if (a.a == 0) continue;
        const QImage& image = Page(run.page, a);
        const auto texel = [&](const SkinVertex& v) { return QPointF(v.u * image.width(), v.v * image.height()); };
        bool invertible = false;
        const QTransform fromTexels = TriangleBasis(texel(a), texel(b), texel(c)).inverted(&invertible);
        if (!invertible) continue;
        const QPointF corners[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
        QBrush brush(image);
        brush.setTransform(fromTexels * TriangleBasis(corners[0], corners[1], corners[2]));
        painter->setOpacity(opacity * a.a / 255.0);
        // A hairline of the same fill, so no seam shows between neighbours.
        painter->setPen(QPen(brush, 0.8));
        painter->setBrush(brush);
        painter->drawPolygon(corners, 3);
      }
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), _size); }

 private:
  const QImage& Page(int page, const SkinVertex& v) {
    const QImage& plain = _pages[static_cast<size_t>(page)];
    // The colour is premultiplied by its alpha, which the painter's opacity carries instead.
    const auto channel = [&](uint8_t c) { return static_cast<uint8_t>(std::min(255, c * 255 / std::max<int>(1, v.a))); };
    const uint8_t r = channel(v.r), g = channel(v.g), b = channel(v.b);
    if (r == 255 && g == 255 && b == 255) return plain;
    const uint32_t key = static_cast<uint32_t>(page) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    auto it = _tinted.find(key);
    if (it != _tinted.end()) return it->second;
    if (_tinted.size() > 32) _tinted.clear();
    QImage image = plain.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const uint8_t tint[4] = {r, g, b, 255};
    for (int y = 0; y < image.height(); ++y) {
      uchar* row = image.scanLine(y);
      for (int x = 0; x < image.width() * 4; ++x) row[x] = static_cast<uchar>(row[x] * tint[x % 4] / 255);
    }
    return _tinted.emplace(key, std::move(image)).first->second;
  }
  QQuickWindow* _window;
  std::vector<SkeletonRun> _runs;
  std::vector<QImage> _pages;
  std::map<uint32_t, QImage> _tinted;
  int _generation = -1;
  QSizeF _size;
};

}  // namespace

const QSGGeometry::AttributeSet& SkinVertexAttributes() {
  static const QSGGeometry::Attribute attributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
  };
  static const QSGGeometry::AttributeSet set = {3, sizeof(SkinVertex), attributes};
  return set;
}

SkinMaterial::SkinMaterial() { setFlag(Blending); }

QSGMaterialType* SkinMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* SkinMaterial::createShader(QSGRendererInterface::RenderMode) const { return new SkinShader(); }

int SkinMaterial::compare(const QSGMaterial* other) const {
  const auto* o = static_cast<const SkinMaterial*>(other);
  if (texture != o->texture) return texture < o->texture ? -1 : 1;
  return static_cast<int>(blend) - static_cast<int>(o->blend);
}

SkeletonItem::SkeletonItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  Fit();
  connect(parent, &QQuickItem::widthChanged, this, [this] { Fit(); });
  connect(parent, &QQuickItem::heightChanged, this, [this] { Fit(); });
}

void SkeletonItem::Fit() {
  if (!parentItem()) return;
  setPosition(QPointF(0, 0));
  setSize(parentItem()->size());
  update();
}

QSGNode* SkeletonItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (frame.runs.empty()) {
    delete old;
    return nullptr;
  }
  ++builds;
  QQuickWindow* w = window();
  if (w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old ? static_cast<PaintNode*>(old) : new PaintNode(w);
    node->Sync(frame, size());
    return node;
  }
  auto* node = old ? static_cast<RunsNode*>(old) : new RunsNode();
  node->Sync(w, frame);
  return node;
}

}  // namespace engine::ui
