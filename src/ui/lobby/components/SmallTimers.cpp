/*
 * Runs a timer that counts up during a match search, and fills a progress bar with its text.
 * StartTimer hands a routine to the shared host; each tick stores the elapsed time, writes the
 * label and then fires onTick, until StopTimer ends it. ProgressWithText has no routine and
 * changes only on Init.
 */
#include "ui/lobby/components/SmallTimers.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::ProgressBar);

namespace Vorl::UI {

using Merovint::Utils::CoroutinesHost;

// ---- FindMatchTimer

void FindMatchTimer::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void FindMatchTimer::StartTimer() {
  // Stopping first means that a second start leaves one routine running, not two, and the count
  // begins again from zero.
  StopTimer();
  _startTime = Widgets::TimerBase::Now();
  _running = true;
  _timerRoutine = CoroutinesHost::StartCoroutine(Tick());
}

void FindMatchTimer::StopTimer() {
  if (!_running) return;
  _running = false;
  CoroutinesHost::StopCoroutine(_timerRoutine);
  _timerRoutine = {};
  // The elapsed time goes back to zero here, so timePassed() has to be read before stopping; the
  // label keeps its last text.
  _timePassed = {};
}

engine::Routine FindMatchTimer::Tick() {
  // The host outlives the timer: the routine checks that its timer is still there at each tick.
  auto self = weak<FindMatchTimer>();
  while (true) {
    co_await engine::WaitSeconds(_tick);
    FindMatchTimer* timer = self.get();
    if (!timer) co_return;
    // Measured from the start time rather than by adding up _tick, so late ticks do not build up
    // an error.
    timer->_timePassed = Widgets::TimerBase::Now() - timer->_startTime;
    if (timer->_timerText) timer->_timerText->SetText(Vorl::Utils::TimeSpanExtentions::FormatShortTimeLeft(timer->_timePassed));
    timer->onTick.Invoke();
  }
}

// ---- ProgressWithText

void ProgressWithText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

float ProgressWithText::Fill(int minValue, int maxValue, int currentValue) {
  if (currentValue >= maxValue) return 1.0f;
  // A range of 0 or less cannot be divided by; a value below its maximum then shows empty.
  if (maxValue <= minValue) return 0.0f;
  // The casts avoid integer division: from 10 to 20, a value of 15 gives 5 / 10 = 0.5, and 5 gives
  // -0.5, clamped to 0.
  return std::clamp(static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue), 0.0f, 1.0f);
}

void ProgressWithText::Init(int minValue, int maxValue, int currentValue) {
  if (_progressText) _progressText->SetText(std::to_string(currentValue) + "/" + std::to_string(maxValue));
  if (_progressBar) _progressBar->SetProgress(Fill(minValue, maxValue, currentValue), true);
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kSmallTimersRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<FindMatchTimer>("FindMatchTimer");
  engine::ComponentRegistry::Register<ProgressWithText>("ProgressWithText");
  return true;
}();
}  // namespace
