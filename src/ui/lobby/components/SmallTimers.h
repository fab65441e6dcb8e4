#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/TimeSpan.h"
#include "engine/loop/Routine.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class ProgressBar;
class TimerBase;
}  // namespace Vorl::Widgets

namespace Vorl::UI {

// The time spent looking for a match, ticking once a second. It runs on the shared routine host,
// so it keeps counting while its screen is hidden, until it is stopped.
class FindMatchTimer : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timerText);
  Vorl::Utils::Event<> onTick;
  static constexpr float _tick = 1.0f;

  void StartTimer();
  void StopTimer();
  Vorl::Utils::TimeSpan timePassed() const { return _timePassed; }
  bool isRunning() const { return _running; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { StopTimer(); }

 private:
  engine::Routine Tick();
  engine::RoutineHandle _timerRoutine;
  bool _running = false;
  Vorl::Utils::DateTime _startTime;
  Vorl::Utils::TimeSpan _timePassed{};
};

// A bar with "current/max" over it, set at once.
class ProgressWithText : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Vorl::Widgets::ProgressBar, _progressBar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);

  void Init(int minValue, int maxValue, int currentValue);
  // The fill the bar is given for these values.
  static float Fill(int minValue, int maxValue, int currentValue);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::UI
