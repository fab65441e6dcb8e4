#pragma once
// The story's button in a room's column: the way back to the story and to its task list. With
// the improved button and a quest being done it shows that quest and its stages; else the
// common texts, and in energy mode the count of tasks whose reward waits.

#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
// The two services the button reads, whole: the room's column asks them too.
#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

namespace Widgets {
class Counter;
}

class StgRoomButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const DailyTaskHiddenStgService* dailyTaskHiddenStgService, const DailyTaskStgService* dailyTaskStgService,
                  std::function<void()> onPressed, std::function<void()> onTasksPressed);
  // The main action: back to the story (the room is left first by the action itself).
  void OnPressed();
  // The story's task list.
  void OnTasksPressed();

  // What the button shows.
  std::string mainText() const;
  std::string questListText() const;
  bool questListShown() const;
  bool questListEnabled() const;
  std::string counterText() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  void SetCommonTexts();

  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _counter);
  VORL_OPTIONAL_BUTTON(_questListBtn, OnTasksPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _questListBtnContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _mainText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _questListText);
  // A standalone button presses through its own part; in the room's column the tile presses.
  VORL_OPTIONAL_BUTTON(_mainButton, OnPressed());
  std::function<void()> _onPressed;
  std::function<void()> _onTasksPressed;
};

}  // namespace Vorl
