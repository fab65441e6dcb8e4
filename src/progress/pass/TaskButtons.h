#pragma once
// Small task views outside the task lists: the room's quest-chain button with the active quest
// and the group's finished count, a plain task button with a counter, and the preview of a
// super prize (its first product, or a frame on the player's own photo).

#include <functional>
#include <memory>

#include "engine/loop/Scene.h"
#include "net/records/RoomStateRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class Counter;
class PlayerIcon;
}  // namespace Vorl::Widgets

namespace Vorl {

class ARewardItem;
class MultiQuestService;
struct PrizesBasic;

// The quest-chain button of a room. In the room's column the tile's presses are the column's;
// a standalone button presses through its "_mainButton" and "_questListButton" parts.
class MultiQuestRoomButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const MultiQuestService* service, RoomPlayTypeEnum roomPlayType, std::function<void()> onPressed,
                  std::function<void()> onTasksPressed);
  void OnPressed();
  void OnTasksPressed();

  // What the button shows.
  std::string mainText() const;
  std::string questListText() const;
  bool questListShown() const;
  std::string counterText() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  Widgets::Counter* _counter = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _questListBtnContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _mainText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _questListText);
  VORL_OPTIONAL_BUTTON(_mainButton, OnPressed());
  VORL_OPTIONAL_BUTTON(_questListButton, OnTasksPressed());
  std::function<void()> _onPressed;
  std::function<void()> _onTasksPressed;
};

// A task button with a counter.
class DailyTaskButton : public engine::Component {
 public:
  void Initialize(std::function<void()> onButtonPressed);
  void OnButtonPressed();
  void SetCount(int count);

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  Widgets::Counter* _counter = nullptr;
  engine::Button* _button = nullptr;
  std::function<void()> _onButtonPressed;
};

// What a super prize holds: its first product, and with a cosmetic the player's own photo in it.
class DailyTaskSuperPrizePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::shared_ptr<PrizesBasic>& superPrize);
  bool productShown() const;
  bool plusShown() const;
  bool frameShown() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _plusIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _frame);
  Widgets::PlayerIcon* _playerAvatar = nullptr;
  VORL_DECLARED_OPTIONAL_PART(ARewardItem, _productViewAdditionalImage);
};

}  // namespace Vorl
