#pragma once
// The truth-or-dare competition as the room sees it; its states come with the game.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ListenerSet.h"
#include "data/player/IToDCompetitionBoard.h"

namespace Vorl {

class PlayerStats;
class ToDNetService;
class ShortProfile;
struct ICompetitionData;
namespace Config {
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
struct ToDCompetitionConfig;
struct ToDCompetitionRankInfo;
struct ToDCompetitionLeader;
}  // namespace Config
namespace Network::Events {
struct ToDCompetitionStatus;
struct ToDCompetitionCancel;
struct ToDCompetitionFinish;
}  // namespace Network::Events

// Told what a competition of the room's truth-or-dare game did: a start, a round or a cancel
// (its message type), or its end with the winners and the player's own result.
class IToDCompetitionEvents {
 public:
  virtual ~IToDCompetitionEvents() = default;
  virtual void OnToDCompetitionInfo(const std::string& messageType, const std::string& competitionId) = 0;
  virtual void OnToDCompetitionFinish(const std::string& messageType, const std::string& competitionId,
                                      const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair,
                                      const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult) = 0;
};

// The states of the competitions the player saw, by competition id.
class ToDCompetitionStateContainer {
 public:
  std::shared_ptr<ToDCompetitionState> GetState(const std::string& competitionId) const {
    auto it = _states.find(competitionId);
    return it == _states.end() ? nullptr : it->second;
  }
  void SetState(std::shared_ptr<ToDCompetitionState> state) {
    if (state) _states[state->competitionId] = std::move(state);
  }
  void Clear() { _states.clear(); }

 private:
  std::map<std::string, std::shared_ptr<ToDCompetitionState>> _states;
};

class ToDCompetitionService : public IToDCompetitionBoard {
 public:
  bool isActive = false;
  // An active competition in which the player answered keeps the player in the room.
  bool isLockToExitRoom = false;
  ToDCompetitionStateContainer stateContainer;
  // The competition running now; none between competitions.
  std::shared_ptr<ToDCompetitionState> activeState;
  std::string activeCompetitionId;
  // Forgets the competitions of the left room.
  void ClearStateContainer() {
    ++clearedStateContainers;
    stateContainer.Clear();
  }
  int clearedStateContainers = 0;

  // The player whose answers lock the room (the controller's own).
  void SetupDependencies(PlayerStats* playerStats) { _playerStats = playerStats; }
  // The requests' sender and the room the player is in (the controller's).
  void SetupNet(std::function<ToDNetService*()> netService, std::function<uint64_t()> roomId) {
    _netService = std::move(netService);
    _roomId = std::move(roomId);
  }
  PlayerStats* playerStats() const { return _playerStats; }
  // Follows the competition pushes; repeatable, Clear first.
  void Initialize();
  void Clear();
  ~ToDCompetitionService();
  // Competition listeners, each held once.
  void AddToDChatEventsDelegate(IToDCompetitionEvents* listener) { _listeners.Add(listener); }
  void RemoveToDChatEventsDelegate(IToDCompetitionEvents* listener) { _listeners.Remove(listener); }
  bool HasToDChatEventsDelegate(const IToDCompetitionEvents* listener) const { return _listeners.Contains(listener); }

  void OnCompetitionStatus(const Network::Events::ToDCompetitionStatus& event);
  // The room's snapshot: its running competition, or none (then nothing of another room's holds).
  void SetupCompetitionStateData(const ICompetitionData* data);
  void OnCompetitionCancel(const Network::Events::ToDCompetitionCancel& event);
  void OnCompetitionFinish(const Network::Events::ToDCompetitionFinish& event);

  // The module's competition settings; none when absent.
  static std::shared_ptr<Config::ToDCompetitionConfig> competitionConfig();
  // The first rank of the settings' list whose id is the leader's rank; none without settings, a
  // list or a match.
  static std::shared_ptr<Config::ToDCompetitionRankInfo> GetRankInfo(const std::shared_ptr<Config::ToDCompetitionLeader>& leader);

  // The competitions' help page: the module's FAQ address followed by the competition's anchor.
  static std::string FaqUrl();
  // Opens it in the app's web page; only an http or https address opens (the address comes from
  // the server's options). False when refused.
  bool ShowFaq() const override;
  void GetLeaderboard(const std::string& competitionId, std::function<void()> onCompleted, std::function<void()> onFailed) override;
  uint64_t currentRoomId() const override { return _roomId ? _roomId() : 0; }

 private:
  void ApplyStatus(const ICompetitionData& data);
  ListenerSet<IToDCompetitionEvents> _listeners;
  PlayerStats* _playerStats = nullptr;
  bool _listening = false;
  std::function<ToDNetService*()> _netService;
  std::function<uint64_t()> _roomId;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
