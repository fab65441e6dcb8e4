#include "engine/device/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextToken = 1;
  LogLevel consoleLevel = LogLevel::Information;
  LogState() {
    if (const char* env = std::getenv("VORL_LOG_LEVEL")) {
      int v = std::atoi(env);
      if (v >= 0 && v <= 6) consoleLevel = static_cast<LogLevel>(v);
    }
  }
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace: return "trace";
    case LogLevel::Debug: return "debug";
    case LogLevel::Information: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Critical: return "critical";
    case LogLevel::None: return "none";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::None) return;
  auto& s = State();
  std::vector<Listener> snapshot;
  LogLevel console;
  {
    std::lock_guard lock(s.mutex);
    snapshot.reserve(s.listeners.size());
    for (auto& [token, l] : s.listeners) snapshot.push_back(l);
    console = s.consoleLevel;
  }
  std::string line(text);
  if (level >= console) {
    std::lock_guard lock(s.mutex);
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  }
  for (auto& l : snapshot) l(level, line);
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int token = s.nextToken++;
  s.listeners.emplace_back(token, std::move(listener));
  return token;
}

void Log::RemoveListener(int token) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [token](auto& p) { return p.first == token; });
}

void Log::SetConsoleLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.consoleLevel;
}

}  // namespace engine
