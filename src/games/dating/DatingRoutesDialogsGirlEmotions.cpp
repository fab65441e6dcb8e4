/*
 * Plays a picture's emotions through three coroutines, one each for the emotion sequence, the
 * blinking at rest and the fade, and reports every change through onAnimation and onAlpha. A new
 * emotion replaces the sequence under way, and the new sequence ends the blinking before it plays
 * anything; a looping emotion starts the blinking again at its end. Each coroutine holds a weak
 * reference to _life and checks it after every wait, before it touches a member.
 */
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/loop/Time.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

DatingRoutesDialogsGirlEmotions::~DatingRoutesDialogsGirlEmotions() { Stop(); }

void DatingRoutesDialogsGirlEmotions::Stop() {
  CoroutinesHost::StopCoroutine(_emotionRoutine);
  CoroutinesHost::StopCoroutine(_idleRoutine);
  CoroutinesHost::StopCoroutine(_fadeRoutine);
  _emotionRoutine = {};
  _idleRoutine = {};
  _fadeRoutine = {};
}

void DatingRoutesDialogsGirlEmotions::Play(const std::string& name) {
  _animation = name;
  if (onAnimation) onAnimation(name);
}

void DatingRoutesDialogsGirlEmotions::SetAlpha(float value) {
  _alpha = std::clamp(value, 0.f, 1.f);
  if (onAlpha) onAlpha(_alpha);
}

// Only this path records the last type; a direct PlayAnimation call leaves it unchanged.
void DatingRoutesDialogsGirlEmotions::TryPlayAnimation(const Config::DatingRoutesEmotionAnimation* emotion, bool withFadeAnimation) {
  if (!emotion) return;
  if (!withFadeAnimation && !emotion->isLoopReverse && emotion->type == _lastEmotionType) return;
  _lastEmotionType = emotion->type;
  PlayAnimation(*emotion, withFadeAnimation);
}

void DatingRoutesDialogsGirlEmotions::PlayAnimation(const Config::DatingRoutesEmotionAnimation& emotion, bool withFadeAnimation) {
  if (withFadeAnimation) {
    CoroutinesHost::StopCoroutine(_fadeRoutine);
    SetAlpha(0);
    _fadeRoutine = CoroutinesHost::StartCoroutine(FadeRoutine());
  }
  CoroutinesHost::StopCoroutine(_emotionRoutine);
  // The coroutine owns a copy, so the caller's record may go away during the delay.
  _emotionRoutine = CoroutinesHost::StartCoroutine(EmotionRoutine(std::make_shared<const Config::DatingRoutesEmotionAnimation>(emotion)));
}

engine::Routine DatingRoutesDialogsGirlEmotions::FadeRoutine() {
  std::weak_ptr<char> life = _life;
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    co_await engine::NextFrame();
    if (life.expired()) co_return;
    elapsed += engine::Time::deltaTime();
    // 0.15 s in, the alpha is 0.5; a late frame at 0.36 s would give 1.2, which SetAlpha clamps to
    // 1.
    SetAlpha(elapsed / kFadeSeconds);
  }
  SetAlpha(1);
}

engine::Routine DatingRoutesDialogsGirlEmotions::EmotionRoutine(std::shared_ptr<const Config::DatingRoutesEmotionAnimation> emotion) {
  std::weak_ptr<char> life = _life;
  // Stopped before the delay, or a blink could overwrite the emotion about to play.
  CoroutinesHost::StopCoroutine(_idleRoutine);
  _idleRoutine = {};
  if (emotion->delay > 0) co_await engine::WaitSeconds(emotion->delay);
  if (life.expired()) co_return;
  Play("Idle");
  co_await engine::WaitSeconds(AnimationDelay);
  if (life.expired()) co_return;
  Play(emotion->type);
  if (!emotion->isLoopReverse) co_return;
  // A negative duration counts as zero.
  co_await engine::WaitSeconds(std::max(0.f, emotion->duration));
  if (life.expired()) co_return;
  Play("Idle");
  _idleRoutine = CoroutinesHost::StartCoroutine(IdleRoutine());
}

engine::Routine DatingRoutesDialogsGirlEmotions::IdleRoutine() {
  std::weak_ptr<char> life = _life;
  for (;;) {
    co_await engine::WaitSeconds(kBlinkEverySeconds);
    if (life.expired()) co_return;
    Play("Blink");
    // Blinks therefore start 6.4 s apart.
    co_await engine::WaitSeconds(kBlinkSeconds);
    if (life.expired()) co_return;
    Play("Idle");
  }
}

}  // namespace Vorl
