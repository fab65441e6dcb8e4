#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Graphic;
class RectTransform;
struct Particle;
}  // namespace engine

namespace Vorl::Widgets {

// A keyframed function of time, linear between its keys and flat outside them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
  bool empty() const { return keys.empty(); }
  static Curve Constant(float v) { return {{{0, v}}}; }
  static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
};

// The shape and timing of one kind of flight.
struct AnimationParameters {
  std::string type;
  float time = 0;
  float minTime = 0;
  float normalDistance = 0;
  Curve rotationCurveMin, rotationCurveMax;
  Curve moveCurveXMin, moveCurveXMax;
  Curve moveCurveYMin, moveCurveYMax;
  // Unset scale curves keep the picture at its own size.
  Curve moveCurveScaleMin, moveCurveScaleMax;
  float beginDelayRange = 0.2f;
  float appearTime = 0.06f;
  float disappearTime = 0;
  float disappearDelay = 0;
  float particleImagesMaxSize = 50;
  bool isMirrorCurve = false;
};

// One flying picture's motion along its transition: waits out its begin delay, moves, rests at
// its end for the disappear delay, fading in from creation and out before its end.
class BaseFlyingItem {
 public:
  struct Places {
    engine::RectTransform* begin = nullptr;
    engine::RectTransform* end = nullptr;
    engine::Vector3 beginPosition;
    engine::Vector3 endPosition;
    bool isUsingEndRectTransform = false;
  };
  virtual ~BaseFlyingItem() = default;

  // Held back from being freed until released (graphic items only).
  Merovint::Utils::WaitCallbackPtr disappearHolder;
  engine::RoutineHandle freeRoutine;

  bool completed() const { return _remainingTime() <= 0; }
  float _remainingTime() const { return _animationTime + _disappearDelay - _itemTime; }
  float moveTime() const { return _moveParams.time; }
  float itemTime() const { return _itemTime; }
  float animationTime() const { return _animationTime; }
  float _moveCoeff() const;
  // One step of `dt` seconds; the completion callback runs (once) in the step the time is up.
  void Update(float dt);
  void AdvanceTime(float dt) { _itemTime += dt; }

  engine::Vector3 position() const { return _position; }
  float rotation() const { return _rotation; }
  float scale() const { return _scale; }
  float alpha() const { return _alpha; }

 protected:
  BaseFlyingItem(const Places& places, const AnimationParameters& moveParams, std::function<void(float)> onMoved,
                 std::function<void()> onMovementCompleted, std::mt19937& random);

  engine::Vector3 _position;
  float _rotation = 0;
  float _scale = 1;
  float _alpha = 0;
  engine::Weak<engine::RectTransform> _begin, _end;
  std::function<void(float)> _onMoved;
  engine::Vector3 _beginPosition, _endPosition;
  bool _isUsingEndRectTransform = false;
  AnimationParameters _moveParams;
  float _delay = 0;
  float _itemTime = 0;
  float _animationTime = 0;
  float _disappearDelay = 0;
  float _rotationRandomCoef = 0, _xRandomCoef = 0, _yRandomCoef = 0, _scaleRandomCoef = 0;
  std::function<void()> _onMovementCompleted;
};

// A UI picture lent by its owner for the flight and handed back through the free callback.
class GraphicFlyingItem : public BaseFlyingItem {
 public:
  using AlphaSetter = std::function<void(float)>;
  using FreeGraphic = std::function<void(engine::Graphic*)>;
  GraphicFlyingItem(const Places& places, const AnimationParameters& moveParams, std::function<void(float)> onMoved,
                    std::function<void()> onMovementCompleted, std::mt19937& random, engine::Graphic* graphic,
                    AlphaSetter setAlphaFunc, FreeGraphic freeItemFunc);

  // None once freed (or when its object went away).
  engine::Graphic* Graphic() const;
  void ApplyTo(engine::Graphic* graphic);
  void SetAplha(float alpha);
  // Hands the picture back to its owner (or destroys it when the owner gave no callback).
  void Free();

 private:
  engine::Weak<engine::Graphic> _graphic;
  AlphaSetter _setAlphaFunc;
  FreeGraphic _freeItemFunc;
  // What was written last: unchanged values are not written again (hundreds fly at once).
  float _shownAlpha = -1, _shownRotation = 1e9f, _shownScale = -1;
  engine::Vector3 _shownPosition{1e9f, 1e9f, 0};
};

struct AnimatedParticlesGroup;

// One particle of the batch that draws every flight of one picture and gift type.
class ParticleFlyingItem : public BaseFlyingItem {
 public:
  ParticleFlyingItem(const Places& places, const AnimationParameters& moveParams, std::function<void(float)> onMoved,
                     std::function<void()> onMovementCompleted, std::mt19937& random, AnimatedParticlesGroup* group);
  AnimatedParticlesGroup* Group = nullptr;
  void ApplyTo(engine::Particle& particle, int sortingShift, float baseParticleSize);
};

}  // namespace Vorl::Widgets
