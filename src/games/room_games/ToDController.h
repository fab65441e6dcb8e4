#pragma once
// Holds only what the options load and the room chat ask of it so far: a repeatable Initialize
// that starts afresh, its game's channel connection, and the round pushes that end a task, which
// it hands to the room chat as lines (the rest of the round's state is still to come).

#include "core/reactive/Event.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "games/room_games/ToDTutorialRoundService.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/ProfileConfigRecords.h"
#include "data/player/IProfileUpdateListener.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "engine/loop/Routine.h"
#include "net/backend/AChannelConnection.h"

namespace Vorl {

class PlayerStats;
class IRoomPresence;
class ToDLoopContainer;
struct SendChatParameters;
struct ProductBasic;
namespace Network::Events {
struct ToDRoundStarted;
struct ToDRoundChoiced;
struct ToDRoundDoing;
struct ToDRoundResult;
struct ToDVoteUpdated;
struct ToDStateData;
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
                         PlayerStats* playerStats, IUserInfoTutorial* userInfoTutorialController) {
    _backendConnection = backendConnection;
    _room = room;
    _toDLoop = toDLoop;
    _playerStats = playerStats;
    _userInfoTutorialController = userInfoTutorialController;
    toDCompetitionService.SetupDependencies(playerStats);
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IRoomPresence* room() const { return _room; }
  ToDLoopContainer* toDLoop() const { return _toDLoop; }
  PlayerStats* playerStats() const { return _playerStats; }
  IUserInfoTutorial* userInfoTutorialController() const { return _userInfoTutorialController; }
  ToDController();
  ~ToDController() override;
  // At every options load: listens to the round pushes.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  ToDDailyTaskService dailyTaskService;
  ToDTutorialRoundService tutorialRoundService;
  ToDCompetitionService toDCompetitionService;
  // Raised a second before the current stage ends: the chat sends what its input holds.
  Utils::Event<> onAutoSubmit;
  // The matching service's first-matches check; the matches come with the game.
  void CheckFirstMatches() {}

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
  // The players matched first and not yet written to; a private message to one takes it off.
  std::vector<uint64_t> firstMatches;
  void RemoveFromFirstMatches(uint64_t userId) { std::erase(firstMatches, userId); }

  // Runs the user-info tutorial at the place (missing name, age, photo); `onComplete` runs when
  // it has finished.
  void CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete);
  std::vector<std::string> tutorialCheckPlaces;

  // The truth-or-dare tutorial's hint of that type is done; told to the server by the game.
  void SendTutorialCompleted(int hintType) { (void)hintType; }
  // A round's task is being done; the popups count the rounds other players play.
  Utils::Event<> onRoundDoing;
  bool isMyTurn() const { return _isMyTurn; }
  // The round's pushes that end a task (registered by Initialize).
  void OnRoundStarted(const Network::Events::ToDRoundStarted& event);
  void OnRoundChoiced(const Network::Events::ToDRoundChoiced& event);
  void OnRoundDoing(const Network::Events::ToDRoundDoing& event);
  void OnRoundResult(const Network::Events::ToDRoundResult& event);
  void OnVoteUpdated(const Network::Events::ToDVoteUpdated& event);
  // The room's snapshot of the game: who may vote and the tasks still open for voting.
  void OnSnapshot(const Network::Events::ToDStateData& snapshot);

  // The votings of open rounds; the task lines carry them to the vote buttons.
  ToDVotingService& toDVotingService() { return *_votingService; }
  // The round's voting on the task of `context` (shared by the round's lines); none for a context
  // without a finish time or a module without votes.
  std::shared_ptr<ToDVoting> GetVoting(const Config::ShortToDContext& context, const std::string& roundId);
  // Answer contexts whose voting is still open, from the room's last snapshot of the game.
  std::vector<std::shared_ptr<Config::ShortToDContext>> activeVotingContextList;
  // Matches the player has not looked at yet.
  int unwatchedMatchingCount() const { return 0; }

 protected:
  void SendSocketsMessage(const std::string& text) override;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  IRoomPresence* _room = nullptr;
  ToDLoopContainer* _toDLoop = nullptr;
  PlayerStats* _playerStats = nullptr;
  IUserInfoTutorial* _userInfoTutorialController = nullptr;
  bool _isMyTurn = false;
  bool _isChoicedStage = false;
  bool _listening = false;
  // The players who may vote on this round's task, from its start.
  std::vector<uint64_t> _usersCanVote;
  // The task of the round, from its choice or the snapshot until the round's result; an automatic
  // one gets no voting.
  std::shared_ptr<Config::ToDActivity> _currentActivity;
  void SendVote(int voteId, const std::string& roundId, std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted);
  engine::Routine SendVoteRoutine(int voteId, std::string roundId, std::function<void(const std::shared_ptr<std::vector<ProductBasic>>&)> onCompleted);
  std::unique_ptr<ToDVotingService> _votingService;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
