#pragma once
// The truth-or-dare game's entry point: the channel connection of truth-or-dare rooms, whose
// snapshot and round pushes it mirrors in `ToDState` and drives the room's loop with; the player's
// choice, answers and votes go out through `ToDNetService`. Initialize is repeatable and starts
// afresh.

#include "core/reactive/Event.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "games/room_games/ToDTutorialRoundService.h"
#include "games/room_games/ToDActivityTrackingService.h"
#include "games/room_games/ToDAutoSubmitService.h"
#include "games/room_games/ToDSoundProvider.h"
#include "games/room_games/ToDSocketDialogsService.h"
#include "games/room_games/ToDMatchingService.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/ProfileConfigRecords.h"
#include "data/player/IProfileUpdateListener.h"
#include "data/player/IRoomPresence.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "engine/loop/Routine.h"
#include "net/backend/AChannelConnection.h"

namespace Vorl {

class PlayerStats;
class IRoomPresence;
class ToDLoopContainer;
class ToDState;
class ToDNetService;
struct SendChatParameters;
struct ProductBasic;
namespace Network::Events {
struct ToDRoundStarted;
struct ToDRoundSpinned;
struct ToDRoundChoiced;
struct ToDRoundDoing;
struct ToDRoundResult;
struct ToDVoteUpdated;
struct ToDStateData;
struct ToDVoteInfoShow;
}  // namespace Network::Events
class ToDVoting;
class ToDVotingService;
namespace Config {
struct ShortToDContext;
struct ToDActivity;
}
class IUserInfoTutorial;
namespace Network {
class BackendConnection;
}

// The truth-or-dare panel's statistic values.
struct ToDStatisticVal {
  static constexpr const char* answerChoice = "answer_choice";
  static constexpr const char* activityDoing = "activity_doing";
  static constexpr const char* activityDoingSelected = "activity_doing_selected";
};

class ToDController : public IProfileUpdateListener, public Network::AChannelConnection {
 public:
  // `room` tells the seat's room and own id; `toDLoop` is the room's truth-or-dare loop, whose
  // chat listeners hear the finished tasks.
  void SetupDependencies(Network::BackendConnection* backendConnection, IRoomPresence* room, ToDLoopContainer* toDLoop,
                         PlayerStats* playerStats, IUserInfoTutorial* userInfoTutorialController,
                         UI::ISoundPlayer* sounds = nullptr) {
    _backendConnection = backendConnection;
    _sounds = sounds;
    soundProvider.SetupDependencies(_state.get(), sounds);
    _room = room;
    _toDLoop = toDLoop;
    _playerStats = playerStats;
    _userInfoTutorialController = userInfoTutorialController;
    toDCompetitionService.SetupDependencies(playerStats);
    dailyTaskService.SetupDependencies(backendConnection, playerStats, [this] { return isMyTurn(); });
    SetupNetService();
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IRoomPresence* room() const { return _room; }
  UI::ISoundPlayer* sounds() const { return _sounds; }
  ToDLoopContainer* toDLoop() const { return _toDLoop; }
  PlayerStats* playerStats() const { return _playerStats; }
  IUserInfoTutorial* userInfoTutorialController() const { return _userInfoTutorialController; }
  ToDController();
  ~ToDController() override;
  // At every options load: listens to the round pushes.
  void Initialize();
  // Stops listening and every wait of the game; the round mirrored stays until the next snapshot.
  void Clear();
  // Logout: besides Clear, the last account's round and open votings are forgotten.
  void ClearForLogout();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  ToDDailyTaskService dailyTaskService;
  ToDTutorialRoundService tutorialRoundService;
  ToDCompetitionService toDCompetitionService;
  ToDAutoSubmitService autoSubmitService;
  ToDSoundProvider soundProvider;
  ToDActivityTrackingService activityTrackingService;
  void OnProfileUpdated(const ShortProfile& data) override;
  // The inactivity check, the strike warning and the votes' information the server asks for.
  ToDSocketDialogsService socketDialogsService{[this](bool isOnline) { SendOnlineCheck(isOnline); },
                                               [this] { return _room ? _room->OwnUserId() : uint64_t{0}; }};
  // The inactivity dialog's answer, with the room's id.
  void SendOnlineCheck(bool isOnline);
  // Raised a second before the own text answer's stage ends: the chat sends what its input holds.
  Utils::Event<>& onAutoSubmit = autoSubmitService.onAutoSubmit;
  // The server's round as mirrored; also the channel data handed to the room state.
  ToDState& state() { return *_state; }
  const std::shared_ptr<ToDState>& stateShared() const { return _state; }
  ToDNetService* netService() const { return _netService.get(); }
  // The matches: seats marked, counters, and the first matches shown after the own answer's voting.
  ToDMatchingService matchingService{[this](uint64_t userId) { return _room ? _room->SeatedProfile(userId) : nullptr; }};
  void CheckFirstMatches() { matchingService.CheckFirstMatches(); }
  void ClearFirstMatches() { matchingService.ClearFirstMatches(); }

  // The player's choice and answers in the current round; the server's pushes carry the outcome.
  void Choice(ToDTypeEnum choice);
  void ImageSelected(const std::string& imageId);
  void PrescriptSelected(int prescriptId);
  void ProfileSelect(uint64_t profileId);
  // A chat line as the answer to the task; `onCompleted(true)` once the server took it.
  void SendToDChatAnswer(const SendChatParameters& parameters, std::function<void(bool)> onCompleted);
  // The next chat line the player sends answers the task: the player's turn, the task chosen, and
  // a task answered in words.
  bool isChatOverrideActivitySend() const;
  // The activity of the round's task once chosen, until the round's result; Empty otherwise.
  ActivityTypeEnum currentActivityType() const;
  bool isEnabled() const;
  // The room view entered a truth-or-dare room: the loop replays the stage once the snapshot is there.
  void SetupReadyState();
  bool IsRoomCorrect(int roomId) const;
  // Starts the auto-submit wait when the own chat line is to carry the answer.
  void CheckAutoSubmit();
  // The players matched first and not yet written to; a private message to one takes it off.
  std::vector<uint64_t>& firstMatches = matchingService.firstMatches;
  void RemoveFromFirstMatches(uint64_t userId) { matchingService.RemoveFromFirstMatches(userId); }

  // Runs the user-info tutorial at the place (missing name, age, photo); `onComplete` runs when
  // it has finished.
  void CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete);
  std::vector<std::string> tutorialCheckPlaces;

