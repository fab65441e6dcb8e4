#include "engine/ui/ParticleBatch.h"

#include <QPainter>
#include <QPointer>
#include <QQuickPaintedItem>
#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/media/TextureImpl.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// Paints the batch's particles over its whole parent item in one pass.
class ParticlePainter : public QQuickPaintedItem {
 public:
  explicit ParticlePainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }
  // A batch may live under a small container, but its particles fly anywhere: it covers the canvas.
  void CoverCanvas() {
    QQuickItem* canvas = ui::canvasItem();
    if (!canvas || !parentItem()) return;
    setPosition(parentItem()->mapFromItem(canvas, QPointF(0, 0)));
    setSize(canvas->size());
  }
  void paint(QPainter* painter) override {
    ++draws;
    if (image.isNull() || particles.empty() || !ui::canvasItem()) return;
    const float ch = Ui::canvasHeight();
    std::vector<const Particle*> order;
    order.reserve(particles.size());
    for (const Particle& p : particles) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Particle* a, const Particle* b) { return a->position.z < b->position.z; });
    const qreal longer = std::max(image.width(), image.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Particle* p : order) {
      if (p->color.a <= 0 || p->startSize <= 0) continue;
      const QPointF at = mapFromItem(ui::canvasItem(), QPointF(p->position.x, ch - p->position.y));
      const qreal k = p->startSize / longer;
      painter->save();
      painter->translate(at);
      painter->rotate(-p->rotation);
      painter->scale(k, k);
      painter->setOpacity(p->color.a);
      painter->drawImage(QPointF(-image.width() / 2.0, -image.height() / 2.0), image);
      painter->restore();
    }
  }
  QImage image;
  std::vector<Particle> particles;
  int draws = 0;
};

}  // namespace

struct ParticleBatch::View {
  QPointer<ParticlePainter> painter;
};

ParticleBatch::ParticleBatch() = default;
ParticleBatch::~ParticleBatch() {
  if (_view && _view->painter) _view->painter->deleteLater();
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
  _view->painter = new ParticlePainter(base);
  _view->painter->setZ(_sortingOrder);
  if (_texture) SetTexture(_texture);
}

void ParticleBatch::OnDestroy() {
  if (_view && _view->painter) _view->painter->deleteLater();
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
  if (!_view || !_view->painter) return;
  _view->painter->image = _texture && _texture->impl() ? _texture->impl()->Snapshot() : QImage();
  Redraw();
}

void ParticleBatch::SetSortingOrder(int order) {
  _sortingOrder = order;
  if (_view && _view->painter) _view->painter->setZ(order);
}

int ParticleBatch::drawCount() const { return _view && _view->painter ? _view->painter->draws : 0; }

void ParticleBatch::Update() {
  if (_particles.empty()) return;
  const float dt = Time::deltaTime();
  for (Particle& p : _particles) p.remainingLifetime -= dt;
  std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
  Redraw();
}

void ParticleBatch::Redraw() {
  if (!_view || !_view->painter) return;
  _view->painter->CoverCanvas();
  _view->painter->particles = _particles;
  _view->painter->update();
}

}  // namespace engine

namespace {
[[maybe_unused]] const bool kParticleBatchRegistered = [] {
  engine::ComponentRegistry::Register<engine::ParticleBatch>("ParticleBatch");
  return true;
}();
}  // namespace
