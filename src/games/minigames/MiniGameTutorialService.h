#pragma once
// One mini game's tutorial progress: its configured steps by number, each completed at most once.
// Completing a checkpoint drops every completed step, so a reset falls back to the last checkpoint.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/config/MiniGameRecords.h"

namespace Vorl::MiniGames {

// The carrom tutorial's steps; the numbers are the wire's "stepId".
enum class CarromTutorialStep : int32_t {
  selectGameInMeta = 100,
  carromPlaceStrikerHintAndHand = 200,
  carromAimHintAndHand = 300,
  startBaseTutorialGame = 301,
  matchWithCustomChipsCount = 302,
  startBaseTutorialGameV2 = 303,
  carromScoreAllChipHint = 400,
  triggerShowRateUsPopup = 401,
  carromDailyTaskButton = 501,
  carromDailyTaskRewardButton = 510,
};

class MiniGameTutorialService {
 public:
  // The table afresh; of a number listed twice the first entry counts.
  void Initialize(const std::vector<Config::MiniGameTutorialStep>& steps);
  bool CheckTutorialStepAvailable(int32_t step) const;
  // False (and an error line) for a step that is not available.
  bool SetTutorialStepComplete(int32_t step);
  void ResetProgressToLastCheckpoint();
  std::optional<int32_t> GetFirstUnfinishedStep() const;
  size_t size() const { return _steps.size(); }

 private:
  // In the configured order.
  std::vector<Config::MiniGameTutorialStep> _steps;
};

}  // namespace Vorl::MiniGames
