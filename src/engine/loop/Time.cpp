/*
 * Keeps the engine's clocks in one shared static. BeginFrame moves the frame-based ones forward
 * and the getters return what it stored. Real time comes from the steady clock instead or, in
 * manual mode, from a stored count that BeginFrame and PassRealTime push on.
 */
#include "engine/loop/Time.h"
#include "engine/loop/PassRealTime.h"

#include <chrono>

namespace engine {
namespace {

struct Clock {
  double time = 0;
  double unscaled = 0;
  double manualReal = 0;
  float delta = 0;
  float unscaledDelta = 0;
  int64_t frames = 0;
  float scale = 1;
  bool manual = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Clock& C() {
  static Clock c;
  return c;
}

}  // namespace

double Time::time() { return C().time; }
double Time::unscaledTime() { return C().unscaled; }
double Time::realtimeSinceStartup() {
  auto& c = C();
  if (c.manual) return c.manualReal;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}
float Time::deltaTime() { return C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
int64_t Time::frameCount() { return C().frames; }
float Time::timeScale() { return C().scale; }
void Time::SetTimeScale(float scale) { C().scale = scale < 0 ? 0 : scale; }

void Time::UseManualClock(bool manual) {
  auto& c = C();
  // Starts from the current reading, so real time does not jump back on the switch; a repeated
  // call with true keeps the count.
  if (manual && !c.manual) c.manualReal = realtimeSinceStartup();
  c.manual = manual;
}
bool Time::IsManualClock() { return C().manual; }

void PassRealTime(double seconds) {
  auto& c = C();
  if (c.manual && seconds > 0) c.manualReal += seconds;
}

void Time::BeginFrame(float unscaledDt) {
  auto& c = C();
  if (unscaledDt < 0) unscaledDt = 0;
  c.frames++;
  c.unscaledDelta = unscaledDt;
  // At scale 0.5 a 0.02 s frame adds 0.01 to game time and 0.02 to unscaled time.
  c.delta = unscaledDt * c.scale;
  c.unscaled += unscaledDt;
  c.time += c.delta;
  if (c.manual) c.manualReal += unscaledDt;
}

void Time::Reset() {
  auto& c = C();
  // Manual mode outlives the reset; the scale goes back to 1.
  bool manual = c.manual;
  c = Clock{};
  c.manual = manual;
}

}  // namespace engine
