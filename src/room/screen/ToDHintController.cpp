/*
 * Drives the on-screen hints of a truth-or-dare room from four inputs: round loop events, chat
 * task lines, completed quests and the soft keyboard's height. Each handler decides whether a hint
 * is due, by the tutorial round or by the quest lists, then shades the table and shows one shared
 * popup, at once or from a delayed routine. The lock panel, reached through the view, holds the
 * shade, the look of each hint and the pointing hand. While it is locked, HideAndStopAllHints does
 * nothing, so Clear unlocks before it hides. Initialize may be called again, as it clears the
 * previous setup first.
 */
#include "room/screen/ToDHintController.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/FollowTransform.h"
#include "data/config/IHintInfoProvider.h"
#include "engine/ui/RectTransform.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDLoopPanel.h"
#include "games/room_games/ToDTutorialLockPanel.h"
#include "games/room_games/ToDTutorialRoundService.h"
#include "platform/SoftKeyboard.h"
#include "room/chat/ChatToDMessageView.h"
#include "room/chat/RoomChatView.h"
#include "room/chat/ToDVoteParts.h"
#include "room/game/RoomState.h"
#include "room/screen/RectTransformHelper.h"
#include "room/screen/RoomScreenView.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace Vorl {

namespace {
namespace ToDHint {
// These strings are keys: ShowHint looks up the popup's look by them and sends them to the
// statistics, and outside the tutorial round IsHintInQuest is asked about the same string. The two
// tutorial keys below are shown without asking the quests, and centralZoneShadow only switches the
// shade and never reaches the popup.
constexpr const char* kChoiceTutorial = "choiceHintTutorial";
constexpr const char* kAnswerTutorial = "answerHintTutorial";
constexpr const char* kCentralZoneShadow = "centralZoneShadow";
constexpr const char* kAnswerImpress = "answerImpressHint";
constexpr const char* kVoteForYouAnswer = "voteForYouAnswerHint";
constexpr const char* kFailedYouAnswer = "failedYouAnswer";
constexpr const char* kVoteForAnswerTutorial = "voteForAnswerTutorial";
}  // namespace ToDHint

// The newest task line the chat shows: the lowest on the screen, where new lines come in.
ToD::ChatToDMessageView* ToDHintNewestTaskLine(Chat::RoomChatView* chat) {
  if (!chat) return nullptr;
  std::vector<ToD::ChatToDMessageView*> lines;
  chat->sceneObject()->FindComponentsInChildren<ToD::ChatToDMessageView>(lines, false);
  ToD::ChatToDMessageView* newest = nullptr;
  // The start value is not a lower bound. The null check on newest in the loop takes the first
  // usable line whatever its y, so a line at -40, partly scrolled out, can still win.
  float newestY = 0;
  for (ToD::ChatToDMessageView* line : lines) {
    if (!line->sceneObject()->isActiveInTree() || !line->data()) continue;
    const float y = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(line->sceneObject())).y;
    // A larger y is lower on the screen: of lines at 120, 480 and 300 the one at 480 is returned.
    // On equal y the later one found wins.
    if (!newest || y >= newestY) {
      newest = line;
      newestY = y;
    }
  }
  return newest;
}
}  // namespace

ToDHintController::~ToDHintController() {
  // The view, its panels and its popup go with the scene, before the view lets this go; the quest
  // source may be gone already at the app's end (its listener checks this controller's life).
  _popupWithTextInfo = nullptr;
  // Forgetting the provider first makes Unsubscribe skip it, while the keyboard listener and the
  // loop delegates are still removed there.
  _subscribedProvider = nullptr;
  engine::Routines::Stop(_voteHandRoutine);
  engine::Routines::Stop(_choiceHintRoutine);
  engine::Routines::Stop(_answerHintRoutine);
  _view = nullptr;
  Unsubscribe();
}

// The loop delegates are added whenever the view has a room, but the quest and keyboard listeners
// only when isActive() holds as well. Everything added here is taken back by Unsubscribe.
void ToDHintController::Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                                   Room::RectTransformHelper* rectTransformHelper, ToDTutorialRoundService* tutorialRoundService) {
  Clear();
  ARoomHintController::Initialize(popup, provider);
  _view = view;
  _rectTransformHelper = rectTransformHelper;
  _tutorialRoundService = tutorialRoundService;
  // The room's round and its chat lines, for as long as the view is shown.
  if (RoomState* room = view ? view->room() : nullptr) {
    _loop = &room->toDLoopContainer();
    // The loop belongs to the room, so its bare pointer is used later only while this token has
    // not expired.
    _loopLife = room->lifeToken();
    _loop->AddToDLoopEventsDelegate(this);
    _loop->AddToDChatEventsDelegate(this);
  }
  if (!isActive() || !_view) return;
  _subscribedProvider = _hintInfoProvider;
  // The callbacks capture this, so they also carry a weak reference to _life, which expires with
  // the controller; a call that comes later does nothing.
  std::weak_ptr<char> life = _life;
  _questCompletedToken = _subscribedProvider->onQuestCompleted.Add([this, life](const std::string& taskId) {
    if (!life.expired()) OnQuestCompleted(taskId);
  });
  _keyboardToken = platform::SoftKeyboard::onKeyboardHeightChanged().AddListener([this, life](int height) {
    if (!life.expired()) OnKeyboardHeightChanged(height);
  });
}

