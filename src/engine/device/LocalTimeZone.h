#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The device's time zone. Offsets are in seconds east of UTC. Main thread only.
class LocalTimeZone {
 public:
  // The zone's IANA id, such as "Europe/Berlin".
  static std::string id();
  // Replaces the device's zone (tests); "" returns to the device's.
  static void SetForTests(const std::string& ianaId);

  // The offset in force at a moment given as Unix seconds.
  static int64_t OffsetFromUtc(int64_t unixSeconds);
  // The offset in force at a local wall-clock time, given as seconds since 1970-01-01 00:00 of
  // that wall clock. A time skipped by a clock change takes the offset after the change.
  static int64_t OffsetForLocalTime(int64_t localSeconds);

  static bool hasDaylightTime();
  static std::string standardName();
  static std::string daylightName();
};

}  // namespace engine
