#pragma once
// The truth-or-dare hints at a truth-or-dare table. In the tutorial round the table is shaded
// around its middle, the choice is explained 5 s after it starts and the typed answer 30 s after
// the choice (moving to the chat's input while the keyboard is open). In the other rounds the
// hints the current task lists show: the shade at the own choice, why the own answer impresses or
// failed, where to vote (with a hand visiting the newest task line's vote buttons). A failed
// answer's hint is locked for a while, so that a new round does not take it away at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "games/room_games/PartyLoopContainers.h"
#include "room/screen/ARoomHintController.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Room {
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room

namespace Vorl {

class ToDTutorialRoundService;
class ToDTutorialLockPanel;

class ToDHintController : public Room::ARoomHintController, public IToDLoopEvents, public IToDChatEvents {
 public:
  static constexpr float CHOICE_HINT_DELAY = 5;
  static constexpr float ANSWER_HINT_DELAY = 30;
  static constexpr float ANSWER_HINT_MOVE_DELAY = 1;
  static constexpr float FAILED_ANSWER_LOCK_TIME = 8;
  static constexpr float VOTE_HAND_STEP = 0.1f;
  static constexpr float VOTE_HAND_SHOW_TIME = 2.5f;

  ~ToDHintController() override;
  void Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                  Room::RectTransformHelper* rectTransformHelper, ToDTutorialRoundService* tutorialRoundService);
  void Clear() override;
  // Nothing while the shade is locked.
  void HideAndStopAllHints() override;
  void OnQuestCompleted(const std::string& taskId);
  void OnKeyboardHeightChanged(int height);

  // ---- The round loop
  void OnWaiting() override;
  void OnRoundStarted() override;
  void OnRoundSpinEndStartChoice(int seconds) override;
  void OnChoiced() override;
  void OnActivityDoingEndStartVote() override;

  // ---- The task lines of the chat
  void OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                    bool canVoteOther) override;
  void OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>&) override {}

  bool isInitialized() const { return _view != nullptr; }
  IHintInfoProvider* provider() const { return _hintInfoProvider; }
  ToDTutorialRoundService* tutorialRoundService() const { return _tutorialRoundService; }
  bool isTutorialRoundEnabled() const;
  bool isKeyboardOpened() const { return _isKeyboardOpened; }
  bool isAnswerHintShowed() const { return _isAnswerHintShowed; }
  bool isListeningToKeyboard() const { return _keyboardToken != 0; }
  bool isVoteHandRunning() const { return _voteHandRoutine.IsRunning(); }
  // The vote button the hand points at, while it shows.
  engine::RectTransform* handTarget() const;
  ToDTutorialLockPanel* tutorialLockPanel() const;
  // The hint types shown, in order, and the one showing now (empty: none).
  const std::vector<std::string>& shownHints() const { return _shownHints; }
  std::string currentHint() const;

 private:
  bool IsTargetMe() const;
  void ShowHint(const std::string& hintType, engine::RectTransform* at);
  void ShowCentralShade();
  void ShowGameFieldShade();
  void StartAnswerHint(float delay);
  void StopRoutine(engine::RoutineHandle& handle);
  void ResetHand();
  void HidePopup();
  engine::Routine ChoiceHintRoutine();
  engine::Routine AnswerHintRoutine(float delay);
  engine::Routine VoteHandRoutine();
  void Unsubscribe();

  Room::RoomScreenView* _view = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  ToDTutorialRoundService* _tutorialRoundService = nullptr;
  ToDLoopContainer* _loop = nullptr;
  std::weak_ptr<void> _loopLife;
  IHintInfoProvider* _subscribedProvider = nullptr;
  uint64_t _questCompletedToken = 0;
  int _keyboardToken = 0;
  engine::RoutineHandle _voteHandRoutine;
  engine::RoutineHandle _choiceHintRoutine;
  engine::RoutineHandle _answerHintRoutine;
  bool _isKeyboardOpened = false;
  bool _isAnswerHintShowed = false;
  std::vector<std::string> _shownHints;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
