#pragma once
// The phase of the current round, whether the round loop has taken it, and when it last changed.

#include <cstdint>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

enum class RoundStateEnum { WaitingNextRound = 0, Begin = 1, Spin = 2, WaitingAnswers = 3, Unknown = 4 };
VORL_ENUM_NAMES(RoundStateEnum, WaitingNextRound, Begin, Spin, WaitingAnswers, Unknown)

class RoundState {
 public:
  // `isTutorial` is the room state's flag, read for timeOffset.
  explicit RoundState(const bool* isTutorial = nullptr) : _isTutorial(isTutorial) {}

  RoundStateEnum roundState() const { return _roundState; }
  // Also when the phase is the one it already has: the loop then plays it again.
  void SetRoundState(RoundStateEnum value);
  void LockState() { isLocked = true; }
  // Seconds that have passed in the current phase (0 in the tutorial, which paces itself).
  int timeOffset() const;
  uint64_t changedTime() const { return _changedTime; }

  // The loop has taken the current phase; cleared by every change of phase.
  bool isLocked = false;

  // The device clock in whole Unix seconds; tests may replace it.
  static uint64_t (*deviceSeconds)();

 private:
  RoundStateEnum _roundState = RoundStateEnum::Unknown;
  uint64_t _changedTime = 0;
  const bool* _isTutorial;
};

}  // namespace Vorl
