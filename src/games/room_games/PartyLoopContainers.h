#pragma once
// The truth-or-dare and spy loop containers that the room state owns, the spy game as the client
// mirrors it (`SpyGameState`), and the truth-or-dare
// round as the client mirrors it: the server's stage, target, choice and task (`ToDState`), the
// client's loop step (`TodRoundState`) and the container that turns stages into steps for the
// table, the chat and the notifications.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ListenerSet.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "engine/loop/Routine.h"
#include "net/backend/ChannelFactory.h"
#include "net/backend/RoomStatus.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "net/records/SpyGameRecords.h"

namespace Vorl {

class RoomState;
class RoomUserEventsContainer;
namespace Network::Events {
struct IToDRoundBase;
struct ToDStateData;
}  // namespace Network::Events

// The client's step of a truth-or-dare round.
enum class ToDRoundLoopStateEnum {
  Waiting = 0,
  Started = 1,
  Spinned = 2,
  WaitingForChoice = 3,
  Choiced = 4,
  DoingEndStartVote = 5,
  Result = 6,
};
VORL_ENUM_NAMES(ToDRoundLoopStateEnum, Waiting, Started, Spinned, WaitingForChoice, Choiced, DoingEndStartVote, Result)

// The client's copy of the server's round: the channel data of a truth-or-dare room, then kept up
// to date by the round pushes. One for the life of the app, owned by the controller.
class ToDState : public Network::AChannelData {
 public:
  std::string roundId;
  int roomId = 0;
  uint64_t toUserId = 0;
  Gender targetGender = Gender::Unknown;
  std::vector<std::optional<uint64_t>> usersAtStart;
  std::vector<std::optional<uint64_t>> usersCanVote;
  bool isCompetition = false;
  std::shared_ptr<Config::ShortToDContext> activityContextData;
  ToDRoundStateEnum state = ToDRoundStateEnum::Waiting;
  ToDTypeEnum choice = ToDTypeEnum::None;
  std::shared_ptr<Config::ToDActivity> currentActivity;
  std::shared_ptr<Config::ToDActivityDataBase> activityData;
  std::vector<std::shared_ptr<Config::ShortToDContext>> activeVotingContextList;

  // Set by the controller: the signed-in player's id (0 without one), whether the tutorial round
  // runs, and what stops when the room is changed or left (the own answer's wait).
  std::function<uint64_t()> ownUserId;
  std::function<bool()> tutorialRoundActive;
  std::function<void()> onConnectReset;

  ToDRoundStateEnum currentState() const { return state; }
  bool isMyTurn() const;
  bool isTutorialRoundEnabled() const { return tutorialRoundActive && tutorialRoundActive(); }
  // The server's length of the current stage, in seconds; 0 in the tutorial round.
  int currentStageDuration() const { return isTutorialRoundEnabled() ? 0 : _currentStageDuration; }
  // The own id is in the list of those who may vote on this round's answer.
  bool canOwnUserVote() const;

  void SetupBaseInfo(const Network::Events::IToDRoundBase& data);
  void SetupState(const Network::Events::ToDStateData& snapshot);
  void SetupActivity(std::shared_ptr<Config::ToDActivity> activity);
  // The round is over: its task, the task's data and the open votings go.
  void ResetRound();
  // The room is left: its round goes altogether (stage, target, choice, task, room), so nothing of
  // it is answered in the next room.
  void LeaveRound();
  void SetupUsersAtStartAndCanVote(std::vector<std::optional<uint64_t>> usersStart,
                                   std::vector<std::optional<uint64_t>> usersVote, bool competition);
  // Any value that is not a choice reads as none.
  void SetupChoice(int value);
  void SetupChoice(ToDTypeEnum value) { choice = value; }
  void SetupActivityData(std::shared_ptr<Config::ToDActivityDataBase> data) { activityData = std::move(data); }
  void SetupActivityContextData(std::shared_ptr<Config::ShortToDContext> data) { activityContextData = std::move(data); }
  void SetupActiveVotingContextData(std::vector<std::shared_ptr<Config::ShortToDContext>> list) {
    activeVotingContextList = std::move(list);
  }

 private:
  int _currentStageDuration = 0;
};

// The loop's step and when it was reached.
class TodRoundState {
 public:
  bool verboseLogging = true;
  bool isLocked = false;

