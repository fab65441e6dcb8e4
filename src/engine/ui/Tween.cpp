/*
 * Moves values over time and plays groups of such movements on a timeline. A factory call builds a
 * shared TweenState from two closures, one that reads the starting value and one that writes an
 * eased value, and hands back a light handle to it. The first state made registers a frame hook,
 * whose Tweens::Update passes the frame's time to Advance for each top-level state. A sequence is
 * a state too: it has entries instead of closures and drives its children through the same
 * Advance. All states live in one unlocked list, so calls belong on the thread that runs the
 * frames. Finished states stay listed until the sweep at the end of an update.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// Slack in seconds for rounding in summed frame steps: a delay or loop with no more than this left
// counts as over.
constexpr float kEpsilon = 1e-5f;

// Four parabolas that meet at 1. As n equals d squared, the first reaches 1 at t = 1/d; the others
// are centred on their low points 0.75, 0.9375 and 0.984375. At t = 1 the last offset is 0.125/d,
// which adds 0.015625 to 0.984375 and gives exactly 1 in plain arithmetic.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease e, float t) {
  // Keeps the square roots of the Circ curves from getting a negative argument when t strays past
  // an end.
  t = std::clamp(t, 0.0f, 1.0f);
  // c3 is c1 + 1 so that the Back curves still land on 1: InBack at t = 1 is c3 - c1. At t = 0.5
  // it gives about -0.088, a pull below the start.
  const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is set by hand;
    // OutExpo does the same for its end.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
      if (t == 0 || t == 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    // In-bounce is out-bounce turned around in both time and value.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half runs a bounce at double speed and half height. For t = 0.25, OutBounce(0.5) is
    // 0.765625, so the result is (1 - 0.765625) / 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Every enumerator returns above; a number cast to Ease that matches none is treated as linear.
  return t;
}

// One item on a sequence's timeline, placed `at` seconds from the start of the sequence's loop.
struct SequenceEntry {
  float at = 0;
  std::shared_ptr<TweenState> tween;  // or
  std::function<void()> callback;
  // Used for callbacks only: keeps one from running twice in a loop, and is cleared when the loop
  // restarts.
  bool fired = false;
};

// Everything a tween knows, shared by its handles, the update list and a parent sequence, so it
// lives as long as one of them holds it.
struct TweenState {
  float duration = 0;
  float delay = 0;
  // Counts down from delay. It runs out once before the first loop and is not refilled between the
  // tween's own loops.
  float delayLeft = 0;
  float position = 0;   // within the current loop
  float played = 0;     // every loop
  // A negative count means no end.
  int loops = 1;
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  // Read by Tweens::Update only, so a child in a sequence follows the sequence's clock whatever
  // its own setting.
  bool unscaled = false;
  bool started = false;
  bool playing = true;
  bool finished = false;
  bool nested = false;  // driven by a sequence, not by the frame
  // Needed beside `link` because an empty weak_ptr also reports expired: without the flag, a tween
  // that was never linked would look like one whose component died.
  bool hasLink = false;
  std::weak_ptr<void> link;
  // Compared as an address in Tweens::Kill and not dereferenced here, since the component may be
  // gone.
  const Component* linkTarget = nullptr;
  std::function<void()> capture;
  std::function<void(float)> apply;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  std::vector<SequenceEntry> entries;
  bool isSequence = false;

  bool LinkAlive() const { return !hasLink || !link.expired(); }
  // Full time a child takes on a timeline: a delay of 0.5 and 3 loops of 2 seconds give 6.5. An
  // endless child is infinitely long, and so is the sequence that holds it.
  float TotalLength() const { return delay + (loops < 0 ? INFINITY : duration * static_cast<float>(loops)); }
};

namespace {

struct TweenWorld {
  std::vector<std::shared_ptr<TweenState>> active;
  std::vector<std::shared_ptr<TweenState>> added;  // made during an update: join after it
  bool updating = false;
  // Zero means the frame hook is not registered yet.
  int hook = 0;
};

TweenWorld& AllTweens() {
  static TweenWorld w;
  return w;
}

void EnsureHook() {
  auto& w = AllTweens();
  if (w.hook) return;
  w.hook = Engine::AddFrameHook(FramePhase::PreLateStep,
                                [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Runs a user callback so that a std::exception from it is logged and the other tweens still get
// their step. An empty function is skipped.
template <class F>
void Safe(const char* what, F&& f) {
  if (!f) return;
  try {
    f();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Error, std::string("[Tween] Exception in ") + what + ": " + e.what());
  }
}

std::shared_ptr<TweenState> Make(float duration) {
  EnsureHook();
  auto s = std::make_shared<TweenState>();
  s->duration = std::max(0.0f, duration);
  // Update re-reads the size of `active` on each pass, so a tween pushed there by a callback would
  // be stepped in the frame that made it. In `added` it waits for the next one.
  auto& w = AllTweens();
  (w.updating ? w.added : w.active).push_back(s);
  return s;
}

// A tween holds one link: a new target replaces the old one, both for the lifetime check and for
// Tweens::Kill. Null leaves the present link as it is.
void Link(TweenState& s, const Component* target) {
  if (!target) return;
  s.hasLink = true;
  s.link = target->lifeToken();
  s.linkTarget = target;
}

void FinishTween(TweenState& s, bool completed) {
  if (s.finished) return;
  // Set before the callbacks run, so a callback that kills this same tween returns at once instead
  // of raising them again.
  s.finished = true;
  s.playing = false;
  if (completed) Safe("OnComplete", s.onComplete);
  Safe("OnKill", s.onKill);
}

void ApplyAt(TweenState& s, float position, bool reversed) {
  // The link is tested here as well as in Advance, because a start callback in between may have
  // destroyed the component that apply writes to.
  if (!s.apply || !s.LinkAlive()) return;
  // With no duration there is nothing to divide by, so the tween counts as being at its end.
  const float t = s.duration > 0 ? position / s.duration : 1.0f;
  // Time is turned around before easing, so the way back retraces the same values: InQuad a
  // quarter into a reversed loop gives 0.75 squared, 0.5625.
  const float eased = EaseValue(s.ease, reversed ? 1 - t : t);
  try {
    s.apply(eased);
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Error, std::string("[Tween] Exception while applying: ") + e.what());
  }
}

// completedLoops is 0 during the first loop, so Yoyo plays loops 0, 2, 4 forward and 1, 3, 5
// backward.
bool Reversed(const TweenState& s) { return s.loopType == LoopType::Yoyo && (s.completedLoops % 2) == 1; }

// Declared early because Advance and AdvanceChildren call each other.
void Advance(TweenState& s, float dt);

// Rewinds the children for the sequence's next loop. `started` stays set, so they keep the
// starting values captured the first time and do not raise OnStart again.
void ResetForLoop(TweenState& s) {
  for (auto& e : s.entries) {
    e.fired = false;
    if (e.tween) {
      e.tween->position = 0;
      e.tween->played = 0;
      e.tween->completedLoops = 0;
      // The child's slot on the timeline includes its delay, so each loop has to wait it out
      // again.
      e.tween->delayLeft = e.tween->delay;
      e.tween->finished = false;
      // FinishTween cleared this, and Advance ignores a state that is not playing.
      e.tween->playing = true;
    }
  }
}

// Moves a sequence's children from `from` to `to` (seconds within one loop).
void AdvanceChildren(TweenState& s, float from, float to) {
  // Entries are visited in the order they were added, not by time; two that fall within one step
  // run in that order.
  for (auto& e : s.entries) {
    if (e.callback) {
      if (!e.fired && to >= e.at) {
        e.fired = true;
        Safe("sequence callback", e.callback);
      }
      continue;
    }
    TweenState& child = *e.tween;
    if (child.finished) continue;
    const float length = child.TotalLength();
    // Converts the step to the child's own time. For a child at 1 second, a step from 0.9 to 1.25
    // gives a = 0 and b = 0.25, so it advances by 0.25.
    const float a = std::clamp(from - e.at, 0.0f, length);
    const float b = std::clamp(to - e.at, 0.0f, length);
    // A child not reached yet must not be advanced even by zero: that would start it and capture
    // its starting value too early.
    if (to - e.at < 0) continue;
    Advance(child, b - a);
    // Summed steps can leave the child a hair short of its end; a zero step lets the tolerance in
    // Advance finish it.
    if (b >= length && !child.finished) Advance(child, 0);
  }
}

void Advance(TweenState& s, float dt) {
  if (s.finished || !s.playing) return;
  // Ends without OnComplete, though OnKill is still raised.
  if (!s.LinkAlive()) return FinishTween(s, false);
  if (s.delayLeft > 0) {
    s.delayLeft -= dt;
    if (s.delayLeft > kEpsilon) return;
    // Time beyond the delay goes into playing: 0.1 left and a step of 0.25 leave 0.15 to play.
    dt = std::max(0.0f, -s.delayLeft);
    s.delayLeft = 0;
  }
  if (!s.started) {
    s.started = true;
    // The starting value is read here, not when the tween is made, so an appended tween begins
    // from where the ones before it left the property.
    Safe("start", s.capture);
    Safe("OnStart", s.onStart);
    // A delay that ended on this frame's edge leaves nothing to play yet.
    if (dt <= 0 && s.duration > 0) return;
  }
  float remaining = dt;
  // One pass for each loop end crossed. With duration 1, position 0.75, two loops and a step of
  // 0.5, the first pass uses 0.25 to end loop one and the second puts loop two at 0.25.
  while (true) {
    const float before = s.position;
    const float room = s.duration - s.position;
    // Frame steps add up with rounding: a step that lands within a hair of the end ends the loop.
    if (remaining < room - kEpsilon) {
      s.position += remaining;
      s.played += remaining;
      if (s.isSequence) AdvanceChildren(s, before, s.position);
      else ApplyAt(s, s.position, Reversed(s));
      break;
    }
    // One loop ends inside this step.
    s.position = s.duration;
    s.played += std::max(0.0f, room);
    remaining -= std::max(0.0f, room);
    if (s.isSequence) AdvanceChildren(s, before, s.duration);
    else ApplyAt(s, s.duration, Reversed(s));
    // Counted after the end value is written, because Reversed must still see the loop that is
    // ending.
    ++s.completedLoops;
    if (s.loops >= 0 && s.completedLoops >= s.loops) {
      Safe("OnUpdate", s.onUpdate);
      return FinishTween(s, true);
    }
    s.position = 0;
    if (s.isSequence) ResetForLoop(s);
    // A zero-length tween that loops for ever would spin here: it waits for the next frame.
    // A step that ended exactly on a loop's end shows that end, not the next loop's start.
    if (s.duration <= 0 || remaining <= kEpsilon) break;
  }
  // Raised once for a step, however many loops it crossed.
  Safe("OnUpdate", s.onUpdate);
}

// Writes the end state but leaves the tween unfinished; the callers follow it with FinishTween.
void JumpToEnd(TweenState& s) {
  if (!s.started) {
    s.started = true;
    // apply needs the captured starting value even if the tween never played. OnStart is not
    // raised on this path.
    Safe("start", s.capture);
  }
  if (s.isSequence) {
    for (auto& e : s.entries) {
      if (e.callback && !e.fired) {
        e.fired = true;
        Safe("sequence callback", e.callback);
      } else if (e.tween && !e.tween->finished) {
        JumpToEnd(*e.tween);
        FinishTween(*e.tween, true);
      }
    }
    return;
  }
  // An endless tween has no last loop, so it jumps to the end of a forward one.
  const int loops = s.loops < 0 ? 1 : s.loops;
  // Yoyo with an even count ends back at its start, as it would when played through: two loops
  // finish at eased time 0.
  const bool reversedEnd = s.loopType == LoopType::Yoyo && loops % 2 == 0;
  ApplyAt(s, s.duration, reversedEnd);
}

// Common builder for the factories. The link to `target` matters when the closures hold a raw
// component pointer: it stops them from being called once the component is gone.
Tween Property(const Component* target, float duration, std::function<void()> capture, std::function<void(float)> apply) {
  auto s = Make(duration);
  Link(*s, target);
  s->capture = std::move(capture);
  s->apply = std::move(apply);
  return Tween(s);
}

// The signed turn of at most half a circle, in degrees: from 350 to 10, fmod leaves -340 and
// adding 360 gives 20.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

// ---- Tween

Tween& Tween::SetEase(Ease e) {
  if (_s) _s->ease = e;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Ignored once started, when the delay is already spent. Both fields are set because a looping
  // sequence refills delayLeft from delay.
  if (_s && !_s->started) _s->delay = _s->delayLeft = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_s) {
    _s->loops = loops == 0 ? 1 : loops;
    _s->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  if (_s) _s->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetLink(const Component* target) {
  if (_s) Link(*_s, target);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
  if (_s) _s->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (_s) _s->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (_s) _s->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (_s) _s->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!_s || _s->finished) return;
  // Jumps before finishing, so OnComplete sees the end values.
  if (complete && _s->LinkAlive()) JumpToEnd(*_s);
  FinishTween(*_s, complete);
}

void Tween::Pause() {
  // The state stays listed while paused, but Advance returns before touching it.
  if (_s && !_s->finished) _s->playing = false;
}
void Tween::Play() {
  if (_s && !_s->finished) _s->playing = true;
}
bool Tween::IsActive() const { return _s && !_s->finished; }
bool Tween::IsPlaying() const { return _s && !_s->finished && _s->playing; }
float Tween::Elapsed() const { return _s ? _s->played : 0.0f; }
float Tween::Duration() const { return _s ? _s->duration : 0.0f; }

// ---- Sequence

namespace {
float EndOf(const TweenState& s) {
  float end = 0;
  for (auto& e : s.entries) end = std::max(end, e.at + (e.tween ? e.tween->TotalLength() : 0.0f));
  return end;
}
// Hands a tween over to a sequence. Its length is read now to extend the sequence, so its delay
// and loops should be set beforehand.
void Adopt(TweenState& seq, const Tween& t, float at) {
  if (!t.state() || t.state().get() == &seq) return;
  t.state()->nested = true;
  auto& w = AllTweens();
  // Off the frame's lists, the child is moved by its sequence alone; otherwise it would advance
  // twice a frame.
  std::erase(w.active, t.state());
  std::erase(w.added, t.state());
  seq.entries.push_back(SequenceEntry{at, t.state(), nullptr, false});
  seq.duration = std::max(seq.duration, EndOf(seq));
}
}  // namespace

// Starts with no length and is listed at once, so entries belong in before the next update, which
// would finish an empty sequence.
Sequence::Sequence() : Tween(Make(0)) {
  _s->isSequence = true;
  _s->ease = Ease::Linear;
}

Sequence& Sequence::Append(const Tween& t) {
  // Starts at the latest end so far: tweens of 0.3 and 0.2 seconds go to 0 and 0.3, and the
  // sequence lasts 0.5.
  Adopt(*_s, t, EndOf(*_s));
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  float at = 0;
  // Searches back for the last tween added, passing over callbacks. An interval is stored as a
  // tween, so joining right after one starts together with the gap.
  for (auto it = _s->entries.rbegin(); it != _s->entries.rend(); ++it)
    if (it->tween) {
      at = it->at;
      break;
    }
  Adopt(*_s, t, at);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
  Adopt(*_s, t, std::max(0.0f, atSeconds));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A gap is a state with nothing to write. It is made without Make because the sequence alone
  // should drive it.
  auto gap = std::make_shared<TweenState>();
  gap->duration = std::max(0.0f, seconds);
  gap->nested = true;
  _s->entries.push_back(SequenceEntry{EndOf(*_s), gap, nullptr, false});
  _s->duration = std::max(_s->duration, EndOf(*_s));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  _s->entries.push_back(SequenceEntry{EndOf(*_s), nullptr, std::move(fn), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  _s->entries.push_back(SequenceEntry{std::max(0.0f, atSeconds), nullptr, std::move(fn), false});
  // Stretches the sequence so that a callback placed after the last tween is still reached.
  _s->duration = std::max(_s->duration, atSeconds);
  return *this;
}

// ---- Tweens

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // No component is linked, so this tween runs until it ends or is killed through its handle,
  // KillAll or a later SetLink.
  return Property(nullptr, duration, nullptr, [from, to, fn = std::move(onValue)](float t) {
    if (fn) fn(from + (to - from) * t);
  });
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // Shared by the two closures: capture fills it at the start and apply reads it on each step.
  auto from = std::make_shared<float>(0.0f);
  return Property(
      nullptr, duration, [from, getter] { *from = getter ? getter() : 0.0f; },
      [from, to, setter](float t) {
        if (setter) setter(*from + (to - *from) * t);
      });
}

Tween Tweens::ToVector(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
  auto from = std::make_shared<Vector2>();
  return Property(
      nullptr, duration, [from, getter] { *from = getter ? getter() : Vector2(); },
      [from, to, setter](float t) {
        if (setter) setter(Vector2::Lerp(*from, to, t));
      });
}

Tween Tweens::Move(RectTransform* r, Vector2 to, float duration) {
  auto from = std::make_shared<Vector2>();
  return Property(
      r, duration, [r, from] { *from = r->anchoredPosition(); },
      [r, from, to](float t) { r->SetAnchoredPosition(Vector2::Lerp(*from, to, t)); });
}

// The other axis is read afresh at each write, so MoveX and MoveY can run on the same rectangle
// together.
Tween Tweens::MoveX(RectTransform* r, float x, float duration) {
  auto from = std::make_shared<float>();
  return Property(
      r, duration, [r, from] { *from = r->anchoredPosition().x; },
      [r, from, x](float t) { r->SetAnchoredPosition({*from + (x - *from) * t, r->anchoredPosition().y}); });
}

Tween Tweens::MoveY(RectTransform* r, float y, float duration) {
  auto from = std::make_shared<float>();
  return Property(
      r, duration, [r, from] { *from = r->anchoredPosition().y; },
      [r, from, y](float t) { r->SetAnchoredPosition({r->anchoredPosition().x, *from + (y - *from) * t}); });
}

Tween Tweens::MoveWorld(RectTransform* r, Vector3 to, float duration) {
  auto from = std::make_shared<Vector3>();
  return Property(
      r, duration, [r, from] { *from = r->position(); }, [r, from, to](float t) { r->SetPosition(Vector3::Lerp(*from, to, t)); });
}

Tween Tweens::Size(RectTransform* r, Vector2 to, float duration) {
  auto from = std::make_shared<Vector2>();
  return Property(
      r, duration, [r, from] { *from = r->sizeDelta(); }, [r, from, to](float t) { r->SetSizeDelta(Vector2::Lerp(*from, to, t)); });
}

Tween Tweens::Scale(RectTransform* r, Vector3 to, float duration) {
  auto from = std::make_shared<Vector3>();
  return Property(
      r, duration, [r, from] { *from = r->localScale(); },
      [r, from, to](float t) { r->SetLocalScale(Vector3::Lerp(*from, to, t)); });
}

Tween Tweens::Scale(RectTransform* r, float to, float duration) { return Scale(r, Vector3(to, to, to), duration); }

Tween Tweens::Rotate(RectTransform* r, float z, float duration) {
  auto from = std::make_shared<float>();
  // The turn is fixed at the start and added to it: from 350 to 10 the last value written is 370,
  // not 10.
  auto turn = std::make_shared<float>();
  return Property(
      r, duration,
      [r, from, turn, z] {
        *from = r->localEulerZ();
        *turn = ShortestTurn(*from, z);
      },
      [r, from, turn](float t) { r->SetLocalEulerZ(*from + *turn * t); });
}

Tween Tweens::Fade(OpacityGroup* g, float alpha, float duration) {
  auto from = std::make_shared<float>();
  return Property(
      g, duration, [g, from] { *from = g->alpha(); }, [g, from, alpha](float t) { g->SetAlpha(*from + (alpha - *from) * t); });
}

Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
  auto from = std::make_shared<float>();
  return Property(
      g, duration, [g, from] { *from = g->alpha(); }, [g, from, alpha](float t) { g->SetAlpha(*from + (alpha - *from) * t); });
}

Tween Tweens::ColorTo(Graphic* g, Color to, float duration) {
  auto from = std::make_shared<Color>();
  return Property(
      g, duration, [g, from] { *from = g->color(); }, [g, from, to](float t) { g->SetColor(Color::Lerp(*from, to, t)); });
}

int Tweens::Kill(const Component* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // Works on a copy, because callbacks raised by Kill may make tweens and so change the list.
  auto snapshot = AllTweens().active;
  for (auto& s : snapshot)
    if (!s->finished && s->linkTarget == target && s->LinkAlive()) {
      Tween(s).Kill(complete);
      ++n;
    }
  return n;
}

void Tweens::KillAll(bool complete) {
  auto snapshot = AllTweens().active;
  for (auto& s : snapshot) Tween(s).Kill(complete);
  AllTweens().active.clear();
  AllTweens().added.clear();
}

int Tweens::activeCount() {
  int n = 0;
  // Finished tweens may still be listed until the next sweep, so they are left out of the count.
  for (auto& s : AllTweens().active) n += s->finished ? 0 : 1;
  for (auto& s : AllTweens().added) n += s->finished ? 0 : 1;
  return n;
}

void Tweens::Update(float dt, float unscaledDt) {
  auto& w = AllTweens();
  w.updating = true;
  // Index loop: a callback may make tweens (they wait in `added`) but never changes `active`.
  for (size_t i = 0; i < w.active.size(); ++i) {
    // Holds its own reference, so the state outlives whatever its callbacks do to the list or
    // handles.
    std::shared_ptr<TweenState> s = w.active[i];
    if (s->nested) continue;
    Advance(*s, s->unscaled ? unscaledDt : dt);
  }
  w.updating = false;
  // Removal waits until the loop is over, so the indexes above stay in step.
  std::erase_if(w.active, [](const std::shared_ptr<TweenState>& s) { return s->finished || s->nested; });
  // Tweens made by callbacks join now and get their first step in the next update.
  for (auto& s : w.added)
    if (!s->nested) w.active.push_back(std::move(s));
  w.added.clear();
}

}  // namespace engine
