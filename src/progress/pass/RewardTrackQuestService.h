#pragma once
// The task lists of the Ocean and Space reward tracks: one group list per configured task group,
// the server's task pushes, task prizes and the groups' super prizes; the task-list dialog reaches
// it as a daily-style list owner.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/reactive/Event.h"
#include "progress/pass/QuestGroups.h"

namespace Vorl {

class DailyTaskNetService;
namespace Network {
namespace Events {
struct MultiQuestProgress;
struct MultiQuestAddQuests;
}  // namespace Events
}  // namespace Network

class RewardTrackQuestService : public QuestGroups, public IDailyTaskController {
 public:
  RewardTrackQuestService(Network::BackendConnection* backendConnection, PlayerStats* playerStats);
  ~RewardTrackQuestService() override;

  void Initialize();
  void Clear();
  void ClearForLogout();

  bool isActive() const;
  std::shared_ptr<Config::MultiQuestsConfig> questsConfig() const;
  bool IsActive(DailyTaskType type) const;
  DailyTaskContext* GetDailyTaskContext(DailyTaskType type) const override { return QuestGroups::GetDailyTaskContext(type); }
  void CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) override;
  bool isX2Active() const override { return false; }
  Profile* GetProfile() const override;
  void OpenDailyTaskDialog(DailyTaskType type);

  Utils::Event<> onChangeActiveQuestProgress;
  Utils::Event<> onChangeActiveQuest;

 protected:
  RewardRoutine QuestRewardRoutine() override;
  void OnGroupActiveQuest() override { onChangeActiveQuest.Invoke(); }
  void OnGroupActiveQuestProgress() override { onChangeActiveQuestProgress.Invoke(); }
  void OnGroupQuestCount() override {
    if (onActiveTasksUpdate) onActiveTasksUpdate();
  }

 private:
  void UpdateTaskData(const Network::Events::MultiQuestProgress& event);
  void OnQuestsAdded(const Network::Events::MultiQuestAddQuests& event);
  std::shared_ptr<DailyTaskNetService> _netService;
  bool _listening = false;
};

}  // namespace Vorl
