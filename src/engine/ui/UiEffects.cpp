/*
 * Drives a particle system's bursts and paints a colour gradient by writing properties on the QML
 * item behind each handle. A burst starts the system, then asks an emitter found near it to emit.
 * The gradient setters store their value and then push the whole state again, so they can be
 * called in any order.
 */
#include "engine/ui/UiEffects.h"

#include "engine/ui/GradientPicture.h"
#include "engine/ui/UiInternal.h"

#include <QVariantList>
#include <QVariantMap>
#include <QString>
#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Takes the first emitter found, searching the system's own object tree before its parent's, so
// with several emitters just one bursts.
QObject* EmitterOf(QQuickItem* system) {
  if (!system) return nullptr;
  for (QObject* o : system->findChildren<QObject*>())
    if (o->inherits("QQuickParticleEmitter")) return o;
  // The emitter may sit beside the system, bound to it.
  if (QQuickItem* parent = system->parentItem())
    for (QObject* o : parent->findChildren<QObject*>())
      if (o->inherits("QQuickParticleEmitter")) return o;
  return nullptr;
}

}  // namespace

void ParticleBurst::Play(int count) {
  QQuickItem* system = ItemFor(this);
  if (system) QMetaObject::invokeMethod(system, "start");
  QObject* emitter = EmitterOf(system);
  if (!emitter) return;
  // A count of 0 or less uses emitRate, raised to at least 1: a rate of 0 still emits one
  // particle.
  const int n = count > 0 ? count : std::max(1, emitter->property("emitRate").toInt());
  QMetaObject::invokeMethod(emitter, "burst", Q_ARG(int, n));
  ++_bursts;
}

void ParticleBurst::Stop() {
  if (QObject* emitter = EmitterOf(ItemFor(this))) emitter->setProperty("enabled", false);
}

bool ParticleBurst::isPlaying() const {
  QQuickItem* system = ItemFor(this);
  // A QML ParticleSystem runs by default, so running alone would report playing before the first
  // burst.
  return system && system->property("running").toBool() && _bursts > 0;
}

void UiGradient::SetEffectGradient(const Gradient& gradient) {
  _gradient = gradient;
  Apply();
}

void UiGradient::SetDirection(Direction d) {
  _direction = d;
  Apply();
}

void UiGradient::SetOffset(float offset) {
  _offset = offset;
  Apply();
}

void UiGradient::SetZoom(float zoom) {
  _zoom = zoom;
  Apply();
}

std::string UiGradient::pictureAddress() const {
  if (_direction != Direction::Radial && _direction != Direction::Diamond) return {};
  if (_gradient.colorKeys.empty() && _gradient.alphaKeys.empty()) return {};
  return GradientPicture::Address(_direction == Direction::Radial ? GradientPicture::Shape::Radial : GradientPicture::Shape::Diamond,
                                  _offset, _zoom, _gradient);
}

void UiGradient::Apply() {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  // Stops at every key time, each with the full evaluated colour.
  std::vector<float> times;
  for (auto& k : _gradient.colorKeys) times.push_back(k.time);
  for (auto& k : _gradient.alphaKeys) times.push_back(k.time);
  std::sort(times.begin(), times.end());
  // Needs the sorted order, as unique drops adjacent equals only: colour keys at 0 and 1 with
  // alpha keys at 0 and 0.5 give stops at 0, 0.5 and 1.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  QVariantList stops;
  for (float t : times) {
    QVariantMap stop;
    stop["position"] = t;
    stop["color"] = ui::ToQColor(_gradient.Evaluate(t));
    stops << stop;
  }
  ui::Write(it, "gradientStops", stops);
  ui::Write(it, "gradientVertical", _direction == Direction::Vertical);
  if (ui::Has(it, "gradientPicture")) ui::Write(it, "gradientPicture", QString::fromStdString(pictureAddress()));
}

}  // namespace engine
