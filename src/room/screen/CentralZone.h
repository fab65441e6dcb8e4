#pragma once
// The middle of the bottle table: the round loop's listener for the room screen. It turns each
// phase into what the centre shows (the waiting icon between rounds, the round timer, the two
// answer places the pair moves into, the yes/no buttons) and calls the room screen view for the
// seats and the bottle. The answer places and the waiting icon live here too: they exist only
// inside the centre.

#include <functional>
#include <string>
#include <utility>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "net/records/ProfileSubRecords.h"
#include "data/player/RoomListeners.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class ProfileReadOnly;
}

namespace Vorl::Room {

class AnswerButtons;
class IncreaseChanceButton;
class PlayerSlot;
class RoomScreenView;
class RoundTimer;

// What a seat needs of the centre place it moves into while its player answers.
class IPlayerAnswerPlace {
 public:
  virtual ~IPlayerAnswerPlace() = default;
  virtual engine::RectTransform* slotPlace() const = 0;
  virtual void SetupSlot(PlayerSlot* slot) = 0;
  virtual void PlayerAnswered(PlayerAnswer answer) = 0;
  virtual void PlayerVorling() = 0;
  virtual void PlayerBack() = 0;
  virtual void Reset() = 0;
};

// A place in the centre that one seat of the pair moves into, with that player's answer on it.
class PlayerAnswerPlace : public engine::Component, public IPlayerAnswerPlace, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::RectTransform* slotPlace() const override { return _slotPlace; }
  void SetupSlot(PlayerSlot* slot) override { _playerSlot = slot; }
  PlayerSlot* playerSlot() const { return _playerSlot; }
  // Shows yes or no; `Nothing` shows that the player gave no answer.
  void PlayerAnswered(PlayerAnswer answer) override;
  void PlayerVorling() override;
  void PlayerBack() override;
  void Reset() override { PlayerBack(); }
  // What the place shows: the answer, or none before one was revealed.
  bool hasShownAnswer() const { return _shown; }
  PlayerAnswer shownAnswer() const { return _shownAnswer; }
  bool isVorling() const { return _vorling; }

 protected:
  void OnCreated() override;

 private:
  void ShowMarks();

  VORL_PART_OR_OWN(engine::RectTransform, _slotPlace);
  VORL_OPTIONAL_PART(engine::SceneObject, _yesMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _noMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _silentMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlMark);
  // The place's own animations: "answered" (with the bool "answer", true for yes), "vorling"
  // and "back".
  engine::Animator* _animator = nullptr;
  PlayerSlot* _playerSlot = nullptr;
  bool _shown = false;
  PlayerAnswer _shownAnswer = PlayerAnswer::Nothing;
  bool _vorling = false;
};

// The truth-or-dare panel's place for the chosen player's seat: it holds the seat while the task
// runs and shows no answer of its own.
class ToDPlayerAnswerPlace : public engine::Component, public IPlayerAnswerPlace, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::RectTransform* slotPlace() const override { return _slotPlace; }
  void SetupSlot(PlayerSlot* slot) override { _playerSlot = slot; }
  PlayerSlot* playerSlot() const { return _playerSlot; }
  void PlayerAnswered(PlayerAnswer) override {}
  void PlayerVorling() override {}
  void PlayerBack() override { _playerSlot = nullptr; }
  void Reset() override { _playerSlot = nullptr; }

 protected:
  void OnCreated() override;

 private:
  VORL_PART_OR_OWN(engine::RectTransform, _slotPlace);
  PlayerSlot* _playerSlot = nullptr;
};

// The centre's "waiting for the next round" sign.
class WaitingIcon : public engine::Component {
 public:
  bool isVisible() const;
  void SetVisible(bool visible);
};

class CentralZone : public engine::Component, public IRoomLoopEvents, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Raised with the answer and the place the press came from.
  engine::Signal<PlayerAnswer, const std::string&> onYesPressed;
  engine::Signal<PlayerAnswer, const std::string&> onNoPressed;

  // A chance step's price: the product (coins or chance products) with its count, and the factor.
  using ChancePrice = std::pair<Products, int>;
  using ChanceFunction = std::function<ChancePrice(int step)>;
  // Pays for a step: answers the next step's price, or no price when it did not pay; `ended` hears
  // once whether the server took the step.
  using ChancePayment = std::function<ChancePrice(int step, std::function<void(bool)> ended)>;

  // The two functions are the room screen model's chance operations: pay for a step and price a step.
  void Initialize(RoomScreenView* roomScreenView, ChancePayment tryIncreaseChances = {},
                  ChanceFunction getCurrentIncrementChancePrice = {});

  // ---- Round loop
  void OnRoundStarted() override;
  void OnChanceTimeout() override;
  void OnRoundSpinBottle() override;
  void OnRoundSpinEnd() override;
  void OnRoundFinished() override;
  void OnRoundAnsweringEnd() override;
  void OnRoundPlayerAnswered(int position, PlayerAnswer answer) override;

  // Replays the phase in progress when a room is entered.
  void ShowCurrentState();
  void ResetRound();
  void HideCenterRoom();
  void HideChanceTimer();
  void SetAnswerZoneAnimator(bool visible);
  void PlayVorlingAnimation();
  void StartRound();
  void SetTimerChanceWaiting();
  void TryShowChanceButton();
  int incrementChanceStep() const { return _incrementChanceStep; }
  bool IsMe(const ProfileReadOnly* profile) const;

  PlayerAnswerPlace* answerSpinnedPlace() const { return _answerSpinnedPlace; }
  PlayerAnswerPlace* answerSpinnedToPlace() const { return _answerSpinnedToPlace; }
  AnswerButtons* answerButtons() const { return _answerButtons; }
  IncreaseChanceButton* increaseChanceButton() const { return _increaseChanceButton; }
  RoundTimer* roundTimer() const { return _roundTimer; }
  WaitingIcon* waitingIcon() const { return _waitingIcon; }
  engine::RectTransform* answerPlayersZone() const { return _answerPlayersZone; }
  engine::Animator* answerZoneAnimator() const { return _answerZoneAnimator; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  bool ViewVisible() const;
  void ResetSeatPositions();
  // The answer place of the local player in this round's pair, none when not in it.
  PlayerAnswerPlace* MyAnswerPlace() const;
  void OnAnswerPressed(PlayerAnswer answer, const std::string& placeFrom);
  void OnIncreasePressed(const std::function<void(bool)>& ended);
  void HideIncreaseChanceButton();

  RoomScreenView* _roomScreenView = nullptr;
  VORL_DECLARED_OPTIONAL_PART(PlayerAnswerPlace, _answerSpinnedPlace);
  VORL_DECLARED_OPTIONAL_PART(PlayerAnswerPlace, _answerSpinnedToPlace);
  VORL_DECLARED_OPTIONAL_PART(WaitingIcon, _waitingIcon);
  VORL_DECLARED_OPTIONAL_PART(RoundTimer, _roundTimer);
  VORL_DECLARED_OPTIONAL_PART(AnswerButtons, _answerButtons);
  VORL_DECLARED_OPTIONAL_PART(IncreaseChanceButton, _increaseChanceButton);
  ChancePayment _tryIncreaseChances;
  ChanceFunction _getCurrentIncrementChancePrice;
  VORL_OPTIONAL_PART(engine::RectTransform, _answerPlayersZone);
  VORL_OPTIONAL_PART(engine::SceneObject, _answerZone);
  // Shows and hides the answer area through its bool "visible".
  engine::Animator* _answerZoneAnimator = nullptr;
  int _incrementChanceStep = 0;
  bool _buttonsBound = false;
};

}  // namespace Vorl::Room
