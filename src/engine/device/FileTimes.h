#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

// File times as the file system records them. Caches age their files by the last access.
class FileTimes {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static std::optional<TimePoint> LastAccessTime(const std::string& path);
  static bool SetLastAccessTime(const std::string& path, TimePoint time);
  static bool SetLastWriteTime(const std::string& path, TimePoint time);
};

}  // namespace engine