// Tokens and pointers are zeroed as they are used, so a second call finds nothing to remove.
// isListeningToKeyboard also relies on the keyboard token being 0 when there is no listener.
void ToDHintController::Unsubscribe() {
  if (_keyboardToken) platform::SoftKeyboard::onKeyboardHeightChanged().RemoveListener(_keyboardToken);
  _keyboardToken = 0;
  if (_subscribedProvider) _subscribedProvider->onQuestCompleted.RemoveRegistration(_questCompletedToken);
  _subscribedProvider = nullptr;
  _questCompletedToken = 0;
  if (_loop && !_loopLife.expired()) {
    _loop->RemoveToDLoopEventsDelegate(this);
    _loop->RemoveToDChatEventsDelegate(this);
  }
  _loop = nullptr;
  _loopLife.reset();
}

// The order matters. The lock panel is found through _view, so the view is dropped last, and the
// unlock comes first because a locked panel would make the hiding return early and leave the hint
// up. With no view there is nothing to undo, which is the case on the first Initialize.
void ToDHintController::Clear() {
  if (!_view) return;
  if (ToDTutorialLockPanel* lock = tutorialLockPanel()) lock->Unlock();
  HideAndStopAllHints();
  Unsubscribe();
  _isKeyboardOpened = false;
  _isAnswerHintShowed = false;
  _view = nullptr;
}

ToDTutorialLockPanel* ToDHintController::tutorialLockPanel() const {
  ToDLoopPanel* loopPanel = _view ? _view->toDLoopPanel() : nullptr;
  return loopPanel ? loopPanel->tutorialLockPanel() : nullptr;
}

bool ToDHintController::isTutorialRoundEnabled() const { return _tutorialRoundService && _tutorialRoundService->isActive(); }

bool ToDHintController::IsTargetMe() const {
  // The state is held by a shared pointer while it is read. With no loop, an expired room or no
  // state the answer is false, so hints meant for the player whose turn it is stay away.
  std::shared_ptr<ToDState> state = _loop && !_loopLife.expired() ? _loop->state() : nullptr;
  return state && state->isMyTurn();
}

// The handle is emptied as well as stopped, so stopping it again or starting a new routine in it
// begins from a clean handle.
void ToDHintController::StopRoutine(engine::RoutineHandle& handle) {
  engine::Routines::Stop(handle);
  handle = {};
}

void ToDHintController::HidePopup() {
  if (_popupWithTextInfo) _popupWithTextInfo->HideWithoutCallback();
}

// Stopping the routines matters as much as hiding the popup: one still waiting would otherwise
// bring up its hint after the hide. Without a lock panel the routines and the popup are still
// dealt with.
void ToDHintController::HideAndStopAllHints() {
  ToDTutorialLockPanel* lock = tutorialLockPanel();
  if (lock && lock->isLocked()) return;
  if (lock) lock->Hide();
  StopRoutine(_voteHandRoutine);
  StopRoutine(_choiceHintRoutine);
  StopRoutine(_answerHintRoutine);
  ResetHand();
  HidePopup();
}

void ToDHintController::OnQuestCompleted(const std::string&) { HideAndStopAllHints(); }

std::string ToDHintController::currentHint() const {
  if (!_popupWithTextInfo || !_popupWithTextInfo->isVisible() || !_popupWithTextInfo->data()) return {};
  return _popupWithTextInfo->data()->type;
}

// The look comes from the lock panel, so without that panel no hint can show. A missing look or
// place is logged and ends the call before the popup is touched, so shownHints and the statistics
// hold only hints that went to the popup. The place is measured once, at the call; a target that
// moves later needs a new ShowHint.
void ToDHintController::ShowHint(const std::string& hintType, engine::RectTransform* at) {
  ToDTutorialLockPanel* lock = tutorialLockPanel();
  const Widgets::PopupWithTextInfoDataInfo* data = lock ? lock->hintsData().GetDataInfo(hintType) : nullptr;
  if (!data || !_popupWithTextInfo) {
    Logg::LogWarning("[ToDHintController] No look for the hint " + hintType);
    return;
  }
  if (!at) {
    Logg::LogWarning("[ToDHintController] The hint " + hintType + " has no place to point at");
    return;
  }
  _popupWithTextInfo->sceneObject()->SetActive(true);
  _popupWithTextInfo->Show(*data, Utils::Extensions::GetScreenRect(at), false, false, nullptr);
  _shownHints.push_back(hintType);
  Statistic::Send("hint_show", hintType, "");
}

