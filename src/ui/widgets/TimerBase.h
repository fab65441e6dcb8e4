#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/TimeSpan.h"
#include "engine/loop/Routine.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {

// A countdown text: the time left until the deadline (device's local clock), refreshed every
// `timeInterval` seconds on the timer's own object. It hides itself and raises `onTimerEnded`
// once when the deadline passes.
class TimerBase : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using ConvertTime = std::function<std::string(Vorl::Utils::TimeSpan)>;

  float timeInterval = 1.0f;
  // Replaces the class's own format when set; of several, the last one added gives the text.
  Vorl::Utils::Event<> onTimerEnded;

  void AddTimeConvert(const void* owner, ConvertTime convert);
  void RemoveTimeConvert(const void* owner);

  // The countdown of a text in a template: made on the text's object the first time it is asked
  // for, writing the time left as `format` gives it (the owner's converter).
  static TimerBase* On(engine::Text* text, const void* owner, ConvertTime format);

  // Sets the deadline, shows the timer and restarts its refresh.
  void SetEndTime(Vorl::Utils::DateTime endTime);
  Vorl::Utils::DateTime endTime() const { return _endTime; }
  bool InProgress() const;
  void Show(bool show);
  engine::Text* text() const { return _text; }
  void SetTextComponent(engine::Text* text) { _text = text; }
  // What the text shows now for the current time left.
  std::string FormattedTimeLeft() const;

  // The local clock the timers compare with; tests set a hand-moved one.
  static Vorl::Utils::DateTime Now();
  // Where a countdown to the server's `unixSeconds` ends on this clock: the server's remaining
  // seconds count, whatever the device's clock says.
  static Vorl::Utils::DateTime EndOfServerTime(int64_t unixSeconds);
  static void SetClockForTests(std::function<Vorl::Utils::DateTime()> clock);
  // The clock this countdown compares its deadline with, for a deadline its owner counts on
  // another clock than the device's (set it before the end time); none: Now().
  void SetClock(std::function<Vorl::Utils::DateTime()> clock) { _clock = std::move(clock); }

 protected:
  virtual std::string GetTimerFormat(Vorl::Utils::TimeSpan timeLeft) const = 0;
  void OnCreated() override;
  void OnShown() override;

 private:
  engine::Routine RefreshRoutine();
  void Restart();
  std::string Format(Vorl::Utils::TimeSpan left) const;
  Vorl::Utils::DateTime ClockNow() const { return _clock ? _clock() : Now(); }
  std::function<Vorl::Utils::DateTime()> _clock;

  // The text set by code, else the named one, else the first text below.
  engine::Text* _text = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::Text, _textPart, "_text");
  std::vector<std::pair<const void*, ConvertTime>> _converters;
  engine::RoutineHandle _timerRoutine;
  Vorl::Utils::DateTime _endTime;
};

// Long form "1d. 2h. 5m." or, with `_isShort`, "HH:MM" / "MM:SS".
class Timer : public TimerBase {
 public:
  bool _isShort = false;

 protected:
  std::string GetTimerFormat(Vorl::Utils::TimeSpan timeLeft) const override;
};

enum class TimerFormat { Full = 1, SuperShort = 2, DynamicShort = 3, ShortDayOrHourOrMinSeconds = 4 };

class TimerEx : public TimerBase {
 public:
  TimerFormat _format = TimerFormat::Full;

 protected:
  std::string GetTimerFormat(Vorl::Utils::TimeSpan timeLeft) const override;
};

}  // namespace Vorl::Widgets
