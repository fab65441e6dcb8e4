#include "analytics/TimestampProvider.h"

#include <chrono>

#include "net/backend/ServerTime.h"

namespace Vorl {
namespace {
int32_t DeviceUtcSeconds() {
  using namespace std::chrono;
  return static_cast<int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}
}  // namespace

int32_t ServerTimestampProvider::Get() {
  // The estimate holds a Unix time only once an options load has given the server's time; before
  // that it counts from 0.
  const uint64_t server = Network::ServerTime::realtimeSinceStartup();
  if (server > 1'000'000'000ull && server < 0x7fffffffull) return static_cast<int32_t>(server);
  return DeviceUtcSeconds();
}

int32_t LocalTimestampProvider::Get() { return DeviceUtcSeconds(); }

int32_t IdProvider::Get(int32_t time) {
  int32_t result = 0;
  if (time == currentTime) {
    result = currentId;
  } else {
    currentTime = time;
  }
  currentId = result + 1;
  return result;
}

}  // namespace Vorl
