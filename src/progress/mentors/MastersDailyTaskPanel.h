#pragma once
// The master's padawan quests as rows: a quest that waits for the master offers to start it, a
// running one leads to its target, a finished one to its reward. The conversation with a padawan
// shows that padawan's first quest alone.

#include <cstdint>
#include <vector>
#include <functional>
#include <memory>
#include <string>

#include "progress/pass/DailyTaskPanels.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

namespace Widgets {
class NameWithIcons;
class PlayerAvatar;
}  // namespace Widgets

class MastersDayTimer;
using AcceptTask = std::function<void(const std::shared_ptr<DailyTask>&)>;

class DailyPadawanQuestItem : public DailyTaskItem {
 public:
  void Initialize(std::shared_ptr<DailyTask> task, OpenTargetUi openTargetUi, AcceptTask acceptTask = {});
  // The go button's text while the row shows.
  std::string goButtonText() const;
  // The online mark shows exactly when the padawan is among `onlineIds`.
  void SetOnlineStatus(const std::vector<uint64_t>& onlineIds);
  bool onlineShown() const;
  // The quest's padawan (0 without one).
  uint64_t padawanId() const;
  // The base refresh, then the padawan.
  void UpdateData() override;
  // The padawan's name and photo; a padawan the player has blocked shows the name alone.
  void InitUser();

 protected:
  void OnCreated() override;
  void SetState(DailyTaskStatus status) override;
  std::string GetProgressText() const override;

 private:
  void BindGoText();
  // The days-left badge, shown while the quest is not finished.
  void InitTimer(DailyTaskStatus status);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _goButtonText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(MastersDayTimer, _dayTimer);
  VORL_OPTIONAL_PART(engine::SceneObject, _dayTimerPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _onlineIc);
  // The template's own text, shown when the task names none.
  std::string _defaultGoText;
  bool _defaultGoTextTaken = false;
  AcceptTask _acceptTask;
};

class MastersDailyTaskPanel : public DailyTasksPanel<DailyPadawanQuestItem> {
 public:
  MastersDailyTaskPanel() { _itemTemplate = "Widgets/hdpi/DailyPadawanQuestItem"; }
  ~MastersDailyTaskPanel() override { UnSubscribeProgress(); }
  using DailyTasksPanel<DailyPadawanQuestItem>::Initialize;
  void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi, AcceptTask acceptTask);
  // One more row, for a quest that arrived while the panel shows.
  void AddQuest(const std::shared_ptr<DailyTask>& task);

 protected:
  DailyPadawanQuestItem* InitializeItem(const std::shared_ptr<DailyTask>& task) override;
  // Goes to the quest's target and counts the press.
  void OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) override;
  // The master starts a waiting quest: it stops waiting here at once, then the owner asks the server.
  void OnAcceptTaskPressed(const std::shared_ptr<DailyTask>& task);
  // Rows follow their quest's progress while the panel is subscribed.
  void SubscribeEvents() override;
  void UnSubscribeEvents() override;
  void OnProgressUpdate(uint32_t taskId);

  AcceptTask _acceptTask;

 private:
  void UnSubscribeProgress();
  DailyTaskContext* _progressSubscribed = nullptr;
  std::weak_ptr<const bool> _progressSubscribedAlive;
  uint64_t _progressRegistration = 0;
};

class MastersMiniDialogDailyTaskPanel : public MastersDailyTaskPanel {
 public:
  MastersMiniDialogDailyTaskPanel() { _itemTemplate = "Widgets/hdpi/DailyPadawanQuestItem"; }
  void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi, AcceptTask acceptTask, uint64_t padawanId);
  uint64_t padawanId() const { return _padawanId; }

 protected:
  // Only the padawan's first active quest.
  const std::vector<std::shared_ptr<DailyTask>>& GetTaskList() const override;

 private:
  uint64_t _padawanId = 0;
  mutable std::vector<std::shared_ptr<DailyTask>> _padawanTasks;
};

extern template class DailyTasksPanelBase<DailyPadawanQuestItem>;
extern template class DailyTasksPanel<DailyPadawanQuestItem>;

}  // namespace Vorl
