#pragma once
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"
#include "core/utils/text/TimeSpan.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl::Widgets {

class Timer;

// Colours the background of a timer once little time is left (and keeps that colour).
class TimerSticker : public engine::Component {
 public:
  enum class stikerStates { defaultState = 0, warningState = 1 };

  Timer* _timer = nullptr;
  engine::Image* _back = nullptr;
  engine::Color _defaultColor = engine::Color::white();
  engine::Color _warningColor = engine::Color::FromBytes(255, 61, 119);
  bool isShortTime = false;
  int timeToWarning = 600;

  stikerStates currentState() const { return _currentState; }

 protected:
  void Start() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  std::string Convert(Vorl::Utils::TimeSpan left);
  stikerStates _currentState = stikerStates::defaultState;
};

// Whole seconds counted down from a number: "7s." and so on; `onTimeEnd` one interval after 0.
class SecondsCountdownTimer : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named text, or the first text below.
  engine::Text* _timerText = nullptr;
  float _timeInterval = 1.0f;
  std::string _postFix = ".";
  Vorl::Utils::Event<> onTimeEnd;

  void SetTime(int value);
  int currentTime() const { return _currentTime; }

 protected:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroying() override { OnHidden(); }

 private:
  engine::Routine Countdown();
  VORL_NAMED_OPTIONAL_PART(engine::Text, _timerTextPart, "_timerText");
  engine::RoutineHandle _timerRoutine;
  int _currentTime = 0;
};

// The seconds counter of the party-game panels: its background shrinks over the countdown and
// blends to the alert gradient near the end.
class SecCountdownTimerBack : public engine::Component {
 public:
  engine::Text* _timerText = nullptr;
  float _timeInterval = 1.0f;
  std::string _postFix = ".";
  engine::Image* _background = nullptr;
  float _startWidth = 236.0f;
  float _minWidth = 108.0f;
  engine::UiGradient* _backgroundGradient = nullptr;
  float _alertTime = 5.0f;
  engine::Gradient _alertGradient;
  Vorl::Utils::Event<> onTimeEnd;

  void SetTime(int value, const engine::Gradient& gradient);
  bool isAlert() const { return _isAlert; }

 protected:
  void OnHidden() override;
  void OnDestroying() override { Clear(); }

 private:
  void Clear();
  engine::Routine Countdown();
  engine::Routine GradientRoutine();
  engine::RoutineHandle _timerRoutine;
  engine::RoutineHandle _gradientRoutine;
  int _currentTime = 0;
  engine::Tween _tween;
  bool _isAlert = false;
};

// "7s." with the localised seconds letter.
std::string SecondsText(int seconds, const std::string& postFix);

}  // namespace Vorl::Widgets
