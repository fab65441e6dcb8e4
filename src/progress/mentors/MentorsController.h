#pragma once
// The free mentor's requests about wards: a page of their statistics, a ward's reward, the wards
// seen, and the acceptance of mentorship.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct MentorGetStatsResponse;
}  // namespace Network

class MentorsController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // Runs at every options load and holds nothing of its own.
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The answer is `state`'s result; an answer without success fails it with "success == false".
  engine::Routine GetUserStats(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MentorGetStatsResponse>>> state,
      std::vector<uint64_t> userIds);
  // Fails `state` with "Error on getting reward!" unless the server agreed.
  engine::Routine GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t userId);
  // Its failure does not fail `state`.
  engine::Routine SendWardsViewed(Merovint::Utils::ProgressStatePtr state, std::vector<uint64_t> userIds);
  // Fails `state` with "Error on accepting mentorship!" unless the server agreed.
  engine::Routine AcceptMentorship(Merovint::Utils::ProgressStatePtr state, bool confirm, std::vector<std::string> languageSelect);
};

}  // namespace Vorl
