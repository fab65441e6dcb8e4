#include "engine/device/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int token = 0;
  Log::Listener listener;
  bool removed = false;
  int calls = 0;  // writes that took this listener and have not finished with it
};

// The listeners this thread's writes took and have not finished with: a listener may remove
// itself, or another listener of the same write, without waiting for its own thread.
thread_local std::vector<Entry*> tTaken;

struct LogState {
  std::mutex mutex;
  std::condition_variable released;
  std::vector<std::shared_ptr<Entry>> listeners;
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
  std::vector<std::shared_ptr<Entry>> snapshot;
  LogLevel console;
  {
    std::lock_guard lock(s.mutex);
    snapshot = s.listeners;
    for (auto& e : snapshot) {
      ++e->calls;
      tTaken.push_back(e.get());
    }
    console = s.consoleLevel;
  }
  std::string line(text);
  if (level >= console) {
    std::lock_guard lock(s.mutex);
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  }
  for (auto& e : snapshot) {
    bool removed;
    {
      std::lock_guard lock(s.mutex);
      removed = e->removed;
    }
    if (!removed) e->listener(level, line);
    {
      std::lock_guard lock(s.mutex);
      --e->calls;
      tTaken.erase(std::find(tTaken.begin(), tTaken.end(), e.get()));
    }
    s.released.notify_all();
  }
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int token = s.nextToken++;
  auto entry = std::make_shared<Entry>();
  entry->token = token;
  entry->listener = std::move(listener);
  s.listeners.push_back(std::move(entry));
  return token;
}

void Log::RemoveListener(int token) {
  auto& s = State();
  std::unique_lock lock(s.mutex);
  auto it = std::find_if(s.listeners.begin(), s.listeners.end(), [token](auto& e) { return e->token == token; });
  if (it == s.listeners.end()) return;
  const std::shared_ptr<Entry> entry = *it;
  s.listeners.erase(it);
  entry->removed = true;
  // The owner frees what the listener uses right after this returns: writes on other threads that
  // are inside it finish first. This thread's own are skipped or already running further up its
  // stack.
  s.released.wait(lock, [&] {
    return entry->calls == static_cast<int>(std::count(tTaken.begin(), tTaken.end(), entry.get()));
  });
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
