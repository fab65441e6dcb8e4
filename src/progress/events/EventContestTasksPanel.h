#pragma once
// The progress event's tasks: a row per task with its description and stage count, its reward and,
// once the task is done, a button that takes the reward. A list without tasks shows only its
// "all done" text.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class DailyTask;
class PrizesPanel;
class DailyTaskContext;
namespace Config {
class IDailyTaskData;
}

class EventContestTaskItemView : public engine::Component {
 public:
  using Pressed = std::function<void(EventContestTaskItemView&)>;
  // The task's description (the server's text, shown as typed) and its stages in our colour.
  static engine::Markup Description(const Config::IDailyTaskData& data);

  void Initialize(std::shared_ptr<DailyTask> task, Pressed onGetRewardPressed);
  void UpdateData();
  uint32_t taskId() const;
  const std::shared_ptr<DailyTask>& task() const { return _task; }
  engine::Button* rewardButton() const { return _rewardButton; }
  engine::Text* description() const { return _description; }
  PrizesPanel* reward() const { return _reward; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Text* _description = nullptr;
  PrizesPanel* _reward = nullptr;
  engine::Button* _rewardButton = nullptr;
  std::shared_ptr<DailyTask> _task;
  Pressed _onGetRewardPressed;
};

class EventContestTasksPanel : public engine::Component {
 public:
  // A row per task of the list, in its order; a second fill replaces the first.
  void Initialize(const DailyTaskContext* tasks, EventContestTaskItemView::Pressed onGetRewardPressed);
  const std::vector<EventContestTaskItemView*>& itemViews() const { return _itemViews; }
  bool allCompleteShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _prefab = nullptr;
  engine::SceneObject* _allCompleteText = nullptr;
  std::vector<EventContestTaskItemView*> _itemViews;
};

}  // namespace Vorl
