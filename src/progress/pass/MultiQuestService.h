#pragma once
// The rooms' quest chains (module "multi_quests"): one group list per quest group, the server's
// quest pushes, quest rewards, and the active quest of the group of the room the player enters.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "progress/pass/QuestGroups.h"
#include "data/player/RoomListeners.h"

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
namespace Events {
struct MultiQuestProgress;
struct MultiQuestAddQuests;
}  // namespace Events
}  // namespace Network

class MultiQuestService : public QuestGroups, public IRoomTransportEvents {
 public:
  MultiQuestService();
  ~MultiQuestService() override;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }

  void Initialize();
  void Clear();
  void ClearForLogout();

  bool isActive() const;
  std::shared_ptr<Config::MultiQuestsConfig> config() const;
  bool IsActive(DailyTaskType type) const;
  // The room the player entered: its play type (0 bottle room, 1 truth or dare) picks the group.
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning,
                   int timeoutAnswer, int timeoutAfterAnswer, int bottleId, bool isResuming, const std::string& roomLabel,
                   int roomPlayType) override;
  void OnRoomExit() override {}
  void OnUserEnter(int, const std::shared_ptr<Player>&) override {}
  void OnUserExit(int, const std::shared_ptr<Player>&) override {}

  Utils::Event<> onChangeActiveQuest;
  Utils::Event<> onChangeActiveQuestProgress;
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onReinitialize;
  size_t initializeCount = 0;

 protected:
  RewardRoutine QuestRewardRoutine() override;
  void OnGroupActiveQuest() override { onChangeActiveQuest.Invoke(); }
  void OnGroupActiveQuestProgress() override { onChangeActiveQuestProgress.Invoke(); }
  void OnGroupQuestCount() override { onChangedQuestCount.Invoke(); }

 private:
  void UpdateTaskData(const Network::Events::MultiQuestProgress& event);
  void OnQuestsAdded(const Network::Events::MultiQuestAddQuests& event);
  void OnModulesUpdated(const std::vector<std::string>& keys);

  Config::ModulesController* _modulesController = nullptr;
  uint64_t _modulesRegistration = 0;
  bool _listening = false;
};

}  // namespace Vorl
