#pragma once
#include <functional>
#include <memory>

#include "engine/ui/Geometry.h"

namespace engine {

class OpacityGroup;
class Component;
class Graphic;
class RectTransform;

// The usual ease curves.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// The eased value of t in 0..1 (Back and Elastic overshoot).
float EaseValue(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

struct TweenState;

// A running tween: a value moving from where it was to a target over a duration of engine time.
// Tweens advance once per frame after the components' updates, on game time (or unscaled time),
// so a hand-stepped test sees exact values. A tween on a component dies quietly with it.
//
//   Tweens::Move(rect, {0, 120}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//
// A handle may outlive its tween; every call on a finished tween does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : _s(std::move(s)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time (menus while the game is paused).
  Tween& SetUpdate(bool unscaledTime);
  // Ties the tween to a component: it is killed (without completing) when that one goes.
  Tween& SetLink(const Component* target);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  // Once, when the last loop ends (or when killed with complete = true).
  Tween& OnComplete(std::function<void()> fn);
  // Once, when the tween ends for any reason (completed, killed, its target gone).
  Tween& OnKill(std::function<void()> fn);

  // Ends it now; with complete = true it first jumps to its end and raises OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds played (delay excluded, loops included).
  float Elapsed() const;
  // One loop's length in seconds.
  float Duration() const;

  const std::shared_ptr<TweenState>& state() const { return _s; }

 protected:
  std::shared_ptr<TweenState> _s;
};

// Tweens one after another (Append) or together (Join, Insert), with pauses and callbacks.
class Sequence : public Tween {
 public:
  Sequence();
  Sequence& Append(const Tween& t);
  // Plays with the previously appended tween.
  Sequence& Join(const Tween& t);
  Sequence& Insert(float atSeconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
};

class Tweens {
 public:
  // A value from `from` to `to`, handed to `onValue` each frame.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // Any property: read once when the tween starts, written each frame.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween ToVector(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);

  // UI rectangles: anchored position, one axis of it, canvas position, size, scale, rotation.
  static Tween Move(RectTransform* target, Vector2 anchoredPosition, float duration);
  static Tween MoveX(RectTransform* target, float x, float duration);
  static Tween MoveY(RectTransform* target, float y, float duration);
  static Tween MoveWorld(RectTransform* target, Vector3 position, float duration);
  static Tween Size(RectTransform* target, Vector2 sizeDelta, float duration);
  static Tween Scale(RectTransform* target, Vector3 scale, float duration);
  static Tween Scale(RectTransform* target, float scale, float duration);
  // To a local rotation of `zDegrees` (turning the short way, as the usual libraries do).
  static Tween Rotate(RectTransform* target, float zDegrees, float duration);
  static Tween Fade(OpacityGroup* target, float alpha, float duration);
  static Tween Fade(Graphic* target, float alpha, float duration);
  static Tween ColorTo(Graphic* target, Color color, float duration);

  // Kills every tween tied to a component (SetLink, or made by the forms above on it).
  static int Kill(const Component* target, bool complete = false);
  static void KillAll(bool complete = false);
  static int activeCount();
  // Advances every tween; the frame loop calls it after the components' updates.
  static void Update(float dt, float unscaledDt);
};

}  // namespace engine
