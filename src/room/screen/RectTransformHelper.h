#pragma once
// The rectangles of the room screen that tutorials and quest hints point at: the table's
// buttons, the bottle, the chat, the truth-or-dare inputs and the player card's buttons. A hint
// controller asks here instead of knowing the screen's layout.

#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Room {

class SelectedUserHUD;

class RectTransformHelper : public engine::Component {
 public:
  // The room view's rectangles that are not the screen's own parts.
  void SetupRects(engine::RectTransform* inputRectValue, engine::RectTransform* chatRoomButtonValue,
                  engine::RectTransform* relationsButton);
  // The card's message and follow buttons, once the view has picked its card.
  void SetupHudRects(const SelectedUserHUD* selectedUserHud);

  engine::RectTransform* increaseChanceButton() const { return _increaseChanceButton; }
  engine::RectTransform* bottle() const { return _bottle; }
  engine::RectTransform* yesButton() const { return _yesButton; }
  engine::RectTransform* vorlPassButton() const { return _vorlPassButton; }
  engine::RectTransform* exitButton() const { return _exitButton; }
  engine::RectTransform* multiGiftButton() const { return _multiGiftButton; }
  engine::RectTransform* leagueButton() const { return _leagueButton; }
  engine::RectTransform* sendMessageUserHudButton() const { return _sendMessageUserHudButton; }
  engine::RectTransform* todAnswerImpressRect() const { return _todAnswerImpressRect; }
  engine::RectTransform* roomChatRect() const { return _roomChatRect; }
  engine::RectTransform* todChoiceHintRect() const { return _todChoiceHintRect; }
  engine::RectTransform* todOpenInputButtonRect() const { return _todOpenInputButtonRect; }
  engine::RectTransform* inputRect() const { return _inputRect; }
  engine::RectTransform* chatRoomButton() const { return _chatRoomButton; }
  engine::RectTransform* relationsButtonRect() const { return _relationsButton; }
  engine::RectTransform* messageButtonUserHudRect() const { return _messageButtonUserHudRect; }
  engine::RectTransform* subscribeButtonUserHudRect() const { return _subscribeButtonUserHudRect; }

 protected:
  void OnCreated() override;

 private:
  engine::RectTransform* _increaseChanceButton = nullptr;
  engine::RectTransform* _bottle = nullptr;
  engine::RectTransform* _yesButton = nullptr;
  engine::RectTransform* _vorlPassButton = nullptr;
  engine::RectTransform* _exitButton = nullptr;
  engine::RectTransform* _multiGiftButton = nullptr;
  engine::RectTransform* _leagueButton = nullptr;
  engine::RectTransform* _sendMessageUserHudButton = nullptr;
  engine::RectTransform* _todAnswerImpressRect = nullptr;
  engine::RectTransform* _roomChatRect = nullptr;
  engine::RectTransform* _todChoiceHintRect = nullptr;
  engine::RectTransform* _todOpenInputButtonRect = nullptr;
  engine::RectTransform* _inputRect = nullptr;
  engine::RectTransform* _chatRoomButton = nullptr;
  engine::RectTransform* _relationsButton = nullptr;
  engine::RectTransform* _messageButtonUserHudRect = nullptr;
  engine::RectTransform* _subscribeButtonUserHudRect = nullptr;
};

}  // namespace Vorl::Room