void ToDHintController::ShowCentralShade() {
  if (ToDTutorialLockPanel* lock = tutorialLockPanel()) {
    lock->Show();
    lock->SetupTutorial();
  }
  ToDLoopPanel* loopPanel = _view ? _view->toDLoopPanel() : nullptr;
  if (ToDCentralInfoPanel* central = loopPanel ? loopPanel->toDCentralInfoPanel() : nullptr) central->SetupTutorial();
}

void ToDHintController::ShowGameFieldShade() {
  if (ToDTutorialLockPanel* lock = tutorialLockPanel()) {
    lock->SetupGameField();
    lock->Show();
  }
}

// ---- The round loop

void ToDHintController::OnWaiting() { HideAndStopAllHints(); }

void ToDHintController::OnRoundStarted() { HideAndStopAllHints(); }

// Only the player whose turn it is gets anything here. The tutorial round shades the table and
// queues the choice hint; another round gives just the shade, and only if the quests ask for it.
void ToDHintController::OnRoundSpinEndStartChoice(int) {
  if (!_view || !IsTargetMe()) return;
  if (isTutorialRoundEnabled()) {
    ShowCentralShade();
    StopRoutine(_choiceHintRoutine);
    _choiceHintRoutine = engine::Routines::Start(_view, ChoiceHintRoutine());
  } else if (IsHintInQuest(ToDHint::kCentralZoneShadow)) {
    ShowCentralShade();
  }
}

engine::Routine ToDHintController::ChoiceHintRoutine() {
  co_await engine::WaitSeconds(CHOICE_HINT_DELAY);
  ShowHint(ToDHint::kChoiceTutorial, _rectTransformHelper ? _rectTransformHelper->todChoiceHintRect() : nullptr);
}

void ToDHintController::OnChoiced() {
  if (!_view) return;
  if (isTutorialRoundEnabled()) {
    // A choice made 3 s after the start would otherwise be followed at 5 s by a hint explaining a
    // choice already made.
    StopRoutine(_choiceHintRoutine);
    HidePopup();
    StartAnswerHint(ANSWER_HINT_DELAY);
  } else if (IsTargetMe() && IsHintInQuest(ToDHint::kAnswerImpress)) {
    ShowHint(ToDHint::kAnswerImpress, _rectTransformHelper ? _rectTransformHelper->todAnswerImpressRect() : nullptr);
  }
}

void ToDHintController::OnActivityDoingEndStartVote() {
  if (isTutorialRoundEnabled()) HideAndStopAllHints();
}

// Stopping the previous wait first keeps at most one answer hint pending, so a quick run of
// keyboard changes ends in one popup.
void ToDHintController::StartAnswerHint(float delay) {
  StopRoutine(_answerHintRoutine);
  if (_view) _answerHintRoutine = engine::Routines::Start(_view, AnswerHintRoutine(delay));
}

engine::Routine ToDHintController::AnswerHintRoutine(float delay) {
  co_await engine::WaitSeconds(delay);
  engine::RectTransform* at = nullptr;
  // The place is picked after the wait, not when the routine starts. If the keyboard opens 10 s
  // into the 30 s wait, the hint points at the input from the start.
  if (_rectTransformHelper)
    at = _isKeyboardOpened ? _rectTransformHelper->inputRect() : _rectTransformHelper->todOpenInputButtonRect();
  ShowHint(ToDHint::kAnswerTutorial, at);
  _isAnswerHintShowed = true;
}

void ToDHintController::OnKeyboardHeightChanged(int height) {
  _isKeyboardOpened = height > 0;
  // Before the first answer hint only the flag is kept, so the keyboard cannot cut the 30 s wait
  // short. Afterwards each height change hides the hint and brings it back 1 s later at the new
  // place.
  if (!isTutorialRoundEnabled() || !_isAnswerHintShowed) return;
  // The hint moves to the input, or back to the button that opens it.
  StopRoutine(_answerHintRoutine);
  HidePopup();
  StartAnswerHint(ANSWER_HINT_MOVE_DELAY);
}

// ---- The chat's task lines

