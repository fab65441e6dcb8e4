#pragma once
// The voice game's task screen: the voice-game task list of the voice-game controller, one card a
// task with its title, description, progress and a go or take-reward button. Opened from the
// tasks button of the voice-game lobby.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class DailyTask;
class DailyTaskContext;
class Profile;
class VoiceGameController;

// One task card: texts from the task, the take-reward button only for a completed task (and
// unclickable once pressed until the card is filled again), the go button only for one in progress.
class VoiceGameTaskItem : public engine::Component {
 public:
  void Initialize(std::shared_ptr<DailyTask> dailyTask, std::function<void(const std::shared_ptr<DailyTask>&)> openTargetUi);
  void UpdateData();
  uint32_t taskId() const;
  void OnGoPressed();
  void OnGetRewardPressed();
  void PlayRewardRemoveAnimation();

 private:
  void BindParts();
  engine::Text* _title = nullptr;
  engine::Text* _progress = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _rewardItem = nullptr;
  engine::Button* _goButton = nullptr;
  engine::Button* _rewardButton = nullptr;
  std::shared_ptr<DailyTask> _dailyTask;
  std::function<void(const std::shared_ptr<DailyTask>&)> _openTargetUi;
};

// The voice-game task list: cards made from "_template" under "_content", reused across showings;
// a list whose reward is collected hides the panel. A task the list removes hides its card.
class VoiceGameTasksPanelVoiceRoom : public engine::Component {
 public:
  // `profile` (may be null) goes with a go press to the task's target.
  void Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile);
  void RemoveTask(uint32_t taskId);
  void UnSubscribeEvents();
  const std::vector<VoiceGameTaskItem*>& items() const { return _items; }

 private:
  void OnTargetUiPressed(const std::shared_ptr<DailyTask>& task);
  std::vector<VoiceGameTaskItem*> _items;
  std::vector<VoiceGameTaskItem*> _pool;
  DailyTaskContext* _dailyTaskContext = nullptr;
  const Profile* _profile = nullptr;
  std::weak_ptr<const bool> _contextAlive;
  uint64_t _removedListener = 0;
};

struct VoiceGameTasksShowParameters {
  int screenPage = 0;
  std::string plc;
  // A list shown as it stands in place of the controller's (the gallery).
  std::shared_ptr<DailyTaskContext> voiceTasks;
};

class VoiceGameTasksScreenView;
class VoiceGameTasksScreen : public UI::AScreenWith<VoiceGameTasksShowParameters, VoiceGameTasksScreenView> {
 public:
  VORL_UI_MODEL(VoiceGameTasksScreen)
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return false; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  VoiceGameController* voiceGameController() const;
  void GoPreviousScreen();
  static std::string GetStatValByPage(int page) { return page == 0 ? "voice_tasks" : "tasks"; }
  static void SendStatistic(int page, const std::string& plc);
};

class VoiceGameTasksScreenView : public UI::AScreenView<VoiceGameTasksScreen> {
 public:
  void Initialize(int currentPage, DailyTaskContext* voiceTasks = nullptr);
  void OnHide();
  VoiceGameTasksPanelVoiceRoom* voiceGameTasksPanel() const { return _voiceGameTasksPanel; }

 private:
  VORL_PART(VoiceGameTasksPanelVoiceRoom, _voiceGameTasksPanel);
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
};

}  // namespace Vorl
