/*
 * Stamps every phase change with the device clock, so that timeOffset can tell the phase's age:
 * set at 100, read at 107, it gives 7.
 */
#include "room/game/RoundState.h"

#include <chrono>

namespace Vorl {

namespace {
uint64_t SystemSeconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}
}  // namespace

uint64_t (*RoundState::deviceSeconds)() = &SystemSeconds;

void RoundState::SetRoundState(RoundStateEnum value) {
  _roundState = value;
  isLocked = false;
  _changedTime = deviceSeconds();
}

int RoundState::timeOffset() const {
  if (_isTutorial && *_isTutorial) return 0;
  const uint64_t now = deviceSeconds();
  // If the device clock was set back, the unsigned difference would wrap, so the age is 0.
  return now >= _changedTime ? static_cast<int>(now - _changedTime) : 0;
}

}  // namespace Vorl
