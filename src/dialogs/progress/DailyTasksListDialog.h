#pragma once
// The task button's dialog while the daily tasks or the reward tracks' quests are on: up to five
// tabs (the day's tasks, the player's own tasks, the event contest's tasks, the Ocean and the
// Space quests). A daily tab shows its cards, its medals, the time left and, once every task's
// reward is taken, the super prize; the own tasks' tab lists the player's tasks, whose cards fly
// away when taken or skipped and fly in when the server adds one. Each tab can turn to one task's
// info: its words, its reward and the gifts that count for it.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/DailyTaskContext.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
namespace Vorl {
class DailyTaskController;
class DailyTaskWidget;
class NoviceTaskWidget;
class PlayerStats;
class PrizesPanel;
class PrizesPanelWithSlider;
class RewardTrackQuestService;
class RewardTrackService;
struct PrizesBasic;
namespace UI {
class ProductViewAdditionalImage;
}
namespace Widgets {
class PopupWithText;
class TabView;
class Timer;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

using DailyTaskTabPanel = UI::DailyTaskTabPanel;

// The name of a tab as the statistics give it ("DailyTasks", "NoviceTasks", ...).
std::string DailyTaskTabName(DailyTaskTabPanel tab);

// The gift pictures of an info panel, from a pool: the pictures of the last task go back first.
class DailyTaskGiftPictures {
 public:
  void Bind(engine::SceneObject* content, engine::SceneObject* pictureTemplate);
  void ClearGiftItems();
  void InitGiftsItems(const std::vector<uint32_t>& giftIds);
  engine::SceneObject* GetGiftItem();
  const std::vector<engine::SceneObject*>& giftItems() const { return _giftItems; }
  // The gift each shown picture was given, in order.
  const std::vector<uint32_t>& shownGiftIds() const { return _shownGiftIds; }

 private:
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _template = nullptr;
  std::vector<engine::SceneObject*> _giftItems;
  std::vector<engine::SceneObject*> _giftItemsPool;
  std::vector<uint32_t> _shownGiftIds;
};

// One daily task's info: its name and words, its reward, the gifts that count for it and the
// button that leads to the task's place.
class DailyTaskInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using TaskAction = std::function<void(const std::shared_ptr<IDailyTask>&)>;
  void Initialize(std::shared_ptr<IDailyTask> task, std::function<void()> onBackPressed, TaskAction onTargetUiPressed,
                  engine::Color color);
  void ClearGiftItems() { _gifts.ClearGiftItems(); }
  void OnBackButtonPressed();
  void OnGoToShopButtonPressed();
  const DailyTaskGiftPictures& gifts() const { return _gifts; }
  const std::shared_ptr<IDailyTask>& task() const { return _task; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _taskName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _taskDesc);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoButtonText);
  VORL_DECLARED_OPTIONAL_PART(UI::ProductViewAdditionalImage, _rewardInfo);
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_goButton, OnGoToShopButtonPressed());
  DailyTaskGiftPictures _gifts;
  std::shared_ptr<IDailyTask> _task;
  std::function<void()> _onBackPressed;
  TaskAction _onTargetUiPressed;
};

// One of the player's own tasks' info: the first step's words, the reward and the gifts that count
// for the step; its button opens the gift shop.
class NoviceTaskInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const TaskReadOnly& task, std::function<void()> onBackPressed, std::function<void(const std::string&)> onShopPressed);
  void ClearGiftItems() { _gifts.ClearGiftItems(); }
  void OnBackButtonPressed();
  void OnGoToShopButtonPressed();
  const DailyTaskGiftPictures& gifts() const { return _gifts; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _taskName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _taskDesc);
  VORL_DECLARED_OPTIONAL_PART(UI::ProductViewAdditionalImage, _rewardInfo);
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_goButton, OnGoToShopButtonPressed());
  DailyTaskGiftPictures _gifts;
  Subtask _subTask;
  std::function<void()> _onBackPressed;
  std::function<void(const std::string&)> _onShopPressed;
};