  // The player has seen the matching hint of that type (the lobby's contacts button, a match).
  void SendToDMatchingTutorialCompleted(int hintType) { matchingService.SendTutorialCompleted(hintType); }
  void SendTutorialCompleted(int hintType) { SendToDMatchingTutorialCompleted(hintType); }
  // A round's task is being done; the popups count the rounds other players play.
  Utils::Event<> onRoundDoing;
  bool isMyTurn() const;
  // The player's own turn at the truth-or-dare table it sits at, or its tutorial round: what comes
  // by itself waits until it ends.
  bool isOwnTurnAtTable() const;
  // The round's pushes that end a task (registered by Initialize).
  void OnRoundStarted(const Network::Events::ToDRoundStarted& event);
  void OnRoundSpinned(const Network::Events::ToDRoundSpinned& event);
  void OnRoundChoiced(const Network::Events::ToDRoundChoiced& event);
  void OnRoundDoing(const Network::Events::ToDRoundDoing& event);
  void OnRoundResult(const Network::Events::ToDRoundResult& event);
  void OnVoteUpdated(const Network::Events::ToDVoteUpdated& event);
  // The room's snapshot of the game: who may vote and the tasks still open for voting.
  void OnSnapshot(const Network::Events::ToDStateData& snapshot);
  void OnVoteInfoShow(const Network::Events::ToDVoteInfoShow& event);

  // The votings of open rounds; the task lines carry them to the vote buttons.
  ToDVotingService& toDVotingService() { return *_votingService; }
  // The round's voting on the task of `context` (shared by the round's lines); none for a context
  // without a finish time or a module without votes.
  std::shared_ptr<ToDVoting> GetVoting(const Config::ShortToDContext& context, const std::string& roundId);
  // Answer contexts whose voting is still open, from the room's last snapshot of the game.
  const std::vector<std::shared_ptr<Config::ShortToDContext>>& activeVotingContextList() const;
  // Matches the player has not looked at yet.
  int unwatchedMatchingCount() const { return matchingService.unwatchedMatchingCount; }
  int countOfMatchingCount() const { return matchingService.countOfMatchingCount; }
  bool isMatchingListEnabled() const { return matchingService.isMatchingListEnabled(); }

 protected:
  void SendSocketsMessage(const std::string& text) override;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  IRoomPresence* _room = nullptr;
  UI::ISoundPlayer* _sounds = nullptr;
  ToDLoopContainer* _toDLoop = nullptr;
  PlayerStats* _playerStats = nullptr;
  IUserInfoTutorial* _userInfoTutorialController = nullptr;
  bool _listening = false;
  std::shared_ptr<ToDState> _state;
  std::unique_ptr<ToDNetService> _netService;
  void SetupNetService();
  // Gives the shared round state its ties to this controller (again after a logout empties it).
  void BindState();
  // The round event is for another room, or comes during the tutorial round.
  bool DropsRoundEvent(int roomId) const;
  // Parses a context of the wire; none (logged) when it is missing or does not read.
  std::shared_ptr<Config::ShortToDContext> ReadContext(ActivityTypeEnum type, const std::string& json) const;
  void ReadActivityData();
  void SendVote(int voteId, const std::string& roundId, std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted);
  engine::Routine SendVoteRoutine(int voteId, std::string roundId, std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted);
  std::unique_ptr<ToDVotingService> _votingService;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
