#pragma once
// The emotion player of a character's picture in the dialog: a line's emotion after its delay,
// back to "Idle" and blinking every 6 s when the emotion loops, the picture fading in when asked.
// All timing is on the engine clock; the routines end with the player.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace Vorl {

namespace Config {
struct DatingRoutesEmotionAnimation;
}

class DatingRoutesDialogsGirlEmotions {
 public:
  static constexpr float AnimationDelay = 0.3f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kBlinkEverySeconds = 6.f;
  static constexpr float kBlinkSeconds = 0.4f;

  ~DatingRoutesDialogsGirlEmotions();
  // Called with every animation set on the picture ("Idle", "Blink", the emotion's type).
  std::function<void(const std::string&)> onAnimation;
  // Called with the picture's alpha while it fades in.
  std::function<void(float)> onAlpha;

  void PlayAnimation(const Config::DatingRoutesEmotionAnimation& emotion, bool withFadeAnimation);
  // A line's emotion: none plays nothing; without a fade a non-looping emotion of the last type
  // is not played again.
  void TryPlayAnimation(const Config::DatingRoutesEmotionAnimation* emotion, bool withFadeAnimation);
  void SetAlpha(float value);
  void Stop();

  const std::string& animation() const { return _animation; }
  float alpha() const { return _alpha; }

 private:
  engine::Routine EmotionRoutine(std::shared_ptr<const Config::DatingRoutesEmotionAnimation> emotion);
  engine::Routine IdleRoutine();
  engine::Routine FadeRoutine();
  void Play(const std::string& name);
  engine::RoutineHandle _emotionRoutine, _idleRoutine, _fadeRoutine;
  std::string _animation, _lastEmotionType;
  float _alpha = 1.f;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
