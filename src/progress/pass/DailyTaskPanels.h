#pragma once
// A task list shown as a panel of rows: one row per shown task with its title, description,
// progress, reward and a go-to or collect button, and in one panel a super-prize row for
// collecting every medal. Rows come from a pool; a collected task's row plays its reward flight
// and slides out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/Prefab.h"
#include "data/player/DailyTaskContext.h"
#include "ui/widgets/effects/AnimatedComponents.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RequestControls.h"

namespace engine {
class Button;
class Graphic;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct PrizesBasic;
class ARewardItem;
class RewardsPanel;

using OpenTargetUi = std::function<void(const std::shared_ptr<DailyTask>&)>;

class DailyTaskItem : public UI::AnimatedMoveTaskBase, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<DailyTask> task, OpenTargetUi openTargetUi);
  virtual void UpdateData();
  void OnGoPressed();
  void OnGetRewardPressed();
  // 0 without a task.
  uint32_t taskId() const;
  // `inProgress` without a task.
  DailyTaskStatus status() const;
  engine::RectTransform* rewardButtonRect() const;

  // What the row shows, for its owner's checks.
  const std::string& shownProgress() const;
  bool goShown() const;
  bool rewardShown() const;
  bool progressShown() const;
  float progressFill() const;
  engine::Button* goButton() const { return _goButton; }
  engine::Button* rewardButton() const { return _rewardButton; }

 protected:
  void OnCreated() override;
  std::vector<ProductView> GetProductsView() override;
  virtual std::string GetProgressText() const;
  virtual void SetState(DailyTaskStatus status);
  void BindParts();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(ARewardItem, _rewardItem);
  VORL_OPTIONAL_BUTTON(_goButton, OnGoPressed());
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressPanel);
  float _minimalStepForShowProgress = 1.0f;
  std::shared_ptr<DailyTask> _dailyTask;
  UI::RequestControls _presses;
  OpenTargetUi _openTargetUi;
};

// A row without buttons: its owner collects through CollectReward.
class DailyTaskItemWithoutButton : public DailyTaskItem {
 public:
  void CollectReward();

 protected:
  std::string GetProgressText() const override;
  void SetState(DailyTaskStatus status) override;
};

// A row whose background takes the colour of its task's status.
struct DailyTaskColorStateInfo {
  engine::Color color;
  DailyTaskStatus status = DailyTaskStatus::inProgress;
};

class DailyTaskColorStateItem : public DailyTaskItem {
 public:
  std::vector<DailyTaskColorStateInfo> _stateInfos = {{engine::Color(0.36f, 0.84f, 0.52f, 0.35f), DailyTaskStatus::tasksCompleted},
                                                      {engine::Color(1, 1, 1, 0.08f), DailyTaskStatus::inProgress}};
  engine::Color backgroundColor() const;

 protected:
  void OnCreated() override;
  void SetState(DailyTaskStatus status) override;
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _backGround);
};

// A quest group's title band: the title in lower case over the group's colour.
class MultiQuestGroupView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& title, const std::string& color);
  const std::string& shownTitle() const;
  engine::Color backgroundColor() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _groupTitle);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _groupBackground);
};

// A quest of a group's list: a coloured row that names its group.
class MultiQuestTaskItem : public DailyTaskColorStateItem {
 public:
  void SetGroupInfo(const std::string& title, const std::string& color);
  MultiQuestGroupView* groupView() const { return _groupView; }

 protected:
  void OnCreated() override;

 private:
  void BindGroupView();
  VORL_OPTIONAL_PART(MultiQuestGroupView, _groupView);
};

// The medals of the whole list and the super prize they give.
class DailyTaskSuperPrizeItem : public UI::AnimatedMoveTaskBase, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<PrizesBasic> prizes, DailyTaskContext* context);
  void UpdateProgress();
  void UpdateData();
  const std::string& shownProgress() const;
  float progressFill() const;

 protected:
  void OnCreated() override;
  std::vector<ProductView> GetProductsView() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  VORL_DECLARED_OPTIONAL_PART(RewardsPanel, _rewardsPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  std::shared_ptr<PrizesBasic> _prizes;
  DailyTaskContext* _dailyTaskContext = nullptr;
};

