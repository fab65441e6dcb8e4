#pragma once
#include <exception>
#include <map>
#include <memory>
#include <string>

namespace Vorl {

enum class LogLevelType { trace = 0, debug = 1, information = 2, warning = 3, error = 4, critical = 5, none = 6 };

// The back end that Logg writes through.
class ICustomLogger {
 public:
  virtual ~ICustomLogger() = default;
  virtual void LogTrace(const std::string& message) = 0;
  virtual void DebugLog(const std::string& message) = 0;
  virtual void LogInformation(const std::string& message) = 0;
  virtual void LogWarning(const std::string& message) = 0;
  virtual void LogError(const std::string& message) = 0;
  virtual void LogError(const std::string& message, const void* context) = 0;
  virtual void LogCritical(const std::exception_ptr& exception) = 0;
};

// Writes to the engine's log sink: trace, debug and information as plain lines, warnings,
// errors and critical exceptions at their own levels.
class CustomEngineLogger : public ICustomLogger {
 public:
  void LogTrace(const std::string& message) override;
  void DebugLog(const std::string& message) override;
  void LogInformation(const std::string& message) override;
  void LogWarning(const std::string& message) override;
  void LogError(const std::string& message) override;
  void LogError(const std::string& message, const void* context) override;
  void LogCritical(const std::exception_ptr& exception) override;
};

// The levelled logger the app's code calls. Every operation writes only while its level is
// enabled and never fails.
class Logg {
 public:
  static bool IsColoredModeActive;

  static void LogTrace(const std::string& message);
  static void DebugLog(const std::string& message);
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogError(const std::string& message, const void* context);
  static void LogCritical(const std::exception_ptr& exception);
  static void LogCritical(const std::exception& exception);

  // Enables every level, then disables every level below `level`.
  static void SetFilter(LogLevelType level);
  static void EnableAllFilters();
  static bool IsEnabled(LogLevelType level);
  static std::string SetStyle(LogLevelType level, const std::string& message);

  // Replaces the back end (null restores the engine logger).
  static void SetLogger(std::shared_ptr<ICustomLogger> logger);

  // The full text form of an exception: its message.
  static std::string ExceptionText(const std::exception_ptr& exception);
};

}  // namespace Vorl
