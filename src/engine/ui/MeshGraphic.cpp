/*
 * Draws a mesh of indexed triangles inside a Qt Quick item. Redraw gathers the vertices, the u/v
 * and one tinted picture per part into the MeshFrame of a child MeshItem, raises its generation
 * and asks for an update. Qt Quick later calls updatePaintNode while the main thread is blocked,
 * and there the frame is handed to a painter node on the software renderer or to textured geometry
 * nodes on the others. Each setter rebuilds the whole frame, every part's picture included.
 */
#include "engine/ui/MeshGraphic.h"

#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "engine/media/TextureImpl.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonDrawing.h"
#include "engine/ui/TexturedNodes.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// One part as it is drawn: its picture (the part's texture tinted by its colour, or a single pixel
// of its colour) and its triangles, three corners each.
struct MeshPart {
  QImage image;
  std::vector<int> triangles;
};

// What the scene graph draws, worked out on the main thread; the nodes only copy it.
struct MeshFrame {
  // The u/v run parallel to the vertices: one index in a part's triangles picks from both.
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<MeshPart> parts;
  // Raised by each Redraw; a changed number tells the geometry nodes to make their textures anew.
  int generation = 0;
};

// The tint is applied to straight RGBA, so that alpha scales only the fourth byte, and the result
// is premultiplied at the end for drawing. A channel of 200 under a tint of 0.5 becomes 100.
// Writing through scanLine detaches the copy, so the source picture keeps its pixels.
QImage Tinted(const QImage& source, const Color& colour) {
  QImage image = source.convertToFormat(QImage::Format_RGBA8888);
  const float tint[4] = {colour.r, colour.g, colour.b, colour.a};
  for (int y = 0; y < image.height(); ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < image.width() * 4; ++x)
      row[x] = static_cast<uchar>(std::lround(row[x] * std::clamp(tint[x % 4], 0.0f, 1.0f)));
  }
  return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

// Moves a vertex from centre-based, y-up units to the item's top-left, y-down ones: in a 200 by
// 100 item (10, 20) lands at (110, 30). An index outside the mesh takes a default vertex instead
// of reading past the array.
QPointF Corner(const MeshFrame& frame, int v, QSizeF size) {
  const Vector3 at = v >= 0 && static_cast<size_t>(v) < frame.vertices.size() ? frame.vertices[static_cast<size_t>(v)] : Vector3{};
  return QPointF(size.width() / 2 + at.x, size.height() / 2 - at.y);
}

QPointF TexelOf(const MeshFrame& frame, int v, const QImage& image) {
  const Vector2 uv = v >= 0 && static_cast<size_t>(v) < frame.uv.size() ? frame.uv[static_cast<size_t>(v)] : Vector2{};
  // v counts from the picture's bottom, as texture coordinates do.
  return QPointF(uv.x * image.width(), (1.0 - uv.y) * image.height());
}

// The software scene graph (offscreen runs, the gallery) has no custom geometry: each triangle is
// filled with its part's picture under the affine map its three corners give, which is exact for
// a triangle.
class MeshPaintNode : public QSGRenderNode {
 public:
  explicit MeshPaintNode(QQuickWindow* window) : _window(window) {}
  void Sync(const MeshFrame& frame, QSizeF size) {
    // The node keeps its own copy, so render never reaches back into the item.
    _frame = frame;
    _size = size;
    markDirty(QSGNode::DirtyMaterial);
  }
  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(_window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // A clip region is read in the painter's current coordinates, so it has to be set before the
    // item's transform is.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const MeshPart& part : _frame.parts) {
      // A picture of one pixel needs no mapping: its colour fills the triangles directly.
      const bool flat = part.image.width() <= 1 && part.image.height() <= 1;
      const QColor colour = flat && !part.image.isNull() ? part.image.pixelColor(0, 0) : QColor(Qt::white);
      // Indices left over after the last full triangle are ignored.
      for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        const int a = part.triangles[i], b = part.triangles[i + 1], c = part.triangles[i + 2];
        const QPointF triangle[3] = {Corner(_frame, a, _size), Corner(_frame, b, _size), Corner(_frame, c, _size)};
        QBrush brush(colour);
        if (!flat) {
          bool invertible = false;
          // The inverse takes texels to the triangle's own basis, and the second basis takes that
          // to the item. QTransform products apply the left factor first, so the order in the
          // product below matters.
          const QTransform fromTexels =
              ui::TriangleBasis(TexelOf(_frame, a, part.image), TexelOf(_frame, b, part.image), TexelOf(_frame, c, part.image)).inverted(&invertible);
          // A triangle whose texels lie on one line has no map: it takes its first corner's texel.
          if (invertible) {
            brush = QBrush(part.image);
            brush.setTransform(fromTexels * ui::TriangleBasis(triangle[0], triangle[1], triangle[2]));
          } else {
            const QPointF t = TexelOf(_frame, a, part.image);
            // A u of 1 gives a texel equal to the width, one past the last pixel, hence the clamp.
            brush = QBrush(part.image.pixelColor(std::clamp(static_cast<int>(t.x()), 0, part.image.width() - 1),
                                                             std::clamp(static_cast<int>(t.y()), 0, part.image.height() - 1)));
          }
        }
        // A hairline of the same fill, so no seam shows between neighbours.
        painter->setPen(QPen(brush, 0.8));
        painter->setBrush(brush);
        painter->drawPolygon(triangle, 3);
      }
    }
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), _size); }

 private:
  QQuickWindow* _window;
  MeshFrame _frame;
  QSizeF _size;
};