  ToDRoundLoopStateEnum roundState() const { return _roundState; }
  // Also clears the lock and stamps the time.
  void SetRoundState(ToDRoundLoopStateEnum value);
  void LockState() { isLocked = true; }
  uint64_t changedTime() const { return _changedTime; }
  // Whole seconds since the step was reached; 0 in the tutorial room.
  int32_t timeOffset(bool isTutorialRoom) const;

  // The device clock in whole Unix seconds; tests may replace it.
  static uint64_t (*deviceSeconds)();

 private:
  ToDRoundLoopStateEnum _roundState = ToDRoundLoopStateEnum::Waiting;
  uint64_t _changedTime = 0;
};

// Told of each step of the round loop; the table panels, hints and the room screen listen.
class IToDLoopEvents {
 public:
  virtual ~IToDLoopEvents() = default;
  virtual void OnWaiting() {}
  virtual void OnRoundStarted() {}
  virtual void OnRoundSpinBottle(int seconds) { (void)seconds; }
  virtual void OnRoundSpinEndStartChoice(int seconds) { (void)seconds; }
  virtual void OnChoiced() {}
  virtual void OnActivityDoingEndStartVote() {}
  virtual void OnRoundResult() {}
};

// Told when the truth-or-dare game opens the room for the chosen player's task.
class IToDNotificationEvents {
 public:
  virtual ~IToDNotificationEvents() = default;
  virtual void OnTodOpenRoom(ToDTypeEnum choice) = 0;
};

class ToDVoting;

// Told of each task of a round that ends: the room chat shows it as a line.
class IToDChatEvents {
 public:
  virtual ~IToDChatEvents() = default;
  virtual void OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                            bool canVoteOther) = 0;
  virtual void OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>& content) = 0;
};

// The room's truth-or-dare round loop, owned by the room state. It replays the server's stage
// once both the snapshot and the room view are there, keeps the seat roles (no spinner, the target
// as chosen player) and runs the bottle's 3 s before the choice.
class ToDLoopContainer {
 public:
  static constexpr int TIMEOUT_SPINNING = 3;

  ToDLoopContainer(RoomState* roomState, RoomUserEventsContainer* userEvents) : _roomState(roomState), _userEvents(userEvents) {}
  ~ToDLoopContainer();

  // The room state: the snapshot arrived.
  void OnConnected(std::shared_ptr<ToDState> state);
  // The room view entered the room.
  void SetupReadyState(const std::shared_ptr<ToDState>& state);
  // The room changes or is left: both flags go, the spin wait stops, the loop waits.
  void ResetConnect();
  void TryStopSpinCoroutine();

  void OnRoundStarted(Gender targetGender, int roomId, const std::string& roundId);
  void OnRoundSpinned(int roomId, const std::string& roundId, uint64_t toUserId);
  // `roundId` names the round whose dare earns its point (empty: the tutorial's own choice).
  void OnRoundChoiced(ToDTypeEnum todChoice, uint64_t toUserId, const std::string& roundId = {});
  void OnRoundDoingEnd();
  void OnRoundResult();
  void OnTutorialRoundSpinned(uint64_t toUserId);

