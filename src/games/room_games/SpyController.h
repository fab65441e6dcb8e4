#pragma once
// The spy word game's entry point: the channel connection of spy rooms, whose snapshot and
// fourteen pushes it mirrors in `SpyGameState` and passes to the room's spy loop; the player's
// ready, answer, vote and like go out through `SpyNetService`. It opens the answer dialog when
// the own player is to answer, the round's result a moment after each vote and the game's end
// with its reward. Initialize is repeatable and starts afresh.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/backend/AChannelConnection.h"
#include "net/records/SpyGameRecords.h"

namespace Vorl {

class PlayerStats;
class IRoomPresence;
class IUserInfoTutorial;
class SpyGameState;
class SpyLoopContainer;
class SpyNetService;
namespace Network {
class BackendConnection;
namespace Events {
struct SpyStateData;
struct SpyWaitingGame;
struct SpyReadyGame;
struct SpyStartRound;
struct SpyAnswerRound;
struct SpyVotingRound;
struct SpyShortAnswerRound;
struct SpyShortVotingRound;
struct SpyVoteResultRound;
struct SpyEndGame;
struct SpyUpdateSlotInfo;
struct SpyUserAnswered;
struct SpyUserLiked;
struct SpyUserReady;
struct SpyUserVoted;
}  // namespace Events
}  // namespace Network

class SpyController : public Network::AChannelConnection {
 public:
  SpyController();
  ~SpyController() override;

  // `room` tells the room's id and the own id; `spyLoop` is the room's spy loop.
  void SetupDependencies(Network::BackendConnection* backendConnection, IRoomPresence* room, SpyLoopContainer* spyLoop,
                         IUserInfoTutorial* userInfoTutorialController, PlayerStats* playerStats);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  IRoomPresence* room() const { return _room; }
  SpyLoopContainer* spyLoop() const { return _spyLoop; }
  IUserInfoTutorial* userInfoTutorialController() const { return _userInfoTutorialController; }
  PlayerStats* playerStats() const { return _playerStats; }

  // At every options load: with the module on, listens to the snapshot and the pushes.
  void Initialize();
  // Stops listening and the round result's wait; the game mirrored stays until the next snapshot.
  void Clear();
  // Logout: besides Clear, the last account's game is forgotten.
  void ClearForLogout();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  bool isEnabled() const;
  std::shared_ptr<Config::SpyGameConfig> config() const;
  SpyGameState& state() { return *_state; }
  const std::shared_ptr<SpyGameState>& stateShared() const { return _state; }
  SpyNetService* netService() const { return _netService.get(); }

  // Runs the user-info tutorial at the place (missing name, age, photo); `onComplete` runs when
  // it has finished.
  void CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete);
  void CheckTutorial(const std::string& place, std::function<void()> onComplete) { CheckUserInfoTutorial(place, std::move(onComplete)); }
  std::vector<std::string> tutorialCheckPlaces;

  // The player's moves; the server's pushes carry the outcome.
  void ReadySend();
  void CancelSend();
  // Readiness declared (true) or withdrawn, with the server's answer.
  void SendReady(bool ready, std::function<void()> onCompleted, std::function<void(const std::string&)> onError);
  void SendAnswer(const std::string& answer, std::function<void()> onCompleted, std::function<void(const std::string&)> onError);
  // Once the server took the vote, the own entry is marked as having voted. One vote goes at a
  // time: another while one is on its way is refused at once.
  void SendVote(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onError);
  // A vote is on its way: no seat takes another.
  bool isVoteSending() const { return _voteSending; }
  void SendLike(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onError);

  // The channel's snapshot: applied when it is for the room the player is in.
  void ChannelSubscribe(const Network::Events::SpyStateData& snapshot);
  // The pushes (registered by Initialize).
  void OnWaitingGame(const Network::Events::SpyWaitingGame& event);
  void OnReadyGame(const Network::Events::SpyReadyGame& event);
  void OnStartRound(const Network::Events::SpyStartRound& event);
  void OnAnswerRound(const Network::Events::SpyAnswerRound& event);
  void OnVotingRound(const Network::Events::SpyVotingRound& event);
  void OnShortAnswerRound(const Network::Events::SpyShortAnswerRound& event);
  void OnShortVotingRound(const Network::Events::SpyShortVotingRound& event);
  void OnVoteResultRound(const Network::Events::SpyVoteResultRound& event);
  void OnEndGame(const Network::Events::SpyEndGame& event);
  void OnUpdateSlotInfo(const Network::Events::SpyUpdateSlotInfo& event);
  void OnUserAnswered(const Network::Events::SpyUserAnswered& event);
  void OnUserLiked(const Network::Events::SpyUserLiked& event);
  void OnUserReadyStatus(const Network::Events::SpyUserReady& event);
  void OnUserVoted(const Network::Events::SpyUserVoted& event);

  // Opens the round's result now, in the room it was for.
  void ShowRoundEndDialog(Config::SpyRoundEndState endState, int spyAliveCount, std::vector<Config::SpySlotInfo> players);
  bool isRoundEndDialogPending() const { return _roundEndWait.IsRunning(); }

  // What the game's dialogs open with; tests and the gallery read them.
  struct OpenedDialogs {
    size_t answer = 0;
    size_t roundEnd = 0;
    size_t gameEnd = 0;
  } opened;

 protected:
  void SendSocketsMessage(const std::string& text) override;

 private:
  bool IsRoomCorrect(int roomId) const;
  template <class TEvent>
  void ApplyVotingStage(const TEvent& event, void (SpyLoopContainer::*tell)());
  SpyLoopContainer* loop() const;
  void OpenAnswerDialog(const std::string& word, int seconds);
  engine::Routine RoundEndWait(double seconds, int roomId, Config::SpyRoundEndState endState, int spyAliveCount,
                               std::vector<Config::SpySlotInfo> players);
  void StopRoundEndWait();
  void BindState();

  Network::BackendConnection* _backendConnection = nullptr;
  IRoomPresence* _room = nullptr;
  SpyLoopContainer* _spyLoop = nullptr;
  std::weak_ptr<char> _spyLoopLife;
  IUserInfoTutorial* _userInfoTutorialController = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::shared_ptr<SpyGameState> _state;
  std::unique_ptr<SpyNetService> _netService;
  engine::RoutineHandle _roundEndWait;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
  bool _voteSending = false;
};

}  // namespace Vorl
