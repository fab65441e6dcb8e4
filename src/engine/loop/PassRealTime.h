#pragma once

namespace engine {

// Hand-stepped clock only: real time passes without a frame, as while the app is paused in the
// background (frame and game time stand still).
void PassRealTime(double seconds);

}  // namespace engine