  void OnTodChatMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                        bool canVoteOther) {
    _chatEvents.ForEach([&](IToDChatEvents& l) { l.OnToDMessage(content, voting, canVoteOther); });
  }
  void OnToDFailChatMessage(const std::shared_ptr<Config::ShortToDContext>& content) {
    _chatEvents.ForEach([&](IToDChatEvents& l) { l.OnToDFailMessage(content); });
  }
  void OnNotificationTodOpenRoom(ToDTypeEnum choice) {
    _notificationEvents.ForEach([&](IToDNotificationEvents& l) { l.OnTodOpenRoom(choice); });
  }

  const TodRoundState& roundState() const { return _roundState; }
  bool isReady() const { return _isReady; }
  bool isConnected() const { return _isConnected; }
  const std::shared_ptr<ToDState>& state() const { return _state; }
  bool isSpinWaitRunning() const { return _spinWait.IsRunning(); }

  void AddToDLoopEventsDelegate(IToDLoopEvents* l) { _loopEvents.Add(l); }
  void RemoveToDLoopEventsDelegate(IToDLoopEvents* l) { _loopEvents.Remove(l); }
  void AddToDNotificationEventsDelegate(IToDNotificationEvents* l) { _notificationEvents.Add(l); }
  void RemoveToDNotificationEventsDelegate(IToDNotificationEvents* l) { _notificationEvents.Remove(l); }
  bool HasToDNotificationEventsDelegate(const IToDNotificationEvents* l) const { return _notificationEvents.Contains(l); }
  void AddToDChatEventsDelegate(IToDChatEvents* l) { _chatEvents.Add(l); }
  void RemoveToDChatEventsDelegate(IToDChatEvents* l) { _chatEvents.Remove(l); }
  bool HasToDChatEventsDelegate(const IToDChatEvents* l) const { return _chatEvents.Contains(l); }
  template <class F>
  void ForEachToDChatEvents(F&& call) const {
    _chatEvents.ForEach(std::forward<F>(call));
  }

 private:
  void OnWaiting();
  void SetupSeatRoles(const ToDState& state);
  void SetupCurrentState(const ToDState& state);
  void OnStartSpin();
  // The bottle turns to `toUserId`, the target; `logTail` ends the verbose line.
  void SpinTo(uint64_t toUserId, const std::string& logTail);
  bool RoomIsRight(int roomId) const;
  void SetStep(ToDRoundLoopStateEnum step);
  template <class F>
  void TellLoop(F&& call) {
    _loopEvents.ForEach(std::forward<F>(call));
  }
  engine::Routine SpinWait();

  TodRoundState _roundState;
  RoomState* _roomState;
  RoomUserEventsContainer* _userEvents;
  std::shared_ptr<ToDState> _state;
  ListenerSet<IToDLoopEvents> _loopEvents;
  ListenerSet<IToDNotificationEvents> _notificationEvents;
  ListenerSet<IToDChatEvents> _chatEvents;
  engine::RoutineHandle _spinWait;
  bool _isReady = false;
  bool _isConnected = false;
  // The round whose dare has added its point.
  std::string _dareCountedRound;
};

// ---- The spy word game

namespace Network::Events {
struct SpyStateData;
struct SpyUserAnswer;
struct SpyUserVotedList;
}  // namespace Network::Events

// The client's entry for one player of the spy game, copied from the latest seat record.
class SpyGameUser {
 public:
  int32_t slotId = 0;
  uint64_t userId = 0;
  std::shared_ptr<ShortProfile> user;
  Config::SpyUserOnlineStatus onlineStatus = Config::SpyUserOnlineStatus::None;
  Config::SpyUserGameStatus gameStatus = Config::SpyUserGameStatus::Standard;
  Config::SpyPlayerRole role = Config::SpyPlayerRole::None;
  // The answer of the current answer stage; empty: not answered.
  std::string answer;
  // Only on the signed-in player's entry: voted in the current voting stage.
  bool isVoted = false;

  bool isAlive() const { return gameStatus == Config::SpyUserGameStatus::Standard; }
  // Out of the game or voted: the player sees who voted for whom.
  bool isCanSeeVote() const { return !isAlive() || isVoted; }
  bool IsMe(uint64_t ownUserId) const { return ownUserId != 0 && userId == ownUserId; }

  // Takes the record's seat, card and statuses (a status or role the game does not know reads as
  // its first value, logged); the answer and the vote mark stay.
  void SetupUser(const Config::SpySlotInfo& slotInfo);
  void SetAnswer(std::string value) { answer = std::move(value); }
  void SetupVote(bool value) { isVoted = value; }
  // In the game and not away: the player votes.
  void SetupVotingStatus();
};

// The players of the game, at most one entry an id, in the order of the last full seat list with
// later arrivals at the end.
class SpyGameUserCollection {
 public:
  // More entries than any room has seats are never made: the rest of a list is skipped, logged.
  static constexpr size_t kMaxUsers = 64;

  std::vector<SpyGameUser> spyGameUsers;

  void SetUsers(const std::vector<Config::SpySlotInfo>& slotInfoList);
  // The entry of the record's player, updated, or a new one at the end; none when the list is full.
  SpyGameUser* SetupOrCreateUser(const Config::SpySlotInfo& slotInfo);
  void SetAnswer(const Network::Events::SpyUserAnswer& userAnswer);
  void SetAnswers(const std::vector<Network::Events::SpyUserAnswer>& list);
  void ClearAnswers();
  // Every player but the tied ones of `usersToDeparture` gets the voting status where it applies.
  void SetVotingStatus(const std::vector<Config::SpySlotInfo>& usersToDeparture);
  SpyGameUser* GetMe(uint64_t ownUserId);
  const SpyGameUser* GetMe(uint64_t ownUserId) const;
  const SpyGameUser* Find(uint64_t userId) const;
  void Clear() { spyGameUsers.clear(); }
};

