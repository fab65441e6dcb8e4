#pragma once
// The masters feature's entry: whether the player is a master, the padawan quests' service, the
// requests a master makes about a quest or a padawan, and the push that a padawan has no quests
// left.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "progress/mentors/DailyTaskMastersService.h"

namespace Vorl {

class PlayerStats;
namespace Config {
struct MastersConfig;
}
namespace Network {
class BackendConnection;
struct MastersGetInfoResponse;
namespace Events {
struct MastersIsAllQuestEnded;
}
}  // namespace Network

class MastersController {
 public:
  MastersController() = default;
  ~MastersController();
  MastersController(const MastersController&) = delete;
  MastersController& operator=(const MastersController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  // At every options load: the player is a master while the module is on and has its record;
  // only then are the quests and the pushes followed.
  void Initialize();
  void Clear();
  // The account's session ended: its padawans' quests go with it.
  void ClearForLogout() { dailyTaskMastersService.ClearForLogout(); }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The padawans' quests; the room and the conversation with a padawan follow them.
  DailyTaskMastersService dailyTaskMastersService;

  bool isEnabled() const { return enabled; }
  // Set by Initialize from the module.
  bool enabled = false;
  std::shared_ptr<Config::MastersConfig> config() const;
  // The masters' daily-task list count; none without that list.
  std::optional<int> dailyTaskCount() const { return dailyTasks; }
  std::optional<int> dailyTasks;
  Utils::Event<int> onQuestsCountChanged;
  // A padawan finished every quest (the module's list of such padawans grew).
  Utils::Event<> onAllQuestEndedUsersUpdated;

  // One request each, in a sub-progress of `state`; a refused request fails `state`.
  engine::Routine ApprovePadawanQuest(Merovint::Utils::ProgressStatePtr state, uint32_t questId, std::string chatMessage);
  engine::Routine RemovePadawan(Merovint::Utils::ProgressStatePtr state, uint64_t padawanId);
  engine::Routine RefusePadawanQuest(Merovint::Utils::ProgressStatePtr state, uint32_t taskId);
  // The answer is `state`'s result.
  engine::Routine GetInfo(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MastersGetInfoResponse>>> state);
  // Starts a waiting quest: it runs at once on the row and the seat, and the approve goes out; a
  // refused approve puts the quest, its row and the seat's icon back and reports the error.
  void StartPadawanQuest(uint32_t taskId, std::string chatMessage, std::function<void()> onStarted,
                         std::function<void(const std::string&)> onFailed);
  // Refuses a waiting quest; `onRefused` once the server agreed, `onFailed` with its error otherwise.
  void RefuseQuest(uint32_t taskId, std::function<void()> onRefused, std::function<void(const std::string&)> onFailed);
  // An accept of a quest (its dialog's or its row's): starts the quest the first time it runs (a second press of the same
  // dialog sends nothing); a refusal shows the server's error.
  std::function<void()> QuestDialogAccept(uint32_t taskId);
  void IsAllQuestEnded(const Network::Events::MastersIsAllQuestEnded& data);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
