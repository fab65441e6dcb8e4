#pragma once
#include <string>

namespace engine {

// Test programs reach no host but this machine's: while on, a web request, a socket or a QML fetch
// to any other host fails at once, and the refusal is logged ("[LoopbackOnly] Refused ..."), so a
// world that points somewhere else shows instead of waiting on a name lookup.
class LoopbackOnly {
 public:
  static void Enable(bool on);
  static bool enabled();
  // Whether `url` may be reached: always when off; when on, loopback hosts (127.0.0.0/8,
  // "localhost", ::1) and addresses without a host (files, resources, data). Logs a refusal.
  static bool Allows(const std::string& url);
};

}  // namespace engine