// The client's copy of one spy game: the channel data of a spy room, then kept up to date by the
// game's pushes. One for the life of the app, owned by the controller, its only writer.
class SpyGameState : public Network::AChannelData {
 public:
  // Voters kept for one chosen player, and chosen players kept for one stage: more than a room
  // seats are skipped, logged.
  static constexpr size_t kMaxVotes = 64;

  SpyGameState();
  ~SpyGameState() override;
  SpyGameState(const SpyGameState&);
  SpyGameState& operator=(const SpyGameState&);

  SpyRoundStateEnum state = SpyRoundStateEnum::WaitingGame;
  int currentStageDuration = 0;
  // The engine's real time at which the server sent currentStageDuration: a stage shown later
  // (after the background, a reconnect) counts down from what is left of it, not afresh.
  double stageDurationReceivedAt = 0;
  int StageSecondsLeft() const;
  int roundNumber = 0;
  int roomId = 0;
  std::string gameId;
  std::string word;
  std::string spyWord;
  std::string freemanWord;
  bool isShortRound = false;
  int spyAliveCount = 0;
  std::optional<Config::SpyRoundEndState> lastRoundEndState;
  SpyGameUserCollection spyGameUserCollection;
  std::vector<Network::Events::SpyUserVotedList> votedList;
  std::vector<Config::SpySlotInfo> usersToDeparture;
  Config::SpyGameEndState gameEndState = Config::SpyGameEndState::None;

  // Set by the controller: the signed-in player's id (0 without one).
  std::function<uint64_t()> ownUserId;
  uint64_t OwnId() const { return ownUserId ? ownUserId() : 0; }

  // The own entry is there and ready.
  bool isReady() const;
  // Stages 2 to 7: leaving asks first.
  bool isLockExit() const;
  // The own entry is among the tied players of the latest vote.
  bool isMeToDeparture() const;
  bool IsToDeparture(uint64_t userId) const;
  SpyGameUser* GetMe() { return spyGameUserCollection.GetMe(OwnId()); }
  const SpyGameUser* GetMe() const { return spyGameUserCollection.GetMe(OwnId()); }

  void SetupBaseInfo(const ISpyRoundBase& base);
  void SetupState(const ISpyRoundBase& base) { SetupBaseInfo(base); }
  void SetupStateData(const Network::Events::SpyStateData& snapshot);
  void SetReadyStatusList(const std::vector<Config::SpySlotInfo>& list) { spyGameUserCollection.SetUsers(list); }
  void SetReadyStatus(const Config::SpySlotInfo& slotInfo) { spyGameUserCollection.SetupOrCreateUser(slotInfo); }
  void SetupSlotInfo(const Config::SpySlotInfo& slotInfo) { spyGameUserCollection.SetupOrCreateUser(slotInfo); }
  void SetupUserKilled(const Config::SpySlotInfo& slotInfo) { spyGameUserCollection.SetupOrCreateUser(slotInfo); }
  void SetupSlotsInfo(const std::vector<Config::SpySlotInfo>& list);
  void SetWord(std::string value) { word = std::move(value); }
  void SetShortRound(bool value) { isShortRound = value; }
  void SetLastRoundEndState(Config::SpyRoundEndState value) { lastRoundEndState = value; }
  void SetupUserToDeparture(std::vector<Config::SpySlotInfo> list);
  // Kept through a short round, whose tied players it names.
  void ClearUserToDeparture();
  void SetAnswer(const Network::Events::SpyUserAnswer& userAnswer) { spyGameUserCollection.SetAnswer(userAnswer); }
  void SetAnswers(const std::vector<Network::Events::SpyUserAnswer>& list);
  // No list empties the votes; the own entry is marked where the own id is among the voters.
  void SetupVotedLists(const std::vector<Network::Events::SpyUserVotedList>* list);
  // The entry of `userChosen` with the voter added (none when the stage's entries are full).
  const Network::Events::SpyUserVotedList* AddVote(const Config::SpySlotInfo& userChosen, const Config::SpySlotInfo& userKiller);
  void SetVotingStatus() { spyGameUserCollection.SetVotingStatus(usersToDeparture); }
  void SetEndGameInfo(std::string freeman, std::string spy, Config::SpyGameEndState endState);
  // A fresh game: stage WaitingGame, no players, no words, votes or tied players.
  void ResetGame();

 private:
  void AssignStage(SpyRoundStateEnum value);
};

