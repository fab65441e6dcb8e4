/*
 * Moves pictures along randomised curves from a start to an end place, as separate UI graphics or
 * as particles of a batch. The constructor fixes the random choices and the duration; Update then
 * advances the clock and works out position, rotation, scale and alpha without drawing anything.
 * ApplyTo in the derived classes copies that state to the graphic or particle, so a frame needs
 * Update first and ApplyTo after it.
 */
#include "ui/widgets/effects/BaseFlyingItem.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ParticleBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {
namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Keys must be sorted by time, as the search stops at the first key not before t. Two keys at one
// time make a jump: with (0, 0), (0.5, 1), (0.5, 3), (1, 3), t = 0.5 gives 1 and t = 0.75 gives 3.
// Without keys the result is 0.
float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      return span > 0 ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
    }
  return keys.back().value;
}

BaseFlyingItem::BaseFlyingItem(const Places& places, const AnimationParameters& moveParams, std::function<void(float)> onMoved,
                               std::function<void()> onMovementCompleted, std::mt19937& random)
    : _onMoved(std::move(onMoved)),
      _beginPosition(places.beginPosition),
      _endPosition(places.endPosition),
      _isUsingEndRectTransform(places.isUsingEndRectTransform),
      _moveParams(moveParams),
      _onMovementCompleted(std::move(onMovementCompleted)) {
  if (places.begin) _begin = places.begin->weak<engine::RectTransform>();
  if (places.end) _end = places.end->weak<engine::RectTransform>();
  // The coefficients are drawn once and kept, so a flight follows one path between the min and max
  // curves instead of jittering from frame to frame.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  _rotationRandomCoef = unit(random);
  _xRandomCoef = unit(random);
  _yRandomCoef = unit(random);
  _scaleRandomCoef = unit(random);
  _delay = unit(random) * moveParams.beginDelayRange;
  // With a delay of 0.15 the clock starts at -0.15, and _moveCoeff stays 0 until that time has
  // passed.
  _itemTime = -_delay;
  _disappearDelay = moveParams.disappearDelay;
  const engine::Vector3 d = _endPosition - _beginPosition;
  // The duration grows with distance: 250 units at normalDistance 500 and time 1 take 0.5 s, or
  // 0.6 s if minTime is 0.6. Update does not recompute it when the end rectangle moves.
  const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Without a reference distance every flight takes the transition's time.
  _animationTime = std::max(moveParams.minTime, moveParams.normalDistance > 0 ? distance / moveParams.normalDistance * moveParams.time
                                                                              : moveParams.time);
  _position = {_beginPosition.x, _beginPosition.y, 0};
}

float BaseFlyingItem::_moveCoeff() const {
  return _animationTime > 0 ? std::clamp(_itemTime / _animationTime, 0.0f, 1.0f) : (_itemTime >= 0 ? 1.0f : 0.0f);
}

void BaseFlyingItem::Update(float dt) {
  const AnimationParameters& p = _moveParams;
  _itemTime += dt;
  engine::Vector3 e = _endPosition;
  if (_isUsingEndRectTransform)
    if (engine::RectTransform* end = _end.get()) e = end->position();
  const engine::Vector3 b = _beginPosition;
  const float t = _moveCoeff();
  // The side is judged by the stored end position, so it does not flip in mid-flight when the live
  // end moves. From (0, 0) to (100, 0) a side of 0.2 lifts the picture by 20; the reverse flight
  // would dip by 20, and the -1 turns that into a lift too.
  const float sign = p.isMirrorCurve && b.x >= _endPosition.x ? -1.0f : 1.0f;
  const float along =
      std::clamp(Lerp(p.moveCurveXMin.Evaluate(t), p.moveCurveXMax.Evaluate(t), std::clamp(_xRandomCoef, 0.0f, 1.0f)), 0.0f, 1.0f);
  const float side = Lerp(p.moveCurveYMin.Evaluate(t), p.moveCurveYMax.Evaluate(t), std::clamp(_yRandomCoef, 0.0f, 1.0f));
  const float dx = e.x - b.x, dy = e.y - b.y;
  // The sideways offset runs along the start-to-end vector turned a quarter counter-clockwise.
  const float px = -dy, py = dx;
  _position = {b.x + dx * along + px * sign * side, b.y + dy * along + py * sign * side, 0};
  _rotation = Lerp(p.rotationCurveMin.Evaluate(t), p.rotationCurveMax.Evaluate(t), std::clamp(_rotationRandomCoef, 0.0f, 1.0f));
  // If just one of the two curves is empty, it evaluates to 0 and the scale lies between 0 and the
  // other curve.
  _scale = p.moveCurveScaleMin.empty() && p.moveCurveScaleMax.empty()
               ? 1.0f
               : Lerp(p.moveCurveScaleMin.Evaluate(t), p.moveCurveScaleMax.Evaluate(t), _scaleRandomCoef);
  const float appear = p.appearTime > 0 ? std::clamp((_itemTime + _delay) / p.appearTime, 0.0f, 1.0f) : 1.0f;
  const float disappear =
      p.disappearTime > 0 ? std::clamp((_animationTime - _itemTime + _disappearDelay) / p.disappearTime, 0.0f, 1.0f) : 1.0f;
  _alpha = std::min(appear, disappear);
  if (_remainingTime() <= 0)
    if (auto done = std::move(_onMovementCompleted)) {
      _onMovementCompleted = nullptr;
      done();
    }
}

