#pragma once
#include <map>
#include <string>

namespace Vorl {

// The crash reporter's custom keys. Keys are kept only while crash logging is enabled and the
// reporter is initialised; there is no crash reporter on a desktop, so they stay in memory.
class CrashlyticsSender {
 public:
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void SetEnabled(bool crashLoggingEnabled, bool initialised);
  // Empty when the key was never set.
  static std::string GetCustomKey(const std::string& key);
};

}  // namespace Vorl