// Told of each stage of the spy game; listeners read the state.
class ISpyLoopEvents {
 public:
  virtual ~ISpyLoopEvents() = default;
  virtual void OnConnected() {}
  virtual void OnWaiting() {}
  virtual void OnReady() {}
  virtual void OnRoundStarted() {}
  virtual void OnAnswerRound() {}
  virtual void OnVotingRound() {}
  virtual void OnShortAnswerRound() {}
  virtual void OnVoteResultRound() {}
  virtual void OnShortVotingRound() {}
  virtual void OnGameEnd() {}
};

// Told of what single players do in the spy game.
class ISpyUserEvents {
 public:
  virtual ~ISpyUserEvents() = default;
  virtual void OnUserReadyStatus(const Config::SpySlotInfo& slotInfo) { (void)slotInfo; }
  virtual void OnUserLiked(const Config::SpySlotInfo& likedUser, int likedCount) { (void)likedUser, (void)likedCount; }
  virtual void OnUserVoted(const Config::SpySlotInfo& userChosen, const Config::SpySlotInfo& userKiller,
                           const std::vector<Config::SpySlotInfo>& userVoted) {
    (void)userChosen, (void)userKiller, (void)userVoted;
  }
  virtual void OnUserAnswered(const Network::Events::SpyUserAnswer& userAnswer) { (void)userAnswer; }
  virtual void OnSpyUpdateSlotInfo(const Config::SpySlotInfo& slotInfo, bool isGameEnd, Config::SpyGameEndState gameEndState) {
    (void)slotInfo, (void)isGameEnd, (void)gameEndState;
  }
};

// The room's spy game fan-out, owned by the room state: the controller's stage changes reach the
// loop listeners, single players' changes the user listeners. An answer stage opens the answer
// dialog through `answerDialogOpener` (set by the controller) when the own player is to answer.
class SpyLoopContainer {
 public:
  explicit SpyLoopContainer(RoomState* roomState) : _roomState(roomState) {}

  // The snapshot arrived: the listeners hear of the connection, then the stage is replayed.
  void OnConnected(std::shared_ptr<SpyGameState> state);
  // The room is left: the game mirrored there is over for this player.
  void ResetConnect();
  const std::shared_ptr<SpyGameState>& state() const { return _state; }
  RoomState* roomState() const { return _roomState; }

  void OnWaiting();
  void OnReady();
  void OnRoundStarted();
  void OnAnswerRound();
  void OnVotingRound();
  void OnShortAnswerRound();
  void OnShortVotingRound();
  void OnVoteResultRound();
  void OnGameEnd();
  void TryShowAnswerDialog();
  void TryShowShortAnswerDialog();

  void SetupUserReadyStatus(const Config::SpySlotInfo& slotInfo);
  void SetupUserLiked(const Config::SpySlotInfo& slotInfo, int likedCount);
  void SetupUserVoted(const Config::SpySlotInfo& userChosen, const Config::SpySlotInfo& userKiller,
                      const std::vector<Config::SpySlotInfo>& userVoted);
  void SetupUserAnswered(const Network::Events::SpyUserAnswer& userAnswer);
  void SetupSpyUpdateSlotInfo(const Config::SpySlotInfo& slotInfo, bool isGameEnd, Config::SpyGameEndState gameEndState);

  void AddSpyLoopEventsDelegate(ISpyLoopEvents* l) { _loopEvents.Add(l); }
  void RemoveSpyLoopEventsDelegate(ISpyLoopEvents* l) { _loopEvents.Remove(l); }
  void AddSpyUserEventsDelegate(ISpyUserEvents* l) { _userEvents.Add(l); }
  void RemoveSpyUserEventsDelegate(ISpyUserEvents* l) { _userEvents.Remove(l); }

  // Opens the answer dialog with the word and the seconds to answer.
  std::function<void(const std::string& word, int seconds)> answerDialogOpener;
  // Expires with the container (the room state owns it and may go first).
  std::weak_ptr<char> life() const { return _life; }

 private:
  // The own entry has no answer yet and is in the game.
  bool OwnPlayerIsToAnswer() const;
  void ShowAnswerDialog();
  template <class F>
  void TellLoop(F&& call) {
    _loopEvents.ForEach(std::forward<F>(call));
  }

  RoomState* _roomState;
  std::shared_ptr<SpyGameState> _state;
  std::shared_ptr<char> _life = std::make_shared<char>();
  ListenerSet<ISpyLoopEvents> _loopEvents;
  ListenerSet<ISpyUserEvents> _userEvents;
};

}  // namespace Vorl
