/*
 * Limits log lines per one-second window: of 12 lines in one window 5 are written and 7 counted,
 * and the next window's first line is preceded by that count.
 */
#include "games/session/LimitedLog.h"

#include "engine/loop/Time.h"

namespace Vorl::Session {

void LimitedLog::Write(engine::LogLevel level, const std::string& text) {
  const double now = engine::Time::realtimeSinceStartup();
  // A negative start means no window yet; a clock that went back also opens a new one.
  if (_windowStart < 0 || now < _windowStart || now - _windowStart >= 1.0) {
    if (_suppressed > 0) engine::Log::Write(level, _tag + " " + std::to_string(_suppressed) + _more);
    _windowStart = now;
    _inWindow = 0;
    _suppressed = 0;
  }
  if (_inWindow < kLinesPerSecond) {
    ++_inWindow;
    engine::Log::Write(level, text);
  } else {
    ++_suppressed;
  }
}

}  // namespace Vorl::Session
