// The engine's test gate for outside hosts lives with its web request, which the fuzz targets do
// not link: here every address is allowed, and nothing connects anyway.
#include "engine/net/LoopbackOnly.h"

namespace engine {

void LoopbackOnly::Enable(bool) {}
bool LoopbackOnly::enabled() { return false; }
bool LoopbackOnly::Allows(const std::string&) { return true; }

}  // namespace engine
