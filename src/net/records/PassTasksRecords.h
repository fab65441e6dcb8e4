#pragma once
// Records of the season pass, reward tracks and task lists that the wire catalogue carries.

#include <cstdint>

namespace Vorl {

// The progress of one task of one list. The task-progress events derive from it next to their
// event base and map the two members under their own keys, so a task list applies any of them
// alike.
struct IDailyTaskProgress {
  uint32_t taskId = 0;
  int32_t completedStages = 0;
};

}  // namespace Vorl
