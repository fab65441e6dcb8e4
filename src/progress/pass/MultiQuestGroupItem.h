/*
 * Declares a scene component whose UI parts are optional, so direct calls on a part are guarded by
 * a check. The chosen quest, the next-quest flag and the reward product form one snapshot, written
 * while the row is filled and read by the button handlers and getters. The service and the
 * subscribed list are plain pointers that the row does not own.
 */
#pragma once
// One quest group of the room's quest chains in the quest-group dialog: the group's picture and
// colour, and the quest to do now with its progress, its go-to and collect buttons; a group with
// nothing to show is locked and tells what it is about.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RewardRecords.h"
#include "engine/loop/Scene.h"
#include "data/player/DailyTaskContext.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class ImageFillProgressBar;
}

namespace Vorl {

class MultiQuestContextService;
class MultiQuestGroupView;

using OpenQuestTargetUi = std::function<void(const std::shared_ptr<DailyTask>&, const std::string&)>;

// Pictures for one kind of group. InitializeView takes the first entry whose type equals the
// list's type, so a duplicate further down has no effect.
struct GroupItemSpriteAndColorInfo {
  DailyTaskType type{};
  std::string sprite;
  std::string miniIconSprite;
  std::string backgroundGradient;
};

class MultiQuestGroupItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A list type without an entry here leaves the row with empty sprite names.
  std::vector<GroupItemSpriteAndColorInfo> _itemSpriteInfos = {
      {DailyTaskType::MultiBottleRoom, "emoji:🍾", "emoji:🍾", ""},
      {DailyTaskType::MultiToDRoom, "emoji:🎭", "emoji:🎭", ""}};

  // Clear may already have run from OnDestroying; it resets what it removes, so the second run
  // does nothing.
  ~MultiQuestGroupItem() override { Clear(); }
  void Initialize(MultiQuestContextService* service, OpenQuestTargetUi openTargetUi);
  // Chooses the quest to show again and fills the row.
  void InitializeView();
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  void Clear();
  void OnGoPressed();
  void OnGoCirclePressed();
  void OnGetRewardPressed();

  uint32_t taskId() const;
  DailyTaskStatus status() const;
  bool isNextTask() const { return _isNextTask; }
  // What the row shows.
  bool lockedShown() const;
  bool goShown() const;
  bool goCircleShown() const;
  bool rewardShown() const;
  std::string shownTitle() const;
  std::string shownDescription() const;
  std::string shownRewardAmount() const;
  std::string shownProgress() const;
  std::string shownIcon() const;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override { Clear(); }

 private:
  void BindParts();
  void ChooseQuest();
  void SetLocked(bool locked);
  void Fill();
  void OnRemoveTask(uint32_t taskId);

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(Widgets::ImageFillProgressBar, _textProgressbar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardAmount);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animatedRect);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressPanel);
  VORL_OPTIONAL_BUTTON(_goButton, OnGoPressed());
  VORL_OPTIONAL_BUTTON(_goCircleButton, OnGoCirclePressed());
  VORL_OPTIONAL_BUTTON(_rewardButton, OnGetRewardPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedPanel);
  VORL_OPTIONAL_PART(engine::Button, _lockedButton);
  VORL_DECLARED_OPTIONAL_PART(MultiQuestGroupView, _groupView);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _groupDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _questGroupIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _miniQuestGroupIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _backgroundGradient);
  // Null means locked. Shared, so a reward press can keep the quest after the row moves on.
  std::shared_ptr<DailyTask> _dailyTask;
  UI::RequestControls _presses;
  OpenQuestTargetUi _openTargetUi;
  MultiQuestContextService* _contextService = nullptr;
  // The list the handler was added to, kept apart from _contextService so that Clear removes the
  // handler from that same list.
  DailyTaskContext* _subscribed = nullptr;
  uint64_t _removedRegistration = 0;
  // True when the quest is merely the first open one, neither completed nor active, and also when
  // no quest was found.
  bool _isNextTask = false;
  // Outlives the choice of its quest: OnRemoveTask reads the count before the row is refilled.
  ProductBasic _rewardProduct;
};

}  // namespace Vorl