// The hardware scene graphs draw each part as one textured geometry node, in the material the
// skeletons draw with (the part's tint is in its picture, so its corners are white).
class MeshPartNode : public QSGGeometryNode {
 public:
  MeshPartNode() : _geometry(ui::SkinVertexAttributes(), 0) {
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&_geometry);
    setMaterial(&_material);
    // Geometry and material are members of this node; with the ownership flags on, Qt would delete
    // them as if they had been allocated on their own.
    setFlag(OwnsGeometry, false);
    setFlag(OwnsMaterial, false);
  }
  void Sync(QQuickWindow* window, const MeshFrame& frame, const MeshPart& part, QSizeF size, bool newPicture) {
    // Uploading a picture is the costly part, so it happens only for a new generation or while
    // there is no texture. A mere resize rewrites just the corners.
    if (newPicture || !_texture) {
      _texture.reset(part.image.isNull() ? nullptr : window->createTextureFromImage(part.image));
      if (_texture) _texture->setFiltering(QSGTexture::Linear);
      _material.texture = _texture.get();
      markDirty(QSGNode::DirtyMaterial);
    }
    // Seven indices give six corners, so only whole triangles are sent. Without a texture the
    // count is zero and the part draws nothing.
    const int count = _texture ? static_cast<int>(part.triangles.size() / 3 * 3) : 0;
    _geometry.allocate(count);
    auto* out = static_cast<ui::SkinVertex*>(_geometry.vertexData());
    for (int i = 0; i < count; ++i) {
      const int v = part.triangles[static_cast<size_t>(i)];
      const QPointF at = Corner(frame, v, size);
      const Vector2 uv = v >= 0 && static_cast<size_t>(v) < frame.uv.size() ? frame.uv[static_cast<size_t>(v)] : Vector2{};
      // The picture's first row is its top while v counts from the bottom, so v is turned over
      // here.
      out[i] = {static_cast<float>(at.x()), static_cast<float>(at.y()), uv.x, 1.0f - uv.y, 255, 255, 255, 255};
    }
    markDirty(QSGNode::DirtyGeometry);
  }

 private:
  QSGGeometry _geometry;
  ui::SkinMaterial _material;
  std::unique_ptr<QSGTexture> _texture;
};

class MeshPartsNode : public QSGNode {
 public:
  void Sync(QQuickWindow* window, const MeshFrame& frame, QSizeF size) {
    // The comparison comes before the stored number is updated, and all the parts below share its
    // answer.
    const bool newPictures = frame.generation != _generation;
    _generation = frame.generation;
    // Nodes are kept from one frame to the next, and only the difference in count is removed or
    // added. After this there is exactly one child per part, which the indexing below relies on.
    while (childCount() > static_cast<int>(frame.parts.size())) {
      QSGNode* last = lastChild();
      removeChildNode(last);
      delete last;
    }
    while (childCount() < static_cast<int>(frame.parts.size())) appendChildNode(new MeshPartNode());
    int i = 0;
    // Child i draws part i, so later parts lie over earlier ones.
    for (QSGNode* child = firstChild(); child; child = child->nextSibling(), ++i)
      static_cast<MeshPartNode*>(child)->Sync(window, frame, frame.parts[static_cast<size_t>(i)], size, newPictures);
  }