// The generic panel over a row type.
template <class T>
class DailyTasksPanelBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  virtual void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi);
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  DailyTaskStatus status() const { return _dailyTaskContext ? _dailyTaskContext->status() : DailyTaskStatus::rewardCollected; }
  const std::vector<T*>& items() const { return _items; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts();
  virtual const std::vector<std::shared_ptr<DailyTask>>& GetTaskList() const;
  virtual void OnTargetUiPressed(const std::shared_ptr<DailyTask>& task);
  virtual T* InitializeItem(const std::shared_ptr<DailyTask>& task);
  T* GetItem();

  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  // The row's prefab, made under `_content` when the pool is empty.
  std::string _itemTemplate = "Widgets/hdpi/DailyTaskItem";
  std::vector<T*> _pool;
  DailyTaskContext* _dailyTaskContext = nullptr;
  OpenTargetUi _openTargetUi;
  std::vector<T*> _items;
};

template <class T>
class DailyTasksPanel : public DailyTasksPanelBase<T> {
 public:
  ~DailyTasksPanel() override { UnSubscribeEvents(); }
  void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) override;
  // Rows whose tasks wait for collection gather at the given sibling position.
  virtual void Sort(int siblingIndex);
  void Clear() { UnSubscribeEvents(); }
  // The last row waiting for collection, for tutorial pointers; null when none waits.
  engine::RectTransform* GetRewardButtonRect() const;

 protected:
  void OnDestroying() override { UnSubscribeEvents(); }
  virtual void SubscribeEvents();
  virtual void UnSubscribeEvents();
  virtual void RemoveTask(uint32_t taskId);

 private:
  uint64_t _removedRegistration = 0;
  uint64_t _progressRegistration = 0;
  DailyTaskContext* _subscribed = nullptr;
  std::weak_ptr<const bool> _subscribedAlive;
};

class DailyTasksPanelDefault : public DailyTasksPanel<DailyTaskItem> {};

class DailyTasksPanelWithSuperPrize : public DailyTasksPanel<DailyTaskItem> {
 public:
  using DailyTasksPanel<DailyTaskItem>::Initialize;
  // `collectSuperPrize` is the owner's request; it runs the action it is given once the server
  // accepted, and only then does the super-prize row fly.
  void Initialize(DailyTaskContext* context, std::shared_ptr<PrizesBasic> superPrize, OpenTargetUi openTargetUi,
                  std::function<void(std::function<void()>)> collectSuperPrize, std::function<void()> onCollectSuperPrize);
  DailyTaskSuperPrizeItem* superPrizeItem() const { return _superPrizeItem; }

 protected:
  void RemoveTask(uint32_t taskId) override;

 private:
  VORL_OPTIONAL_PART(DailyTaskSuperPrizeItem, _superPrizeItem);
  std::function<void(std::function<void()>)> _collectSuperPrize;
  std::function<void()> _onCollectSuperPrize;
};

// The placeholder a task panel leaves beside itself (under its parent), shown while it hides.
struct BesidePlaceHolderParts : UI::DeclaredParts {
  VORL_OPTIONAL_PART(engine::SceneObject, _placeHolder);
};

// A quest group's list; a finished group gives way to its placeholder.
class MultiQuestTasksPanel : public DailyTasksPanel<MultiQuestTaskItem> {
 public:
  MultiQuestTasksPanel() { _itemTemplate = "Widgets/hdpi/MultiQuestTaskItem"; }
  void Setup(Config::MultiQuestsGroupInfo groupInfo);
  void Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) override;
  bool placeHolderShown() const;

 protected:
  MultiQuestTaskItem* InitializeItem(const std::shared_ptr<DailyTask>& task) override;

 private:
  engine::SceneObject* placeHolder() const { return _placeHolder ? _placeHolder.get() : _beside._placeHolder.get(); }
  // Below the panel, or beside it.
  VORL_OPTIONAL_PART(engine::SceneObject, _placeHolder);
  BesidePlaceHolderParts _beside;
  Config::MultiQuestsGroupInfo _questsGroupInfo;
};

extern template class DailyTasksPanelBase<DailyTaskItem>;
extern template class DailyTasksPanel<DailyTaskItem>;
extern template class DailyTasksPanelBase<MultiQuestTaskItem>;
extern template class DailyTasksPanel<MultiQuestTaskItem>;

}  // namespace Vorl
