/*
 * Keeps one game's steps in a single ordered list: the completed flag marks progress, and erasing
 * an entry makes that progress permanent, since a reset can only reopen what is still listed.
 */
#include "games/minigames/MiniGameTutorialService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"

namespace Vorl::MiniGames {

void MiniGameTutorialService::Initialize(const std::vector<Config::MiniGameTutorialStep>& steps) {
  _steps.clear();
  for (auto step : steps) {
    if (std::any_of(_steps.begin(), _steps.end(), [&](const auto& s) { return s.step == step.step; })) continue;
    step.isCompleted = false;
    _steps.push_back(step);
  }
}

bool MiniGameTutorialService::CheckTutorialStepAvailable(int32_t step) const {
  return std::any_of(_steps.begin(), _steps.end(), [&](const auto& s) { return s.step == step && !s.isCompleted; });
}

bool MiniGameTutorialService::SetTutorialStepComplete(int32_t step) {
  auto it = std::find_if(_steps.begin(), _steps.end(), [&](const auto& s) { return s.step == step && !s.isCompleted; });
  if (it == _steps.end()) {
    Logg::LogError("Step already completed");
    return false;
  }
  it->isCompleted = true;
  // With 100, 200 (a checkpoint) and 300 listed, completing 100 and then 200 leaves only 300, so a
  // reset cannot bring the first two back. The erase invalidates `it`, which must not be used
  // after it.
  if (it->isCheckpoint) std::erase_if(_steps, [](const auto& s) { return s.isCompleted; });
  return true;
}

void MiniGameTutorialService::ResetProgressToLastCheckpoint() {
  for (auto& s : _steps) s.isCompleted = false;
}

std::optional<int32_t> MiniGameTutorialService::GetFirstUnfinishedStep() const {
  for (const auto& s : _steps)
    if (!s.isCompleted) return s.step;
  return std::nullopt;
}

}  // namespace Vorl::MiniGames
