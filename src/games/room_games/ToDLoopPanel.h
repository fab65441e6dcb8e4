#pragma once
// The truth-or-dare panel in the middle of a truth-or-dare table. It follows the room's round
// loop: its central part shows every player what the round is doing (the stage with its countdown,
// the chosen player, their choice and task; Truth and Dare for the chosen player); once the player
// has chosen it shows the player's own task and, for a task answered by a tap, its answers (the
// pictures, the prepared answers or the players); a task in words is answered in the chat, and
// while that answer is checked its spinner or the moderation's refusal shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
class Button;
}

namespace Vorl {

class ToDController;
class ToDCentralInfoPanel;
class ToDPanel;
class ToDTutorialLockPanel;

class ToDLoopPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts, public IToDLoopEvents {
 public:
  // The player's choice with the place it came from, and the task's answers.
  engine::Signal<ToDTypeEnum, const std::string&> onChoicePressed;
  engine::Signal<const std::string&> onImageSelected;
  engine::Signal<int> onPrescriptSelected;
  engine::Signal<uint64_t> onProfileSelected;
  // The bottle turns to the round's target for `seconds`; the round ends.
  engine::Signal<int> onSpinBottle;
  engine::Signal<> onRoundEnded;
  // The chosen player's avatar moves into the middle, or back to its seat.
  engine::Signal<> onTargetToAnswerPlace;
  engine::Signal<> onTargetBackToSeat;

  // Whether the room shown is a truth-or-dare room; out of one the round shows nothing. Unset: always.
  std::function<bool()> isToDRoomShown;
  // The room chat's message button, which the task in words shows, and its keyboard.
  std::function<void()> onMessageButtonPressed;
  std::function<void()> showKeyboard;

  // Follows `loop` while `loopLife` (its owner's) lasts, reading the round from `controller`;
  // again with others replaces them.
  void Attach(ToDLoopContainer* loop, ToDController* controller, std::weak_ptr<void> loopLife);
  void Detach();
  // A panel whose object never woke (it starts hidden) is destroyed without being told: it lets go
  // of the loop here all the same.
  ~ToDLoopPanel() override;

  void Show();
  void Hide();
  // The next round starts clean: no spinner, no refusal.
  void ResetRound();
  void ShowSpinner();
  void HideSpinner();
  // The answer in words was refused: the spinner goes and the refusal shows.
  void ShowModerationError();

  bool isShown() const;
  bool isSpinnerShown() const;
  bool isModerationErrorShown() const;
  bool isChoiceShown() const;
  bool isTaskShown() const;
  ToDCentralInfoPanel* toDCentralInfoPanel();
  ToDPanel* toDPanel();
  ToDTutorialLockPanel* tutorialLockPanel();

  // ---- The loop's steps
  void OnWaiting() override;
  void OnRoundStarted() override;
  void OnRoundSpinBottle(int seconds) override;
  void OnRoundSpinEndStartChoice(int seconds) override;
  void OnChoiced() override;
  void OnActivityDoingEndStartVote() override;
  void OnRoundResult() override;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  void SetupActivityMeDoingPanel();
  void HideTask();
  // One answer a task: the first tap sends, the spinner shows until the round goes on.
  void OnAnswered();
  bool IsOwnTurn() const;
  // The chosen player's first name, empty without a seated profile.
  std::string TargetName() const;
  int StageDuration() const;
  bool IsAutomaticActivity() const;
  // Out of a truth-or-dare room the panel hides and the step shows nothing.
  bool HiddenOutOfToDRoom();
  bool _bound = false;
  ToDLoopContainer* _loop = nullptr;
  std::weak_ptr<void> _loopLife;
  ToDController* _controller = nullptr;
  VORL_DECLARED_OPTIONAL_PART(ToDCentralInfoPanel, _toDCentralInfoPanel);
  VORL_DECLARED_OPTIONAL_PART(ToDPanel, _toDPanel);
  VORL_DECLARED_OPTIONAL_PART(ToDTutorialLockPanel, _toDTutorialLockPanel);
  // Raised by this round's answer already.
  bool _answered = false;
};

}  // namespace Vorl
