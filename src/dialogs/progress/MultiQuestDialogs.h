#pragma once
// The multi-quests: the quest groups (from the story's quests button), each with its quest to play
// next, in a fresh random order at every show; and the room's own group (from the room's quest
// button). Choosing a quest makes it its group's active quest and leads to where it is played,
// after the profile steps the server still asks for.

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/records/TaskRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl {
class DailyTask;
class MultiQuestContextService;
class MultiQuestGroupItem;
class MultiQuestService;
class MultiQuestTasksPanel;
}  // namespace Vorl

namespace Vorl::UI {
class IStoryEnergyBars;
}

namespace Vorl::FeatureDialogs {

// The choice both dialogs make: the quest becomes its group's active one, the profile steps the
// server asks for run, then its place opens.
void SelectMultiQuest(const UI::AppLinks* links, const std::shared_ptr<DailyTask>& task);

class MultiQuestGroupsDialogView;
class MultiQuestGroupsDialog : public UI::ADialogWith<UI::NoParameter, MultiQuestGroupsDialogView> {
 public:
  VORL_UI_MODEL(MultiQuestGroupsDialog)
  ~MultiQuestGroupsDialog() override;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void OnHideClick() override;
  void Clear();
  void Initialize();
  void SelectCurrentTask(const std::shared_ptr<DailyTask>& task, const std::string& plc);
  void OnTrySelectCurrentTask(std::function<void()> onComplete);
  static std::string PlayerPrefsIndexKeyValue(Config::DailyTaskType taskType);
  static int GetSiblingIndex(Config::DailyTaskType taskType);
  static void SaveSiblingIndex(Config::DailyTaskType taskType, int index);
  static bool HasSiblingIndex(Config::DailyTaskType taskType);
  MultiQuestService* multiQuestService() const;
  UI::IStoryEnergyBars* energyBars() const;

 private:
  uint64_t _reinitializeRegistration = 0;
  MultiQuestService* _subscribed = nullptr;
};

class MultiQuestGroupsDialogView : public UI::AnimatedAppearDialogView<MultiQuestGroupsDialog> {
 public:
  void Initialize(const std::vector<MultiQuestContextService*>& contextServices);
  void InitializeGroupItems(const std::vector<MultiQuestContextService*>& contextServices);
  void OnHide() override;
  void Clear();
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task, const std::string& plc);
  const std::vector<MultiQuestGroupItem*>& questGroupItems() const { return _questGroupItems; }
  engine::SceneObject* placeHolder() const { return _placeHolder; }
  engine::SceneObject* groupItemsContainer() const { return _groupItemsContainer; }
  engine::SceneObject* energyBar() const { return _energyBar; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _energyBar);
  std::vector<MultiQuestGroupItem*> _questGroupItems;
  VORL_OPTIONAL_PART(engine::SceneObject, _placeHolder);
  VORL_OPTIONAL_PART(engine::SceneObject, _groupItemsContainer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class MultiQuestTasksDialogView;
struct MultiQuestTasksDialogParameters {
  Config::DailyTaskType dailyTaskType = Config::DailyTaskType::MultiBottleRoom;
};

class MultiQuestTasksDialog : public UI::ADialogWith<MultiQuestTasksDialogParameters, MultiQuestTasksDialogView> {
 public:
  VORL_UI_MODEL(MultiQuestTasksDialog)
  using ShowParameters = MultiQuestTasksDialogParameters;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  void SelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  void OnTrySelectCurrentTask(std::function<void()> onComplete);
  MultiQuestService* multiQuestService() const;
  UI::IStoryEnergyBars* energyBars() const;
};

class MultiQuestTasksDialogView : public UI::AnimatedAppearDialogView<MultiQuestTasksDialog> {
 public:
  void Initialize(MultiQuestContextService* contextService);
  void OnHide() override;
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  MultiQuestTasksPanel* tasksPanel() const { return _tasksPanel; }
  engine::SceneObject* energyBar() const { return _energyBar; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  // The list widget under the template's "_tasksPanel".
  MultiQuestTasksPanel* _tasksPanel = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _tasksPanelObject, "_tasksPanel");
  VORL_OPTIONAL_PART(engine::SceneObject, _energyBar);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
