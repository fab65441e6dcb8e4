#include "analytics/CrashlyticsSender.h"

#include <mutex>

namespace Vorl {
namespace {
struct Keys {
  std::mutex mutex;
  std::map<std::string, std::string> values;
  bool enabled = true;
  bool initialised = true;
};
Keys& K() {
  static Keys k;
  return k;
}
}  // namespace

void CrashlyticsSender::SetCustomKey(const std::string& key, const std::string& value) {
  std::lock_guard lock(K().mutex);
  if (!K().enabled || !K().initialised) return;
  K().values[key] = value;
}

void CrashlyticsSender::SetEnabled(bool crashLoggingEnabled, bool initialised) {
  std::lock_guard lock(K().mutex);
  K().enabled = crashLoggingEnabled;
  K().initialised = initialised;
}

std::string CrashlyticsSender::GetCustomKey(const std::string& key) {
  std::lock_guard lock(K().mutex);
  auto it = K().values.find(key);
  return it == K().values.end() ? std::string() : it->second;
}

}  // namespace Vorl
