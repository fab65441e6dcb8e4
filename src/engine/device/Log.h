#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Trace = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Critical = 5, None = 6 };

// The process-wide log sink. Thread-safe: workers may write while the main thread does.
// Every line goes to every attached listener and, at or above the console level, to stderr.
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view text);
  // Returns a token for RemoveListener. Listeners run on the writing thread.
  static int AddListener(Listener listener);
  static void RemoveListener(int token);
  // Lines below this level are not printed to stderr (listeners still get them).
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  static const char* LevelName(LogLevel level);
};

}  // namespace engine
