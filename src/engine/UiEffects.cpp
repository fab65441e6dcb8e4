/*
 * Controls a QML particle system by property and method names, looking up its emitter anew on each
 * call. Without an emitter, Play and Stop emit and change nothing there.
 */
#include "engine/UiEffects.h"

#include "engine/UiInternal.h"

namespace engine {
namespace {

QQuickItem* ItemFor(const UiBehaviour* b) { return static_cast<QQuickItem*>(b->nativeItem()); }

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
  // A count of 0 or less takes the emitter's `emitRate`, but at least 1, so a rate of 0 still
  // gives one particle.
  const int n = count > 0 ? count : std::max(1, emitter->property("emitRate").toInt());
  QMetaObject::invokeMethod(emitter, "burst", Q_ARG(int, n));
  ++_bursts;
}

void ParticleBurst::Stop() {
  if (QObject* emitter = EmitterOf(ItemFor(this))) emitter->setProperty("enabled", false);
}

bool ParticleBurst::isPlaying() const {
  QQuickItem* system = ItemFor(this);
  // A running system does not count as playing until a first burst has been sent.
  return system && system->property("running").toBool() && _bursts > 0;
}

}  // namespace engine
