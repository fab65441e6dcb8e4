/*
 * Keeps one process-wide set of strings behind a mutex; All returns a copy made under the lock, so
 * a caller can walk it while other threads add.
 */
#include "core/utils/log/LogSecrets.h"

#include <mutex>

namespace Vorl {
namespace {

struct Secrets {
  std::mutex mutex;
  std::set<std::string> values;
};

Secrets& S() {
  static Secrets s;
  return s;
}

}  // namespace

void LogSecrets::Add(const std::string& value) {
  if (value.size() < 6) return;
  std::lock_guard lock(S().mutex);
  S().values.insert(value);
}

std::set<std::string> LogSecrets::All() {
  std::lock_guard lock(S().mutex);
  return S().values;
}

void LogSecrets::Clear() {
  std::lock_guard lock(S().mutex);
  S().values.clear();
}

}  // namespace Vorl