// A daily tab: the template's fixed cards, the medals, the countdown, and the panel of the list's
// state (in progress, every reward taken with the super prize to take, super prize taken).
class DailyTaskPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~DailyTaskPanel() override;
  void Initialize(IDailyTaskController* dailyTaskController, std::function<void()> onHideDialog, DailyTaskType type,
                  std::shared_ptr<PrizesBasic> superPrize, int64_t finishTime);
  // Drops the handlers this showing added (the controller's, the list's).
  void Clear();
  void InitSuperPrize(const std::shared_ptr<PrizesBasic>& superPrize);
  // The countdown and the cards of the list as it stands.
  void InitState();
  void UpdateState(bool firstTime);
  void OnReinitialize() { UpdateState(true); }
  void OnActiveTasksUpdate() { UpdateState(false); }
  void OnTakeSuperRewardPressed();
  void OnCompleteTakeSuperReward();
  void OnShowMedalTooltip(engine::RectTransform* rect);
  void OnShowTimerTooltip(engine::RectTransform* rect);
  void SetupTimer();
  void SetupTasks(const std::vector<std::shared_ptr<DailyTask>>& tasks);
  void UpdateTasks(const std::vector<std::shared_ptr<DailyTask>>& tasks);
  void UpdatePanel();
  engine::Color GetProductsCountColor() const;
  void OnInfoPressed(const std::shared_ptr<IDailyTask>& task);
  void ShowHelp();
  void HideHelp();
  void OnTargetUiPressed(const std::shared_ptr<IDailyTask>& task);

  IDailyTaskController* controller() const { return _dailyTaskController; }
  DailyTaskType type() const { return _type; }
  DailyTaskStatus status() const;
  const std::vector<DailyTaskWidget*>& cards() const { return _dailyTaskWidgets; }
  DailyTaskInfoPanel* infoPanel() const { return _infoPanel; }
  std::string progressText() const;
  engine::Button* takeSuperRewardButton() const { return _takeSuperRewardButton; }

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override { Clear(); }

 private:
  void BindParts();
  void Subscribe(DailyTaskContext* context);
  void RefreshCards();
  bool _bound = false;
  std::vector<DailyTaskWidget*> _dailyTaskWidgets;
  VORL_OPTIONAL_PART(engine::SceneObject, _contentPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressPanel);
  VORL_DECLARED_OPTIONAL_PART(DailyTaskInfoPanel, _infoPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _completePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardPanel);
  VORL_DECLARED_OPTIONAL_PART(PrizesPanel, _superPrizePanelInCompletePanel);
  VORL_DECLARED_OPTIONAL_PART(PrizesPanelWithSlider, _superPrizePanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _rewardPanelTimer);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  // The header's own medals text, below the progress panel (the cards have a progress text each).
  struct ProgressPanelParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  } _progressPanelParts;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_OPTIONAL_PART(engine::Button, _takeSuperRewardButton);
  DailyTaskContext* _dailyTaskContext = nullptr;
  std::weak_ptr<const bool> _contextAlive;
  uint64_t _statusRegistration = 0;
  uint64_t _progressRegistration = 0;
  IDailyTaskController* _dailyTaskController = nullptr;
  std::shared_ptr<PrizesBasic> _superPrize;
  int64_t _finishTime = 0;
  std::function<void()> _onHideDialog;
  DailyTaskType _type = DailyTaskType::Regular;
  UI::RequestControls _presses;
};

// The player's own tasks: one card a task, in the list's order; a taken or skipped task's card
// goes at once (it has flown away by then), the server's new tasks' cards fly in at the end once
// no card's prize is flying.
class NoviceTaskPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~NoviceTaskPanel() override;
  void Initialize(PlayerStats* playerStats, std::function<void()> onSwitchToDaily, std::function<void()> onHideDialog);
  void Setup();
  void SubscribeToTasksUpdates();
  void UnsubscribeFromTasksUpdates();
  void OnHide();
  void HideHelp();
  void ShowHelp();
  void UpdateNoviceTasksCounter();
  void OnSwitchToDailyPressed();
  void UpdateTasksAfterPrizeAnimations();
  void UpdateTasks();
  // The new cards fly in.
  void ShowNewTasks(const std::vector<NoviceTaskWidget*>& newWidgets);
  void RemoveTaskWidget(int index);
  void RemoveTaskAndUpdateDialog(uint32_t taskId);
  void OnTasksUpdated();
  void OnSkipTask(const TaskReadOnly& task);
  void OnTakeReward(const TaskReadOnly& task);
  void OnInfoPressed(const TaskReadOnly& task);
  void OpenGiftShop(const std::string& uiTarget);
  // The interstitial of a taken task's reward; unset, none.
  std::function<void()> showTaskRewardAdvert;

  // The shown cards, in order, and the task id each shows.
  const std::vector<NoviceTaskWidget*>& cards() const { return _tasksWidgets; }
  std::vector<uint32_t> shownTaskIds() const;
  NoviceTaskInfoPanel* infoPanel() const { return _noviceTaskInfoPanel; }
  std::string counterText() const;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override { UnsubscribeFromTasksUpdates(); }
  void Update() override;

 private:
  void BindParts();
  void FillCards();
  NoviceTaskWidget* GetTaskWidget();
  void AddWidgetToPool(NoviceTaskWidget* widget);
  std::vector<NoviceTaskWidget*> CreateWidgetsWithNewTasks();
  std::vector<const Task*> FindNewTasks() const;
  const Task* FindTask(uint32_t taskId) const;
  bool _bound = false;
  engine::SceneObject* _cardTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _tasksContentPanel);
  VORL_DECLARED_OPTIONAL_PART(NoviceTaskInfoPanel, _noviceTaskInfoPanel);
  VORL_OPTIONAL_BUTTON(_switchToDailyButton, OnSwitchToDailyPressed());
  // The counter on the tab's button, outside the panel.
  struct TabButtonParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _noviceTasksCounter);
  } _tabButton;
  PlayerStats* _playerStats = nullptr;
  std::function<void()> _onSwitchToDaily;
  std::function<void()> _onHideDialog;
  std::vector<NoviceTaskWidget*> _tasksWidgets;
  std::vector<uint32_t> _tasksWidgetIds;
  std::vector<NoviceTaskWidget*> _tasksWidgetsPool;
  uint64_t _tasksUpdatedRegistration = 0;
  bool _subscribed = false;
  // A list update waits, frame by frame, while a card's prize is flying.
  bool _updatePending = false;
  // Some own task has no card yet (they are made a few a frame: four fill the tab).
  bool _cardsMissing = false;
  bool _filledThisFrame = false;
  static constexpr int kCardsMadePerFrame = 4;
};

