#pragma once
#include <set>
#include <string>

namespace Vorl {

// Values that must never reach the log file as they stand (the advertising id, the device id, the
// push token): whoever learns one adds it, the log handler masks every line by them. Any thread.
class LogSecrets {
 public:
  // Values shorter than six characters are not kept: they would mask ordinary words and numbers.
  static void Add(const std::string& value);
  static std::set<std::string> All();
  static void Clear();
};

}  // namespace Vorl