 private:
  int _generation = -1;
};

// Covers its element and hands the frame to the node of the renderer in use.
class MeshItem : public QQuickItem {
 public:
  explicit MeshItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    Fit();
    // Vertices are placed from the item's centre, so the item has to follow each change of its
    // parent's size to keep the mesh in the middle.
    connect(parent, &QQuickItem::widthChanged, this, [this] { Fit(); });
    connect(parent, &QQuickItem::heightChanged, this, [this] { Fit(); });
  }
  void Fit() {
    if (!parentItem()) return;
    setPosition(QPointF(0, 0));
    setSize(parentItem()->size());
    update();
  }
  MeshFrame frame;
  int builds = 0;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    // With nothing to draw the old node is deleted and null returned, as the scene graph expects;
    // the next filled frame starts with a new node.
    if (frame.parts.empty() || frame.vertices.empty()) {
      delete old;
      return nullptr;
    }
    // Resizes count too, since they also bring a new sync.
    ++builds;
    QQuickWindow* w = window();
    // The casts of the old node below rely on the window keeping the same renderer for as long as
    // the node lives.
    if (w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
      auto* node = old ? static_cast<MeshPaintNode*>(old) : new MeshPaintNode(w);
      node->Sync(frame, size());
      return node;
    }
    auto* node = old ? static_cast<MeshPartsNode*>(old) : new MeshPartsNode();
    node->Sync(w, frame, size());
    return node;
  }
};

}  // namespace

struct MeshGraphic::View {
  // The item is a child of the element's item and may be destroyed with it; the QPointer then
  // turns null, and the checks on it skip the item.
  QPointer<MeshItem> item;
};

MeshGraphic::MeshGraphic() = default;
MeshGraphic::~MeshGraphic() {
  if (_view && _view->item) _view->item->deleteLater();
}

// Setters called before this only store their values, as there is no view yet; the Redraw here
// shows what they stored. If the object has no item, none is made and Redraw returns at once.
void MeshGraphic::OnCreated() {
  _view = std::make_unique<View>();
  if (QQuickItem* base = ui::ItemOf(sceneObject())) _view->item = new MeshItem(base);
  Redraw();
}

void MeshGraphic::OnDestroying() {
  // The destructor may ask for the same deletion again; Qt carries out repeated deleteLater calls
  // as one.
  if (_view && _view->item) _view->item->deleteLater();
}

void MeshGraphic::SetMesh(Mesh mesh) {
  _mesh = std::move(mesh);
  Redraw();
}

void MeshGraphic::SetPartColors(std::vector<Color> colors) {
  _colors = std::move(colors);
  Redraw();
}

void MeshGraphic::SetPartTextures(std::vector<std::shared_ptr<Texture>> textures) {
  _textures = std::move(textures);
  Redraw();
}

// Counts syncs by the renderer, not calls to Redraw: several setters before one frame can add just
// one.
int MeshGraphic::buildCount() const { return _view && _view->item ? _view->item->builds : 0; }

void MeshGraphic::Redraw() {
  if (!_view || !_view->item) return;
  MeshFrame& frame = _view->item->frame;
  frame.vertices = _mesh.vertices;
  frame.uv = _mesh.uv;
  frame.parts.clear();
  for (size_t p = 0; p < _mesh.parts.size(); ++p) {
    // Colours and textures may be shorter than the list of parts: with three parts and one colour,
    // the second and third are white.
    const Color colour = p < _colors.size() ? _colors[p] : Color::white();
    const Texture* texture = p < _textures.size() ? _textures[p].get() : nullptr;
    QImage source = texture && texture->impl() ? texture->impl()->Snapshot() : QImage();
    // A missing texture or an empty snapshot becomes one white pixel, which the tint turns into
    // the part's flat colour. Both renderers can then treat every part as a picture.
    if (source.isNull()) {
      source = QImage(1, 1, QImage::Format_RGBA8888);
      source.fill(Qt::white);
    }
    frame.parts.push_back({Tinted(source, colour), _mesh.parts[p]});
  }
  ++frame.generation;
  _view->item->update();
}

}  // namespace engine

namespace {
// The constant exists for its initialiser, which registers the component under its name while the
// program's statics are set up.
[[maybe_unused]] const bool kMeshGraphicRegistered = [] {
  engine::ComponentRegistry::Register<engine::MeshGraphic>("MeshGraphic");
  return true;
}();
}  // namespace
