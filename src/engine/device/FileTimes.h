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
  // When the file came to be: the earlier of its birth and its last write, since some file
  // systems keep no birth time and a file moved in keeps its write time.
  static std::optional<TimePoint> CreationTime(const std::string& path);
  static bool SetLastAccessTime(const std::string& path, TimePoint time);
  static bool SetLastWriteTime(const std::string& path, TimePoint time);
};

}  // namespace engine
