/*
 * Sends each levelled message one of two ways: into the list of the calling thread's innermost
 * scope, or through the level filter to the current back end. Filters, colours and back end sit in
 * one state shared by the process without a lock, while the pointer to the scope's list is per
 * thread. Kept lines hold the raw message and later come back in through the same entry points, so
 * the filter in force at that moment decides about them.
 */
#include "core/utils/log/Logg.h"

#include "core/utils/log/KeptLogLines.h"

#include <array>
#include <stdexcept>

#include "engine/device/Log.h"

namespace Vorl {
namespace {

struct LoggState {
  std::shared_ptr<ICustomLogger> _logger = std::make_shared<CustomEngineLogger>();
  // Which levels are written, by level value.
  std::array<bool, 7> _logFilters{true, true, true, true, true, true, true};
  std::map<LogLevelType, std::string> _logTypeColors{{LogLevelType::trace, "#0039C8"},
                                             {LogLevelType::debug, "#007C3A"},
                                             {LogLevelType::critical, "#924747"}};
};

// Built on first use, so a line logged while other globals are still being constructed already
// finds a back end.
LoggState& Logging() {
  static LoggState s;
  return s;
}

// The lines of this thread's innermost KeepLogLines scope; none outside one.
thread_local std::vector<KeptLogLine>* t_kept = nullptr;

// Whether this thread keeps its lines; if it does, the line is kept.
bool Kept(LogLevelType level, const std::string& message, const void* context = nullptr,
          std::exception_ptr exception = nullptr) {
  if (!t_kept) return false;
  // The level filter is not asked here; it applies when the line is written. The context is stored
  // as a bare pointer, so what it points to must outlive the wait if a back end reads it.
  t_kept->push_back({level, message, context, std::move(exception)});
  return true;
}

}  // namespace

bool Logg::IsColoredModeActive = false;

void CustomEngineLogger::LogTrace(const std::string& m) { engine::Log::Write(engine::LogLevel::Trace, m); }
void CustomEngineLogger::DebugLog(const std::string& m) { engine::Log::Write(engine::LogLevel::Debug, m); }
void CustomEngineLogger::LogInformation(const std::string& m) { engine::Log::Write(engine::LogLevel::Information, m); }
void CustomEngineLogger::LogWarning(const std::string& m) { engine::Log::Write(engine::LogLevel::Warning, m); }
void CustomEngineLogger::LogError(const std::string& m) { engine::Log::Write(engine::LogLevel::Error, m); }
void CustomEngineLogger::LogError(const std::string& m, const void*) { engine::Log::Write(engine::LogLevel::Error, m); }
void CustomEngineLogger::LogCritical(const std::exception_ptr& e) {
  engine::Log::Write(engine::LogLevel::Critical, Logg::ExceptionText(e));
}

bool Logg::IsEnabled(LogLevelType level) { return Logging()._logFilters[static_cast<size_t>(level)]; }

std::string Logg::SetStyle(LogLevelType level, const std::string& message) {
  // The guard also keeps operator[] below to the two levels that have a colour entry; another
  // level could insert an empty colour into the shared map.
  if (!IsColoredModeActive || (level != LogLevelType::trace && level != LogLevelType::debug)) return message;
  return "<color=" + Logging()._logTypeColors[level] + ">" + message + "</color>\n";
}

// Kept comes before IsEnabled here and in the calls below: a thread inside a scope must not read
// the shared filters or reach the back end.
void Logg::LogTrace(const std::string& m) {
  if (Kept(LogLevelType::trace, m)) return;
  if (IsEnabled(LogLevelType::trace)) Logging()._logger->LogTrace(SetStyle(LogLevelType::trace, m));
}
void Logg::DebugLog(const std::string& m) {
  if (Kept(LogLevelType::debug, m)) return;
  if (IsEnabled(LogLevelType::debug)) Logging()._logger->DebugLog(SetStyle(LogLevelType::debug, m));
}
void Logg::Log(const std::string& m) {
  if (Kept(LogLevelType::information, m)) return;
  if (IsEnabled(LogLevelType::information)) Logging()._logger->LogInformation(m);
}
void Logg::LogWarning(const std::string& m) {
  if (Kept(LogLevelType::warning, m)) return;
  if (IsEnabled(LogLevelType::warning)) Logging()._logger->LogWarning(m);
}
void Logg::LogError(const std::string& m) {
  if (Kept(LogLevelType::error, m)) return;
  if (IsEnabled(LogLevelType::error)) Logging()._logger->LogError(m);
}
void Logg::LogError(const std::string& m, const void* context) {
  if (Kept(LogLevelType::error, m, context)) return;
  if (IsEnabled(LogLevelType::error)) Logging()._logger->LogError(m, context);
}
void Logg::LogCritical(const std::exception_ptr& e) {
  if (Kept(LogLevelType::critical, {}, nullptr, e)) return;
  if (IsEnabled(LogLevelType::critical)) Logging()._logger->LogCritical(e);
}
void Logg::LogCritical(const std::exception& e) {
  // Wraps only the text, because make_exception_ptr on a std::exception reference would slice the
  // object and lose its message; the original type is gone afterwards. The check first avoids
  // building an exception nobody wants, and includes t_kept because a kept line meets the filter
  // only later.
  if (t_kept || IsEnabled(LogLevelType::critical)) LogCritical(std::make_exception_ptr(std::runtime_error(e.what())));
}

// Enabling everything first makes the result independent of earlier calls. With warning (3) the
// loop clears 0, 1 and 2; with none (6) it clears 0 to 5, which silences every logging call.
void Logg::SetFilter(LogLevelType level) {
  EnableAllFilters();
  for (int i = 0; i < static_cast<int>(level); ++i) Logging()._logFilters[static_cast<size_t>(i)] = false;
}

void Logg::EnableAllFilters() { Logging()._logFilters.fill(true); }

// Never leaves the back end null, which is why the logging calls use it unchecked.
void Logg::SetLogger(std::shared_ptr<ICustomLogger> logger) {
  Logging()._logger = logger ? std::move(logger) : std::make_shared<CustomEngineLogger>();
}

// Stores the address of `lines`, so the list must outlive the scope. Scopes have to end on their
// own thread in reverse order of creation, since each one puts back the pointer it found.
KeepLogLines::KeepLogLines(std::vector<KeptLogLine>& lines) : _previous(t_kept) { t_kept = &lines; }

KeepLogLines::~KeepLogLines() { t_kept = _previous; }

void KeepLogLines::Write(const std::vector<KeptLogLine>& lines) {
  for (const KeptLogLine& line : lines) {
    switch (line.level) {
      case LogLevelType::trace: Logg::LogTrace(line.message); break;
      case LogLevelType::debug: Logg::DebugLog(line.message); break;
      case LogLevelType::information: Logg::Log(line.message); break;
      case LogLevelType::warning: Logg::LogWarning(line.message); break;
      case LogLevelType::error:
        // A line logged with a null context returns through the overload without one; the engine
        // logger writes both the same way.
        if (line.context) Logg::LogError(line.message, line.context);
        else Logg::LogError(line.message);
        break;
      case LogLevelType::critical: Logg::LogCritical(line.exception); break;
      case LogLevelType::none: break;
    }
  }
}

// Rethrowing is the way to look inside an exception_ptr. The catch-all turns a thrown non-standard
// type, such as an int, into fixed text instead of letting it escape into the logging caller.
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
