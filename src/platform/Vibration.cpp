#include "platform/Vibration.h"

#include <atomic>

namespace Vorl::Platform {

namespace {
std::atomic<int> g_requests{0};
}

void Vibration::Vibrate() { ++g_requests; }
int Vibration::requests() { return g_requests.load(); }

}  // namespace Vorl::Platform
