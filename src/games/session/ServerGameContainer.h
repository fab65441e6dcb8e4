#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/session/GameGuid.h"
#include "games/session/GameRules.h"
#include "games/session/Pools.h"
#include "games/session/ServerUdp.h"

namespace Vorl::Session {

// One participant's connection as the server container sees it.
struct ConnectedPlayerData {
  bool IsBot = false;
  std::unique_ptr<BaseBotLogic> BotLogic;
  int32_t LastAcknowledgedStateTick = 0;
  int32_t LastPongTick = 0;
  int32_t SentPings = 0;
};

// Runs one game session on the server side: binds the rules to the session's connections and, on
// every tick, advances the rules, pings the humans, updates the bots and sends each human the
// state it is missing.
class ServerGameContainer {
 public:
  using StatsHandler = std::function<void(const CarromStats&, const std::string& rulesId)>;

  // The session and the pool must outlive the container; the rules are initialised.
  ServerGameContainer(ServerUdpSession& session, std::shared_ptr<BaseGameRules> rules,
                      std::unordered_map<GameGuid, uint64_t, GameGuidHash> userIds,
                      std::unordered_map<GameGuid, std::string, GameGuidHash> botPresets, NetWriterPool& writersPool,
                      StatsHandler internalStatsHandler);
  ~ServerGameContainer();
  ServerGameContainer(const ServerGameContainer&) = delete;
  ServerGameContainer& operator=(const ServerGameContainer&) = delete;

  int TicksPerSecond() const { return _rules->TicksPerSecond(); }
  std::string RulesId() const { return _rules->Id(); }
  ServerUdpSession& Session() { return _session; }
  BaseGameRules& Rules() { return *_rules; }
  bool IsDone() const { return _rules->IsGameOver(); }
  std::vector<MiniGamePlayerResult> MakeResults() const { return _rules->MakeResults(); }
  bool HasPlayerWon(const GameGuid& player) const { return _rules->HasPlayerWon(player); }
  uint64_t UserIdOf(const GameGuid& player) const;

  void SetStartupTime(double time) { _startupTime = time; }
  // time: seconds since the process started.
  void Tick(double time);
  void SynchronizeState();
  void Dispose();
  const ConnectedPlayerData* PlayerData(const GameGuid& player) const;

 private:
  void OnParticipantConnected(const GameGuid& guid, bool isBot);
  void OnParticipantDisconnected(const GameGuid& guid);
  void HandlePings(int32_t passedTick);
  void OnSendInternalStats(const CarromStats& stats);

  ServerUdpSession& _session;
  std::shared_ptr<BaseGameRules> _rules;
  std::unordered_map<GameGuid, uint64_t, GameGuidHash> _userIds;
  std::unordered_map<GameGuid, std::string, GameGuidHash> _playerToBotPreset;
  std::unordered_map<GameGuid, ConnectedPlayerData, GameGuidHash> _connectedPlayers;
  // Humans in the session's order, so sends go out in a fixed order.
  std::vector<GameGuid> _order;
  double _startupTime = 0;
  StatsHandler _internalGameStatsHandler;
  int _sessionTokens[2] = {0, 0};
  int _protocolTokens[2] = {0, 0};
  bool _disposed = false;
};

// Ticks every container of a process at its game's rate, keeps a finished one ticking for a grace
// time so its last state reaches the players, then hands it to the owner and disposes it.
class ServerGameDriver {
 public:
  static constexpr double GRACE_TIME_SECONDS = 3.0;
  using DoneHandler = std::function<void(ServerGameContainer&)>;
  using TimeProvider = std::function<double()>;

  // The time source defaults to the engine's real time since start-up.
  explicit ServerGameDriver(DoneHandler doneHandler, TimeProvider timeProvider = {});
  ~ServerGameDriver();

  void Add(std::unique_ptr<ServerGameContainer> container);
  void Update();
  void Stop();
  // Ends every container now (a stopping server's deadline): those in their grace time go to the
  // done handler, those still running to `aborted`; then each is disposed.
  void Abort(const DoneHandler& aborted);
  int RunningCount() const;
  int FinishedCount() const;
  // The most a group's tick came after its due time, in seconds, over the driver's life.
  double LongestTickLateness() const { return _longestLateness; }

 private:
  struct TickGroup {
    int TicksPerSecond = 0;
    double TickDelay = 0;
    double LastTickTime = 0;
    bool Ticked = false;
    std::vector<std::unique_ptr<ServerGameContainer>> Containers;
    std::vector<std::unique_ptr<ServerGameContainer>> Finished;
  };
  struct FinishedEntry {
    double removalTime;
    uint64_t order;
    TickGroup* group;
    ServerGameContainer* container;
    bool operator>(const FinishedEntry& o) const {
      return removalTime != o.removalTime ? removalTime > o.removalTime : order > o.order;
    }
  };

  DoneHandler _doneHandler;
  TimeProvider _time;
  std::vector<std::unique_ptr<TickGroup>> _allGroups;
  std::priority_queue<FinishedEntry, std::vector<FinishedEntry>, std::greater<FinishedEntry>> _finished;
  uint64_t _finishOrder = 0;
  double _longestLateness = 0;
};

}  // namespace Vorl::Session
