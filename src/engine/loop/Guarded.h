#pragma once
#include <exception>
#include <string>

#include "engine/device/Log.h"

namespace engine::detail {

// Runs one step of the frame loop or the scene so that an exception ends only that step, with a
// log line naming it, never the loop.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Error, std::string("Exception in ") + what + ": " + e.what());
  } catch (...) {
    Log::Write(LogLevel::Error, std::string("Exception in ") + what);
  }
}

}  // namespace engine::detail
