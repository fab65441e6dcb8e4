#include "engine/ui/MeshGraphic.h"

#include <QPainter>
#include <QPointer>
#include <QQuickPaintedItem>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// Paints the mesh's triangles, part by part, each part in its colour. A painted item draws the
// same on every scene-graph backend, the software one of offscreen runs included.
class MeshItem : public QQuickPaintedItem {
 public:
  explicit MeshItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    Fit();
    connect(parent, &QQuickItem::widthChanged, this, [this] { Fit(); });
    connect(parent, &QQuickItem::heightChanged, this, [this] { Fit(); });
  }
  void Fit() {
    if (!parentItem()) return;
    setPosition(QPointF(0, 0));
    setSize(parentItem()->size());
    update();
  }
  void paint(QPainter* painter) override {
    ++builds;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const qreal cx = width() / 2, cy = height() / 2;
    auto point = [&](int v) {
      const Vector3 at = v >= 0 && static_cast<size_t>(v) < mesh.vertices.size() ? mesh.vertices[static_cast<size_t>(v)] : Vector3{};
      return QPointF(cx + at.x, cy - at.y);
    };
    for (size_t p = 0; p < mesh.parts.size(); ++p) {
      const Color c = p < colors.size() ? colors[p] : Color::white();
      const QColor colour = QColor::fromRgbF(c.r, c.g, c.b, c.a);
      // Each triangle with a hairline of its own colour, so no seam shows between neighbours.
      painter->setPen(QPen(colour, 0.8));
      painter->setBrush(colour);
      const auto& tris = mesh.parts[p];
      for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const QPointF triangle[3] = {point(tris[i]), point(tris[i + 1]), point(tris[i + 2])};
        painter->drawPolygon(triangle, 3);
      }
    }
  }
  Mesh mesh;
  std::vector<Color> colors;
  int builds = 0;
};

}  // namespace

struct MeshGraphic::View {
  QPointer<MeshItem> item;
};

MeshGraphic::MeshGraphic() = default;
MeshGraphic::~MeshGraphic() {
  if (_view && _view->item) _view->item->deleteLater();
}

void MeshGraphic::OnCreated() {
  _view = std::make_unique<View>();
  if (QQuickItem* base = ui::ItemOf(sceneObject())) _view->item = new MeshItem(base);
  Redraw();
}

void MeshGraphic::OnDestroy() {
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

int MeshGraphic::buildCount() const { return _view && _view->item ? _view->item->builds : 0; }

void MeshGraphic::Redraw() {
  if (!_view || !_view->item) return;
  _view->item->mesh = _mesh;
  _view->item->colors = _colors;
  _view->item->update();
}

}  // namespace engine

namespace {
[[maybe_unused]] const bool kMeshGraphicRegistered = [] {
  engine::ComponentRegistry::Register<engine::MeshGraphic>("MeshGraphic");
  return true;
}();
}  // namespace