void ToDHintController::OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                                     bool) {
  // Tutorial rounds have their own hints, so task lines are ignored there. Otherwise the player
  // whose turn it is learns about the result of the own answer, and the others are shown where to
  // vote, provided the answer was completed and there is a voting.
  if (!_view || !content || isTutorialRoundEnabled()) return;
  engine::RectTransform* chatRect = _rectTransformHelper ? _rectTransformHelper->roomChatRect() : nullptr;
  if (IsTargetMe()) {
    if (content->isCompleted) {
      if (!IsHintInQuest(ToDHint::kVoteForYouAnswer)) return;
      ShowGameFieldShade();
      ShowHint(ToDHint::kVoteForYouAnswer, chatRect);
      return;
    }
    if (!IsHintInQuest(ToDHint::kFailedYouAnswer)) return;
    ShowGameFieldShade();
    // For a while nothing else takes this hint away; then it goes.
    if (ToDTutorialLockPanel* lock = tutorialLockPanel()) {
      std::weak_ptr<char> life = _life;
      lock->Lock(FAILED_ANSWER_LOCK_TIME, [this, life] {
        if (!life.expired()) HideAndStopAllHints();
      });
    }
    ShowHint(ToDHint::kFailedYouAnswer, chatRect);
    return;
  }
  if (!voting || !content->isCompleted || !IsHintInQuest(ToDHint::kVoteForAnswerTutorial)) return;
  ShowGameFieldShade();
  ShowHint(ToDHint::kVoteForAnswerTutorial, chatRect);
  StopRoutine(_voteHandRoutine);
  _voteHandRoutine = engine::Routines::Start(_view, VoteHandRoutine());
}

// ---- The hand over the vote buttons

void ToDHintController::ResetHand() {
  ToDTutorialLockPanel* lock = tutorialLockPanel();
  if (!lock) return;
  if (engine::SceneObject* hand = lock->handAnim()) hand->SetActive(false);
  if (engine::SceneObject* follow = lock->followObject()) follow->SetActive(false);
  // The follower must let go of the button's transform, since the chat line that owns the button
  // can be reused for something else.
  if (Utils::FollowTransform* follow = lock->followTransform()) follow->followTransform = nullptr;
}

engine::RectTransform* ToDHintController::handTarget() const {
  ToDTutorialLockPanel* lock = tutorialLockPanel();
  engine::SceneObject* hand = lock ? lock->handAnim() : nullptr;
  Utils::FollowTransform* follow = lock ? lock->followTransform() : nullptr;
  return hand && hand->isActiveInTree() && follow ? follow->followTransform : nullptr;
}

// Visits the active vote buttons in turn, 0.1 s to move and 2.5 s to rest on each. With two active
// buttons it ends after 0.1 + 2 × 2.6 = 5.3 s. A new vote line stops this routine and starts
// another, whose ResetHand clears whatever the stopped one left showing.
engine::Routine ToDHintController::VoteHandRoutine() {
  ResetHand();
  co_await engine::WaitSeconds(VOTE_HAND_STEP);
  ToD::ChatToDMessageView* line = ToDHintNewestTaskLine(_view ? _view->chatView() : nullptr);
  ToDVotePanelMessagePart* votePanel = nullptr;
  if (line) {
    // The vote panel is looked for among the parts of the votes builder first, then among the
    // line's own parts.
    votePanel = line->votesBuilder() ? line->votesBuilder()->GetElement<ToDVotePanelMessagePart>() : nullptr;
    if (!votePanel) votePanel = line->GetElement<ToDVotePanelMessagePart>();
  }
  ToDTutorialLockPanel* lock = tutorialLockPanel();
  if (!votePanel || !votePanel->votesContainer() || !lock || !lock->followObject() || !lock->followTransform()) co_return;
  // The line may be given back to the chat's pool while the hand moves: each step checks it.
  auto lineLife = line->weak<ToD::ChatToDMessageView>();
  lock->followObject()->SetActive(true);
  // The list is a copy, so a change to the container's children during the waits does not disturb
  // the loop.
  const std::vector<engine::SceneObject*> buttons = votePanel->votesContainer()->children();
  for (engine::SceneObject* button : buttons) {
    if (!lineLife.get() || !button->isActiveInTree()) continue;
    // The target is set one step before the hand is switched on, so the follower has time to reach
    // the first button before the hand is seen.
    lock->followTransform()->followTransform = engine::RectTransform::Of(button);
    co_await engine::WaitSeconds(VOTE_HAND_STEP);
    if (!lineLife.get()) break;
    if (engine::SceneObject* hand = lock->handAnim()) hand->SetActive(true);
    co_await engine::WaitSeconds(VOTE_HAND_SHOW_TIME);
  }
  ResetHand();
}

}  // namespace Vorl