// ---- GraphicFlyingItem

GraphicFlyingItem::GraphicFlyingItem(const Places& places, const AnimationParameters& moveParams,
                                     std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                     std::mt19937& random, engine::Graphic* graphic, AlphaSetter setAlphaFunc,
                                     FreeGraphic freeItemFunc)
    : BaseFlyingItem(places, moveParams, std::move(onMoved), std::move(onMovementCompleted), random),
      _setAlphaFunc(std::move(setAlphaFunc)),
      _freeItemFunc(std::move(freeItemFunc)) {
  if (!graphic) return;
  _graphic = graphic->weak<engine::Graphic>();
  if (engine::RectTransform* rt = graphic->rectTransform()) rt->SetPosition({_beginPosition.x, _beginPosition.y, 0});
}

engine::Graphic* GraphicFlyingItem::Graphic() const { return _graphic.get(); }

// The _shown values hold what was last written, so each call should pass the same graphic; a
// different one would not receive values that had stayed the same.
void GraphicFlyingItem::ApplyTo(engine::Graphic* graphic) {
  if (engine::RectTransform* rt = graphic ? graphic->rectTransform() : nullptr) {
    if (_position.x != _shownPosition.x || _position.y != _shownPosition.y) {
      rt->SetPosition(_position);
      _shownPosition = _position;
    }
    if (_rotation != _shownRotation) {
      rt->SetLocalEulerZ(_rotation);
      _shownRotation = _rotation;
    }
    if (_scale != _shownScale) {
      rt->SetLocalScale({_scale, _scale, _scale});
      _shownScale = _scale;
    }
  }
  SetAplha(_alpha);
  const float c = _moveCoeff();
  // The picture grows or shrinks from the start rectangle's size to the end rectangle's.
  engine::RectTransform* begin = _begin.get();
  engine::RectTransform* end = _end.get();
  // With a begin 40 wide and an end 100 wide, the picture is 70 wide at c = 0.5. If either
  // rectangle is gone, the size stays as last set.
  if (graphic && begin && end && begin != end)
    if (engine::RectTransform* rt = graphic->rectTransform()) {
      const engine::Vector2 from = begin->size(), to = end->size();
      rt->SetSize({from.x + (to.x - from.x) * c, from.y + (to.y - from.y) * c});
    }
  if (_onMoved) _onMoved(c);
}

void GraphicFlyingItem::SetAplha(float alpha) {
  if (_setAlphaFunc) {
    _setAlphaFunc(alpha);
    return;
  }
  if (alpha == _shownAlpha) return;
  if (engine::Graphic* g = _graphic.get()) g->SetAlpha(alpha);
  _shownAlpha = alpha;
}

void GraphicFlyingItem::Free() {
  engine::Graphic* g = _graphic.get();
  // The reference is dropped before the hand-over, so a second Free, even from inside the
  // callback, finds nothing and the picture is returned once.
  _graphic = {};
  if (!g) return;
  if (_freeItemFunc) _freeItemFunc(g);
  else engine::SceneObject::Destroy(g->sceneObject());
}

// ---- ParticleFlyingItem

ParticleFlyingItem::ParticleFlyingItem(const Places& places, const AnimationParameters& moveParams,
                                       std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                       std::mt19937& random, AnimatedParticlesGroup* group)
    : BaseFlyingItem(places, moveParams, std::move(onMoved), std::move(onMovementCompleted), random), Group(group) {}

void ParticleFlyingItem::ApplyTo(engine::Particle& particle, int sortingShift, float baseParticleSize) {
  particle.position = {_position.x, _position.y, static_cast<float>(sortingShift) * 0.001f};
  particle.rotation = _rotation;
  particle.startSize = _scale * baseParticleSize;
  // The shift counts in thousandths for depth but in whole units here: shift 3 with 0.5 left gives
  // 0.003 and 3.5.
  particle.remainingLifetime = _remainingTime() + static_cast<float>(sortingShift);
  particle.color = engine::Color(1, 1, 1, static_cast<float>(static_cast<int>(_alpha * 255) & 0xff) / 255.0f);
  if (_onMoved) _onMoved(_moveCoeff());
}

}  // namespace Vorl::Widgets
