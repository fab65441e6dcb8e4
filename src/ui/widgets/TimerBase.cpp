/*
 * Runs countdown texts. SetEndTime and a re-show both start the same refresh routine, which
 * measures the deadline against the timer's own clock, or the shared one when it has none. Its
 * text comes from the owners' converters if there are some, else from the subclass's format. The
 * registrations at the end let prefabs create the timers by name.
 */
#include "ui/widgets/TimerBase.h"

#include "core/utils/text/TimeSpanExtentions.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {
namespace {
std::function<Vorl::Utils::DateTime()>& Clock() {
  static std::function<Vorl::Utils::DateTime()> clock;
  return clock;
}
}  // namespace

Vorl::Utils::DateTime TimerBase::Now() { return Clock() ? Clock()() : Vorl::Utils::DateTime::Now(); }
// Only the server's remaining seconds count: with the server at 1000 and an end at 1090 the result
// is Now() plus 90 seconds, so a wrong device clock cancels out. A past end gives Now(). The
// result belongs to Now()'s clock, not to one given through SetClock.
Vorl::Utils::DateTime TimerBase::EndOfServerTime(int64_t unixSeconds) {
  const int64_t left = unixSeconds - static_cast<int64_t>(Network::ServerTime::time());
  return Now().AddSeconds(static_cast<double>(left > 0 ? left : 0));
}

void TimerBase::SetClockForTests(std::function<Vorl::Utils::DateTime()> clock) { Clock() = std::move(clock); }

void TimerBase::AddTimeConvert(const void* owner, ConvertTime convert) {
  // An owner holds one converter at most: adding again moves it to the end, where its text wins,
  // and an empty one only removes. The owner pointer is just a key and is not dereferenced.
  RemoveTimeConvert(owner);
  if (convert) _converters.emplace_back(owner, std::move(convert));
}

void TimerBase::RemoveTimeConvert(const void* owner) {
  std::erase_if(_converters, [owner](const auto& c) { return c.first == owner; });
}

TimerBase* TimerBase::On(engine::Text* text, const void* owner, ConvertTime format) {
  if (!text) return nullptr;
  auto* timer = text->sceneObject()->FindComponent<TimerBase>();
  if (!timer) timer = text->sceneObject()->MakeComponent<Timer>();
  timer->SetTextComponent(text);
  timer->AddTimeConvert(owner, std::move(format));
  return timer;
}

void TimerBase::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_text) _text = _textPart;
  if (!_text) _text = sceneObject()->FindComponentInChildren<engine::Text>(true);
}

void TimerBase::SetEndTime(Vorl::Utils::DateTime endTime) {
  _endTime = endTime;
  // The deadline is stored before this, because OnShown hides a timer that is not in progress.
  sceneObject()->SetActive(true);
  StopRoutine(_timerRoutine);
  _timerRoutine = {};
  if (sceneObject()->isActiveInTree()) _timerRoutine = StartRoutine(RefreshRoutine());
}

bool TimerBase::InProgress() const { return _endTime > ClockNow(); }

void TimerBase::Show(bool show) { sceneObject()->SetActive(show); }

void TimerBase::OnShown() {
  // A timer shown again after its deadline hides here without raising the event; only the routine
  // raises it.
  if (!InProgress()) {
    sceneObject()->SetActive(false);
    return;
  }
  Restart();
}

void TimerBase::Restart() {
  StopRoutine(_timerRoutine);
  _timerRoutine = StartRoutine(RefreshRoutine());
}

std::string TimerBase::Format(Vorl::Utils::TimeSpan left) const {
  if (!_converters.empty()) {
    std::string result;
    // Every converter runs (a sticker recolours itself in its own), the last one gives the text.
    const auto converters = _converters;
    // Runs over a copy, so that a converter may add or remove converters meanwhile.
    for (const auto& c : converters) result = c.second(left);
    return result;
  }
  return GetTimerFormat(left);
}

std::string TimerBase::FormattedTimeLeft() const {
  const Vorl::Utils::TimeSpan left = _endTime - ClockNow();
  return Format(left.ticks < 0 ? Vorl::Utils::TimeSpan{} : left);
}

engine::Routine TimerBase::RefreshRoutine() {
  while (true) {
    const Vorl::Utils::TimeSpan left = _endTime - ClockNow();
    // Zero left still shows, so the end comes at the first check past the deadline: with checks at
    // 9.6 and 10.6 seconds, a deadline at 10 ends at 10.6.
    if (left.ticks < 0) {
      // The handle is cleared and the object hidden before the event, because a handler may call
      // SetEndTime: that would otherwise stop this running routine, or have its new countdown
      // hidden.
      _timerRoutine = {};
      sceneObject()->SetActive(false);
      onTimerEnded.Invoke();
      co_return;
    }
    const std::string text = Format(left);
    if (_text) _text->SetText(text);
    co_await engine::WaitSeconds(timeInterval);
  }
}

std::string Timer::GetTimerFormat(Vorl::Utils::TimeSpan left) const {
  return _isShort ? Vorl::Utils::TimeSpanExtentions::FormatShortTimeLeft(left)
                  : Vorl::Utils::TimeSpanExtentions::FormatTimeLeft(left);
}

std::string TimerEx::GetTimerFormat(Vorl::Utils::TimeSpan left) const {
  using Vorl::Utils::TimeSpanExtentions;
  switch (_format) {
    case TimerFormat::Full: return TimeSpanExtentions::FormatTimeLeft(left);
    case TimerFormat::SuperShort: return TimeSpanExtentions::FormatShortTimeLeft(left);
    case TimerFormat::DynamicShort: return TimeSpanExtentions::FormatDynamicTimeLeft(left);
    case TimerFormat::ShortDayOrHourOrMinSeconds: return TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(left);
  }
  return {};
}

}  // namespace Vorl::Widgets

namespace {
// Prefabs name them in their components; "TimerBase" is the short countdown of service screens.
[[maybe_unused]] const bool kTimerBaseRegistered = [] {
  using namespace Vorl::Widgets;
  // TimerBase is abstract, so its name makes a Timer in the short form. A name that is already
  // registered is kept.
  if (!engine::ComponentRegistry::Has("TimerBase"))
    engine::ComponentRegistry::Add("TimerBase", typeid(Timer), [](engine::SceneObject* o) -> engine::Component* {
      auto* t = o->MakeComponent<Timer>();
      t->_isShort = true;
      return t;
    });
  if (!engine::ComponentRegistry::Has("Timer")) engine::ComponentRegistry::Register<Timer>("Timer");
  if (!engine::ComponentRegistry::Has("TimerEx")) engine::ComponentRegistry::Register<TimerEx>("TimerEx");
  return true;
}();
}  // namespace
