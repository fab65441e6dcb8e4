#pragma once
// What the voice game's task screen is opened with; the lobby's tasks button and the facade's
// task list (in the voice-chat edition) fill it.
#include <memory>
#include <string>

namespace Vorl {

class DailyTaskContext;
struct PrizesBasic;
class Tasks;

struct VoiceGameTasksShowParameters {
  int screenPage = 0;
  std::string plc;
  // Lists shown as they stand in place of their owners' (the gallery).
  std::shared_ptr<DailyTaskContext> voiceTasks;
  std::shared_ptr<DailyTaskContext> dailyTasks;
  std::shared_ptr<PrizesBasic> superPrize;
  std::shared_ptr<Tasks> ownTasks;
};

}  // namespace Vorl