class DailyTasksListDialogView;

class DailyTasksListDialog : public UI::ADialogWith<DailyTaskTabPanel, DailyTasksListDialogView> {
 public:
  VORL_UI_MODEL(DailyTasksListDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const DailyTaskTabPanel* given) override;

  PlayerStats* playerStats() const;
  DailyTaskController* dailyTaskController() const;
  RewardTrackService* rewardTrackService() const;
  RewardTrackQuestService* rewardTrackQuestService() const;
  UI::AppLinks* links() const { return _links; }
  bool x2Active() const;
  bool isHaveUndoneRewardTrackOceanQuests() const;
  bool isHaveUndoneRewardTrackSpaceQuests() const;
  // The tab a show opens on: the one asked for, else the first with something to do.
  DailyTaskTabPanel ChooseTab(DailyTaskTabPanel asked) const;
};

class DailyTasksListDialogView : public UI::AnimatedAppearDialogView<DailyTasksListDialog> {
 public:
  static constexpr const char* STAT_TAB_CLICKED = "tab_clicked";

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(PlayerStats* playerStats, DailyTaskController* dailyTaskController, DailyTaskTabPanel tab);
  void OnShow() override;
  void OnHide() override;
  std::shared_ptr<PrizesBasic> GetSuperPrizeByType(DailyTaskType type) const;
  int64_t GetFinishTime(int eventType) const;
  void OnTabChanged(int tab);
  void GoToDaily();
  void OnFinishDay();

  bool isEventContestQuestEnabled() const;
  bool isRegularQuestEnabled() const;
  bool isRewardTrackOceanEnabled() const;
  bool isRewardTrackSpaceEnabled() const;
  RewardTrackQuestService* rewardTrackQuestService() const;

  int tab() const { return _tab; }
  NoviceTaskPanel* noviceTaskPanel() const { return _noviceTaskPanel; }
  DailyTaskPanel* dailyTaskPanel() const { return _dailyTaskPanel; }
  DailyTaskPanel* dailyEventTaskPanel() const { return _dailyEventTaskPanel; }
  DailyTaskPanel* rewardTrackOceanTaskPanel() const { return _rewardTrackOceanTaskPanel; }
  DailyTaskPanel* rewardTrackSpaceTaskPanel() const { return _rewardTrackSpaceTaskPanel; }
  // Turns the tab's button on (as a press does).
  void SelectTab(int tab);
  void ApplyTab(int tab);

 protected:
  void OnDestroying() override;

 private:
  // The controllers answer one listener each: the view holds it while shown and hands each report
  // to its panels; the listener that was there before comes back on hide.
  struct ControllerHook {
    IDailyTaskController* controller = nullptr;
    std::function<void()> previousActiveTasksUpdate;
    std::function<void()> previousReinitialize;
  };
  void Hook(IDailyTaskController* controller);
  void Unhook();
  void ForPanelsOf(IDailyTaskController* controller, const std::function<void(DailyTaskPanel&)>& action);
  std::vector<DailyTaskPanel*> panels() const;

  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _dailyTimer);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _dailyTimerEvent);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _dailyTimerRewardTrackOcean);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _dailyTimerRewardTrackSpace);
  VORL_DECLARED_OPTIONAL_PART(NoviceTaskPanel, _noviceTaskPanel);
  VORL_DECLARED_OPTIONAL_PART(DailyTaskPanel, _dailyTaskPanel);
  VORL_DECLARED_OPTIONAL_PART(DailyTaskPanel, _dailyEventTaskPanel);
  VORL_DECLARED_OPTIONAL_PART(DailyTaskPanel, _rewardTrackOceanTaskPanel);
  VORL_DECLARED_OPTIONAL_PART(DailyTaskPanel, _rewardTrackSpaceTaskPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabView, _dailyToggle);
  VORL_OPTIONAL_PART(engine::SceneObject, _eventTaskButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _regularTaskButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardTrackOceanTaskButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardTrackSpaceTaskButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Icon);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  PlayerStats* _playerStats = nullptr;
  DailyTaskController* _dailyTaskController = nullptr;
  int _tab = 0;
  std::vector<ControllerHook> _hooks;
  uint64_t _finishDayRegistration = 0;
  DailyTaskController* _finishDaySource = nullptr;
  uint64_t _tabChangedRegistration = 0;
  bool _listening = false;
};

}  // namespace Vorl::FeatureDialogs
