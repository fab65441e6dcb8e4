/*
 * Counts each request in an atomic and logs the number that very increment returned, so calls from
 * several threads log different numbers.
 */
#include "platform/Vibration.h"

#include <atomic>

#include "engine/device/Log.h"

namespace Vorl::Platform {

namespace {
std::atomic<int> g_requests{0};
}

void Vibration::Vibrate() {
  const int count = ++g_requests;
  engine::Log::Write(engine::LogLevel::Information, "[Vibration] a short vibration (" + std::to_string(count) + " since start-up)");
}
int Vibration::requests() { return g_requests.load(); }

}  // namespace Vorl::Platform
