/*
 * Static logging front: each call checks the filter for its level, colours trace and debug text
 * when asked to, and hands the message to the current logger. The default logger forwards to the
 * engine log. Filters, colours and logger live in one shared state that is built on first use.
 */
#include "analytics/Logg.h"

#include <array>
#include <stdexcept>

#include "engine/device/Log.h"

namespace Vorl {
namespace {

struct LoggState {
  // Never null, because SetLogger puts the default back when given none; the log calls use it
  // unchecked.
  std::shared_ptr<ICustomLogger> _logger = std::make_shared<CustomEngineLogger>();
  // Which levels are written, by level value.
  std::array<bool, 7> _logFilters{true, true, true, true, true, true, true};
  std::map<LogLevelType, std::string> _logTypeColors{{LogLevelType::trace, "#0039C8"},
                                             {LogLevelType::debug, "#007C3A"},
                                             {LogLevelType::critical, "#924747"}};
};

LoggState& Logging() {
  static LoggState s;
  return s;
}

}  // namespace

bool Logg::IsColoredModeActive = false;

void CustomEngineLogger::LogTrace(const std::string& m) { engine::Log::Write(engine::LogLevel::Trace, m); }
void CustomEngineLogger::DebugLog(const std::string& m) { engine::Log::Write(engine::LogLevel::Debug, m); }
void CustomEngineLogger::LogInformation(const std::string& m) { engine::Log::Write(engine::LogLevel::Information, m); }
void CustomEngineLogger::LogWarning(const std::string& m) { engine::Log::Write(engine::LogLevel::Warning, m); }
void CustomEngineLogger::LogError(const std::string& m) { engine::Log::Write(engine::LogLevel::Error, m); }
// The engine log takes only a level and a text, so the context is dropped here.
void CustomEngineLogger::LogError(const std::string& m, const void*) { engine::Log::Write(engine::LogLevel::Error, m); }
void CustomEngineLogger::LogCritical(const std::exception_ptr& e) {
  engine::Log::Write(engine::LogLevel::Critical, Logg::ExceptionText(e));
}

// The level value indexes seven entries with no range check, so it must lie between 0 and 6.
bool Logg::IsEnabled(LogLevelType level) { return Logging()._logFilters[static_cast<size_t>(level)]; }

// Only trace and debug get past the check, and both have a colour in the map. Coloured text also
// gains a line break at its end.
std::string Logg::SetStyle(LogLevelType level, const std::string& message) {
  if (!IsColoredModeActive || (level != LogLevelType::trace && level != LogLevelType::debug)) return message;
  return "<color=" + Logging()._logTypeColors[level] + ">" + message + "</color>\n";
}

void Logg::LogTrace(const std::string& m) {
  if (IsEnabled(LogLevelType::trace)) Logging()._logger->LogTrace(SetStyle(LogLevelType::trace, m));
}
void Logg::DebugLog(const std::string& m) {
  if (IsEnabled(LogLevelType::debug)) Logging()._logger->DebugLog(SetStyle(LogLevelType::debug, m));
}
void Logg::Log(const std::string& m) {
  if (IsEnabled(LogLevelType::information)) Logging()._logger->LogInformation(m);
}
void Logg::LogWarning(const std::string& m) {
  if (IsEnabled(LogLevelType::warning)) Logging()._logger->LogWarning(m);
}
void Logg::LogError(const std::string& m) {
  if (IsEnabled(LogLevelType::error)) Logging()._logger->LogError(m);
}
void Logg::LogError(const std::string& m, const void* context) {
  if (IsEnabled(LogLevelType::error)) Logging()._logger->LogError(m, context);
}
void Logg::LogCritical(const std::exception_ptr& e) {
  if (IsEnabled(LogLevelType::critical)) Logging()._logger->LogCritical(e);
}
void Logg::LogCritical(const std::exception& e) {
  // Copying through a std::exception reference would slice the object and lose its message, so the
  // text is carried over in a runtime_error; the original type is not kept.
  if (IsEnabled(LogLevelType::critical)) Logging()._logger->LogCritical(std::make_exception_ptr(std::runtime_error(e.what())));
}

// Turns off the levels below the given one. For a level of value 3, entries 0, 1 and 2 become
// false and 3 to 6 stay true. All are switched on first, so a lower filter can follow a higher
// one.
void Logg::SetFilter(LogLevelType level) {
  EnableAllFilters();
  for (int i = 0; i < static_cast<int>(level); ++i) Logging()._logFilters[static_cast<size_t>(i)] = false;
}

void Logg::EnableAllFilters() { Logging()._logFilters.fill(true); }

void Logg::SetLogger(std::shared_ptr<ICustomLogger> logger) {
  Logging()._logger = logger ? std::move(logger) : std::make_shared<CustomEngineLogger>();
}

// An exception_ptr can only be examined by rethrowing it. Null is answered first, because
// rethrowing a null pointer is undefined.
std::string Logg::ExceptionText(const std::exception_ptr& exception) {
  if (!exception) return "";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace Vorl
